#pragma once
// ListPage: a content page of the builder: its caption, a check list of items, and a
// column of buttons beside it. The page shows a CheckList and keeps it in step with what
// the user does in the list (ticks, current item); the buttons' work is the window's.
//
// Threading: main thread.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "builder/lists/CheckList.h"

namespace vexil {

class ListPage : public QWidget {
    Q_OBJECT
  public:
    ListPage(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

    CheckList& list() { return list_; }
    const CheckList& list() const { return list_; }
    // Shows the list as it now is (after an edit through the rules).
    void showList();
    QListWidget* listBox() const { return listBox_; }
    QLabel* captionLabel() const { return caption_; }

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

  private:
    QLabel* caption_;
    QListWidget* listBox_;
    QVBoxLayout* main_;
    QVBoxLayout* side_;
    QVBoxLayout* buttons_;
    QHBoxLayout* iconRow_;
    CheckList list_;
    bool showing_ = false;
};

}  // namespace vexil
