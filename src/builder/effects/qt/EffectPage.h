#pragma once
// TEffectPage: the builder's effect page. The effect tree (built from the catalogue and the
// settings' effect set on the first visit), its buttons, the live demonstration of the
// selected effect on two sample pictures, and the transition speed and picture interval.
//
// The window binds the two spin boxes to the settings; the page writes them into the
// settings only to show a change in the demonstration at once.
//
// Threading: main thread.

#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

#include <memory>

#include "app/Startup.h"
#include "builder/effects/qt/EffectTree.h"

class QFrame;

namespace vexil {

class IniFile;
class VexilscreenShow;

// The effect the demonstration starts with.
inline constexpr int kDemoStartEffect = 59;

class TEffectPage : public QWidget {
    Q_OBJECT
  public:
    TEffectPage(StartupGlobals& globals, QWidget* parent = nullptr);
    ~TEffectPage() override;

    // The page became current: builds the tree once, starts the demonstration.
    void Prepare();
    // A project was loaded: the tree is rebuilt at the next Prepare.
    void Forget();
    // With a built tree of more than one node: writes "useeffects" of section "set" (with
    // `ini`) and rebuilds the settings' effect set from the tree.
    void Collect(IniFile* ini);
    QSpinBox* speedEdit() const { return speedEdit_; }
    QSpinBox* intervalEdit() const { return intervalEdit_; }

    TEffectTree* tree() const { return tree_; }
    QFrame* previewPanel() const { return panel_; }
    VexilscreenShow* preview() const { return preview_.get(); }

  signals:
    void selectionChanged();    // a tick changed
    void customizeRequested();  // "Customize..."

  private:
    void buildTree();
    void showEffect(QTreeWidgetItem* item);
    void applySpeed();

    StartupGlobals& globals_;
    std::unique_ptr<IniFile> catalogue_;  // opened on first use, kept for the run
    TEffectTree* tree_;
    QFrame* panel_;
    QSpinBox* speedEdit_;
    QSpinBox* intervalEdit_;
    std::unique_ptr<VexilscreenShow> preview_;
};

}  // namespace vexil
