#!/usr/bin/python3
"""Checks the morphology files of a data directory against their source (az's OpenCorpora).

    check_morphology.py DATA_DIR AZ_DICTS_DIR

- stems of init_words.list are in ascending ordinal order;
- every paradigm, part and source index is in range;
- every init_pads.list line has one description per ending of its entry's paradigm;
- every form an entry generates (stem + ending) is a form of the source lexeme it came from
  (same paradigm, same stem; е may stand for ё), and its description is the one its source tag
  gives;
- every unprefixed source form of a kept lexeme kind is generated (reported as a share).
Exits 1 with the first problems listed when anything is wrong.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from lexdata import labels, morphology  # noqa: E402


def read_lines(path):
    with open(path, "rb") as f:
        data = f.read()
    if not data.endswith(b"\r\n"):
        raise SystemExit("%s: последняя строка без CR LF" % path)
    return data.decode("cp1251").split("\r\n")[:-1]


def fold(s):
    return s.replace("Ё", "Е")


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    data_dir, dicts = argv[1], argv[2]
    if not os.path.exists(os.path.join(data_dir, "init_pads.list")) or not os.path.isdir(dicts):
        print("нет каталога данных или исходного словаря: сначала cmake --build build --target lexorama_data")
        return 77
    words = read_lines(os.path.join(data_dir, "init_words.list"))
    ends = [l.split("\t") for l in read_lines(os.path.join(data_dir, "init_ends.list"))]
    parts = read_lines(os.path.join(data_dir, "init_parts.list"))
    pads = read_lines(os.path.join(data_dir, "init_pads.list"))
    source = morphology.Source(dicts)
    problems = []

    def problem(msg):
        if len(problems) < 30:
            problems.append(msg)
        else:
            problems.append(None)

    if len(pads) != len(words):
        problem("init_pads.list: %d строк, а основ %d" % (len(pads), len(words)))

    # Source lexemes by paradigm: their stems, upper case and folded.
    stems_by_paradigm = {}
    by_stem = {}
    for initial, p in morphology.read_lexemes(dicts, jobs=6):
        stem = source.stem_of_initial(p, initial).upper()
        stems_by_paradigm.setdefault(p, set()).add(stem)
        by_stem.setdefault((p, stem), set()).add(stem)
        by_stem.setdefault((p, fold(stem)), set()).add(stem)
    converter = morphology.Converter(source)

    previous = None
    generated = set()
    checked_forms = 0
    for i, line in enumerate(words):
        fields = line.split("\t")
        if len(fields) != 4:
            problem("init_words.list:%d: ожидалось 4 поля" % (i + 1))
            continue
        stem, a, b, c = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
        if previous is not None and stem < previous:
            problem("init_words.list:%d: основа %r стоит после %r" % (i + 1, stem, previous))
        previous = stem
        if not stem:
            problem("init_words.list:%d: пустая основа" % (i + 1))
        if not (0 <= a < len(ends)) or not (0 <= b < len(parts)) or not (0 <= c < len(source.paradigms)):
            problem("init_words.list:%d: номер вне диапазона" % (i + 1))
            continue
        endings = ends[a]
        descriptions = pads[i].split("\t") if i < len(pads) else []
        if len(descriptions) != len(endings):
            problem("init_pads.list:%d: %d описаний на %d окончаний" % (i + 1, len(descriptions), len(endings)))
            continue
        # The forms and descriptions of the source paradigm, for each source stem this entry may
        # come from: its own stem or ё-spelling, or a shorter one (an empty stem split by first
        # letter; a full word split from the abbreviated forms of its lexeme, дом from д).
        p = source.paradigms[c]
        n = len(p) // 3
        allowed = {}
        candidates = set()
        for length in range(len(stem) + 1):
            candidates.update(by_stem.get((c, stem[:length]), ()))
        for s0 in candidates:
            for k in range(n):
                if morphology.PREFIXES[p[2 * n + k]]:
                    continue
                form = (s0 + source.suffixes[p[k]]).upper()
                d = converter.tag_info(source.tags[p[n + k]])[1]
                allowed.setdefault(form, set()).add(d)
                allowed.setdefault(fold(form), set()).add(d)
        if not allowed:
            problem("init_words.list:%d: у основы %r нет лексемы в парадигме %d" % (i + 1, stem, c))
            continue
        for e, d in zip(endings, descriptions):
            form = stem + e
            checked_forms += 1
            if form not in allowed:
                problem("%s (основа %r, строка %d) не форма исходной лексемы" % (form, stem, i + 1))
            elif d not in allowed[form]:
                problem("%s: описание %r не из исходного тега" % (form, d))
            generated.add(form)
        if "глагол" in parts[b] and not all("глагол" in d for d in descriptions):
            problem("init_pads.list:%d: у глагольной формы нет метки «глагол»" % (i + 1))
        if "числительное" in parts[b] and not all("числительное" in d for d in descriptions):
            problem("init_pads.list:%d: у числительного нет метки «числительное»" % (i + 1))

    # Completeness: source forms of kept kinds that no entry generates.
    total = missing = 0
    for p_id, stems in stems_by_paradigm.items():
        p = source.paradigms[p_id]
        n = len(p) // 3
        for s0 in stems:
            first = converter.tag_info(source.tags[p[n]])[4]
            if morphology.DROPPED_GRAMMEMES & first:
                continue
            for k in range(n):
                info = converter.tag_info(source.tags[p[n + k]])
                key = info[0]
                if morphology.PREFIXES[p[2 * n + k]]:
                    continue
                if key[0] == "participle" and key[1:] in morphology.DROPPED_PARTICIPLES:
                    continue
                total += 1
                if (s0 + source.suffixes[p[k]]).upper() not in generated:
                    missing += 1
    print("проверено форм: %d; основ: %d; форм источника: %d, из них не порождено: %d (%.3f %%)"
          % (checked_forms, len(words), total, missing, 100.0 * missing / max(total, 1)))
    if missing:
        problem("%d форм источника не порождены" % missing)
    if problems:
        for m in problems:
            print("ОШИБКА: " + (m if m else "…и другие"))
        return 1
    print("морфология согласована с источником")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
