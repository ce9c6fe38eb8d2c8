/*
 * Builds the Qt wizard that drives an interactive install: optional licence, folder and ready
 * pages, a commit page that runs the core Install with live progress, and an optional finished
 * page offering programs to start. The pages share the wizard's plan_ through friend access. The
 * folder page remakes the plan for the chosen folder, the ready and finished pages read it when
 * entered, and the install page triggers startInstall. outcome_ starts as Cancelled and becomes
 * Installed or Failed only in startInstall, and reject and done check it to decide whether to
 * confirm an exit or start the ticked programs.
 */
#include "SetupWizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/qt/Translations.h"
#include "tools/vexilsetup/Installer.h"
#include "tools/vexilsetup/SetupError.h"

namespace vexil {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The description the builder's scripts give the saver's [Run] entry, shown in the
// language of the person installing; other descriptions are shown as their script has them.
[[maybe_unused]] constexpr const char* kSaverRunDescription =
    QT_TRANSLATE_NOOP("vexil::SetupWizard", "Run Screensaver");

// Returns a word-wrapped label with no parent; adding it to a layout reparents it, so the page
// ends up owning it.
QLabel* wrapped(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The child runs detached, so setup neither waits for it nor sees how it exits; the return value
// only says whether it could be started.
bool StartPlannedRun(const PlannedRun& run) {
    QStringList arguments;
    for (const std::string& argument : run.arguments) arguments << q(argument);
    return QProcess::startDetached(q(run.program.string()), arguments);
}

class SetupWizard::LicensePage : public QWizardPage {
    Q_DECLARE_TR_FUNCTIONS(vexil::SetupWizard)  // the pages' texts are the wizard's

  public:
    explicit LicensePage(const std::string& text) {
        setTitle(tr("License Agreement"));
        setSubTitle(tr("Please read the following important information before continuing."));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(
            wrapped(tr("Please read the following License Agreement. You must "
                       "accept the terms of this agreement before continuing "
                       "with the installation.")));
        auto* textView = new QPlainTextEdit(q(text));
        textView->setReadOnly(true);
        textView->setObjectName("licenseText");
        layout->addWidget(textView, 1);
        accept_ = new QRadioButton(tr("I &accept the agreement"));
        accept_->setObjectName("acceptLicense");
        auto* refuse = new QRadioButton(tr("I &do not accept the agreement"));
        refuse->setObjectName("refuseLicense");
        // Refusal is checked at first, so Next stays disabled until the person picks accept.
        refuse->setChecked(true);
        layout->addWidget(accept_);
        layout->addWidget(refuse);
        // Toggling accept re-queries isComplete, which enables Next only while accept is checked;
        // refuse needs no connection because checking it unchecks accept, its exclusive sibling.
        connect(accept_, &QRadioButton::toggled, this, &QWizardPage::completeChanged);
    }
    bool isComplete() const override { return accept_->isChecked(); }

  private:
    QRadioButton* accept_;
};

class SetupWizard::FolderPage : public QWizardPage {
    Q_DECLARE_TR_FUNCTIONS(vexil::SetupWizard)  // the pages' texts are the wizard's

  public:
    explicit FolderPage(SetupWizard* wizard) : wizard_(wizard) {
        const QString name = q(wizard->plan_.appName);
        setTitle(tr("Select Destination Location"));
        setSubTitle(tr("Where should %1 be installed?").arg(name));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(
            wrapped(tr("Setup will install %1 into the following folder.").arg(name)));
        layout->addWidget(
            wrapped(tr("To continue, click Next. If you would like to select a "
                       "different folder, click Browse.")));
        auto* row = new QHBoxLayout;
        folder_ = new QLineEdit(q(wizard->plan_.appFolder.string()));
        folder_->setObjectName("folder");
        auto* browse = new QPushButton(tr("B&rowse..."));
        row->addWidget(folder_, 1);
        row->addWidget(browse);
        layout->addLayout(row);
        layout->addStretch(1);
        // An empty result means the dialog was cancelled, and the folder already typed is kept.
        connect(browse, &QPushButton::clicked, this, [this] {
            const QString chosen =
                QFileDialog::getExistingDirectory(this, tr("Browse For Folder"), folder_->text());
            if (!chosen.isEmpty()) folder_->setText(chosen);
        });
        connect(folder_, &QLineEdit::textChanged, this, &QWizardPage::completeChanged);
    }
    // Text of only spaces counts as empty, which keeps Next disabled.
    bool isComplete() const override { return !folder_->text().trimmed().isEmpty(); }
    // Next succeeds only if a plan can be made for the trimmed folder; otherwise usePlanFor
    // explains why and the page stays.
    bool validatePage() override { return wizard_->usePlanFor(folder_->text().trimmed()); }

  private:
    SetupWizard* wizard_;
    QLineEdit* folder_;
};

class SetupWizard::ReadyPage : public QWizardPage {
    Q_DECLARE_TR_FUNCTIONS(vexil::SetupWizard)  // the pages' texts are the wizard's

  public:
    ReadyPage(SetupWizard* wizard, bool memo) : wizard_(wizard) {
        const QString name = q(wizard->plan_.appName);
        setTitle(tr("Ready to Install"));
        setSubTitle(tr("Setup is now ready to begin installing %1 on your computer.").arg(name));
        setButtonText(QWizard::NextButton, tr("&Install"));
        auto* layout = new QVBoxLayout(this);
        // Without a memo the page shows the shorter prompt, with a stretch where the memo would
        // be.
        layout->addWidget(wrapped(memo ? tr("Click Install to continue with the installation, "
                                            "or click Back if you want to review or change "
                                            "any settings.")
                                       : tr("Click Install to continue with the installation.")));
        if (memo) {
            memo_ = new QPlainTextEdit;
            memo_->setReadOnly(true);
            memo_->setObjectName("readyMemo");
            layout->addWidget(memo_, 1);
        } else {
            layout->addStretch(1);
        }
    }
    // Filled each time the page is entered, so it shows the plan as the folder page last remade
    // it; the menu folder line appears only when the plan has a menu.
    void initializePage() override {
        if (!memo_) return;
        const SetupPlan& plan = wizard_->plan_;
        QString text = tr("Destination location:") + "\n      " + q(plan.appFolder.string());
        if (plan.menu)
            text += "\n\n" + tr("Applications menu folder:") + "\n      " + q(plan.groupName);
        memo_->setPlainText(text);
    }

  private:
    SetupWizard* wizard_;
    QPlainTextEdit* memo_ = nullptr;
};

class SetupWizard::InstallPage : public QWizardPage {
    Q_DECLARE_TR_FUNCTIONS(vexil::SetupWizard)  // the pages' texts are the wizard's

  public:
    explicit InstallPage(SetupWizard* wizard) : wizard_(wizard) {
        setTitle(tr("Installing"));
        setSubTitle(tr("Please wait while Setup installs %1 on your computer.")
                        .arg(q(wizard->plan_.appName)));
        // As a commit page it cannot be returned to once left.
        setCommitPage(true);
        auto* layout = new QVBoxLayout(this);
        status = new QLabel;
        status->setObjectName("installStatus");
        bar = new QProgressBar;
        bar->setObjectName("installProgress");
        bar->setTextVisible(false);
        layout->addWidget(status);
        layout->addWidget(bar);
        layout->addStretch(1);
    }
    void initializePage() override {
        // Deferred to the event loop so the page is painted before the install starts, because the
        // install runs on this thread.
        QTimer::singleShot(0, this, [this] { wizard_->startInstall(this); });
    }
    // Keeps the commit button disabled until startInstall sets finished.
    bool isComplete() const override { return finished; }

    // Public so startInstall can drive them through its progress callback.
    QLabel* status;
    QProgressBar* bar;
    bool finished = false;

  private:
    SetupWizard* wizard_;
};

class SetupWizard::FinishedPage : public QWizardPage {
    Q_DECLARE_TR_FUNCTIONS(vexil::SetupWizard)  // the pages' texts are the wizard's

  public:
    explicit FinishedPage(SetupWizard* wizard) : wizard_(wizard) {
        const QString name = q(wizard->plan_.appName);
        setTitle(tr("Completing the %1 Setup Wizard").arg(name));
        setSubTitle(tr("Setup has finished installing %1 on your computer.").arg(name));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(
            wrapped(tr("The application may be launched by selecting the "
                       "installed icons.")));
        choiceLayout_ = new QVBoxLayout;
        layout->addLayout(choiceLayout_);
        layout->addStretch(1);
        layout->addWidget(wrapped(tr("Click Finish to exit Setup.")));
    }

    // The choices come from the plan as installed (the folder may have changed).
    void initializePage() override {
        const SetupPlan& plan = wizard_->plan_;
        // The saver host message is set in startInstall, which finishes before this page is
        // entered.
        if (!wizard_->saverHostMessage_.empty()) {
            choiceLayout_->addWidget(wrapped(Translated(wizard_->saverHostMessage_)));
            choiceLayout_->addSpacing(8);
        }
        // Only postInstall runs become choices, because startInstall has already started the
        // others. A run without a description shows the program's file name, and a description
        // goes through tr so the saver's known description appears translated.
        for (const PlannedRun& run : plan.runs)
            if (run.postInstall)
                add(run.description.empty() ? q(run.program.filename().string())
                                            : tr(run.description.c_str()),
                    run);
        // The README choice comes from StartOf with the plan's readme path and an empty argument
        // list.
        if (plan.readme) add(tr("View the README file"), StartOf(plan, *plan.readme, {}));
    }

    // Read by runTicked when the wizard closes; every box starts checked.
    std::vector<std::pair<QCheckBox*, PlannedRun>> choices;

  private:
    void add(const QString& text, const PlannedRun& run) {
        auto* box = new QCheckBox(text);
        box->setChecked(true);
        choiceLayout_->addWidget(box);
        choices.push_back({box, run});
    }

    SetupWizard* wizard_;
    QVBoxLayout* choiceLayout_;
};

SetupWizard::SetupWizard(const SetupSource& source, std::string uninstallerProgram, SetupPlan plan,
                         QWidget* parent)
    : QWizard(parent),
      source_(source),
      uninstallerProgram_(std::move(uninstallerProgram)),
      plan_(std::move(plan)) {
    const InstallScript& script = source.script;
    setWindowTitle(tr("Setup - %1").arg(q(plan_.appName)));
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::NoBackButtonOnLastPage, true);
    setOption(QWizard::NoCancelButtonOnLastPage, true);
    // The loop does not stop at the first match, so if several icon.ico files load, the last one
    // is shown; files that fail to decode are skipped.
    setMinimumSize(560, 420);
    // The saver's own icon, when the setup carries one, in the corner of every page.
    for (const PlannedFile& file : plan_.files) {
        QPixmap icon;
        if (file.target.filename() == "icon.ico" &&
            icon.loadFromData(reinterpret_cast<const uchar*>(file.bytes->data()),
                              uint(file.bytes->size())))
            setPixmap(QWizard::LogoPixmap,
                      icon.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // Pages are added in this order. Only the install page is always present, and finished_ stays
    // null when the finished page is turned off.
    if (source.license) addPage(new LicensePage(*source.license));
    if (!script.yes("disabledirpage")) addPage(new FolderPage(this));
    if (!script.yes("disablereadypage"))
        addPage(new ReadyPage(this, !script.yes("disablereadymemo")));
    addPage(new InstallPage(this));
    if (!script.yes("disablefinishedpage")) {
        finished_ = new FinishedPage(this);
        addPage(finished_);
    }
}

SetupWizard::~SetupWizard() = default;

// A fresh plan would replace the saver host chosen at start, so the host is saved and put back. If
// MakeSetupPlan throws, plan_ is never assigned and keeps the previous folder's plan.
bool SetupWizard::usePlanFor(const QString& folder) {
    try {
        const SaverHost host = plan_.saverHost;  // the session's, chosen at the start
        plan_ = MakeSetupPlan(source_, folder.toStdString());
        plan_.saverHost = host;
        return true;
    } catch (const SetupError& error) {
        QMessageBox::warning(this, windowTitle(), Translated(error.texts()));
        return false;
    }
}

void SetupWizard::startInstall(InstallPage* page) {
    // While files are written there is no way back and no cancelling half-way.
    const QList<QWizard::WizardButton> buttons = {QWizard::Stretch,      QWizard::BackButton,
                                                  QWizard::NextButton,   QWizard::CommitButton,
                                                  QWizard::FinishButton, QWizard::CancelButton};
    // During the install only a disabled Cancel is shown, and installing_ makes reject ignore the
    // window's close button.
    setButtonLayout({QWizard::Stretch, QWizard::CancelButton});
    button(QWizard::CancelButton)->setEnabled(false);
    const auto progress = [page](int done, int total, const UiText& step) {
        page->bar->setRange(0, total);
        page->bar->setValue(done);
        page->status->setText(Translated(step));
        // Repaints the page between steps but ignores clicks and keys, because Install blocks this
        // thread; for example, done=3 and total=10 draws the bar at 30%.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    installing_ = true;
    try {
        Install(plan_, uninstallerProgram_, progress);
    } catch (const SetupError& error) {
        installing_ = false;
        outcome_ = Outcome::Failed;
        QMessageBox::critical(this, windowTitle(), Translated(error.texts()));
        // Calls the base done directly, so no ticked programs start; exec returns, and main turns
        // Failed into exit code 1.
        QWizard::done(QDialog::Rejected);
        return;
    }
    installing_ = false;
    outcome_ = Outcome::Installed;
    SystemCommandRunner runner;
    // The message returned about starting the saver is shown later on the finished page.
    saverHostMessage_ = StartSaverHost(plan_, runner, CurrentSession());
    setButtonLayout(buttons);
    for (const PlannedRun& run : plan_.runs)
        if (!run.postInstall) StartPlannedRun(run);
    page->finished = true;
    // Signalling completeChanged re-enables the buttons so that next() can advance.
    emit page->completeChanged();
    if (finished_) {
        next();
    } else {
        // With no finished page the dialog closes as accepted straight away.
        QWizard::done(QDialog::Accepted);
    }
}

void SetupWizard::runTicked() {
    if (!finished_) return;
    for (const auto& [box, run] : finished_->choices)
        if (box->isChecked()) StartPlannedRun(run);
}

void SetupWizard::done(int result) {
    // Ticked programs start only when the wizard closes as accepted after a successful install,
    // which is what Finish does.
    if (result == QDialog::Accepted && outcome_ == Outcome::Installed) runTicked();
    QWizard::done(result);
}

void SetupWizard::reject() {
    if (installing_) return;  // a closed window must not end the program half-way
    // After success or failure, closing needs no confirmation; only an unfinished setup asks
    // before it exits.
    if (outcome_ != Outcome::Cancelled) {
        QWizard::reject();
        return;
    }
    const auto answer = QMessageBox::question(
        this, tr("Exit Setup"),
        tr("Setup is not complete. If you exit now, the program will not be installed.\n\n"
           "Exit Setup?"));
    if (answer == QMessageBox::Yes) QWizard::reject();
}

}  // namespace vexil
