#pragma once
// BuilderPage: what the builder window asks of each of its pages. `showSettings` puts the
// settings record into the page's controls, `collectSettings` takes them back, `changed`
// tells whether the user changed a compared control since the settings were last shown
// (the question before leaving without saving). `next` is the "Next" button inside the
// page: true when the page moved on within itself (to its next tab), false when the window
// should go on to its next page.
//
// Threading: main thread. The window owns the pages; a page only points at the settings.

namespace vexil {

class BuilderPage {
  public:
    virtual ~BuilderPage() = default;
    virtual void showSettings() {}
    virtual void collectSettings() {}
    virtual bool changed() const { return false; }
    virtual bool next() { return false; }
};

}  // namespace vexil
