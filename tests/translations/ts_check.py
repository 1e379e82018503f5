#!/usr/bin/env python3
"""Checks the committed .ts files against the code.

    ts_check.py current CMAKE GENERATOR PROJECT_IN LUPDATE OPTIONS... -- TS...
        lupdate, run on the code as the build's zimbalu_lupdate target runs it (its project file
        made from PROJECT_IN by Qt's GENERATOR script) into a copy of each .ts file, finds every
        text the .ts file has and no other: a text added to the code without a translation, or
        one the code no longer has, fails.
    ts_check.py complete TS...
        every text of each .ts file is translated and marked finished.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    """The (context, source, comment, numerus) of every message lupdate keeps as current."""
    found = set()
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else None
            if kind in ("obsolete", "vanished"):
                continue
            source = ET.tostring(message.find("source"), encoding="unicode").strip()
            found.add((name, source, message.findtext("comment") or "", message.get("numerus") or ""))
    return found


def current(argv):
    cmake, generator, project_in, lupdate = argv[:4]
    split = argv.index("--")
    options, ts_files = argv[4:split], argv[split + 1:]
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        project = os.path.join(scratch, "project.json")
        subprocess.run([cmake, f"-DIN_FILE={project_in}", f"-DOUT_FILE={project}", "-P", generator],
                       check=True)
        for ts in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            subprocess.run([lupdate, "-project", project, *options, "-ts", copy], check=True,
                           stdout=subprocess.DEVNULL)
            committed, code = messages(ts), messages(copy)
            for name, source, _, _ in sorted(code - committed):
                print(f"{ts}: new in the code, not in the file: {name}: {source}")
                failed = True
            for name, source, _, _ in sorted(committed - code):
                print(f"{ts}: in the file, gone from the code: {name}: {source}")
                failed = True
    if failed:
        print("Bring the files up to date: cmake --build BUILD --target zimbalu_lupdate")
    return 1 if failed else 0


def complete(ts_files):
    failed = False
    for ts in ts_files:
        for context in ET.parse(ts).getroot().iter("context"):
            for message in context.iter("message"):
                translation = message.find("translation")
                texts = [f.text for f in translation.iter("numerusform")] or [translation.text]
                if translation.get("type") is not None or not all(texts):
                    source = ET.tostring(message.find("source"), encoding="unicode").strip()
                    print(f"{ts}: not translated: {context.findtext('name')}: {source}")
                    failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    mode, rest = sys.argv[1], sys.argv[2:]
    sys.exit(current(rest) if mode == "current" else complete(rest))
