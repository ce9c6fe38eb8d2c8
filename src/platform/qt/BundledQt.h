#pragma once
// A saver installed with its bundle (the folder "vexil-runtime" beside the program) runs on
// the bundle's Qt libraries, found through its run path. Qt's plugins and Qt's own texts
// must then come from the bundle as well: the system's plugins belong to the system's Qt.
// The bundle is found beside the program rather than named in a qt.conf there, because
// the web and Flash savers installed in the same folder run on the system's Qt and must
// keep the system's paths.

#include <QString>

namespace vexil {

// "<program folder>/vexil-runtime/<part>" when that folder exists, else empty.
QString BundledQtFolder(const char* part);

// Makes the bundle's plugin folder the only one Qt searches, when this program's Qt came
// from the bundle. Call before the application object is made, so that the platform plugin
// comes from there.
void UseBundledQtPlugins();

}  // namespace vexil
