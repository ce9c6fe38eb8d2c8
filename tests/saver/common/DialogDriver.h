#pragma once
// Answers the next modal dialog as a person would: types into its password fields (by
// object name) and presses Enter, or cancels it. Any message box that follows is closed.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <string>

namespace vexil::test {

class DialogDriver {
  public:
    // Arms the driver; `fields` maps a QLineEdit's object name to the text to type.
    void answer(std::map<QString, QString> fields, bool accept = true) {
        fields_ = std::move(fields);
        accept_ = accept;
        seen_ = 0;
        last_ = nullptr;
        if (!timer_.isActive()) {
            timer_.setInterval(20);
            QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
            timer_.start();
        }
    }
    int dialogsSeen() const { return seen_; }

  private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->accept();
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog || dialog == last_) return;
        last_ = dialog;
        ++seen_;
        QLineEdit* lastEdit = nullptr;
        for (const auto& [name, text] : fields_) {
            if (auto* edit = dialog->findChild<QLineEdit*>(name)) {
                QTest::keyClicks(edit, text);
                lastEdit = edit;
            }
        }
        if (!accept_)
            dialog->reject();
        else if (lastEdit)
            QTest::keyClick(lastEdit, Qt::Key_Return);
        else
            dialog->accept();
    }

    QTimer timer_;
    std::map<QString, QString> fields_;
    bool accept_ = true;
    QPointer<QDialog> last_;  // answered already; null once it is gone
    int seen_ = 0;
};

}  // namespace vexil::test
