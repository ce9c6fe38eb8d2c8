// The builder window's installer build: the save dialog, the script, the compiler run and
// what the window does with the compiler's messages.
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>

#include "build/WorkFolder.h"
#include "builder/BuildWorkFiles.h"
#include "builder/CompilerRun.h"
#include "builder/VexilConfigForm.h"

namespace vexil {

namespace {
constexpr int kProgressPage = 3;
}  // namespace

void TVexilConfigForm::BuildBClick() {
    const QString chosen = QFileDialog::getSaveFileName(this, "Save screensaver installation as...",
                                                        QString(), "Setup programs (*.run)");
    if (!chosen.isEmpty()) buildInstaller(chosen);
}

bool TVexilConfigForm::buildInstaller(const QString& chosen) {
    if (!globals_.settingsFile) return false;
    CollectState(true);
    BuildInputs in(settings_, *globals_.settingsFile);
    in.kind = globals_.saverKind;
    in.folders = BuildFolders::ForBuilder(globals_.installFolder, globals_.programFolder);
    in.outputFile = chosen.toStdString();
    try {
        PrepareWorkFolder(in.folders);
        build_ = BuildInstallerScript(in);
    } catch (const std::exception& error) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(error.what()));
        return false;
    }
    RunCompiler();
    UpdateBackNext();
    return true;
}

// Starts the compiler on the script the last build wrote; also the retry after a failure.
void TVexilConfigForm::RunCompiler() {
    BuildB->setEnabled(false);
    if (!buildCursorShown_) QApplication::setOverrideCursor(Qt::WaitCursor);
    buildCursorShown_ = true;
    StatusMemo->clear();
    for (const std::string& item : build_.leftOut)
        StatusMemo->appendPlainText(QString::fromStdString(LeftOutLine(item)));
    BuildPages->setCurrentIndex(kProgressPage);
    repaint();

    std::error_code ec;
    std::filesystem::remove(build_.names.outputFile, ec);
    endCompilerRun();
    compilerRun_ = new CompilerRun(this);
    // Queued: each message is handled from the event loop, never inside the run's reading.
    connect(compilerRun_, &CompilerRun::message, this, &TVexilConfigForm::compilerMessage,
            Qt::QueuedConnection);
    const std::filesystem::path workFolder = build_.scriptFile.parent_path();
    compilerRun_->start(workFolder / "vexilbuild", build_.scriptFile);
}

void TVexilConfigForm::endCompilerRun() {
    if (compilerRun_) compilerRun_->retire();
    compilerRun_ = nullptr;
}

void TVexilConfigForm::compilerMessage(quint32 kind, const QString& text) {
    if (buildCursorShown_) QApplication::restoreOverrideCursor();
    buildCursorShown_ = false;
    if (kind == kCompilerProgress) {
        if (const auto line = ShownProgressLine(text.toStdString()))
            StatusMemo->appendPlainText(QString::fromStdString(*line));
        return;
    }
    endCompilerRun();
    // The compiler's reason, under the progress lines it belongs to.
    if (kind != kCompilerSucceeded && !text.isEmpty()) StatusMemo->appendPlainText(text);
    if (kind == kCompilerSucceeded) {
        if (QMessageBox::question(this, windowTitle(),
                                  "Build Successful, Would you like to test the installation now?",
                                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            QProcess::startDetached(QString::fromStdString(build_.names.outputFile.string()), {});
    } else if (QMessageBox::question(this, windowTitle(), "Build Failed, Please try it again.",
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        RunCompiler();
        return;
    }
    RemoveBuildWorkFiles(build_);
    BuildB->setEnabled(true);
}

}  // namespace vexil
