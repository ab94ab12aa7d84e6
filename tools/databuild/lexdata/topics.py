"""Topic filters for the thematic filter engine.

Each filter is seeded from CLDR's Russian emoji keywords of the emoji subgroups named below and
completed by our own word list in topics/<group>/<topic>.txt; every keyword is written in its
initial form. teamfilter.list gives one colour per filter, in the engine's filter order (files of
a folder by name, ignoring case, before its sub-folders).
"""

import colorsys
import os
import re

from . import cldr, pictures

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "topics")
MIN_KEYWORDS = 80

SEEDS = {
    "Время": ["time"],
    "Природа/Животные": [
        "animal-mammal", "animal-bird", "animal-bug", "animal-marine", "animal-reptile", "animal-amphibian",
    ],
    "Природа/Растения": ["plant-flower", "plant-other"],
    "Природа/Погода": ["sky & weather"],
    "Еда/Блюда и продукты": ["food-fruit", "food-vegetable", "food-prepared", "food-asian", "food-sweet", "dishware"],
    "Еда/Напитки": ["drink"],
    "Досуг/Спорт": ["sport", "person-sport", "award-medal"],
    "Досуг/Игры": ["game"],
    "Досуг/Праздники": ["event"],
    "Досуг/Путешествия": ["place-building", "place-geographic", "place-map", "place-other", "hotel"],
    "Досуг/Транспорт": ["transport-ground", "transport-water", "transport-air", "transport-sign"],
    "Культура/Музыка": ["music", "musical-instrument", "sound"],
    "Культура/Искусство": ["arts & crafts"],
    "Культура/Сказки и фантастика": ["person-fantasy", "face-fantasy"],
    "Культура/Религия": ["religion", "place-religious"],
    "Техника/Компьютеры и связь": ["computer", "phone", "light & video"],
    "Техника/Инструменты и быт": ["tool", "household", "science"],
    "Общество/Деньги": ["money"],
    "Общество/Офис и почта": ["office", "book-paper", "writing", "mail"],
    "Общество/Профессии": ["person-role"],
    "Человек/Тело и здоровье": ["body", "face-sick", "medical"],
    "Человек/Чувства": ["emotion", "face-positive", "face-neutral", "face-negative"],
    "Человек/Одежда": ["clothing"],
    "Человек/Семья": ["family", "person"],
}

_WORD = re.compile(r"^[а-яё][а-яё\- ]*$")


class TopicError(Exception):
    pass


def _own_words(topic):
    path = os.path.join(HERE, topic + ".txt")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [l.strip() for l in f if l.strip() and not l.startswith("#")]


def keywords(topic, subgroups, by_subgroup, lemmatizer):
    words = []
    seen = set()

    def add(w):
        w = " ".join(w.lower().split())
        if not _WORD.match(w):
            return
        if " " not in w:
            w = lemmatizer.lemma(w) or w
        if w not in seen:
            seen.add(w)
            words.append(w)

    for w in _own_words(topic):
        add(w)
    for sub in subgroups:
        for name, ws in by_subgroup.get(sub, []):
            for w in [name] + ws:
                if " " not in w.strip():
                    add(w)
    return words


def engine_order(names):
    """Filter names in the order the engine numbers their files."""

    def walk(prefix, items):
        files = sorted({n.split("/", 1)[0] for n in items if "/" not in n}, key=str.lower)
        dirs = sorted({n.split("/", 1)[0] for n in items if "/" in n}, key=str.lower)
        out = [prefix + f for f in files]
        for d in dirs:
            out += walk(prefix + d + "/", [n.split("/", 1)[1] for n in items if n.startswith(d + "/")])
        return out

    return walk("", list(names))


def colour(i, n):
    r, g, b = colorsys.hsv_to_rgb((i * 0.618034) % 1.0, 0.35 + 0.25 * (i % 3) / 2, 0.95 - 0.1 * (i % 2))
    return "%02X%02X%02X" % (int(r * 255), int(g * 255), int(b * 255))


def build(directory, lemmatizer):
    annotations = cldr.annotations()
    groups = cldr.groups()
    by_subgroup = {}
    for emoji, (name, ws) in annotations.items():
        g = groups.get(emoji) or groups.get(emoji.replace("\ufe0f", ""))
        if g and pictures._pictographic(emoji):
            by_subgroup.setdefault(g[1], []).append((name, ws))
    base = os.path.join(directory, "teamfilter")
    rows = []
    order = engine_order(SEEDS)
    lists = {t: keywords(t, SEEDS[t], by_subgroup, lemmatizer) for t in order}
    short = ["«%s»: %d" % (t, len(w)) for t, w in lists.items() if len(w) < MIN_KEYWORDS]
    if short:
        raise TopicError("меньше %d ключевых слов в фильтрах %s" % (MIN_KEYWORDS, ", ".join(short)))
    for i, topic in enumerate(order):
        words = lists[topic]
        path = os.path.join(base, *topic.split("/")) + ".txt"
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = "".join(w + "\r\n" for w in words).encode("cp1251")
        with open(path, "wb") as f:
            f.write(data)
        rows.append([topic.replace("/", "\\"), colour(i, len(order)), str(len(words))])
    return rows
