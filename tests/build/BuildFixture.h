#pragma once
// A builder in a temporary Windows world: its install folder "builder/" with the
// settings file, content files made on demand, and inputs for a build with a scripted
// random generator.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/ContentLists.h"
#include "build/Build.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "support/TempFolder.h"

namespace vexil::test {

class BuildFixture : public TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        ini_ = std::make_unique<IniFile>(dir() / "builder" / "VexilPro.002");
        setting.BuildName = "My Saver";
    }

    BuildInputs inputs(SaverKind kind) {
        BuildInputs in{setting, *ini_};
        in.kind = kind;
        in.folders = BuildFolders::ForBuilder(dir() / "builder", dir() / "prog");
        in.outputFile = dir() / "out" / "Setup.run";
        in.random = [this](int n) {
            if (draws.empty()) return n - 1;
            const int value = draws.front();
            draws.pop_front();
            return value;
        };
        return in;
    }

    // Writes a content file under the test root and returns its path.
    std::string make(const std::string& relative, const std::string& bytes = "data") {
        writeFile(dir() / relative, bytes);
        return (dir() / relative).string();
    }
    void list(ListKind kind, const std::vector<ListItem>& items) { WriteList(*ini_, kind, items); }
    IniFile& builderIni() { return *ini_; }

    // Replaces %R% (test root), %W% (work folder), %P% (program folder) and %S% (system
    // folder), the folders with their trailing "/".
    std::string expand(std::string text) const {
        const std::pair<std::string, std::string> names[] = {
            {"%W%", (dir() / "builder" / "Compile").string() + "/"},
            {"%P%", (dir() / "prog").string() + "/"},
            {"%S%", Folders::system().string() + "/"},
            {"%R%", dir().string()},
        };
        for (const auto& [from, to] : names)
            for (size_t at; (at = text.find(from)) != std::string::npos;)
                text.replace(at, from.size(), to);
        return text;
    }

    TSaverSetting setting;
    std::deque<int> draws;  // the random numbers to give, then n - 1

  private:
    std::unique_ptr<IniFile> ini_;
};

}  // namespace vexil::test
