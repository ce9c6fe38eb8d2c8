#!/usr/bin/env python3
"""Writes the setup's catalogue for its terminal dialog, which runs without Qt: the
finished translations of the setup's contexts from translations/vexil_<language>.ts, as a
C++ table (tools/vexilsetup/SetupCatalogue.h). Usage: make-setup-catalogue OUTPUT TS..."""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

CONTEXTS = ("vexil", "SetupMain", "vexil::SetupWizard")


def literal(text):
    out = []
    for ch in text:
        if ch in '\\"':
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        elif ord(ch) < 0x20:
            out.append("\\%03o" % ord(ch))
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def entries(ts):
    language = ts.stem.removeprefix("vexil_")
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        if name not in CONTEXTS:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if (message.get("numerus") == "yes" or translation is None
                    or translation.get("type") in ("unfinished", "vanished", "obsolete")
                    or not translation.text):
                continue
            yield language, name, message.findtext("source"), translation.text


def main():
    output, catalogues = Path(sys.argv[1]), [Path(p) for p in sys.argv[2:]]
    rows = [f"    {{{literal(l)}, {literal(c)}, {literal(s)}, {literal(t)}}},"
            for ts in sorted(catalogues) for l, c, s, t in entries(ts)]
    output.write_text(
        "// Made by cmake/make-setup-catalogue.py from translations/vexil_*.ts.\n"
        '#include "tools/vexilsetup/SetupCatalogue.h"\n\n'
        "namespace vexil {\n\n"
        "const CatalogueText kSetupCatalogueTexts[] = {\n" + "\n".join(rows) + "\n};\n"
        "const size_t kSetupCatalogueSize = sizeof kSetupCatalogueTexts / "
        "sizeof kSetupCatalogueTexts[0];\n\n"
        "}  // namespace vexil\n", encoding="utf-8")


if __name__ == "__main__":
    main()
