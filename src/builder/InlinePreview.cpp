/*
 * Ties a list page to a player that is made on first use. A change of the current item, or
 * Play/Stop, calls run, which shows the current item when the Preview box is ticked or a one-time
 * force is set. The player comes from the kind's registered maker; stop pauses it and end destroys
 * it.
 */
#include "builder/InlinePreview.h"

#include <QCheckBox>

#include "builder/Controls.h"

namespace vexil {

namespace {

QWidget* blackPanel(const QString& name, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    QPalette black = panel->palette();
    black.setColor(QPalette::Window, Qt::black);
    panel->setPalette(black);
    panel->setAutoFillBackground(true);
    panel->setMinimumSize(160, 120);
    return panel;
}

}  // namespace

InlinePreview::InlinePreview(ListPage* page, const char* prefix, const char* playStopName,
                             SaverKind kind)
    : QObject(page), page_(page), kind_(kind) {
    QToolButton* playStop =
        page->addIconButton(playStopName, "media-playback-start", QStyle::SP_MediaPlay,
                            QCoreApplication::translate("vexil::ListPage", "Play/Stop"));
    check_ = checkBox((QString(prefix) + "PreviewCheck").toLatin1().constData(),
                      QCoreApplication::translate("vexil::ListPage", "Preview"), page);
    check_->setChecked(true);
    panel_ = blackPanel(QString(prefix) + "Panel", page);
    page->sideColumn()->addWidget(check_);
    // The stretch factor 1 gives the panel whatever height the side column has left.
    page->sideColumn()->addWidget(panel_, 1);
    connect(page, &ListPage::currentChanged, this, [this] { run(); });
    onClick(playStop, this, [this] {
        const CheckList& list = page_->list();
        if (!list.hasCurrent()) return;
        // The player handles Play/Stop first. Only when it declines is the item shown afresh, with
        // force_ overriding an unticked Preview box.
        if (player_ && player_->PlayStop(list.items[list.current].text)) return;
        force_ = true;
        run();
    });
}

InlinePreview::~InlinePreview() = default;

void InlinePreview::run() {
    // force_ is cleared on every call, so a forced showing covers this call only.
    const bool wanted = force_ || check_->isChecked();
    force_ = false;
    const CheckList& list = page_->list();
    if (!wanted || !list.hasCurrent()) return;
    const ListPreviewMaker& maker = BuilderKind(kind_).listPreview;
    // Without a maker the player stays null and nothing is shown; the maker is tried again on each
    // run.
    if (!player_ && maker) player_ = maker(panel_, page_->globals());
    if (player_) player_->Show(list.items[list.current].text);
}

void InlinePreview::stop() {
    if (player_) player_->Stop();
}

void InlinePreview::end() {
    player_.reset();
}

}  // namespace vexil
