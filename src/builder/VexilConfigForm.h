#pragma once
// TVexilConfigForm: the builder's main window. The user picks a saver kind in the kind
// bar, walks its pages from the bar on the left (the kind's content list, music, effects,
// options, build) with "Next" and "Back", and leaves by saving or by undoing. Each page is
// an object of its own (the list pages, OptionsPage, BuildPage, the effect page) that
// shows, collects and compares its controls; the window keeps the menus, the kind, the
// exit paths and the walk from page to page. ShowSettings puts the settings record and the
// stored lists into the pages; CollectState takes them back (and writes the file).
//
// Threading: main thread. Ownership: the window owns its pages and dialogs; the settings
// record and file belong to the start-up globals.

#include <QFont>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

#include "app/Startup.h"
#include "build/Build.h"
#include "builder/BuilderPage.h"
#include "builder/ListPage.h"
#include "builder/ListPreview.h"
#include "builder/OptionBindings.h"
#include "builder/desktop/DesktopActions.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;

namespace vexil {

class TAboutForm;
class FlashPage;
class MusicPage;
class PicturesPage;
class VideoPage;
class TEffectPage;
class TImageForm;
class TCommerceForm;
class CompilerRun;
class ColorBox;
class OptionsPage;
class BuildPage;

// Which lists changed since the window's state was last collected.
enum ChangeMark : uint8_t {
    kPicturesMark = 1,
    kMusicMark = 2,
    kEffectsMark = 4,
    kFlashMark = 8,
    kVideoMark = 16,
    kWebMark = 32,
};

class TVexilConfigForm : public QMainWindow {
    Q_OBJECT
  public:
    // The pages of Pages1, in index order: the outlook bar's items 1-4 lead to the pages
    // of their number, item 0 to the kind's content list.
    enum Page {
        ImageTab,
        MusicTab,
        EffectTab,
        OptionTab,
        BuildTab,
        FlashTab,
        VideoTab,
        WebTab,
        kPageCount
    };

    explicit TVexilConfigForm(StartupGlobals& globals);
    ~TVexilConfigForm() override;

    void SelectKind(SaverKind kind);
    void ShowSettings();
    // Takes the controls back into the settings record and the lists; with `write` also
    // into the settings file. False when the file could not be written.
    bool CollectState(bool write);
    bool OptionsChanged() const;
    void UpdateBackNext();

    // Navigation.
    void OutlookBarChange(int item);
    void nextBClick();
    void backBClick();

    // Project files, after their dialogs.
    bool saveProjectAs(const QString& chosen);
    bool loadProject(const QString& project);

    // The full-screen preview of the current kind, and the picture page's small one.
    void Preview1Click();
    // The per-picture dialog ("Customize..."); the builder hides while it shows.
    void FlatButton30Click();
    // The distribution options dialog.
    void FlatButton33Click();
    TEffectPage* effectPage() const { return effectPage_; }
    void PreviewB2Click();
    SaverForm* previewWindow(SaverKind kind) const { return saverWindows_[size_t(kind)].get(); }

    // The installer build: the save dialog, then buildInstaller with the chosen name, which
    // writes the script and starts the compiler; its messages end on the build page.
    void BuildBClick();
    bool buildInstaller(const QString& chosen);

    // Leaving: Save and Exit, Undo and Exit (which may ask first).
    bool Save1Click();
    void Exit1Click();
    void scButton12Click();
    // "Set Desktop Wallpaper": the Pictures list's current item (or Clear).
    void Centered1Click(desktop::WallpaperMode mode);

    // The lists changed since the state was last collected (ChangeMark bits).
    uint8_t changeMarks() const;

    // The edits behind the list buttons, after their dialogs; also used by drops.
    void addFiles(ListKind kind, const QStringList& files, const char* prefix = "");
    void addMusicFiles(const QStringList& files);
    void addFolder(ListKind kind, const QString& folder, const char* prefix = "");
    void addUrl(ListKind kind, const QString& entry, int channelKind = 0);
    void QRNOLEDrop1DropFiles(const QStringList& files);
    void QRNOLEDrop2DropFiles(const QStringList& files);

    ListPage* listPage(ListKind kind) const { return lists_[size_t(kind)]; }
    int currentPage() const;
    int outlookItem() const;
    bool outlookItemVisible(int item) const;
    QString outlookCaption(int item) const;
    QTabWidget* optionPages() const;
    QTabWidget* buildPages() const;
    QPushButton* button(const char* objectName) const;
    QString countText() const;
    // Set by the exit paths: the window closes without saving again.
    bool finished() const { return finished_; }

  signals:
    void customizeRequested();     // "Change Image Captions..." / "Customize..."
    void distributionRequested();  // the distribution options

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormShow();
    void SaveProject1Click();
    void LoadProject1Click();
    void createMenus();
    void createSettingMenu();
    void createKindMenu(QMenu* setting);
    void createWallpaperMenu(QMenu* setting);
    void createProjectMenu();
    void createHelpMenu();
    QWidget* createKindBar();
    void createOutlookBar();
    void createPages();
    void createListPages();
    QWidget* createBottomPanel();
    void fitToFont();
    // The option and build pages: what they show, collect and compare.
    std::vector<BuilderPage*> settingPages() const;
    void nextVisibleItem();

    void forgetChanges();
    bool saveAndReport();
    void endApplication();
    ItemFolders itemFolders() const;

    StartupGlobals& globals_;
    TSaverSetting& settings_;
    OptionBindings bindings_;
    std::array<ListPage*, 5> lists_{};  // by ListKind
    PicturesPage* picturesPage_ = nullptr;
    MusicPage* musicPage_ = nullptr;
    FlashPage* flashPage_ = nullptr;
    VideoPage* videoPage_ = nullptr;
    // The effect choice changed since the state was last collected.
    bool effectsChanged_ = false;
    bool shownOnce_ = false;
    bool finished_ = false;
    // The effect choice changed and is not in the settings file yet (a preview's
    // collection clears the mark but does not write).
    bool effectsUnwritten_ = false;

    // Kind bar, outlook bar, pages, buttons.
    std::array<QAction*, kSaverKindCount> kindActions_{};
    std::array<QAction*, kSaverKindCount> kindMenuItems_{};
    QListWidget* OutlookBar = nullptr;
    QStackedWidget* Pages1 = nullptr;
    OptionsPage* options_ = nullptr;
    BuildPage* buildPage_ = nullptr;
    QPushButton* nextB = nullptr;
    QPushButton* backB = nullptr;
    QPushButton* BuildB = nullptr;
    QPushButton* previewB = nullptr;
    QPushButton* scButton11 = nullptr;
    QPushButton* scButton12 = nullptr;

    std::array<std::unique_ptr<SaverForm>, kSaverKindCount> saverWindows_;
    TEffectPage* effectPage_ = nullptr;
    QPointer<TImageForm> imageForm_;
    QPointer<TCommerceForm> commerceForm_;
    QPointer<TAboutForm> about_;
};

}  // namespace vexil
