"""OpenCorpora grammemes in the suite's Russian labels.

The declension and conjugation windows search descriptions for exact labels such as
"родительный падеж" or "глагол", so every label here is spelled as those windows expect.
"""

PART_LINES = {
    # One init_parts.list line per part of speech; the loader only looks for the part name inside.
    "noun": "существительное",
    "adj": "прилагательное",
    "verb": "глагол",
    "participle": "глагол, причастие",
    "gerund": "глагол, деепричастие",
    "pron": "местоимение",
    "conj": "союз",
    "prcl": "частица",
    "intj": "междометие",
    "numr": "числительное",
    "advb": "наречие",
    "pred": "наречие (предикатив)",
    "prep": "предлог",
    # Proper names keep the noun's part and say which kind they are; new lines go last so that
    # the numbers of the lines above stay as they were.
    "name": "существительное, имя",
    "surname": "существительное, фамилия",
    "patronymic": "существительное, отчество",
    "place": "существительное, географическое название",
}

# OpenCorpora's proper-name grammemes in the order that decides a lexeme tagged with several.
PROPER_PARTS = (("Surn", "surname"), ("Patr", "patronymic"), ("Name", "name"), ("Geox", "place"))

POS_PART = {
    "NOUN": "noun",
    "ADJF": "adj",
    "ADJS": "adj",
    "COMP": "adj",
    "VERB": "verb",
    "INFN": "verb",
    "PRTF": "participle",
    "PRTS": "participle",
    "GRND": "verb",
    "NUMR": "numr",
    "ADVB": "advb",
    "NPRO": "pron",
    "PRED": "pred",
    "PREP": "prep",
    "CONJ": "conj",
    "PRCL": "prcl",
    "INTJ": "intj",
}

CASES = {
    "nomn": "именительный падеж",
    "voct": "именительный падеж",
    "gent": "родительный падеж",
    "gen1": "родительный падеж",
    "gen2": "родительный падеж",
    "datv": "дательный падеж",
    "accs": "винительный падеж",
    "acc2": "винительный падеж",
    "ablt": "творительный падеж",
    "loct": "предложный падеж",
    "loc1": "предложный падеж",
    "loc2": "предложный падеж",
}
GENDERS = {"masc": "мужской род", "femn": "женский род", "neut": "средний род"}
NUMBERS = {"sing": "единственное число", "plur": "множественное число"}
TENSES = {"pres": "настоящее время", "past": "прошедшее время", "futr": "будущее время"}
PERSONS = {"1per": "1 лицо", "2per": "2 лицо", "3per": "3 лицо"}
MOODS = {"indc": "изъявительное наклонение", "impr": "повелительное наклонение"}

# Labels of invariable words: a description is never empty, so every ending has a visible one.
INVARIABLE = {
    "ADVB": "наречие",
    "PRED": "предикатив",
    "PREP": "предлог",
    "CONJ": "союз",
    "PRCL": "частица",
    "INTJ": "междометие",
}


def grammemes(tag: str):
    return tag.replace(" ", ",").split(",")


def describe(tag: str) -> str:
    """The description of one word form: labels joined by "," (no space: the file holds millions)."""
    g = grammemes(tag)
    pos = g[0]
    s = set(g)
    out = []
    if pos in INVARIABLE:
        return INVARIABLE[pos]
    if pos in ("VERB", "INFN", "GRND", "PRTF", "PRTS"):
        out.append("глагол")
        if pos == "INFN":
            out.append("инфинитив")
        elif pos == "GRND":
            out.append("деепричастие")
        elif pos in ("PRTF", "PRTS"):
            out.append("причастие")
            if pos == "PRTS":
                out.append("краткая форма")
    elif pos == "NUMR":
        out.append("числительное")
    elif pos == "ADJS":
        out.append("краткая форма")
    elif pos == "COMP":
        out.append("сравнительная степень")
    elif pos == "ADJF" and "Supr" in s:
        out.append("превосходная степень")
    for table in (CASES, GENDERS, NUMBERS):
        # Plural forms have no gender; OpenCorpora repeats the noun's gender in them anyway.
        if table is GENDERS and "plur" in s:
            continue
        for k in g:
            if k in table:
                out.append(table[k])
                break
    # A participle entry is one participle, so its tense and voice are those of its initial form
    # and are not repeated in each of its 30-odd descriptions.
    if pos in ("VERB", "GRND"):
        for table in (TENSES, PERSONS, MOODS):
            for k in g:
                if k in table:
                    out.append(table[k])
                    break
    if not out:
        out.append(INVARIABLE.get(pos, "неизменяемое"))
    return ",".join(out)
