"""Readers for the lists we write by hand (UTF-8 text files beside the builder)."""

import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lists")


class ListError(Exception):
    pass


def _lines(name):
    path = os.path.join(HERE, name)
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if line and not line.startswith("#"):
                yield number, line


def paronym_groups():
    """One group per line, words separated by commas; every group has two or more words."""
    groups = []
    for number, line in _lines("paronyms.txt"):
        words = [w.strip() for w in line.split(",") if w.strip()]
        if len(words) < 2:
            raise ListError("paronyms.txt:%d: в группе меньше двух слов" % number)
        groups.append(words)
    return groups


def abbreviations():
    """Lines "АББР = расшифровка"; one abbreviation may have several lines."""
    out = []
    for number, line in _lines("abbrev.txt"):
        key, sep, value = line.partition(" = ")
        if not sep or not key.strip() or not value.strip():
            raise ListError("abbrev.txt:%d: ожидалось «сокращение = расшифровка»" % number)
        out.append((key.strip(), value.strip()))
    return out
