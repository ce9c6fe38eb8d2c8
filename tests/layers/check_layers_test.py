#!/usr/bin/env python3
"""tools/check-layers on a small tree of its own: a layer table and a few sources that
include what the table allows, and one forbidden include at a time in either form.
Usage: check_layers_test.py [path of check-layers]."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = (Path(sys.argv.pop(1)) if len(sys.argv) > 1 and not sys.argv[1].startswith("-")
           else Path(__file__).resolve().parents[2] / "tools/check-layers")

TABLE = """# Architecture

| folder | may include |
|---|---|
| base | |
| rules | base |
| rules/qt | rules, base |
| top | rules/qt, rules, base |
| tools/helper | base |
| tools/user | tools/helper, base |
"""

# Every include here is allowed: own folder in both forms, lower layers in both forms,
# a folder the table does not list (rules/core belongs to rules), a generated header
# named by its layer, a tool's header by its bare name, and system headers.
ALLOWED = {
    "src/base/Base.h": "#pragma once\n#include <string>\n",
    "src/rules/Rules.h": '#include "base/Base.h"\n#include <base/Base.h>\n',
    "src/rules/Rules.cpp": '#include "Rules.h"\n#include "rules/core/Core.h"\n',
    "src/rules/core/Core.h": '#include "../Rules.h"\n#include <vector>\n',
    "src/rules/qt/Window.h": '#include <QWidget>\n#include <rules/Rules.h>\n',
    "src/top/Main.cpp": ('#include "rules/qt/Window.h"\n#include <base/Base.h>\n'
                         '#include "top/Version.h"\n'),
    "tools/helper/Helper.h": '#include "base/Base.h"\n',
    "tools/helper/Helper.cpp": '#include "Helper.h"\n#include <sys/stat.h>\n',
    "tools/user/User.cpp": '#include "Helper.h"\n#include <tools/helper/Helper.h>\n',
}


def make_tree(root, extra=None, table=TABLE):
    (root / "docs").mkdir()
    (root / "docs/ARCHITECTURE.md").write_text(table)
    for name, text in {**ALLOWED, **(extra or {})}.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def run_checker(extra=None, table=TABLE):
    with tempfile.TemporaryDirectory() as folder:
        make_tree(Path(folder), extra, table)
        result = subprocess.run([sys.executable, str(CHECKER), folder],
                                capture_output=True, text=True)
        return result.returncode, result.stderr


class CheckLayersTest(unittest.TestCase):
    def test_allowed_includes_pass(self):
        code, errors = run_checker()
        self.assertEqual((code, errors), (0, ""))

    def test_forbidden_includes_fail_in_either_form(self):
        cases = [
            # (file, its text, what the error must name)
            ("src/base/Up.cpp", '#include "rules/Rules.h"\n', 'base may not include "rules/Rules.h"'),
            ("src/base/Up.cpp", "#include <rules/Rules.h>\n", "base may not include <rules/Rules.h>"),
            ("src/base/Up.cpp", "#  include<top/Main.cpp>\n", "base may not include <top/Main.cpp>"),
            # A Qt-free folder may not reach its own qt/ folder, by any path.
            ("src/rules/Bad.cpp", '#include "qt/Window.h"\n', "rules may not include"),
            ("src/rules/Bad.cpp", "#include <rules/qt/Window.h>\n", "rules may not include"),
            ("src/rules/core/Bad.h", '#include "../qt/Window.h"\n', "rules may not include"),
            # A tool reaches only what its row allows.
            ("tools/helper/Bad.cpp", "#include <rules/Rules.h>\n", "tools/helper may not include"),
            ("src/base/Tool.cpp", '#include "tools/helper/Helper.h"\n', "base may not include"),
            ("src/base/Tool.cpp", "#include <Helper.h>\n", "base may not include <Helper.h>"),
            # Quoted includes must be project headers; unlisted folders are errors.
            ("src/base/Lost.cpp", '#include "nowhere/Lost.h"\n', "which no layer owns"),
            ("src/stray/Stray.cpp", "\n", "its folder is not in the layer table"),
        ]
        for name, text, message in cases:
            with self.subTest(include=text.strip(), file=name):
                code, errors = run_checker({name: text})
                self.assertEqual(code, 1)
                self.assertIn(f"{name}: ", errors)
                self.assertIn(message, errors)

    def test_a_row_that_allows_an_unlisted_folder_fails(self):
        code, errors = run_checker(table=TABLE + "| extra | gone, base |\n")
        self.assertEqual(code, 1)
        self.assertIn("extra may include gone, which has no row", errors)


if __name__ == "__main__":
    unittest.main()
