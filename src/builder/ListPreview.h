#pragma once
// ListPreview: the inline preview beside the Flash and video lists, and the saver windows
// of the full-screen preview. The players live with
// their savers; the program's entry hands the builder a maker for each kind it carries, so
// that a program without a kind's players still opens the builder (without that preview).
//
// Threading: main thread.

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/Startup.h"
#include "saverwindow/qt/SaverForm.h"

namespace vexil {

class ListPreview {
  public:
    virtual ~ListPreview() = default;
    // Plays `item` (a list item as stored) in the preview panel; failures are swallowed.
    virtual void Show(const std::string& item) = 0;
    // The Play/Stop button with `item` current: true when it stopped or replayed what the
    // preview holds; false when the item should be shown afresh.
    virtual bool PlayStop(const std::string& item) = 0;
    // Stops what plays, before a full-screen preview takes the screen.
    virtual void Stop() = 0;
};

using ListPreviewMaker =
    std::function<std::unique_ptr<ListPreview>(QWidget* panel, StartupGlobals& globals)>;

// The full-screen preview: the kind's own saver window, marked as opened by the builder
// (closing it only hides it).
using SaverWindowMaker = std::function<std::unique_ptr<SaverForm>(StartupGlobals& globals)>;

inline constexpr size_t kSaverKindCount = 4;  // SaverKind: image, Flash, video, web

// What one saver kind brings to the builder: its window for the full-screen preview and,
// for the kinds with one, the player of the preview beside its list. Empty where the
// program does not carry the kind.
struct BuilderKindMakers {
    SaverWindowMaker window;
    ListPreviewMaker listPreview;
};

// The program's rows, one per saver kind, filled by its entry before the builder opens.
std::array<BuilderKindMakers, kSaverKindCount>& BuilderKinds();
BuilderKindMakers& BuilderKind(SaverKind kind);

}  // namespace vexil
