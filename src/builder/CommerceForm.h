#pragma once
// TCommerceForm: the builder's distribution options: the installer's banner (picture, tip
// text, link) with a preview at the installer's size, the static picture a created saver
// shows as its desktop preview, and the licence text the installer displays.
//
// The dialog edits the in-memory settings only: every showing reloads the controls from
// the record, OK copies them back (and writes the licence text's file in the installation
// folder), Cancel leaves the record as it was. Saving the settings file is the window's.
//
// Threading: main thread.

#include <QDialog>
#include <QPixmap>
#include <functional>

#include "app/ContentLists.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace vexil {

struct StartupGlobals;

class TCommerceForm : public QDialog {
    Q_OBJECT
  public:
    // The preview sizes of the installer's banner and of a saver's desktop preview.
    static constexpr QSize kBannerSize{468, 60};
    static constexpr QSize kStaticSize{152, 112};

    // The banner's title, author and web site come from the builder window's "NameEdit",
    // "AuthorEdit" and "WebsiteEdit" when `parent` is (inside) that window.
    TCommerceForm(StartupGlobals& globals, QWidget* parent = nullptr);

    // What a file dialog is asked for; a chooser answers with a path, empty for Cancel.
    enum class FileAsk { Picture, OpenText, SaveText };
    using FileChooser = std::function<QString(FileAsk ask)>;
    // Replaces the file dialogs (tests give a file this way).
    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    // The handlers, also callable directly.
    void FormShow();
    void Button1Click();  // OK
    void BannerImageCheckClick();
    void FlatButton3Click();   // banner picture "Open..."
    void FlatButton2Click();   // static picture "Open..."
    void FlatButton27Click();  // licence "Load From File"
    void FlatButton1Click();   // licence "Save To File"

    // The name a licence text is saved under: ".txt" appended unless the name holds it.
    static QString LicenseFileName(const QString& chosen);
    // The picture stretched to `size`; null when the file is missing or not a picture.
    static QPixmap LoadStretched(const QString& path, QSize size);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* createBannerPage();
    QWidget* createStaticPage();
    QWidget* createLicensePage();
    ItemFolders itemFolders() const;
    // The stored path as it is found now (sample folder, program folder); empty when it
    // names no file.
    QString resolvedPicture(const std::string& stored) const;
    void showBannerPicture();
    void placeBannerPicture();
    void showBannerLabels();
    QString choose(FileAsk ask);
    void warn(const QString& text);

    StartupGlobals& globals_;
    FileChooser chooser_;

    QTabWidget* PageControl1;
    QPushButton* Button1;
    QPushButton* Button2;
    // Banner page.
    QWidget* BannerArea;
    QFrame* Shape1;
    QLabel* title_label;
    QLabel* AuthorLabel;
    QLabel* WebsiteLabel;
    QLabel* BannerImage;
    QCheckBox* BannerImageCheck;
    QLineEdit* BannerImageEdit;
    QPushButton* FlatButton3;
    QCheckBox* HideTitleCheck;
    QLineEdit* BannerTipsEdit;
    QLineEdit* BannerURLEdit;
    // Static preview page.
    QLabel* Image1;
    QLabel* DesktopImage;
    QCheckBox* DesktopImageCheck;
    QLineEdit* DesktopImageEdit;
    QPushButton* FlatButton2;
    // Licence page.
    QPlainTextEdit* LicenseMemo;
    QPushButton* FlatButton27;
    QPushButton* FlatButton1;
    QCheckBox* LicenseCheck;
};

}  // namespace vexil
