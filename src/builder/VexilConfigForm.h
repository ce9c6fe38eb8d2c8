#pragma once
// TVexilConfigForm: the builder's main window.

#include <QMainWindow>

#include "app/Startup.h"

namespace vexil {

class TVexilConfigForm : public QMainWindow {
    Q_OBJECT
  public:
    explicit TVexilConfigForm(StartupGlobals& globals);

  private:
    StartupGlobals& globals_;
};

}  // namespace vexil
