#pragma once
// BuildPage: the builder's "Build" page, four tabs in the order the user fills them: the
// saver's name and author, its readme, the installation options (icon, prompts,
// distribution), and the progress of the installer build. The page runs the compiler on a
// script the window wrote and shows its messages; a failed build may be retried.
//
// Threading: main thread. Ownership: the window owns the page; the page owns the
// compiler run it started (which outlives it only to end its process).

#include <QPointer>
#include <QWidget>

#include "app/Startup.h"
#include "build/Build.h"
#include "builder/BuilderPage.h"
#include "builder/OptionBindings.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace vexil {

class CompilerRun;

class BuildPage : public QWidget, public BuilderPage {
    Q_OBJECT
  public:
    // The tabs in order.
    enum Tab { InformationTab, ReadmeTab, InstallationTab, ProgressTab };

    BuildPage(StartupGlobals& globals, QWidget* parent);
    ~BuildPage() override;

    void showSettings() override;
    // Also keeps the readme in the install folder's readme file.
    void collectSettings() override;
    bool changed() const override;
    // The next tab; from the installation options on, the build.
    bool next() override;

    // Before the window first shows: the first tab, the readme as last saved.
    void showFirst();
    // "Back" leads from the progress tab to the content list.
    bool backShown() const;
    QTabWidget* tabs() const { return tabs_; }

    // Starts the compiler on the script `build` wrote; also the retry after a failure.
    void runCompiler(BuildResult build);

  signals:
    void buildRequested();         // Enter in a name field, "Next" on the last tabs
    void distributionRequested();  // "Distribution Options..."
    void tabChanged();
    void runningChanged(bool running);

  private:
    QWidget* createInformationTab();
    QWidget* createReadmeTab();
    QWidget* createInstallationTab();
    QGroupBox* createInstallationGroup(QWidget* tab);
    QWidget* createProgressTab();
    void loadReadme();
    void saveReadme();
    void setIcon(const QString& file);
    void RunCompiler();
    void compilerMessage(quint32 kind, const QString& text);
    void endCompilerRun();

    StartupGlobals& globals_;
    TSaverSetting& settings_;
    OptionBindings bindings_;
    QTabWidget* tabs_ = nullptr;
    QPlainTextEdit* ReadmeMemo = nullptr;
    QCheckBox* HideTextCheck = nullptr;
    QLabel* IconImage = nullptr;
    QPushButton* ResetIconButton = nullptr;
    QString iconPath_;

    // The build whose compiler runs or last ran.
    QPlainTextEdit* StatusMemo = nullptr;
    BuildResult build_;
    QPointer<CompilerRun> compilerRun_;
    bool buildCursorShown_ = false;
};

}  // namespace vexil
