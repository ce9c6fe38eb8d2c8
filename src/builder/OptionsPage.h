#pragma once
// OptionsPage: the builder's "Options" page, a tab per group of options (one per saver
// kind, music, effects, the saver's exit). Every control is bound to its settings field
// through the page's binding table; the page also keeps what depends on the controls
// (the fixed caption position, the exit conditions the cursor option turns off, the
// backdrop colour) and the pickers for the caption font, the splash and backdrop pictures.
//
// Threading: main thread. Ownership: the window owns the page; the page points at the
// start-up globals' settings record.

#include <QFont>
#include <QWidget>

#include <vector>

#include "app/Startup.h"
#include "builder/BuilderPage.h"
#include "builder/OptionBindings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace vexil {

class ColorBox;

class OptionsPage : public QWidget, public BuilderPage {
    Q_OBJECT
  public:
    OptionsPage(StartupGlobals& globals, QWidget* parent);

    void showSettings() override;
    void collectSettings() override;
    bool changed() const override;
    // The next tab the kind shows, if any.
    bool next() override;

    // Shows the tabs of `kind`, its own tab first.
    void showKind(SaverKind kind);
    QTabWidget* tabs() const { return tabs_; }
    // `widget` is painted in the backdrop colour and the caption's colour, as the user
    // changes them (the picture page's thumbnail).
    void showBackdropOn(QWidget* widget) { backdrops_.push_back(widget); }

  signals:
    void customizeRequested();  // "Change Image Captions..."

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createTabs();
    QWidget* createImageOptions();
    QGroupBox* createCaptionGroup(QWidget* page);
    QWidget* createFlashOptions();
    QWidget* createVideoOptions();
    QWidget* createWebOptions();
    QWidget* createMusicOptions();
    QWidget* createEffectOptions();
    QGroupBox* createBackgroundGroup(QWidget* page);
    QGroupBox* createTransitionGroup(QWidget* page);
    QGroupBox* createTransparentGroup(QWidget* page);
    QWidget* createExitOptions();

    void showDependencies();
    void PositionCbChange();
    void ShowCursorCheckClick();
    void showBackgroundColour(uint32_t colorRef);
    void showCaptionFont();
    void collectCaptionFont();
    void setCaptionFont(const QFont& font);
    void FontLabelClick();
    void splashLabelClick();
    void setBackgroundPicture(const QString& file);
    QPixmap shownPicture(const QString& file) const;

    StartupGlobals& globals_;
    TSaverSetting& settings_;
    OptionBindings bindings_;
    QTabWidget* tabs_ = nullptr;
    std::vector<uint8_t> tabKinds_;  // per tab: the kinds that show it, one bit each
    std::vector<QWidget*> backdrops_;

    QComboBox* PositionCb = nullptr;
    QWidget* PositionPanel = nullptr;
    QLabel* FontLabel = nullptr;
    QLabel* splashLabel = nullptr;
    ColorBox* BackcolorCb = nullptr;
    QLabel* BackImage = nullptr;
    std::vector<QCheckBox*> monitorChecks_;
    // The exit conditions, and the two options that turn them off.
    std::vector<QCheckBox*> exitChecks_;
    bool BackColorArmed = false;
    bool FlashColorArmed = false;
    uint32_t captionColour_ = 0;
    QFont captionFont_;
    QString backImagePath_;
};

}  // namespace vexil
