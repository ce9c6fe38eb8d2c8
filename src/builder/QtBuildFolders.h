#pragma once
// The folders of the Qt the builder runs on, from which a saver's bundle takes its Qt
// plugins and Qt's own translations.

#include "build/BuildInputs.h"

namespace vexil {

void AddQtFolders(BuildFolders& folders);

}  // namespace vexil
