"""Converts az's compiled OpenCorpora dictionary into the stem + ending files of the suite.

A source lexeme is a stem shared by all forms of a pymorphy2 paradigm (prefix + stem + suffix).
The suite's model has no prefixes and at most 100 endings per paradigm, so forms with a prefix
("наи" superlatives, "по" comparatives) are dropped and a lexeme is split into entries that keep
its stem: the verb core, each participle, the superlatives; the rest stays one entry.
Abbreviated forms kept inside a full word's lexeme (д for дом) become entries of their own.
"""

import json
import os
import struct
from multiprocessing import Pool

from . import labels
from .dawg import Dawg, DawgError

PREFIXES = ("", "по", "наи")
MAX_ENDINGS = 100

# Lexemes of these kinds are left out: organisation names, and the misspelled or distorted forms
# that the corpus keeps. Surnames stay: prose (quotations, signatures) is full of them.
DROPPED_GRAMMEMES = {"Orgn", "Erro", "Dist"}


class SourceError(Exception):
    pass


class Source:
    """The parts of az's dicts/ directory that the conversion needs."""

    def __init__(self, dicts_dir):
        self.dir = dicts_dir
        try:
            with open(os.path.join(dicts_dir, "meta.json"), encoding="utf-8") as f:
                self.meta = dict(json.load(f))
            with open(os.path.join(dicts_dir, "suffixes.json"), encoding="utf-8") as f:
                self.suffixes = json.load(f)
            with open(os.path.join(dicts_dir, "gramtab-opencorpora-int.json"), encoding="utf-8") as f:
                self.tags = json.load(f)
            with open(os.path.join(dicts_dir, "paradigms.array"), "rb") as f:
                data = f.read()
        except (OSError, ValueError) as e:
            raise SourceError("не читается словарь az: %s" % e) from e
        self.paradigms = []
        (count,) = struct.unpack_from("<H", data, 0)
        pos = 2
        for _ in range(count):
            (size,) = struct.unpack_from("<H", data, pos)
            pos += 2
            values = struct.unpack_from("<%dH" % size, data, pos)
            pos += 2 * size
            if size % 3:
                raise SourceError("парадигма с длиной, не кратной трём")
            self.paradigms.append(values)
        if pos != len(data):
            raise SourceError("лишние байты в paradigms.array")

    def forms(self, paradigm_id, stem):
        """(word, tag) of every form of the lexeme, prefixed ones included, in paradigm order."""
        p = self.paradigms[paradigm_id]
        n = len(p) // 3
        return [
            (PREFIXES[p[2 * n + k]] + stem + self.suffixes[p[k]], self.tags[p[n + k]], PREFIXES[p[2 * n + k]])
            for k in range(n)
        ]

    def stem_of_initial(self, paradigm_id, word):
        p = self.paradigms[paradigm_id]
        n = len(p) // 3
        prefix = PREFIXES[p[2 * n]]
        suffix = self.suffixes[p[0]]
        if not word.startswith(prefix) or not word.endswith(suffix):
            raise SourceError("начальная форма %r не согласуется с парадигмой %d" % (word, paradigm_id))
        return word[len(prefix) : len(word) - len(suffix)]


def _walk_subtree(args):
    path, first = args
    dawg = Dawg.from_file(path)
    root_child = dawg.follow_bytes(bytes([first]))
    found = []
    # Only the keys of initial forms (form index 0) name a lexeme; their payload ends in 1, 1.
    for key in _iter_from(dawg, root_child, bytes([first])):
        sep = key.find(1)
        if sep < 0 or len(key) != sep + 5:
            raise DawgError("неожиданный формат ключа")
        b = key[sep + 1 :]
        if b[2] == 1 and b[3] == 1:
            found.append((key[:sep].decode("cp1251"), ((b[0] ^ 1) << 6) + (b[1] >> 1)))
    return found


def _iter_from(dawg, index, prefix):
    units, guide, follow = dawg.units, dawg.guide, dawg._follow
    key = bytearray(prefix)
    base = len(key)
    stack = [[index, guide[2 * index]]]
    while stack:
        frame = stack[-1]
        label = frame[1]
        if not label:
            stack.pop()
            if len(key) > base:
                key.pop()
            continue
        child = follow(frame[0], label)
        if child < 0:
            raise DawgError("обход словаря вышел за пределы")
        frame[1] = guide[2 * child + 1]
        key.append(label)
        if units[child] & (1 << 8):
            yield bytes(key)
        stack.append([child, guide[2 * child]])


