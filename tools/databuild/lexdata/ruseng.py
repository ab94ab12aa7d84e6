"""Russian–English list by inverting the English–Russian dictd dictionaries (Mueller 7, FreeDict).

From each numbered sense the leading Russian items are taken: the text up to the first ";",
split at commas, parenthesised remarks and "_label." marks removed, stopping at the first item
that holds a Latin letter (the rest of a sense is usually an example phrase).
"""

import gzip
import re

MUELLER = "/usr/share/dictd/mueller7"
FREEDICT = "/usr/share/dictd/freedict-eng-rus"

_B64 = {c: i for i, c in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")}
_LATIN = re.compile(r"[A-Za-z]")
_RUSSIAN_ITEM = re.compile(r"^[а-яёА-ЯЁ][а-яёА-ЯЁ\- ]*$")
_SENSE = re.compile(r"(?:^|\s)(?:\d+\.|\d+\)|_[IVX]+)\s")
_LABEL = re.compile(r"_[^\s.]+\.")
_PARENS = re.compile(r"\([^()]*\)")
_TRANSCRIPTION = re.compile(r"\[[^\]]*\]|/[^/]*/")


def _number(s):
    n = 0
    for c in s:
        n = n * 64 + _B64[c]
    return n


def read_dictd(base):
    """(headword, article text) of every entry of a dictd dictionary."""
    with open(base + ".index", encoding="utf-8") as f:
        index = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    with gzip.open(base + ".dict.dz", "rb") as f:
        body = f.read()
    for fields in index:
        if len(fields) < 3 or fields[0].startswith("00-database") or fields[0].startswith("00database"):
            continue
        start, length = _number(fields[1]), _number(fields[2])
        yield fields[0], body[start : start + length].decode("utf-8", "replace")


def russian_items(article):
    """The Russian translations an article gives, in order."""
    lines = article.split("\n")[1:]  # the first line repeats the headword
    text = " ".join(l.strip() for l in lines)
    text = _TRANSCRIPTION.sub(" ", text)
    out = []
    for sense in _SENSE.split(text):
        sense = _LABEL.sub(" ", sense)
        while True:
            stripped = _PARENS.sub(" ", sense)
            if stripped == sense:
                break
            sense = stripped
        head = sense.split(";")[0]
        for item in head.split(","):
            item = " ".join(item.split())
            if not item:
                continue
            if _LATIN.search(item):
                break
            if _RUSSIAN_ITEM.match(item) and len(item) <= 40 and item.count(" ") <= 2:
                out.append(item)
    return out


def invert(sources, lemmatizer, max_translations=8):
    """{russian key: [english…]}, single-word keys reduced to their initial forms."""
    table = {}
    for base in sources:
        for headword, article in read_dictd(base):
            english = " ".join(headword.split())
            if not english or not _LATIN.search(english):
                continue
            for item in russian_items(article):
                key = item.lower()
                if " " not in key:
                    key = lemmatizer.lemma(key) or key
                bucket = table.setdefault(key, [])
                if english not in bucket and len(bucket) < max_translations:
                    bucket.append(english)
    return table
