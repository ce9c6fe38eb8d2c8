#pragma once
// Before Qt starts: a program without a display says so in one line and ends, instead of
// letting Qt's platform plugin abort it.
//
// An X server with no client left resets itself and drops the connections that come
// meanwhile (Xvfb does so between the programs a test starts). So the check opens its
// connection first, retrying for a moment, and holds it until Qt has its own: the short
// connections of start-up (the foreground window) and Qt's then always find the server up.
//
// Threading: main thread only.

struct _XDisplay;

namespace vexil {

class DisplayHold {
  public:
    // Opens the display named by DISPLAY; nothing to open for a platform other than X11
    // named in QT_QPA_PLATFORM (offscreen, wayland...).
    DisplayHold();
    ~DisplayHold();
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;

    // True when Qt can be expected to open its display.
    bool available() const { return available_; }
    // Closes the held connection (once Qt has its own).
    void release();

  private:
    _XDisplay* display_ = nullptr;
    bool available_ = false;
};

// The one line for stderr when there is no display, naming the display that failed.
void ReportNoDisplay(const char* program);

}  // namespace vexil
