/*
 * Shows the builder's About dialog. The constructor lays out a framed group with a theme icon on
 * the left and, on the right, the given title, the program version, a fixed one-line description
 * and the given home page as a clickable link, with an OK button below. The dialog keeps no state
 * beyond its two labels and returns through the standard QDialog accept path.
 */
#include "builder/AboutForm.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "builder/Controls.h"
#include "builder/ProgramVersion.h"
#include "platform/Shell.h"

namespace vexil {

namespace {
// Marked for translation under the dialog's class context but not translated here; the tr() call
// in the constructor looks it up at run time, so the context string must match the class name.
constexpr const char* kFurtherLine =
    QT_TRANSLATE_NOOP("vexil::TAboutForm", "Picture, Flash, video and web page screensavers.");
}  // namespace

TAboutForm::TAboutForm(const QString& title, const QString& homepage, QWidget* parent)
    : QDialog(parent) {
    setObjectName("AboutForm");
    setWindowTitle(tr("About"));
    auto* group = new QGroupBox(this);
    auto* logo = new QLabel(group);
    // Uses the desktop theme's screensaver icon when the theme has one, and otherwise the style's
    // desktop icon, so a logo is always drawn.
    const QIcon icon = QIcon::fromTheme("preferences-desktop-screensaver",
                                        style()->standardIcon(QStyle::SP_DesktopIcon));
    logo->setPixmap(IconPixmap(icon, 48));
    logo->setAlignment(Qt::AlignTop);

    _TextTitle = new QLabel(title, group);
    QFont bold = _TextTitle->font();
    bold.setBold(true);
    // Scales the label's own font by a quarter instead of setting a fixed size, so the title
    // follows the user's font settings.
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    _TextTitle->setFont(bold);
    auto* version = new QLabel(tr("Version %1 for Linux").arg(kProgramVersion), group);
    version->setObjectName("Label1");
    QFont boldVersion = version->font();
    boldVersion.setBold(true);
    version->setFont(boldVersion);
    auto* further = new QLabel(tr(kFurtherLine), group);
    // A link the label draws and opens itself through the desktop's browser.
    _TextWebsite = new QLabel(group);
    _TextWebsite->setObjectName("_TextWebsite");
    // The same escaped address serves as both the link target and its visible text; escaping keeps
    // characters such as & or < in the address from breaking the rich text.
    _TextWebsite->setText(QString("<a href=\"%1\">%1</a>").arg(homepage.toHtmlEscaped()));
    _TextWebsite->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                          Qt::LinksAccessibleByKeyboard);
    _TextWebsite->setCursor(Qt::PointingHandCursor);
    connect(_TextWebsite, &QLabel::linkActivated, this,
            [](const QString& link) { ShellOpen(link.toStdString()); });

    auto* texts = new QVBoxLayout;
    texts->addWidget(_TextTitle);
    texts->addWidget(version);
    texts->addWidget(further);
    texts->addSpacing(8);
    texts->addWidget(_TextWebsite);
    texts->addStretch(1);
    auto* inside = new QHBoxLayout(group);
    inside->setContentsMargins(16, 16, 16, 16);
    inside->setSpacing(16);
    inside->addWidget(logo);
    inside->addLayout(texts, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("_BtnOK");
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* column = new QVBoxLayout(this);
    column->addWidget(group, 1);
    column->addWidget(buttons);
    // Sets the minimum width to 64 average characters of the dialog's font, so the width grows
    // with larger fonts.
    setMinimumWidth(fontMetrics().averageCharWidth() * 64);
}

}  // namespace vexil
