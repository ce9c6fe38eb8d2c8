#pragma once
// TImageForm: the per-picture dialog. A grid of the show's pictures with their captions,
// and for the selected picture a copy of the builder's effect tree in which the author
// ticks that picture's own effects; clicking an effect plays it on the picture.
//
// A picture's effects are stored (section "effects") when the author leaves its row and
// when the dialog closes, also on Cancel; they are removed again when its tree equals the
// global selection. Captions (section "captions") are stored on OK only. "Reset" erases
// both sections at once.
//
// The builder's effect tree comes from the effect page when one is attached (it is built
// there on demand); otherwise the dialog builds the same tree itself from the catalogue
// and the settings' effect set. The pictures come from the builder's picture list when a
// source is attached, otherwise from the show's list.
//
// Threading: main thread.

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Startup.h"

class QLabel;
class QLayout;
class QRadioButton;
class QTableWidget;
class QTreeWidgetItem;
class QFrame;

namespace vexil {

class TEffectPage;
class TEffectTree;
class VexilscreenShow;

class TImageForm : public QDialog {
    Q_OBJECT
  public:
    TImageForm(StartupGlobals& globals, QWidget* parent = nullptr);
    ~TImageForm() override;

    void SetEffectPage(TEffectPage* page) { page_ = page; }
    using PictureSource = std::function<std::vector<ListItem>()>;
    void SetPictureSource(PictureSource source) { pictureSource_ = std::move(source); }

    // The dialog's effect preview; none until an effect was clicked.
    VexilscreenShow* preview() const { return preview_.get(); }

    // Brings the tree to the state of the picture at `path`.
    void LoadEffectsFor(const std::string& path);

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createGrid();
    QLayout* createEffectSide();
    QLayout* createButtonRow();
    TEffectTree* builderTree();
    void formShow();
    void commitEditedRow();
    void sgClick(int row);
    void showPicture(int row);
    void ntChecked();
    void defaultRadioClick();
    void custRadioClick();
    void ntClick(QTreeWidgetItem* item);
    void okClick();
    void resetClick();
    void setChecksQuietly(bool on);
    std::string rowPath(int row) const;

    StartupGlobals& globals_;
    TEffectPage* page_ = nullptr;
    PictureSource pictureSource_;
    TEffectTree* ownTree_;  // the builder's tree when no page is attached; never shown

    QTableWidget* sg_;
    TEffectTree* nt_;
    QRadioButton* defaultRadio_;
    QRadioButton* custRadio_;
    QFrame* panel_;
    QLabel* image1_;
    QLabel* label1_;

    std::vector<std::string> pictureFiles_;
    int editedRow_ = -1;  // grid row whose effects the tree shows
    std::string defaultTreeState_;
    std::vector<std::string> savedPictures_;
    EffectSet savedEffects_;
    bool saved_ = false;
    bool checkEventsOn_ = true;
    bool radioEventsOn_ = true;
    bool customChosen_ = false;  // the author chose "Customized" for the row shown
    bool filling_ = false;
    std::unique_ptr<VexilscreenShow> preview_;
};

}  // namespace vexil
