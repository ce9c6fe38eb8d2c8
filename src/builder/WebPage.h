#pragma once
// WebPage: the web saver's list of pages (files, addresses, favourites folders) and the
// resource files the pages use; a double click shows a page in the desktop's browser.
//
// Threading: main thread. Ownership: the window owns the page.

#include "builder/ListPage.h"

namespace vexil {

class WebPage : public ListPage {
    Q_OBJECT
  public:
    WebPage(StartupGlobals& globals, QWidget* parent);

  private:
    void addResourceNote();
    void WebListDblClick();
};

}  // namespace vexil
