#pragma once
// ListPage: a content page of the builder: its caption, a check list of items, and a
// column of buttons beside it. The page shows a CheckList and keeps it in step with what
// the user does in the list (ticks, current item) and with the edits behind its buttons:
// adding files, folders and addresses, drops, removing, clearing and moving items. Each
// kind's page (pictures, music, Flash, video, web) adds its own buttons and panels.
//
// As a page of the window it shows its list from the settings file, collects it into the
// settings record's list of items when it changed, and tells whether it changed.
//
// Threading: main thread. Ownership: the window owns the page; the page points at the
// start-up globals.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "builder/BuilderPage.h"
#include "builder/lists/CheckList.h"

namespace vexil {

class IniFile;

class ListPage : public QWidget, public BuilderPage {
    Q_OBJECT
  public:
    ListPage(ListKind kind, StartupGlobals& globals, const QString& objectName,
             const QString& caption, QWidget* parent = nullptr);

    ListKind kind() const { return kind_; }
    StartupGlobals& globals() const { return globals_; }
    CheckList& list() { return list_; }
    const CheckList& list() const { return list_; }
    // Shows the list as it now is (after an edit through the rules).
    void showList();
    QListWidget* listBox() const { return listBox_; }
    QLabel* captionLabel() const { return caption_; }

    // The list as the settings file holds it.
    void showSettings() override;
    // A changed list into the settings record's items (folders expanded).
    void collectSettings() override;
    // The list changed since the window last forgot its changes (after a save).
    bool changed() const override { return changed_; }
    void markChanged() { changed_ = true; }
    void forgetChanges() { changed_ = false; }
    void writeList(IniFile& ini) const;

    // The edits behind the buttons, after their dialogs; also used by drops.
    void addFiles(const QStringList& files, const char* prefix = "");
    void addFolder(const QString& folder, const char* prefix = "");
    // `channelKind`: the player family a video channel is marked for.
    void addUrl(const QString& entry, int channelKind = 0);
    // Files of the list's kind are added, others ignored.
    void dropFiles(const QStringList& files);

    // A text button in the column, in order from the top; `trailing` sits at its right.
    QPushButton* addButton(const QString& objectName, const QString& text,
                           QWidget* trailing = nullptr);
    // A small icon button in the row under the column (move up, move down, preview).
    QToolButton* addIconButton(const QString& objectName, const QString& themeIcon,
                               QStyle::StandardPixmap fallback, const QString& hint);
    // Room under the buttons for a page's own widgets (a preview panel, a note).
    QVBoxLayout* sideColumn() const { return side_; }
    QVBoxLayout* mainColumn() const { return main_; }

  signals:
    void itemsChanged();    // an item's tick changed
    void currentChanged();  // the user picked another item

  protected:
    // After an edit changed the list.
    virtual void listEdited() {}
    // Before an item is removed or the list cleared.
    virtual void beforeRemoval() {}
    void editList(const std::function<bool(CheckList&)>& edit);
    void addRemoveAndClear();
    void addMoveButtons();
    // `filter` as "Name|*.a;*.b|...", or a Qt filter starting "Pictures (".
    QStringList chooseFiles(const char* filter, const std::string& startFolder);
    // Asks for an address until it is long enough; empty when the user cancels.
    QString askUrl(const QString& caption, size_t minimumLength);
    ItemFolders itemFolders() const;

    StartupGlobals& globals_;
    TSaverSetting& settings_;

  private:
    ListKind kind_;
    QLabel* caption_;
    QListWidget* listBox_;
    QVBoxLayout* main_;
    QVBoxLayout* side_;
    QVBoxLayout* buttons_;
    QHBoxLayout* iconRow_;
    CheckList list_;
    bool showing_ = false;
    bool changed_ = false;
};

}  // namespace vexil
