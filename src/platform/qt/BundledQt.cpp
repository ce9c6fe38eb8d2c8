#include "BundledQt.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/Folders.h"

namespace vexil {

QString BundledQtFolder(const char* part) {
    const auto folder = Folders::executablePath().parent_path() / "vexil-runtime" / part;
    const QString path = QString::fromStdString(folder.string());
    return QFileInfo(path).isDir() ? path : QString();
}

void UseBundledQtPlugins() {
    const QString plugins = BundledQtFolder("plugins");
    if (!plugins.isEmpty()) QCoreApplication::setLibraryPaths({plugins});
}

}  // namespace vexil
