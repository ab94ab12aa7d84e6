"""Synonym and antonym lists from the mythes-ru thesaurus.

The thesaurus has a line "word|N" followed by N lines "(label)|w1|w2…". The headword with one
"(синоним)" line makes a synonym group; "(антоним)" lines give antonyms.
"""

MYTHES = "/usr/share/mythes/th_ru_RU_v2.dat"


def _clean(word):
    return " ".join(word.replace("\t", " ").split())


def read(path=MYTHES):
    with open(path, encoding="utf-8-sig") as f:
        lines = f.read().splitlines()
    if not lines or lines[0].strip().upper() != "UTF-8":
        raise ValueError("%s: ожидался тезаурус в UTF-8" % path)
    groups, antonyms = [], []
    i = 1
    while i < len(lines):
        head, _, n = lines[i].partition("|")
        i += 1
        try:
            count = int(n)
        except ValueError:
            continue
        head = _clean(head)
        for line in lines[i : i + count]:
            fields = line.split("|")
            words = [_clean(w) for w in fields[1:] if _clean(w)]
            if fields[0] == "(синоним)":
                groups.append([head] + [w for w in words if w.lower() != head.lower()])
            elif fields[0] == "(антоним)":
                antonyms.extend((head, w) for w in words if w.lower() != head.lower())
        i += count
    return groups, antonyms


def synonym_groups(groups):
    """Groups of two or more words, duplicates dropped, and groups that are a subset of another
    group dropped (the look-up already finds their words through the larger group)."""
    unique = {}
    for g in groups:
        words = []
        seen = set()
        for w in g:
            k = w.lower()
            if k not in seen:
                seen.add(k)
                words.append(w)
        if len(words) >= 2:
            unique.setdefault(frozenset(w.lower() for w in words), words)
    sets = sorted(unique, key=len, reverse=True)
    index = {}
    kept = []
    for s in sets:
        # A subset shares every word with a bigger group that contains its rarest word.
        candidates = None
        for w in s:
            c = index.get(w, set())
            candidates = c if candidates is None else candidates & c
            if not candidates:
                break
        if candidates:
            continue
        n = len(kept)
        kept.append(s)
        for w in s:
            index.setdefault(w, set()).add(n)
    return [unique[s] for s in kept]


def antonym_lines(pairs):
    """word TAB antonym… lines, every pair made symmetric, in ordinal order of the word."""
    table = {}
    for a, b in pairs:
        table.setdefault(a.lower(), {}).setdefault(b.lower(), b)
        table.setdefault(b.lower(), {}).setdefault(a.lower(), a)
    lines = []
    for word in sorted(table):
        lines.append([word] + sorted(table[word].values(), key=str.lower))
    return lines