def read_lexemes(dicts_dir, jobs=4):
    """Every (initial form, paradigm id) of words.dawg, enumerated in parallel by first byte."""
    path = os.path.join(dicts_dir, "words.dawg")
    dawg = Dawg.from_file(path)
    firsts = []
    label = dawg.guide[0]
    while label:
        child = dawg._follow(0, label)
        if child < 0:
            raise DawgError("обход словаря вышел за пределы")
        firsts.append(label)
        label = dawg.guide[2 * child + 1]
    with Pool(jobs) as pool:
        parts = pool.map(_walk_subtree, [(path, c) for c in firsts])
    return [x for part in parts for x in part]


KIND_RANK = {"core": 0, "verb": 0, "superlative": 1, "participle": 2, "abbreviation": 3}
PROPER_NAMES = {"Name", "Surn", "Patr", "Geox"}
PROPER_RANK = 100

# Participles are most of the size of init_pads.list (one line of 30-odd descriptions each).
# Past active participles (-вший) are rare in prose and are left out; the others stay.
DROPPED_PARTICIPLES = {("past", "actv")}


class Entry:
    __slots__ = ("stem", "endings", "descriptions", "part", "source", "rank")

    def __init__(self, stem, endings, descriptions, part, source, rank):
        self.stem = stem
        self.endings = endings
        self.descriptions = descriptions
        self.part = part
        self.source = source
        self.rank = rank


class Converter:
    """Turns source lexemes into entries; caches per-tag work (the gramtab has ~5,000 tags)."""

    def __init__(self, source):
        self.source = source
        self._tag_info = {}

    def tag_info(self, tag):
        info = self._tag_info.get(tag)
        if info is None:
            g = labels.grammemes(tag)
            pos = g[0]
            s = set(g)
            if pos in ("PRTF", "PRTS"):
                key = ("participle", "past" if "past" in s else "pres", "pssv" if "pssv" in s else "actv")
            elif pos == "ADJF" and "Supr" in s:
                key = ("superlative",)
            elif pos in ("VERB", "INFN", "GRND"):
                key = ("verb",)
            else:
                key = ("core", labels.POS_PART.get(pos, "other"))
            names = {"nomn", "masc", "sing"} <= s and pos in ("PRTF", "ADJF")
            info = (key, labels.describe(tag), labels.POS_PART.get(pos, ""), names, s)
            self._tag_info[tag] = info
        return info

    def entries(self, paradigm_id, initial):
        """The suite's entries for one source lexeme, or [] when the lexeme is left out."""
        source = self.source
        stem = source.stem_of_initial(paradigm_id, initial)
        forms = source.forms(paradigm_id, stem)
        first = self.tag_info(forms[0][1])[4]
        if DROPPED_GRAMMEMES & first:
            return []
        # Among entries of one stem, common words come before proper names (машина before the
        # surname Машин), so that the first analysis of "машины" is the common one.
        proper = PROPER_RANK if PROPER_NAMES & first else 0
        # A lexeme that is an abbreviation throughout (ООН) stays as it is; one whose full word
        # also has abbreviated forms (дом with д) would otherwise share the stem "Д" with them
        # and show "д" in every cell of its declension. A lexeme without a stem (быть with е) is
        # split by first letter anyway, and its abbreviations stay with the forms of that letter.
        split_abbr = "Abbr" not in first and bool(stem)
        groups = {}
        order = []
        for word, tag, prefix in forms:
            if prefix:
                continue
            info = self.tag_info(tag)
            key = info[0]
            if key[0] == "participle" and key[1:] in DROPPED_PARTICIPLES:
                continue
            if split_abbr and "Abbr" in info[4]:
                key = ("abbreviation",) + key
            if key not in groups:
                groups[key] = []
                order.append(key)
            groups[key].append((word, info))
        full_keys = [k for k in order if k[0] != "abbreviation"]
        if split_abbr and full_keys and len(full_keys) < len(order):
            # The full word keeps the common beginning of its own forms as stem; each
            # abbreviation entry starts with the full word's initial form, so that "д" is
            # reduced to "дом" (an entry's initial form is its first form).
            stem = os.path.commonprefix([w for k in full_keys for w, _ in groups[k]])
            head = groups[full_keys[0]][0]
            for k in order:
                if k[0] == "abbreviation":
                    groups[k].insert(0, head)
        result = []
        for key in order:
            group = groups[key]
            # Participles and superlatives are named by their masculine singular nominative.
            for i, (_, info) in enumerate(group if key[0] != "abbreviation" else ()):
                if info[3]:
                    if i:
                        group.insert(0, group.pop(i))
                    break
            part = "verb" if key[0] == "verb" else group[0][1][2]
            if part == "noun" and proper:
                part = next(kind for grammeme, kind in labels.PROPER_PARTS if grammeme in first)
            if key[0] == "abbreviation":
                part = "verb" if key[1] == "verb" else part
                group_stem = os.path.commonprefix([w for w, _ in group])
            else:
                group_stem = stem
            if group_stem:
                pieces = [(group_stem, group)]
            else:
                # An empty stem is never looked up (look-ups try stems of one letter or more), so
                # suppletive lexemes (я/меня, человек/люди) are split by their first letter.
                by_letter = {}
                for item in group:
                    by_letter.setdefault(item[0][:1], []).append(item)
                pieces = [(os.path.commonprefix([w for w, _ in sub]), sub) for sub in by_letter.values()]
            for entry_stem, sub in pieces:
                if entry_stem:
                    result.extend(self._make(entry_stem, sub, part, paradigm_id, KIND_RANK[key[0]] + proper))
        return result

    @staticmethod
    def _make(stem, forms, part, paradigm_id, rank):
        pairs, seen = [], set()
        for word, info in forms:
            pair = (word[len(stem) :].upper(), info[1])
            if pair not in seen:
                seen.add(pair)
                pairs.append(pair)
        upper_stem = stem.upper()
        out = []
        # Texts mostly write е for ё: every ё-spelling gets its е-spelling too, so that
        # "еще" and "несет" are found like "ещё" and "несёт".
        if "Ё" in upper_stem:
            folded = []
            for e, d in pairs:
                pair = (e.replace("Ё", "Е"), d)
                if pair not in folded:
                    folded.append(pair)
            out.append((upper_stem.replace("Ё", "Е"), folded, rank + 10))
        else:
            extra = []
            for e, d in pairs:
                if "Ё" in e:
                    pair = (e.replace("Ё", "Е"), d)
                    if pair not in seen:
                        seen.add(pair)
                        extra.append(pair)
            if len(pairs) + len(extra) <= MAX_ENDINGS:
                pairs = pairs + extra
            elif extra:
                # Too many for one paradigm: the е-spellings form a second entry that keeps the
                # same initial form.
                out.append((upper_stem, [pairs[0]] + extra, rank + 10))
        out.insert(0, (upper_stem, pairs, rank))
        entries = []
        for s, ps, r in out:
            if len(ps) > MAX_ENDINGS:
                raise SourceError("слишком много окончаний у основы %r" % s)
            entries.append(Entry(s, [e for e, _ in ps], [d for _, d in ps], part, paradigm_id, r))
        return entries


