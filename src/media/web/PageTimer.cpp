/*
 * Pure rules for the page cycle, kept in a caller-owned PageCycle. Timer1Timer counts ticks while
 * a page loads and while it is shown. DocumentComplete and PageEnded change that state, and
 * NextPage picks an entry and resets both counters. PageAddress turns a list entry into the
 * address to open, following at most one Internet shortcut file.
 */
#include "media/web/PageTimer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "media/web/WebOptions.h"
#include "platform/IniFile.h"

namespace vexil {

namespace {

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool endsWithIgnoringCase(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           equalIgnoringCase(text.substr(text.size() - tail.size()), tail);
}

// A shortcut's address may itself be a path; it must not name another shortcut.
std::string addressOf(const std::string& entry, bool mayBeShortcut);

// Gives "" unless the path is a regular file. The URL inside is resolved with mayBeShortcut false,
// so a shortcut that names another .url file gives "" and no chain is followed.
std::string shortcutAddress(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    const IniFile shortcut(path);
    return addressOf(shortcut.readString("InternetShortcut", "URL", ""), false);
}

std::string addressOf(const std::string& entry, bool mayBeShortcut) {
    std::string item = entry;
    for (const char* prefix : {"(File) ", "(URL) "})
        if (item.rfind(prefix, 0) == 0) item.erase(0, std::string(prefix).size());
    if (item.empty()) return {};
    // Text containing "://" is taken as an address. Other schemes give "", and so does text whose
    // part before the first colon is no scheme.
    if (item.find("://") != std::string::npos) {
        const std::string scheme = SchemeOf(item);
        return scheme == "http" || scheme == "https" || scheme == "file" ? item : std::string();
    }
    if (endsWithIgnoringCase(item, ".url")) return mayBeShortcut ? shortcutAddress(item) : "";
    // A relative path is resolved against the current directory, and its . and .. parts are
    // removed before escaping.
    return FileUrlOf(std::filesystem::absolute(item).lexically_normal().string());
}

}  // namespace

TickAction Timer1Timer(PageCycle& c, int32_t webInterval, int32_t webMaxInterval) {
    if (c.PageLoading) {
        // With webMaxInterval 30, a page may load for 300 ticks, and the next tick answers
        // NextPage. The product is taken in int64, so it cannot overflow.
        if (c.LoadTicks < int64_t(webMaxInterval) * 10) {
            ++c.LoadTicks;
            return TickAction::None;
        }
        return TickAction::NextPage;
    }
    // -1 means no page has been shown yet or the page has ended. With webInterval 10, ShowTicks
    // counts 0 to 100 after completion, and the tick that finds 100 answers NextPage: 101 ticks in
    // all.
    if (c.ShowTicks == -1 || c.ShowTicks >= int64_t(webInterval) * 10) return TickAction::NextPage;
    ++c.ShowTicks;
    return TickAction::None;
}

void DocumentComplete(PageCycle& cycle) {
    cycle.PageLoading = false;
}

void PageEnded(PageCycle& cycle) {
    cycle.PageLoading = false;
    cycle.ShowTicks = -1;
}

std::optional<size_t> NextIndex(const std::vector<std::string>& list, const std::string& current,
                                int sequence, const RandomSource& random) {
    const size_t count = list.size();
    if (count == 0) return std::nullopt;
    // Draws again while the pick equals current, but only when some entry differs. A one-entry
    // list, or a list of copies of current, therefore stops after one draw. Out-of-range draws are
    // clamped.
    if (sequence == 1) {
        const bool otherExists =
            count >= 2 && std::any_of(list.begin(), list.end(),
                                      [&](const std::string& e) { return e != current; });
        size_t n;
        do n = size_t(std::clamp(random(int(count)), 0, int(count) - 1));
        while (otherExists && list[n] == current);
        return n;
    }
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::string& e) { return equalIgnoringCase(e, current); });
    // A current that is not found gives 0. With 3 entries and current at index 2, n is 3, which is
    // past count - 1, so it wraps to 0.
    size_t n = it == list.end() ? 0 : size_t(it - list.begin()) + 1;
    return n > count - 1 ? 0 : n;
}

std::optional<std::string> NextPage(PageCycle& c, const std::vector<std::string>& list,
                                    int sequence, const RandomSource& random) {
    const auto n = NextIndex(list, c.CurrentPage, sequence, random);
    if (!n) return std::nullopt;
    c.CurrentPage = list[*n];
    // ShowTicks starts from 0 here, so the show count begins fresh once DocumentComplete clears
    // PageLoading.
    c.ShowTicks = 0;
    c.LoadTicks = 0;
    c.PageLoading = true;
    return c.CurrentPage;
}

std::string PageAddress(const std::string& entry) {
    return addressOf(entry, true);
}

// Bytes are escaped as % and two upper-case hex digits, e.g. a space becomes %20. The path is not
// made absolute here.
std::string FileUrlOf(const std::string& path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += char(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

}  // namespace vexil
