/*
 * Maps a shared library's soname to the package that provides it, for each package manager the
 * setup knows. Apt names come from DebianPackageFor; Dnf and Pacman use the fixed table; Zypper,
 * and Dnf for a soname missing from the table, get an RPM capability string built from the soname.
 * The flag in PackageName is true for a real package name and false for such a capability; an
 * empty result means no package is known.
 */
#include "DistroPackages.h"

#include <map>

#include "platform/LibraryCheck.h"

namespace vexil {

namespace {

// One table row: the Fedora package name, then the Arch package name, for the same library.
struct Packages {
    const char* fedora;
    const char* arch;
};

// The libraries our savers, their plugins and players, and the setup program need, or
// that what they need needs, beyond what every desktop brings.
const std::map<std::string, Packages>& packageTable() {
    // Built on the first call and kept for the program's life. Lookup is by the exact soname, so
    // "libQt6Core.so.6" matches and "libQt6Core.so" does not; many sonames share a package, such
    // as the four GLib libraries that all map to glib2 on both systems.
    static const std::map<std::string, Packages> kTable = {
        {"libEGL.so.1", {"libglvnd-egl", "libglvnd"}},
        {"libGL.so.1", {"libglvnd-glx", "libglvnd"}},
        {"libGLX.so.0", {"libglvnd-glx", "libglvnd"}},
        {"libGLdispatch.so.0", {"libglvnd", "libglvnd"}},
        {"libOpenGL.so.0", {"libglvnd-opengl", "libglvnd"}},
        {"libQt6Core.so.6", {"qt6-qtbase", "qt6-base"}},
        {"libQt6DBus.so.6", {"qt6-qtbase", "qt6-base"}},
        {"libQt6Gui.so.6", {"qt6-qtbase-gui", "qt6-base"}},
        {"libQt6Network.so.6", {"qt6-qtbase", "qt6-base"}},
        {"libQt6OpenGL.so.6", {"qt6-qtbase-gui", "qt6-base"}},
        {"libQt6OpenGLWidgets.so.6", {"qt6-qtbase-gui", "qt6-base"}},
        {"libQt6Positioning.so.6", {"qt6-qtpositioning", "qt6-positioning"}},
        {"libQt6PrintSupport.so.6", {"qt6-qtbase-gui", "qt6-base"}},
        {"libQt6Qml.so.6", {"qt6-qtdeclarative", "qt6-declarative"}},
        {"libQt6QmlModels.so.6", {"qt6-qtdeclarative", "qt6-declarative"}},
        {"libQt6Quick.so.6", {"qt6-qtdeclarative", "qt6-declarative"}},
        {"libQt6QuickWidgets.so.6", {"qt6-qtdeclarative", "qt6-declarative"}},
        {"libQt6Svg.so.6", {"qt6-qtsvg", "qt6-svg"}},
        {"libQt6WebChannel.so.6", {"qt6-qtwebchannel", "qt6-webchannel"}},
        {"libQt6WebEngineCore.so.6", {"qt6-qtwebengine", "qt6-webengine"}},
        {"libQt6WebEngineWidgets.so.6", {"qt6-qtwebengine", "qt6-webengine"}},
        {"libQt6Widgets.so.6", {"qt6-qtbase-gui", "qt6-base"}},
        {"libQt6XcbQpa.so.6", {"qt6-qtbase-gui", "qt6-base"}},
        {"libX11.so.6", {"libX11", "libx11"}},
        {"libX11-xcb.so.1", {"libX11-xcb", "libx11"}},
        {"libXext.so.6", {"libXext", "libxext"}},
        {"libXfixes.so.3", {"libXfixes", "libxfixes"}},
        {"libXinerama.so.1", {"libXinerama", "libxinerama"}},
        {"libXrandr.so.2", {"libXrandr", "libxrandr"}},
        {"libXrender.so.1", {"libXrender", "libxrender"}},
        {"libXss.so.1", {"libXScrnSaver", "libxss"}},
        {"libXtst.so.6", {"libXtst", "libxtst"}},
        {"libXv.so.1", {"libXv", "libxv"}},
        {"libarchive.so.13", {"libarchive", "libarchive"}},
        {"libasound.so.2", {"alsa-lib", "alsa-lib"}},
        {"libdbus-1.so.3", {"dbus-libs", "dbus"}},
        {"libdouble-conversion.so.3", {"double-conversion", "double-conversion"}},
        {"libexif.so.12", {"libexif", "libexif"}},
        {"libfluidsynth.so.3", {"fluidsynth-libs", "fluidsynth"}},
        {"libfontconfig.so.1", {"fontconfig", "fontconfig"}},
        {"libfreetype.so.6", {"freetype", "freetype2"}},
        {"libgif.so.7", {"giflib", "giflib"}},
        {"libgio-2.0.so.0", {"glib2", "glib2"}},
        {"libglib-2.0.so.0", {"glib2", "glib2"}},
        {"libgmodule-2.0.so.0", {"glib2", "glib2"}},
        {"libgobject-2.0.so.0", {"glib2", "glib2"}},
        {"libharfbuzz.so.0", {"harfbuzz", "harfbuzz"}},
        {"libheif.so.1", {"libheif", "libheif"}},
        {"libjpeg.so.62", {"libjpeg-turbo", "libjpeg-turbo"}},
        {"liblcms2.so.2", {"lcms2", "lcms2"}},
        {"libmd4c.so.0", {"md4c", "md4c"}},
        {"libmpg123.so.0", {"mpg123-libs", "mpg123"}},
        {"libmpv.so.2", {"mpv-libs", "mpv"}},
        {"libout123.so.0", {"mpg123-libs", "mpg123"}},
        {"libpcre2-16.so.0", {"pcre2-utf16", "pcre2"}},
        {"libpng16.so.16", {"libpng", "libpng"}},
        {"libpulse-simple.so.0", {"pulseaudio-libs", "libpulse"}},
        {"libpulse.so.0", {"pulseaudio-libs", "libpulse"}},
        {"librsvg-2.so.2", {"librsvg2", "librsvg"}},
        {"libsodium.so.23", {"libsodium", "libsodium"}},
        {"libturbojpeg.so.0", {"turbojpeg", "libjpeg-turbo"}},
        {"libwebp.so.7", {"libwebp", "libwebp"}},
        {"libxcb-cursor.so.0", {"xcb-util-cursor", "xcb-util-cursor"}},
        {"libxcb-icccm.so.4", {"xcb-util-wm", "xcb-util-wm"}},
        {"libxcb-image.so.0", {"xcb-util-image", "xcb-util-image"}},
        {"libxcb-keysyms.so.1", {"xcb-util-keysyms", "xcb-util-keysyms"}},
        {"libxcb-render-util.so.0", {"xcb-util-renderutil", "xcb-util-renderutil"}},
        {"libxcb-util.so.1", {"xcb-util", "xcb-util"}},
        {"libxcb.so.1", {"libxcb", "libxcb"}},
        {"libxkbcommon-x11.so.0", {"libxkbcommon-x11", "libxkbcommon-x11"}},
        {"libxkbcommon.so.0", {"libxkbcommon", "libxkbcommon"}},
        {"libzstd.so.1", {"libzstd", "zstd"}},
    };
    return kTable;
}

// Wraps a name from the table as a real package name.
PackageName named(const char* name) {
    return {name, true};
}

}  // namespace

// The row is looked up once for every manager, though only Dnf and Pacman use it.
PackageName PackageFor(PackageManager manager, const std::string& soname) {
    const auto& table = packageTable();
    const auto row = table.find(soname);
    switch (manager) {
        case PackageManager::Apt:
            // An empty name from DebianPackageFor means Debian has no known package, and the
            // result is empty.
            if (std::string debian = DebianPackageFor(soname); !debian.empty())
                return {std::move(debian), true};
            return {};
        case PackageManager::Dnf:
            if (row != table.end()) return named(row->second.fedora);
            // For example "libfoo.so.1" becomes "libfoo.so.1()(64bit)", the form in which RPM
            // lists a 64-bit library a package provides; it is marked false because it is not a
            // package name.
            return {soname + "()(64bit)", false};
        case PackageManager::Zypper:
            // The table is not consulted here: "libzstd.so.1" gives "libzstd.so.1()(64bit)", not
            // "libzstd".
            return {soname + "()(64bit)", false};
        case PackageManager::Pacman:
            // A soname missing from the table has no Arch package, and the result is empty.
            if (row != table.end()) return named(row->second.arch);
            return {};
        case PackageManager::Unknown:
            return {};
    }
    // Reached only for a value outside the enumerators, which also gets an empty result.
    return {};
}

}  // namespace vexil
