#include "builder/ListPage.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QStyle>

namespace vexil {

ListPage::ListPage(const QString& objectName, const QString& caption, QWidget* parent)
    : QWidget(parent) {
    setObjectName(objectName);
    caption_ = new QLabel(caption, this);
    caption_->setWordWrap(true);
    listBox_ = new QListWidget(this);
    listBox_->setObjectName(objectName.chopped(3) + "List");  // ImageTab: ImageList
    listBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    listBox_->setTextElideMode(Qt::ElideNone);

    buttons_ = new QVBoxLayout;
    buttons_->setSpacing(4);
    iconRow_ = new QHBoxLayout;
    iconRow_->setSpacing(2);
    iconRow_->addStretch(1);
    side_ = new QVBoxLayout;
    side_->addLayout(buttons_);
    side_->addLayout(iconRow_);
    side_->addStretch(1);

    main_ = new QVBoxLayout;
    main_->addWidget(listBox_, 1);
    auto* row = new QHBoxLayout;
    row->addLayout(main_, 1);
    row->addLayout(side_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(caption_);
    column->addLayout(row, 1);

    connect(listBox_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int row = listBox_->row(item);
        if (showing_ || row < 0 || row >= int(list_.items.size())) return;
        list_.items[row].checked = item->checkState() == Qt::Checked;
        emit itemsChanged();
    });
    connect(listBox_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (showing_) return;
        list_.current = row;
        emit currentChanged();
    });
}

void ListPage::showList() {
    showing_ = true;
    listBox_->clear();
    for (const ListItem& entry : list_.items) {
        auto* item = new QListWidgetItem(QString::fromStdString(entry.text), listBox_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }
    listBox_->setCurrentRow(list_.hasCurrent() ? list_.current : -1);
    if (list_.hasCurrent()) listBox_->scrollToItem(listBox_->item(list_.current));
    showing_ = false;
}

QPushButton* ListPage::addButton(const QString& objectName, const QString& text,
                                 QWidget* trailing) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    if (!trailing) {
        buttons_->addWidget(button);
        return button;
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(button, 1);
    row->addWidget(trailing);
    buttons_->addLayout(row);
    return button;
}

QToolButton* ListPage::addIconButton(const QString& objectName, const QString& themeIcon,
                                     QStyle::StandardPixmap fallback, const QString& hint) {
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setIcon(QIcon::fromTheme(themeIcon, style()->standardIcon(fallback)));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    iconRow_->addWidget(button);
    return button;
}

}  // namespace vexil
