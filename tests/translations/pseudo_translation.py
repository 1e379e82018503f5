#!/usr/bin/env python3
"""Writes a pseudo-translation of a .ts file: every text translated as itself in brackets
("[Fertig]"), every plural form alike. A screen shown with it says at a glance which texts
reach the translation tools: any text without brackets does not.

    pseudo_translation.py IN.ts OUT.ts
"""
import copy
import sys
import xml.etree.ElementTree as ET


def bracket_into(element, source):
    """Gives the element the source's content in brackets: '[' + content + ']', <byte> kept."""
    element.text = "[" + (source.text or "")
    for child in source:
        element.append(copy.deepcopy(child))
    if len(element):
        element[-1].tail = (element[-1].tail or "") + "]"
    else:
        element.text += "]"


def main(argv):
    tree = ET.parse(argv[1])
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        source = message.find("source")
        old = message.find("translation")
        if old is not None:
            message.remove(old)
        translation = ET.SubElement(message, "translation")
        if message.get("numerus") == "yes":
            for _ in range(2):
                bracket_into(ET.SubElement(translation, "numerusform"), source)
        else:
            bracket_into(translation, source)
    tree.write(argv[2], encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv)
