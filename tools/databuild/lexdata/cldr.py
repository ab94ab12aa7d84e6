"""Emoji annotations and emoji groups from Debian's copy of CLDR."""

import re
import xml.etree.ElementTree as ET

ANNOTATIONS = "/usr/share/unicode/cldr/common/annotations/ru.xml"
LABELS = "/usr/share/unicode/cldr/common/properties/labels.txt"


def annotations(path=ANNOTATIONS):
    """{emoji: (name, [keywords])} in file order."""
    root = ET.parse(path).getroot()
    out = {}
    for a in root.iter("annotation"):
        cp = a.get("cp")
        text = (a.text or "").strip()
        if not cp or not text:
            continue
        name, words = out.get(cp, ("", []))
        if a.get("type") == "tts":
            name = text
        else:
            words = [w.strip() for w in text.split("|") if w.strip()]
        out[cp] = (name, words)
    return out


_ITEM = re.compile(r"\{([^}]*)\}|(.)-(.)|(.)", re.S)


def _expand(unicode_set):
    body = unicode_set.strip()
    if not (body.startswith("[") and body.endswith("]")):
        return []
    out = []
    for m in _ITEM.finditer(body[1:-1]):
        if m.group(1) is not None:
            out.append(m.group(1))
        elif m.group(2) is not None:
            out.extend(chr(c) for c in range(ord(m.group(2)), ord(m.group(3)) + 1))
        elif not m.group(4).isspace():
            out.append(m.group(4))
    return out


def groups(path=LABELS):
    """{emoji: (group, subgroup)}; the first label of an emoji wins."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or ";" not in line:
                continue
            fields = [x.strip() for x in line.split(";")]
            if len(fields) < 3:
                continue
            for e in _expand(fields[0]):
                out.setdefault(e, (fields[1], fields[2]))
                out.setdefault(e.replace("\ufe0f", ""), (fields[1], fields[2]))
    return out
