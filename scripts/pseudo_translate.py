#!/usr/bin/env python3
"""Turns a Qt Linguist catalogue (.ts) into a pseudo-translation of itself.

Every source text becomes its own "translation": its letters accented, the whole
in brackets and padded with dots to some 40 % more width, as German or Russian
texts take, so that a window shown in it reveals texts cut by their controls,
texts built from pieces, and texts never passed through tr(). A dot is about
half as wide as a letter, so a text gets some 60 % more characters:

    Restict control point movement  ->  [Ŕéšţîçţ çöñţŕöļ þöîñţ ɱöṽéɱéñţ ···············]

What the program fills in or acts on stays as it is: %1..%9 (also %L1), %n and
%%, the '&' of a shortcut key with its letter, "&&", HTML tags and entities, and
line breaks. A text with plural forms gets every form.

Usage: pseudo_translate.py IN.ts OUT.ts   (python3 only, no other module needed)
"""

import math
import re
import sys
import xml.etree.ElementTree as ElementTree

ACCENTED = dict(
    zip(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "åƀçðéƒĝĥîĵķļɱñöþqŕšţûṽŵẋýžÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞQŔŠŢÛṼŴẊÝŽ",
    )
)

# Pieces kept as they are, tried in this order at each place in the text.
KEPT = re.compile(
    r"%L?[1-9]|%n|%%"  # arguments and a literal percent sign
    r"|&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#[xX][0-9A-Fa-f]+);"  # HTML entities
    r"|&&|&."  # a literal ampersand, a shortcut key with its letter
    r"|<[^<>]*>"  # HTML tags
)

# Dots added per character: 40 % more width, a dot being half a letter wide or so.
GROWTH = 0.6


def pseudo(text: str) -> str:
    if not text.strip():
        return text
    pieces = []
    letters = 0
    position = 0
    for match in KEPT.finditer(text):
        for char in text[position : match.start()]:
            pieces.append(ACCENTED.get(char, char))
            letters += 1
        pieces.append(match.group(0))
        letters += 1
        position = match.end()
    for char in text[position:]:
        pieces.append(ACCENTED.get(char, char))
        letters += 1
    # The brackets and the space count towards the growth; at least one dot.
    dots = max(1, math.ceil(letters * GROWTH) - 3)
    return "[" + "".join(pieces) + " " + "·" * dots + "]"


def translate(root: ElementTree.Element) -> int:
    count = 0
    for message in root.iter("message"):
        source = message.find("source")
        if source is None or source.text is None:
            continue
        translation = message.find("translation")
        if translation is None:
            translation = ElementTree.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        shown = pseudo(source.text)
        if message.get("numerus") == "yes":
            forms = translation.findall("numerusform")
            if not forms:
                translation.text = None
                forms = [ElementTree.SubElement(translation, "numerusform") for _ in range(2)]
            for form in forms:
                form.text = shown
        else:
            translation.text = shown
        count += 1
    return count


def main(arguments: list) -> int:
    if len(arguments) != 3:
        print("usage: pseudo_translate.py IN.ts OUT.ts", file=sys.stderr)
        return 2
    tree = ElementTree.parse(arguments[1])
    root = tree.getroot()
    count = translate(root)
    tree.write(arguments[2], encoding="utf-8", xml_declaration=True)
    print(f"pseudo_translate: {count} texts")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
