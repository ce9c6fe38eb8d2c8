#include "BundledQt.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QtGlobal>

#include "platform/BundleLayout.h"
#include "platform/Folders.h"

namespace vexil {

QString BundledQtFolder(const char* part) {
    const auto folder = Folders::executablePath().parent_path() / kBundleFolder / part;
    const QString path = QString::fromStdString(folder.string());
    return QFileInfo(path).isDir() ? path : QString();
}

namespace {

// Whether this process's Qt Core was loaded from `folder`. A web or Flash saver installed
// beside a bundle runs on the system's Qt: the bundle's plugins, made for the bundle's Qt,
// would not load there, or worse, load.
bool QtLoadedFrom(const QString& folder) {
    Dl_info info{};
    if (folder.isEmpty() || !::dladdr(reinterpret_cast<void*>(&qVersion), &info) || !info.dli_fname)
        return false;
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalPath() ==
           QFileInfo(folder).canonicalFilePath();
}

}  // namespace

void UseBundledQtPlugins() {
    const QString plugins = BundledQtFolder("plugins");
    if (!plugins.isEmpty() && QtLoadedFrom(BundledQtFolder("lib")))
        QCoreApplication::setLibraryPaths({plugins});
}

}  // namespace vexil
