/*
 * Builds the plugin's password dialogs on one shared modal form dialog. Each Ask function makes a
 * PasswordDialog, adds its own label and fields through form(), then calls run(), which appends
 * the buttons and blocks until the user closes the dialog. withApplication wraps each call, so a
 * QApplication exists for the dialog's whole life. Typed text is read out of each field and the
 * field is emptied at once.
 */
#include "PasswordDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QWindow>

#include "platform/qt/Translations.h"

namespace vexil {

namespace {

// Appends a labelled row holding a masked line edit; the form's layout takes ownership of the
// widget, so the caller keeps only a pointer.
QLineEdit* addPasswordField(QFormLayout* form, const QString& label, const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setEchoMode(QLineEdit::Password);
    form->addRow(label, edit);
    return edit;
}

// Copies the field's text out and clears the field, so the typed text is not left in the widget
// after it has been read.
std::string takeText(QLineEdit* edit) {
    std::string text = edit->text().toStdString();
    edit->clear();
    return text;
}

// A modal dialog above `window`. Qt needs an application object; the password change
// runs before the program has made one.
class PasswordDialog : public QDialog {
  public:
    explicit PasswordDialog(uint64_t window) {
        setObjectName("PasswordDialog");
        setWindowTitle(QCoreApplication::translate("PasswordDialog", "Screen Saver"));
        setWindowFlag(Qt::WindowStaysOnTopHint);
        setModal(true);
        form_ = new QFormLayout(this);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        buttonRow_ = buttons;
        // Forces the native window to exist now, so windowHandle() is not null when the transient
        // parent is set below.
        winId();
        // A window id of 0 means no owner; when fromWinId gives no window, the dialog is shown
        // without a transient parent.
        if (window != 0) {
            if (QWindow* parent = QWindow::fromWinId(WId(window)))
                windowHandle()->setTransientParent(parent);
        }
    }
    QFormLayout* form() { return form_; }
    int run() {
        // Added here rather than in the constructor so the buttons come after every row the caller
        // added to form().
        form_->addRow(buttonRow_);
        raise();
        activateWindow();
        return exec();
    }

  private:
    QFormLayout* form_;
    QWidget* buttonRow_;
};

template <typename F>
auto withApplication(F&& body) {
    // With no application, the arguments are static because QApplication keeps references to argc
    // and argv for its whole life; the application and its translations end when the body returns.
    if (QApplication::instance()) return body();
    static int argc = 1;
    static char name[] = "vexilpassword";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    InstallTranslations();
    return body();
}

}  // namespace

std::optional<std::string> AskPassword(uint64_t window) {
    return withApplication([&]() -> std::optional<std::string> {
        PasswordDialog dialog(window);
        dialog.form()->addRow(new QLabel(QCoreApplication::translate(
            "PasswordDialog", "The screen saver is password protected.")));
        QLineEdit* edit = addPasswordField(
            dialog.form(), QCoreApplication::translate("PasswordDialog", "Password:"), "password");
        // Cancel or closing the dialog returns nothing, and the field's text is never read.
        if (dialog.run() != QDialog::Accepted) return std::nullopt;
        return takeText(edit);
    });
}

std::optional<std::string> AskNewPassword(uint64_t window) {
    return withApplication([&]() -> std::optional<std::string> {
        PasswordDialog dialog(window);
        dialog.setWindowTitle(
            QCoreApplication::translate("PasswordDialog", "Change Screen Saver Password"));
        QLineEdit* first = addPasswordField(
            dialog.form(), QCoreApplication::translate("PasswordDialog", "New password:"),
            "newPassword");
        QLineEdit* second = addPasswordField(
            dialog.form(), QCoreApplication::translate("PasswordDialog", "Confirm new password:"),
            "confirmPassword");
        if (dialog.run() != QDialog::Accepted) return std::nullopt;
        // Both fields are emptied before they are compared; on a mismatch the warning is shown
        // over the still-open dialog.
        std::string a = takeText(first), b = takeText(second);
        if (a != b) {
            QMessageBox::warning(
                &dialog, dialog.windowTitle(),
                QCoreApplication::translate("PasswordDialog",
                                            "The passwords you typed do not match. The password "
                                            "was not changed."));
            return std::nullopt;
        }
        return a;
    });
}

}  // namespace vexil
