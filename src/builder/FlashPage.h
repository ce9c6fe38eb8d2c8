#pragma once
// FlashPage: the Flash saver's list of movies (files and web addresses) and the external
// files they read, with the inline preview of the current movie.
//
// Threading: main thread. Ownership: the window owns the page.

#include "builder/InlinePreview.h"
#include "builder/ListPage.h"

namespace vexil {

class FlashPage : public ListPage {
    Q_OBJECT
  public:
    FlashPage(StartupGlobals& globals, QWidget* parent);
    InlinePreview& preview() { return *preview_; }

  private:
    InlinePreview* preview_ = nullptr;
};

}  // namespace vexil
