#pragma once
// The builder window as start-up leaves it: its globals on a settings file, shown and
// exposed. A test keeps both objects; the window goes first.

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <memory>

#include "app/SaverSetting.h"
#include "builder/VexilConfigForm.h"
#include "platform/IniFile.h"

namespace vexil::test {

// Replaces `form` (and then `globals`) by a new window of `kind` on `settingsFile`, with
// the program "vexilpro" in `programFolder`.
inline TVexilConfigForm& OpenBuilder(std::unique_ptr<StartupGlobals>& globals,
                                     std::unique_ptr<TVexilConfigForm>& form,
                                     const std::filesystem::path& settingsFile,
                                     const std::filesystem::path& programFolder,
                                     const std::filesystem::path& installFolder,
                                     SaverKind kind = SaverKind::Image) {
    form.reset();
    globals = std::make_unique<StartupGlobals>();
    globals->saverKind = kind;
    globals->executablePath = programFolder / "vexilpro";
    globals->installFolder = installFolder;
    globals->programFolder = programFolder;
    globals->settingsFile = std::make_unique<IniFile>(settingsFile);
    LoadSettings(globals->settings, *globals->settingsFile, installFolder);
    form = std::make_unique<TVexilConfigForm>(*globals);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return *form;
}

}  // namespace vexil::test
