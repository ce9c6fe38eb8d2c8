#pragma once
// The browser's download and display options as the two option sets of the embedded
// browser, and the request rules they stand for.
//
// ConfigureBrowser edits the sets from the settings, one option after the other; bits it
// does not name keep whatever the browser had. RequestRulesOf turns the sets into what the
// browser must refuse, and RequestAllowed judges one request by those rules. Pure
// functions: no Qt, no state.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/SaverSetting.h"

namespace vexil {

// DownloadOptions, in the sets' element order.
inline constexpr uint32_t DLCTL_DLIMAGES = 0x1;
inline constexpr uint32_t DLCTL_VIDEOS = 0x2;
inline constexpr uint32_t DLCTL_BGSOUNDS = 0x4;
inline constexpr uint32_t DLCTL_NO_SCRIPTS = 0x8;
inline constexpr uint32_t DLCTL_NO_JAVA = 0x10;
inline constexpr uint32_t DLCTL_NO_RUNACTIVEXCTLS = 0x20;
inline constexpr uint32_t DLCTL_NO_DLACTIVEXCTLS = 0x40;
inline constexpr uint32_t DLCTL_FORCEOFFLINE = 0x8000;
inline constexpr uint32_t DLCTL_SILENT = 0x20000;
inline constexpr uint32_t DLCTL_OFFLINE = 0x40000;
// UserInterfaceOptions.
inline constexpr uint32_t NO3DBORDER = 0x4;
inline constexpr uint32_t SCROLL_NO = 0x8;

struct BrowserOptions {
    uint32_t DownloadOptions = 0;
    uint32_t UserInterfaceOptions = 0;
    bool Offline = false;
};

// The page settings ("WebImage" ... "WebFlatBorder") applied to the sets in their order.
void ConfigureBrowser(BrowserOptions& browser, const TSaverSetting& settings);

// What the browser may fetch, run and show.
struct RequestRules {
    bool images = true;
    bool sounds = true;
    bool videos = true;
    bool scripts = true;  // JavaScript runs and script files load
    bool plugins = true;  // plugins and embedded objects run and load
    bool network = true;  // false: no http, https, ws, wss or ftp request at all
    bool scrollBars = true;
    bool flatBorder = false;
    bool operator==(const RequestRules&) const = default;
};
RequestRules RequestRulesOf(const BrowserOptions& browser);

// The kinds of request the browser tells apart.
enum class ResourceKind { Page, Frame, Image, Media, Script, Worker, Object, Other };

struct Request {
    ResourceKind kind = ResourceKind::Other;
    std::string_view url;        // the address asked for
    std::string_view initiator;  // the origin that asked ("" for the saver itself)
};

// Whether the request may go out. Media files count as sounds or videos by their
// extension; one the extension does not tell needs both. A page from the network never
// gets a local file, whatever the options.
bool RequestAllowed(const RequestRules& rules, const Request& request);

// The scheme of an address, lower case ("" when there is none).
std::string SchemeOf(std::string_view url);

}  // namespace vexil
