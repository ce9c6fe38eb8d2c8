#pragma once
// ListPreview: the inline preview beside the Flash and video lists. The players live with
// their savers; the program's entry hands the builder a maker for each kind it carries, so
// that a program without a kind's players still opens the builder (without that preview).
//
// Threading: main thread.

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "app/Startup.h"

namespace vexil {

class ListPreview {
  public:
    virtual ~ListPreview() = default;
    // Plays `item` (a list item as stored) in the preview panel; failures are swallowed.
    virtual void Show(const std::string& item) = 0;
    // The Play/Stop button with `item` current: true when it stopped or replayed what the
    // preview holds; false when the item should be shown afresh.
    virtual bool PlayStop(const std::string& item) = 0;
};

using ListPreviewMaker =
    std::function<std::unique_ptr<ListPreview>(QWidget* panel, StartupGlobals& globals)>;

struct ListPreviewMakers {
    ListPreviewMaker flash;
    ListPreviewMaker video;
};

// The makers of this program, set by its entry before the builder opens.
ListPreviewMakers& BuilderListPreviews();

}  // namespace vexil
