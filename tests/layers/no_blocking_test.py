#!/usr/bin/env python3
"""Every source file of the Qt-free show and transition cores ends its includes with
transition/core/NoBlocking.h, so that a new file there cannot sleep or pump events either.
Usage: no_blocking_test.py [repository root]."""
import re
import sys
import unittest
from pathlib import Path

ROOT = (Path(sys.argv.pop(1)) if len(sys.argv) > 1 and not sys.argv[1].startswith("-")
        else Path(__file__).resolve().parents[2])
CORES = ["src/transition/core", "src/transition/effects", "src/transition/loader",
         "src/saver/driver"]
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)


class NoBlockingTest(unittest.TestCase):
    def test_core_sources_include_the_poison_header_last(self):
        sources = [s for core in CORES for s in sorted((ROOT / core).glob("*.cpp"))]
        self.assertTrue(sources)
        for source in sources:
            with self.subTest(source=str(source.relative_to(ROOT))):
                includes = INCLUDE.findall(source.read_text())
                self.assertEqual(includes[-1:], ["transition/core/NoBlocking.h"])


if __name__ == "__main__":
    unittest.main()
