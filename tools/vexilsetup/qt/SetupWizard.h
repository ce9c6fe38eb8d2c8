#pragma once
// The setup program's pages: licence (when the setup has one), destination folder, ready,
// installing with a progress bar, finished with the programs to start. Pages the script
// turns off are left out. The installation itself is the core's Install; the wizard makes
// the plan for the folder chosen and refuses a folder the plan refuses.

#include <QWizard>
#include <memory>
#include <string>
#include <vector>

#include "platform/UiText.h"
#include "tools/vexilsetup/SetupPlan.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;

namespace vexil {

class SetupWizard : public QWizard {
    Q_OBJECT
  public:
    enum class Outcome { Cancelled, Installed, Failed };

    // `source` must outlive the wizard; `plan` is the plan for the proposed folder.
    SetupWizard(const SetupSource& source, std::string uninstallerProgram, SetupPlan plan,
                QWidget* parent = nullptr);
    ~SetupWizard() override;

    Outcome outcome() const { return outcome_; }
    const SetupPlan& plan() const { return plan_; }

    void reject() override;
    void done(int result) override;

  private:
    class LicensePage;
    class FolderPage;
    class ReadyPage;
    class InstallPage;
    class FinishedPage;
    friend class FolderPage;
    friend class ReadyPage;
    friend class InstallPage;
    friend class FinishedPage;

    bool usePlanFor(const QString& folder);  // false (with a message) when refused
    void startInstall(InstallPage* page);
    void runTicked();

    const SetupSource& source_;
    std::string uninstallerProgram_;
    SetupPlan plan_;
    Outcome outcome_ = Outcome::Cancelled;
    bool installing_ = false;
    FinishedPage* finished_ = nullptr;
    std::vector<UiText> saverHostMessage_;  // who starts the saver, once installed
};

// Starts a planned program detached, with its argument list (no shell).
bool StartPlannedRun(const PlannedRun& run);

}  // namespace vexil
