#pragma once
// TShockwaveFlash: the Flash player control, played by Ruffle (the open-source Flash Player
// emulator, WebAssembly) in a Qt WebEngine view that fills the control. The view shows a
// page of ours served through the "vexil-flash" scheme, from the program's own resources
// (or a folder given by SetFlashPlayerRoot): the page, Ruffle's files, and the current
// movie of each player. The page reaches nothing else: every other request is refused,
// and a movie on the web is fetched by the scheme handler, over http or https only.
//
// Ruffle reports no current frame, so FrameNum is derived from the movie's play time
// (kept by the page: from the moment the movie's metadata arrives, standing still while
// the player is suspended) and its frame rate, wrapping at its frame count as a looping
// movie does; Rewind reloads the movie, which starts again from frame 0. The page is read
// asynchronously every 100 ms; between two readings the time since the last one is added.
// A movie the player cannot read or play reports LoadFailed and no frame, also when it
// failed after its start (video it cannot play, shown in an overlay); one whose picture stays the
// same for a few seconds is suspended by the page, so its frame number stands still.
//
// Threading: main thread. Ownership: a child widget of its parent; it owns its view.

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "media/flash/FlashRules.h"

class QWebEngineView;
class QWebEnginePage;

namespace vexil {

// The player cannot be created: its files are not there.
class FlashPlayerError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The scheme of the player's pages; registered by RegisterFlashScheme before the first
// browser profile exists (the saver program does it while it starts).
inline constexpr const char* kFlashScheme = "vexil-flash";
bool RegisterFlashScheme();

// Where the page and Ruffle's files are read from: the program's resources by default; a
// folder with "page/" and "ruffle/" in it for tests. Whether Ruffle is there.
void SetFlashPlayerRoot(const QString& root);
bool FlashPlayerFilesPresent();

class TShockwaveFlash : public QWidget, public FlashPlayerControl {
    Q_OBJECT
  public:
    // Throws FlashPlayerError when Ruffle's files are missing.
    explicit TShockwaveFlash(QWidget* parent);
    ~TShockwaveFlash() override;

    // FlashPlayerControl
    int FrameNum() override;
    int TotalFrames() override;
    std::string Movie() const override { return movie_; }
    void SetMovie(const std::string& movie) override;
    void Play() override;
    void Rewind() override;
    bool LoadFailed() override;
    // Suspends the movie (the builder's Stop, and the window's close).
    void Stop();
    bool Playing() const { return playing_; }

    // The player settings; they apply from the next movie loaded. BackgroundColor is
    // 0x00RRGGBB; Quality 0 "Low", 1 "High", 2 "Auto Low", 3 "Auto High"; ScaleMode 0 the
    // whole movie with its proportions, 1 no border, 2 exact fit, 3 no scale; AlignMode 0
    // centred (Ruffle's own alignment; the only mode the saver sets). Volume is the player's own
    // output, 0 to 1.
    void SetBackgroundColor(uint32_t rgb);
    void SetQuality(int quality);
    void SetScaleMode(int mode);
    void SetAlignMode(int mode);
    void SetVolume(double volume);

    // The last error the page reported for the current movie (empty when none).
    QString LastError() const { return snapshot_.error; }
    QWebEngineView* view() const { return view_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Snapshot {
        uint64_t generation = 0;
        bool loaded = false;
        bool running = false;
        double frameRate = 0;
        int numFrames = 0;
        double playMs = 0;
        QString error;
        bool failed = false;
        QElapsedTimer taken;  // since this reading
    };
    void runScript(const QString& script);
    void pushOptions();
    void readState();

    QWebEngineView* view_ = nullptr;
    QWebEnginePage* page_ = nullptr;
    QTimer stateTimer_;
    bool pageReady_ = false;
    QStringList pending_;  // scripts waiting for the page
    std::string movie_;
    uint64_t generation_ = 0;  // this player's number of the movie now loaded
    QString movieToken_;       // the movie's place in the scheme handler
    // The places of the movies loaded just before: a load that a newer one replaced may
    // still be fetching, and a fetch that fails makes the player show an error for good.
    QStringList olderTokens_;
    Snapshot snapshot_;
    bool playing_ = false;

    uint32_t backgroundColor_ = 0;
    int quality_ = 1;
    int scaleMode_ = 0;
    int alignMode_ = 0;
    double volume_ = 1;
};

}  // namespace vexil
