"""Unit tests of the data builder's converters on small made-up inputs."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))

import build_data  # noqa: E402
from lexdata import geo, labels, morphology, ruseng, thesaurus, topics  # noqa: E402
from lexdata.lemmatizer import Lemmatizer  # noqa: E402


def put(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def get(path):
    with open(path, encoding="cp1251", newline="") as f:
        return f.read()


def fake_source(paradigms, suffixes, tags):
    """A Source without files: paradigms as (suffix ids, tag ids, prefix ids) triples."""
    s = object.__new__(morphology.Source)
    s.suffixes = suffixes
    s.tags = tags
    s.paradigms = [tuple(a) + tuple(b) + tuple(c) for a, b, c in paradigms]
    return s


class MorphologyConversion(unittest.TestCase):
    def test_prefixed_forms_dropped_participles_split_and_initial_form_first(self):
        suffixes = ["ать", "аю", "ал", "ающий", "ающего", "ающая", "ее"]
        tags = [
            "INFN,impf,tran",
            "VERB,impf,tran sing,1per,pres,indc",
            "VERB,impf,tran masc,sing,past,indc",
            "PRTF,impf,tran,pres,actv masc,sing,nomn",
            "PRTF,impf,tran,pres,actv masc,sing,gent",
            "PRTF,impf,tran,pres,actv femn,sing,nomn",
            "COMP,Qual",
        ]
        # Form 6 carries the prefix "по" (по + чит + ее), which stem + ending cannot hold.
        source = fake_source([([0, 1, 2, 4, 3, 5, 6], [0, 1, 2, 4, 3, 5, 6], [0, 0, 0, 0, 0, 0, 1])], suffixes, tags)
        entries = morphology.Converter(source).entries(0, "читать")
        self.assertEqual([(e.stem, e.part) for e in entries], [("ЧИТ", "verb"), ("ЧИТ", "participle")])
        verb, participle = entries
        self.assertEqual(verb.endings, ["АТЬ", "АЮ", "АЛ"])
        # The masculine nominative names the participle even when the source lists it later.
        self.assertEqual(participle.endings, ["АЮЩИЙ", "АЮЩЕГО", "АЮЩАЯ"])
        self.assertTrue(all("глагол" in d for d in verb.descriptions + participle.descriptions))
        self.assertEqual(len(participle.endings), len(participle.descriptions))

    def test_yo_spellings_get_e_spellings(self):
        source = fake_source([([0, 1], [0, 1], [0, 0])], ["у", "ёт"], ["VERB,impf sing,1per,pres,indc", "VERB,impf sing,3per,pres,indc"])
        (entry,) = morphology.Converter(source).entries(0, "несу")
        self.assertEqual(entry.endings, ["У", "ЁТ", "ЕТ"])
        self.assertEqual(entry.descriptions[1], entry.descriptions[2])

        source = fake_source([([0], [0], [0])], [""], ["ADVB"])
        stems = [e.stem for e in morphology.Converter(source).entries(0, "ещё")]
        self.assertEqual(stems, ["ЕЩЁ", "ЕЩЕ"])

    def test_abbreviated_forms_become_their_own_entry(self):
        # As OpenCorpora keeps дом: the full forms, then "д" tagged Abbr in the same lexeme.
        suffixes = ["ом", "ома", "ому", ""]
        tags = [
            "NOUN,inan,masc sing,nomn",
            "NOUN,inan,masc sing,gent",
            "NOUN,inan,masc sing,datv",
            "NOUN,inan,masc,Abbr sing,nomn",
            "NOUN,inan,masc,Abbr sing,gent",
        ]
        source = fake_source([([0, 1, 2, 3, 3], [0, 1, 2, 3, 4], [0, 0, 0, 0, 0])], suffixes, tags)
        entries = morphology.Converter(source).entries(0, "дом")
        self.assertEqual([(e.stem, e.endings, e.part) for e in entries], [("ДОМ", ["", "А", "У"], "noun"), ("Д", ["ОМ", "", ""], "noun")])
        full, abbr = entries
        self.assertLess(full.rank, abbr.rank)
        # "д" keeps the case of its source tag: nominative, then genitive.
        self.assertEqual(abbr.descriptions, [full.descriptions[0], full.descriptions[0], full.descriptions[1]])
        rows = [(e.stem, e.rank, 0, e.endings, e.descriptions, e.part, e.source) for e in entries]
        rows.sort(key=lambda r: (r[0], r[1], r[2]))
        lemmatizer = Lemmatizer(rows)
        self.assertEqual(lemmatizer.initial_form("д"), "ДОМ")
        self.assertEqual(lemmatizer.initial_form("дому"), "ДОМ")

        # A lexeme that is an abbreviation in every form stays one entry with its own stem.
        source = fake_source([([0, 1], [0, 1], [0, 0])], ["", "а"], ["NOUN,inan,masc,Abbr sing,nomn", "NOUN,inan,masc,Abbr sing,gent"])
        entries = morphology.Converter(source).entries(0, "вуз")
        self.assertEqual([(e.stem, e.endings) for e in entries], [("ВУЗ", ["", "А"])])

        # Without a stem (быть, есть and the abbreviation е) the split by first letter keeps е
        # with есть, so that "е" still reduces to "есть" and no second entry of быть appears.
        source = fake_source(
            [([0, 1, 2], [0, 1, 2], [0, 0, 0])],
            ["быть", "есть", "е"],
            ["INFN,impf,intr", "VERB,impf,intr sing,3per,pres,indc", "VERB,impf,intr,Abbr sing,3per,pres,indc"],
        )
        entries = morphology.Converter(source).entries(0, "быть")
        self.assertEqual([(e.stem, e.endings) for e in entries], [("БЫТЬ", [""]), ("Е", ["СТЬ", ""])])

    def test_proper_names_are_nouns_that_say_their_kind(self):
        suffixes = ["", "а", "ой"]
        cases = [
            ("NOUN,anim,masc,Sgtm,Surn sing,nomn", "ивлев", "surname"),
            ("NOUN,anim,masc,Patr sing,nomn", "ильич", "patronymic"),
            ("NOUN,anim,masc,Name sing,nomn", "иван", "name"),
            ("NOUN,inan,femn,Sgtm,Geox sing,nomn", "москв", "place"),
            ("NOUN,inan,masc sing,nomn", "стол", "noun"),
        ]
        for tag, initial, part in cases:
            with self.subTest(initial):
                source = fake_source([([0, 1], [0, 1], [0, 0])], suffixes, [tag, tag.replace("nomn", "gent")])
                (entry,) = morphology.Converter(source).entries(0, initial)
                self.assertEqual(entry.part, part)
                # The loader finds the noun inside each of these lines.
                self.assertIn("существительное", labels.PART_LINES[part])
        # The lines that were there before keep their numbers in init_parts.list.
        self.assertEqual(list(labels.PART_LINES).index("prep"), 12)

    def test_empty_stem_is_split_by_first_letter(self):
        source = fake_source(
            [([0, 1, 2], [0, 1, 2], [0, 0, 0])], ["я", "меня", "мне"], ["NPRO,1per sing,nomn", "NPRO,1per sing,gent", "NPRO,1per sing,datv"]
        )
        entries = morphology.Converter(source).entries(0, "я")
        self.assertEqual([(e.stem, e.endings) for e in entries], [("Я", [""]), ("М", ["ЕНЯ", "НЕ"])])

    def test_files_are_written_in_stem_order_with_shared_paradigms(self):
        rows = [
            ("КОШК", 0, 1, ["А", "И"], ["именительный падеж", "родительный падеж"], "noun", 5),
            ("ЁЖ", 0, 0, ["", "А"], ["именительный падеж", "родительный падеж"], "noun", 6),
            ("МОШК", 0, 2, ["А", "И"], ["именительный падеж", "родительный падеж"], "noun", 5),
        ]
        rows.sort(key=lambda r: (r[0], r[1], r[2]))
        with tempfile.TemporaryDirectory() as d:
            stats = morphology.write_files(rows, d, list(labels.PART_LINES))
            words = get(os.path.join(d, "init_words.list"))
            ends = get(os.path.join(d, "init_ends.list"))
        self.assertEqual(words, "ЁЖ\t0\t0\t6\r\nКОШК\t1\t0\t5\r\nМОШК\t1\t0\t5\r\n")
        self.assertEqual(ends, "\tА\r\nА\tИ\r\n")
        self.assertEqual(stats["init_ends.list"][0], 2)


class Labels(unittest.TestCase):
    def test_descriptions_use_the_labels_the_windows_search_for(self):
        self.assertEqual(labels.describe("NOUN,inan,femn sing,gent"), "родительный падеж,женский род,единственное число")
        self.assertEqual(labels.describe("NOUN,inan,femn plur,gent"), "родительный падеж,множественное число")
        self.assertEqual(labels.describe("NUMR,inan datv"), "числительное,дательный падеж")
        self.assertEqual(
            labels.describe("VERB,perf,tran plur,1per,futr,indc"),
            "глагол,множественное число,будущее время,1 лицо,изъявительное наклонение",
        )
        self.assertEqual(labels.describe("PREP"), "предлог")


class Thesaurus(unittest.TestCase):
    def write(self, text):
        f = tempfile.NamedTemporaryFile("w", encoding="utf-8-sig", suffix=".dat", delete=False)
        f.write(text)
        f.close()
        self.addCleanup(os.remove, f.name)
        return f.name

    def test_groups_antonyms_and_subsets(self):
        path = self.write(
            "UTF-8\nбольшой|3\n(синоним)|крупный|огромный\n(антоним)|маленький\n(сходный термин)|рослый\n"
            "крупный|1\n(синоним)|большой\nплохой|bad\n"
        )
        groups, pairs = thesaurus.read(path)
        self.assertEqual(groups, [["большой", "крупный", "огромный"], ["крупный", "большой"]])
        # {крупный, большой} lies inside the first group and is dropped.
        self.assertEqual(thesaurus.synonym_groups(groups), [["большой", "крупный", "огромный"]])
        self.assertEqual(thesaurus.antonym_lines(pairs), [["большой", "маленький"], ["маленький", "большой"]])

    def test_wrong_header_is_an_error(self):
        with self.assertRaises(ValueError):
            thesaurus.read(self.write("KOI8-R\n"))


class RussianEnglish(unittest.TestCase):
    def test_leading_russian_items_of_each_sense(self):
        article = (
            "cat\n   _I  [kæt]\n      1. _n.\n         1) кот; кошка; tom cat кот\n"
            "         2) _зоол. животное (семейства) кошачьих\n         3) кошка (плеть), bad cat\n"
        )
        self.assertEqual(ruseng.russian_items(article), ["кот", "животное кошачьих", "кошка"])


class Lemmatizing(unittest.TestCase):
    def test_longest_stem_first_then_file_order(self):
        rows = [
            ("КОШК", 0, 0, ["А", "И"], [], "noun", 0),
            ("КОШКИ", 0, 1, ["Н"], [], "noun", 1),
        ]
        lem = Lemmatizer(rows)
        self.assertEqual(lem.initial_form("кошки"), "КОШКА")
        self.assertEqual(lem.lemma("Кошки"), "КОШКА")
        self.assertEqual(lem.lemma("кошки"), "кошка")
        self.assertIsNone(lem.initial_form("собака"))

    def test_a_keyword_that_is_an_initial_form_stays(self):
        rows = [
            ("СТАЛ", 0, 0, ["Ь", "И"], [], "noun", 0),
            ("СТА", 0, 1, ["ТЬ", "ЛИ"], [], "verb", 1),
        ]
        lem = Lemmatizer(rows)
        self.assertEqual(lem.initial_forms("стали"), ["СТАЛЬ", "СТАТЬ"])
        self.assertEqual(lem.lemma("стать"), "стать")
        self.assertEqual(lem.lemma("стали"), "сталь")

    def test_keywords_prefer_common_words_to_proper_names(self):
        rows = [
            ("МАШИН", 0, 0, ["А", "Ы", ""], [], "noun", 0),
            ("МАШИН", morphology.PROPER_RANK, 1, ["", "А"], [], "noun", 1),
        ]
        lem = Lemmatizer(rows)
        self.assertEqual(lem.lemma("машин"), "машина")
        self.assertEqual(lem.initial_forms("машина"), ["МАШИНА", "МАШИН"])


class Places(unittest.TestCase):
    def test_iso6709_coordinates(self):
        self.assertEqual(geo._iso6709("+4230+00131"), (42.5, 1 + 31 / 60.0))
        lat, lon = geo._iso6709("-1412+17042")
        self.assertAlmostEqual(lat, -14.2)
        self.assertAlmostEqual(lon, 170.7)
        with self.assertRaises(ValueError):
            geo._iso6709("4230+00131")

    def test_one_place_per_name_chosen_deliberately(self):
        places = [
            geo.Place("Москва", 46.7, -117.0, "city", "US"),
            geo.Place("Москва", 55.75, 37.62, "city", "RU"),
            geo.Place("Москва", 1.0, 1.0, "zone", "RU"),
            geo.Place("Андорра", 42.5, 1.5, "zone", "AD"),
            geo.Place("Андорра", 42.55, 1.6, "country", "AD"),
        ]
        self.assertEqual(geo.lines(places), [("42.5500,1.6000", "Андорра"), ("55.7500,37.6200", "Москва")])


class TopicOrder(unittest.TestCase):
    def test_files_of_a_folder_come_before_its_sub_folders(self):
        names = ["Б/в", "а", "Б/Г/д", "В", "Б/а"]
        self.assertEqual(topics.engine_order(names), ["а", "В", "Б/а", "Б/в", "Б/Г/д"])


class BuildSafety(unittest.TestCase):
    def test_a_changed_tarball_stops_the_build_and_keeps_the_previous_data(self):
        with tempfile.TemporaryDirectory() as root:
            out = os.path.join(root, "bin")
            cache = os.path.join(root, "cache")
            os.makedirs(out)
            os.makedirs(cache)
            with open(os.path.join(out, "synonyms.list"), "wb") as f:
                f.write(b"old\r\n")
            with open(os.path.join(cache, "az-%s.tgz" % build_data.AZ_VERSION), "wb") as f:
                f.write(b"not the pinned tarball")
            err = io.StringIO()
            with contextlib.redirect_stderr(err), contextlib.redirect_stdout(io.StringIO()):
                code = build_data.main(["--out", out, "--cache", cache, "--emoji-renderer", "/bin/false"])
            self.assertEqual(code, 1)
            self.assertIn("контрольная сумма", err.getvalue())
            self.assertIn("прежний каталог данных не тронут", err.getvalue())
            with open(os.path.join(out, "synonyms.list"), "rb") as f:
                self.assertEqual(f.read(), b"old\r\n")
            self.assertFalse(os.path.exists(os.path.join(out, build_data.STAMP)))

    def test_swap_replaces_built_entries_and_leaves_other_files(self):
        with tempfile.TemporaryDirectory() as root:
            out, tmp = os.path.join(root, "bin"), os.path.join(root, "tmp")
            os.makedirs(os.path.join(out, "pictures"))
            os.makedirs(os.path.join(tmp, "pictures"))
            put(os.path.join(out, "qvr"), "program")
            put(os.path.join(out, "gone.list"), "old")
            put(os.path.join(out, "pictures", "old.jpg"), "old")
            put(os.path.join(out, build_data.MANIFEST), "gone.list\npictures\n")
            put(os.path.join(tmp, "geo.list"), "new")
            put(os.path.join(tmp, "pictures", "new.jpg"), "new")
            build_data.swap_in(tmp, out)
            self.assertEqual(sorted(os.listdir(out)), sorted([build_data.MANIFEST, "geo.list", "pictures", "qvr"]))
            self.assertEqual(os.listdir(os.path.join(out, "pictures")), ["new.jpg"])


if __name__ == "__main__":
    unittest.main()
