#pragma once
// The page cycle: which page comes next and when. The window calls Timer1Timer every
// 100 ms and DocumentComplete when the browser reports a page (or one of its frames)
// complete; a tick that answers NextPage makes the window call NextPage and navigate to
// the address it returns.
//
// A page stays "WebInterval" seconds (plus one tick) after its first completion report; a
// page still loading after "WebMaxInterval" seconds is replaced at once. Pure rules: no
// Qt, the random source is passed in.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vexil {

struct PageCycle {
    std::string CurrentPage;  // the entry now shown; kept between shows
    int32_t ShowTicks = -1;   // ticks since the page completed; -1: next page at the next tick
    int32_t LoadTicks = 0;    // ticks spent loading the page
    bool PageLoading = false;
};

enum class TickAction { None, NextPage };

// One tick of the page timer; intervals in seconds.
TickAction Timer1Timer(PageCycle& cycle, int32_t webInterval, int32_t webMaxInterval);
// The browser reports the document (or a frame of it) complete.
void DocumentComplete(PageCycle& cycle);
// The page is gone (its renderer was ended or crashed): the next page comes at the next
// tick.
void PageEnded(PageCycle& cycle);

// random(n): a uniform integer in 0 .. n-1.
using RandomSource = std::function<int(int)>;

// The index of the entry after `current`: sequence 1 ("Shuffle") draws one that differs
// from it (any entry when none differs); otherwise the entry after the first one equal to
// it, ignoring letter case, wrapping to 0. Nothing for an empty list.
std::optional<size_t> NextIndex(const std::vector<std::string>& list, const std::string& current,
                                int sequence, const RandomSource& random);

// Chooses the next entry, makes it the current page and starts its loading; the entry to
// navigate to, or nothing for an empty list.
std::optional<std::string> NextPage(PageCycle& cycle, const std::vector<std::string>& list,
                                    int sequence, const RandomSource& random);

// The address the browser opens for a list entry: addresses with a scheme as they are
// (http, https and file only; others give ""), "(File) " items and other local paths as
// file URLs, an Internet shortcut file as the address it holds.
std::string PageAddress(const std::string& entry);

// A local path as a file URL, with every byte outside the unreserved set escaped.
std::string FileUrlOf(const std::string& path);

}  // namespace vexil
