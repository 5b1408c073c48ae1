#!/usr/bin/env python3
"""Every translation complete and in step with the code.

check_translations.py LUPDATE SOURCE_DIR

lupdate runs over the game's sources into copies of translations/murko_*.ts, with the build's
own options: a text the code gained since (new) or lost (obsolete) means the files were not
updated. Then every message of every file must be finished, with the placeholders (%1, %n)
and line breaks of its English, and a plural text its language's plural forms.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "pt_BR": 2}
PLACEHOLDER = re.compile(r"%(?:n|L?\d+)")


def text_of(element):
    """The text with its <byte value="xd"/> carriage returns."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def faults(source_dir: pathlib.Path, lupdate: str):
    sources = sorted(str(p) for p in (source_dir / "src").rglob("*") if p.suffix in {".cpp", ".h"})
    with tempfile.TemporaryDirectory() as work:
        for ts in sorted((source_dir / "translations").glob("murko_*.ts")):
            language = ts.stem[len("murko_"):]
            copy = pathlib.Path(work) / ts.name
            shutil.copy(ts, copy)
            result = subprocess.run(
                [lupdate, "-tr-function-alias", "QT_TRANSLATE_NOOP+=MURKO_TEXT", "-locations", "none", "-no-obsolete",
                 *sources, "-I", str(source_dir / "src"), "-ts", str(copy)],
                capture_output=True, text=True, check=True)
            found = re.search(r"\((\d+) new and \d+ already existing\)", result.stdout)
            if not found or found.group(1) != "0":
                yield f"{ts.name}: lupdate finds texts the file lacks ({found.group(1) if found else '?'} new)"
            if "obsolete" in result.stdout:
                yield f"{ts.name}: holds texts the code no longer has"
            for context in ET.parse(copy).getroot().iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    source = text_of(message.find("source"))
                    translation = message.find("translation")
                    where = f"{ts.name}: {name}: {source!r}"
                    if translation is None or translation.get("type") in {"unfinished", "vanished", "obsolete"}:
                        yield f"{where}: not finished"
                        continue
                    if message.get("numerus") == "yes":
                        forms = [text_of(f) for f in translation.iter("numerusform")]
                        if len(forms) != PLURAL_FORMS.get(language, 2) or not all(forms):
                            yield f"{where}: {len(forms)} plural forms"
                    else:
                        forms = [text_of(translation)]
                        if not forms[0]:
                            yield f"{where}: empty"
                    for form in forms:
                        if sorted(PLACEHOLDER.findall(form)) != sorted(PLACEHOLDER.findall(source)):
                            yield f"{where}: placeholders differ in {form!r}"
                        if form.count("\n") != source.count("\n") and "\n" in source:
                            yield f"{where}: line breaks differ in {form!r}"
                        if form.count("\r") != source.count("\r"):
                            yield f"{where}: line breaks differ in {form!r}"


def main():
    found = list(faults(pathlib.Path(sys.argv[2]), sys.argv[1]))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