_worker = None


def _convert_chunk(args):
    global _worker
    dicts_dir, chunk = args
    if _worker is None:
        _worker = Converter(Source(dicts_dir))
    out = []
    for order, (initial, paradigm_id) in chunk:
        for e in _worker.entries(paradigm_id, initial):
            out.append((e.stem, e.rank, order, e.endings, e.descriptions, e.part, e.source))
    return out


def convert(dicts_dir, jobs=4):
    """All entries of the dictionary, sorted by stem in ordinal order."""
    lexemes = sorted(read_lexemes(dicts_dir, jobs))
    numbered = list(enumerate(lexemes))
    size = 4000
    chunks = [(dicts_dir, numbered[i : i + size]) for i in range(0, len(numbered), size)]
    with Pool(jobs) as pool:
        parts = pool.map(_convert_chunk, chunks)
    rows = [r for part in parts for r in part]
    # Ordinal order of stems (Python compares code points, as the suite compares UTF-16 units
    # for these BMP letters); among equal stems the main spelling and core entries come first.
    rows.sort(key=lambda r: (r[0], r[1], r[2]))
    return rows


def write_files(rows, out_dir, part_lines):
    """init_words/ends/parts/pads.list from sorted rows; returns statistics."""
    parts_index = {name: i for i, name in enumerate(part_lines)}
    endings_index = {}
    ends_lines = []
    words_lines = []
    pads_lines = []
    for stem, _rank, _order, endings, descriptions, part, source in rows:
        key = "\t".join(endings)
        idx = endings_index.get(key)
        if idx is None:
            idx = endings_index[key] = len(ends_lines)
            ends_lines.append(key)
        words_lines.append("%s\t%d\t%d\t%d" % (stem, idx, parts_index[part], source))
        pads_lines.append("\t".join(descriptions))
    stats = {}
    for name, lines in (
        ("init_words.list", words_lines),
        ("init_ends.list", ends_lines),
        ("init_parts.list", [labels.PART_LINES[p] for p in part_lines]),
        ("init_pads.list", pads_lines),
    ):
        data = ("\r\n".join(lines) + "\r\n").encode("cp1251")
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(data)
        stats[name] = (len(lines), len(data))
    return stats
