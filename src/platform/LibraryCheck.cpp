/*
 * Finds which shared libraries a program needs and which of them this system cannot load, and
 * names the package that provides a missing one. NeededLibraries reads the needed sonames from a
 * program's ELF dynamic section. MissingLibraries tries each soname through the dynamic loader and
 * reports the ones that fail, under the name the loader could not find. DebianPackageFor maps such
 * a name to a package. The functions share no state, so a caller chains them: bytes to sonames,
 * sonames to missing entries, entries to package names.
 */
#include "platform/LibraryCheck.h"

#include <dlfcn.h>

#include <map>
#include <set>

#include "platform/ElfDynamic.h"

namespace vexil {

namespace {

// "libfoo.so.1: cannot open shared object file: ..." names the library not found, which
// may be a dependency of the one asked for.
std::string notFoundName(const std::string& message) {
    // The loader's message starts with the name it failed to open, which may be a full path; only
    // the part before this phrase is taken. A message in any other form gives "", and the caller
    // then reports the soname it asked for.
    const size_t colon = message.find(": cannot open shared object file");
    if (colon == std::string::npos) return {};
    const std::string name = message.substr(0, colon);
    // Example: "lib/libx.so.1: cannot open shared object file" gives "libx.so.1"; a bare name is
    // kept whole.
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

std::vector<std::string> NeededLibraries(std::string_view bytes) {
    // ReadElfDynamic throws ElfError for bytes it cannot read, and the catch turns that into an
    // empty list, so a caller cannot tell an unreadable file from one that needs nothing. Only
    // ElfError is caught; any other exception passes on.
    try {
        return ReadElfDynamic(bytes).needed;
    } catch (const ElfError&) {
        return {};  // not a program we can check: nothing to report for it
    }
}

std::vector<MissingLibrary> MissingLibraries(const std::vector<std::string>& sonames) {
    std::vector<MissingLibrary> missing;
    // Keyed by the name the loader reported, so two sonames that fail on the same missing
    // dependency yield one entry, carrying the first reason seen.
    std::set<std::string> reported;
    for (const auto& soname : sonames) {
        // A name without a slash is searched through the library search path. RTLD_LAZY checks
        // that the file and its dependencies load without binding every function. A handle that
        // opens is closed at once, since only the answer is wanted.
        if (void* handle = ::dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
            ::dlclose(handle);
            continue;
        }
        // Read right after the failed call, because a later dl call would replace the message; a
        // null result falls back to a fixed reason.
        const char* error = ::dlerror();
        const std::string reason = error ? error : "cannot be loaded";
        std::string name = notFoundName(reason);
        // When the message names no file, the soname that was asked for is reported instead.
        if (name.empty()) name = soname;
        if (reported.insert(name).second) missing.push_back({name, reason});
    }
    // Order follows the input: each missing name appears where it first failed.
    return missing;
}

// Looks up the exact soname, with its version suffix. A name that is not in the table, or a
// different version of a listed library, gives "". Several sonames share one package (the three
// glib libraries all give libglib2.0-0), so a list of missing sonames can map to repeated
// packages.
std::string DebianPackageFor(const std::string& soname) {
    // What the savers, the players and plugins they load (libmpv, FluidSynth, the MP3
    // and password plugins) and the setup program need, directly or through each other,
    // as Debian 12 packages them; the base system every desktop has is left out.
    static const std::map<std::string, std::string> kPackages = {
        {"libEGL.so.1", "libegl1"},
        {"libGLX.so.0", "libglx0"},
        {"libGLdispatch.so.0", "libglvnd0"},
        {"libOpenGL.so.0", "libopengl0"},
        {"libQt6Core.so.6", "libqt6core6"},
        {"libQt6DBus.so.6", "libqt6dbus6"},
        {"libQt6Gui.so.6", "libqt6gui6"},
        {"libQt6Network.so.6", "libqt6network6"},
        {"libQt6OpenGL.so.6", "libqt6opengl6"},
        {"libQt6Positioning.so.6", "libqt6positioning6"},
        {"libQt6PrintSupport.so.6", "libqt6printsupport6"},
        {"libQt6Qml.so.6", "libqt6qml6"},
        {"libQt6QmlModels.so.6", "libqt6qmlmodels6"},
        {"libQt6Quick.so.6", "libqt6quick6"},
        {"libQt6QuickWidgets.so.6", "libqt6quickwidgets6"},
        {"libQt6WebChannel.so.6", "libqt6webchannel6"},
        {"libQt6WebEngineCore.so.6", "libqt6webenginecore6"},
        {"libQt6WebEngineWidgets.so.6", "libqt6webenginewidgets6"},
        {"libQt6Widgets.so.6", "libqt6widgets6"},
        {"libSDL2-2.0.so.0", "libsdl2-2.0-0"},
        {"libX11.so.6", "libx11-6"},
        {"libXau.so.6", "libxau6"},
        {"libXcomposite.so.1", "libxcomposite1"},
        {"libXdamage.so.1", "libxdamage1"},
        {"libXdmcp.so.6", "libxdmcp6"},
        {"libXext.so.6", "libxext6"},
        {"libXfixes.so.3", "libxfixes3"},
        {"libXinerama.so.1", "libxinerama1"},
        {"libXpresent.so.1", "libxpresent1"},
        {"libXrandr.so.2", "libxrandr2"},
        {"libXrender.so.1", "libxrender1"},
        {"libXss.so.1", "libxss1"},
        {"libXtst.so.6", "libxtst6"},
        {"libXv.so.1", "libxv1"},
        {"libarchive.so.13", "libarchive13"},
        {"libasound.so.2", "libasound2"},
        {"libass.so.9", "libass9"},
        {"libavcodec.so.59", "libavcodec59"},
        {"libavdevice.so.59", "libavdevice59"},
        {"libavfilter.so.8", "libavfilter8"},
        {"libavformat.so.59", "libavformat59"},
        {"libavutil.so.57", "libavutil57"},
        {"libb2.so.1", "libb2-1"},
        {"libbluray.so.2", "libbluray2"},
        {"libbrotlicommon.so.1", "libbrotli1"},
        {"libbrotlidec.so.1", "libbrotli1"},
        {"libcaca.so.0", "libcaca0"},
        {"libcairo.so.2", "libcairo2"},
        {"libcdio.so.19", "libcdio19"},
        {"libcdio_cdda.so.2", "libcdio-cdda2"},
        {"libcdio_paranoia.so.2", "libcdio-paranoia2"},
        {"libdouble-conversion.so.3", "libdouble-conversion3"},
        {"libdrm.so.2", "libdrm2"},
        {"libdvdnav.so.4", "libdvdnav4"},
        {"libevent-2.1.so.7", "libevent-2.1-7"},
        {"libexif.so.12", "libexif12"},
        {"libfluidsynth.so.3", "libfluidsynth3"},
        {"libfontconfig.so.1", "libfontconfig1"},
        {"libfreetype.so.6", "libfreetype6"},
        {"libgbm.so.1", "libgbm1"},
        {"libgif.so.7", "libgif7"},
        {"libglib-2.0.so.0", "libglib2.0-0"},
        {"libgmodule-2.0.so.0", "libglib2.0-0"},
        {"libgobject-2.0.so.0", "libglib2.0-0"},
        {"libgomp.so.1", "libgomp1"},
        {"libgpg-error.so.0", "libgpg-error0"},
        {"libgraphite2.so.3", "libgraphite2-3"},
        {"libharfbuzz-subset.so.0", "libharfbuzz-subset0"},
        {"libharfbuzz.so.0", "libharfbuzz0b"},
        {"libheif.so.1", "libheif1"},
        {"libicudata.so.72", "libicu72"},
        {"libicui18n.so.72", "libicu72"},
        {"libicuuc.so.72", "libicu72"},
        {"libinstpatch-1.0.so.2", "libinstpatch-1.0-2"},
        {"libjack.so.0", "libjack-jackd2-0"},
        {"libjpeg.so.62", "libjpeg62-turbo"},
        {"liblcms2.so.2", "liblcms2-2"},
        {"liblua5.2.so.0", "liblua5.2-0"},
        {"liblz4.so.1", "liblz4-1"},
        {"libmd4c.so.0", "libmd4c0"},
        {"libminizip.so.1", "libminizip1"},
        {"libmpg123.so.0", "libmpg123-0"},
        {"libmpv.so.2", "libmpv2"},
        {"libmujs.so.2", "libmujs2"},
        {"libnspr4.so", "libnspr4"},
        {"libnss3.so", "libnss3"},
        {"libnssutil3.so", "libnss3"},
        {"libopenjp2.so.7", "libopenjp2-7"},
        {"libopus.so.0", "libopus0"},
        {"libout123.so.0", "libout123-0"},
        {"libpcre2-16.so.0", "libpcre2-16-0"},
        {"libpipewire-0.3.so.0", "libpipewire-0.3-0"},
        {"libplacebo.so.208", "libplacebo208"},
        {"libplc4.so", "libnspr4"},
        {"libplds4.so", "libnspr4"},
        {"libpng16.so.16", "libpng16-16"},
        {"libproxy.so.1", "libproxy1v5"},
        {"libpulse-simple.so.0", "libpulse0"},
        {"libpulse.so.0", "libpulse0"},
        {"libre2.so.9", "libre2-9"},
        {"librsvg-2.so.2", "librsvg2-2"},
        {"librubberband.so.2", "librubberband2"},
        {"libsixel.so.1", "libsixel1"},
        {"libsnappy.so.1", "libsnappy1v5"},
        {"libsndfile.so.1", "libsndfile1"},
        {"libsodium.so.23", "libsodium23"},
        {"libswresample.so.4", "libswresample4"},
        {"libswscale.so.6", "libswscale6"},
        {"libtiff.so.6", "libtiff6"},
        {"libturbojpeg.so.0", "libturbojpeg0"},
        {"libuchardet.so.0", "libuchardet0"},
        {"libusb-1.0.so.0", "libusb-1.0-0"},
        {"libva-drm.so.2", "libva-drm2"},
        {"libva-wayland.so.2", "libva-wayland2"},
        {"libva-x11.so.2", "libva-x11-2"},
        {"libva.so.2", "libva2"},
        {"libvdpau.so.1", "libvdpau1"},
        {"libvpx.so.7", "libvpx7"},
        {"libvulkan.so.1", "libvulkan1"},
        {"libwayland-client.so.0", "libwayland-client0"},
        {"libwayland-cursor.so.0", "libwayland-cursor0"},
        {"libwayland-egl.so.1", "libwayland-egl1"},
        {"libwebp.so.7", "libwebp7"},
        {"libwebpdemux.so.2", "libwebpdemux2"},
        {"libwebpmux.so.3", "libwebpmux3"},
        {"libxcb.so.1", "libxcb1"},
        {"libxkbcommon.so.0", "libxkbcommon0"},
        {"libxkbfile.so.1", "libxkbfile1"},
        {"libxml2.so.2", "libxml2"},
        {"libxslt.so.1", "libxslt1.1"},
        {"libzimg.so.2", "libzimg2"},
        {"libzstd.so.1", "libzstd1"},
    };
    // std::map::find is an exact, case-sensitive match: "libX11.so.6" is found, but "libx11.so.6"
    // is not.
    const auto found = kPackages.find(soname);
    // An empty string is the only sign that no package is known.
    return found == kPackages.end() ? std::string() : found->second;
}

}  // namespace vexil
