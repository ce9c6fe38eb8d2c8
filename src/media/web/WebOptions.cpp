/*
 * Maps the saver's page settings onto the browser's download and interface bit sets, then reads
 * those bits back as RequestRules. RequestAllowed judges a single request by its scheme, its
 * initiator and its resource kind. The helpers classify schemes, and classify media as sound or
 * video by the extension of the address's path.
 */
#include "media/web/WebOptions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace vexil {

namespace {

void setBits(uint32_t& set, uint32_t bits, bool on) {
    // Sets or clears only the named bits and leaves all others as they were.
    set = on ? (set | bits) : (set & ~bits);
}

bool isNetworkScheme(std::string_view scheme) {
    return scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss" ||
           scheme == "ftp";
}

// The lower-case extension of the address's path, without query or fragment.
std::string urlPathExtension(std::string_view url) {
    // Cuts at the first ? or #, whichever comes first; npos for an absent one lets min keep the
    // other. For example, "a/b.MP3?x=1#y" gives "mp3", while "a.b/c" gives "" because its dot lies
    // before the last slash.
    url = url.substr(0, std::min(url.find('?'), url.find('#')));
    const size_t slash = url.rfind('/');
    const size_t dot = url.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    std::string ext(url.substr(dot + 1));
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

enum class MediaKind { Sound, Video, Unknown };

MediaKind mediaKindOf(std::string_view url) {
    static constexpr std::array<std::string_view, 11> sounds{
        "mp3", "wav", "ogg", "oga", "opus", "m4a", "aac", "flac", "mid", "midi", "wma"};
    static constexpr std::array<std::string_view, 10> videos{"mp4", "m4v", "webm", "ogv",  "mov",
                                                             "avi", "mkv", "mpg",  "mpeg", "wmv"};
    const std::string ext = urlPathExtension(url);
    if (std::find(sounds.begin(), sounds.end(), ext) != sounds.end()) return MediaKind::Sound;
    if (std::find(videos.begin(), videos.end(), ext) != videos.end()) return MediaKind::Video;
    return MediaKind::Unknown;
}

}  // namespace

void ConfigureBrowser(BrowserOptions& browser, const TSaverSetting& s) {
    uint32_t& dl = browser.DownloadOptions;
    // Silent is set whatever the settings say.
    setBits(dl, DLCTL_SILENT, true);
    setBits(dl, DLCTL_DLIMAGES, s.WebImage != 0);
    setBits(dl, DLCTL_BGSOUNDS, s.WebSound != 0);
    setBits(dl, DLCTL_VIDEOS, s.WebVideo != 0);
    // A setting that is off sets both bits of its pair, and turning it on clears both.
    setBits(dl, DLCTL_NO_SCRIPTS | DLCTL_NO_JAVA, s.WebScript == 0);
    setBits(dl, DLCTL_NO_RUNACTIVEXCTLS | DLCTL_NO_DLACTIVEXCTLS, s.WebActiveX == 0);
    setBits(dl, DLCTL_FORCEOFFLINE | DLCTL_OFFLINE, s.WebOffline != 0);
    // Offline is stored as a flag as well as in the bits; RequestRulesOf needs both clear before
    // it allows the network.
    browser.Offline = s.WebOffline != 0;
    setBits(browser.UserInterfaceOptions, SCROLL_NO, s.WebHideScrollBar != 0);
    setBits(browser.UserInterfaceOptions, NO3DBORDER, s.WebFlatBorder != 0);
}

RequestRules RequestRulesOf(const BrowserOptions& b) {
    const uint32_t dl = b.DownloadOptions;
    RequestRules r;
    r.images = (dl & DLCTL_DLIMAGES) != 0;
    r.sounds = (dl & DLCTL_BGSOUNDS) != 0;
    r.videos = (dl & DLCTL_VIDEOS) != 0;
    // Either bit of a pair is enough to turn its rule off, so a set holding only DLCTL_NO_JAVA
    // still disables scripts.
    r.scripts = (dl & (DLCTL_NO_SCRIPTS | DLCTL_NO_JAVA)) == 0;
    r.plugins = (dl & (DLCTL_NO_RUNACTIVEXCTLS | DLCTL_NO_DLACTIVEXCTLS)) == 0;
    r.network = !b.Offline && (dl & (DLCTL_FORCEOFFLINE | DLCTL_OFFLINE)) == 0;
    r.scrollBars = (b.UserInterfaceOptions & SCROLL_NO) == 0;
    r.flatBorder = (b.UserInterfaceOptions & NO3DBORDER) != 0;
    return r;
}

std::string SchemeOf(std::string_view url) {
    const size_t colon = url.find(':');
    // No colon, or a leading colon, gives no scheme. So does any character other than letters,
    // digits, + - . before the first colon: "C:\x" gives "c", but "/a:b" gives "".
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
        c = char(std::tolower(u));
    }
    return scheme;
}

bool RequestAllowed(const RequestRules& rules, const Request& request) {
    const std::string scheme = SchemeOf(request.url);
    if (!rules.network && isNetworkScheme(scheme)) return false;
    // A file request from a page whose initiator has a network scheme is refused even when every
    // option allows it. An empty initiator passes this test.
    if (scheme == "file" && isNetworkScheme(SchemeOf(request.initiator))) return false;
    switch (request.kind) {
        case ResourceKind::Image:
            return rules.images;
        case ResourceKind::Media:
            switch (mediaKindOf(request.url)) {
                case MediaKind::Sound:
                    return rules.sounds;
                case MediaKind::Video:
                    return rules.videos;
                case MediaKind::Unknown:
                    // Media whose extension tells nothing, such as an address without one, passes
                    // only when both sounds and videos are allowed.
                    return rules.sounds && rules.videos;
            }
            return false;
        case ResourceKind::Script:
        case ResourceKind::Worker:
            return rules.scripts;
        case ResourceKind::Object:
            return rules.plugins;
        case ResourceKind::Page:
        case ResourceKind::Frame:
        case ResourceKind::Other:
            // These kinds pass on kind alone, so only the scheme tests above apply to them.
            return true;
    }
    return false;
}

}  // namespace vexil
