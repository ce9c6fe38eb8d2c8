/*
 * Fills a build's Qt plugin and translation folders from the running Qt library's own paths.
 */
#include "builder/QtBuildFolders.h"

#include <QLibraryInfo>

namespace vexil {

void AddQtFolders(BuildFolders& folders) {
    folders.qtPlugins = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString();
    folders.qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
}

}  // namespace vexil
