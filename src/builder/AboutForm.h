#pragma once
// TAboutForm: the builder's About dialog: product title, version, and the maker's home
// page as a link that opens in the user's browser.

#include <QDialog>

class QLabel;

namespace vexil {

class TAboutForm : public QDialog {
    Q_OBJECT
  public:
    TAboutForm(const QString& title, const QString& homepage, QWidget* parent = nullptr);

  private:
    QLabel* _TextTitle;
    QLabel* _TextWebsite;
};

}  // namespace vexil
