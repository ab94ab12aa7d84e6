"""The library's look-up of an initial form (longest stem first, entries in file order), in
Python, so that the builder can reduce keys of other lists to the initial forms it writes."""

from .morphology import PROPER_RANK


class Lemmatizer:
    def __init__(self, rows):
        self._by_stem = {}
        for stem, rank, _order, endings, _descriptions, _part, _source in rows:
            self._by_stem.setdefault(stem, []).append((endings, rank >= PROPER_RANK))

    def initial_form(self, word):
        """The first analysis of word, upper case, or None."""
        w = word.upper()
        by_stem = self._by_stem
        for length in range(len(w), 0, -1):
            entries = by_stem.get(w[:length])
            if entries is None:
                continue
            rest = w[length:]
            for endings, _proper in entries:
                if rest in endings:
                    return w[:length] + endings[0]
        return None

    def initial_forms(self, word, proper=True):
        """Every initial form the look-up reports for word (all stems, all entries), in order;
        without those of proper names when proper is false."""
        w = word.upper()
        out = []
        for length in range(len(w), 0, -1):
            rest = w[length:]
            for endings, is_proper in self._by_stem.get(w[:length], ()):
                if rest in endings and (proper or not is_proper):
                    form = w[:length] + endings[0]
                    if form not in out:
                        out.append(form)
        return out

    def lemma(self, word):
        """The initial form of a keyword in the case of word (lower case stays lower case). A
        word that is itself an initial form stays as it is: a keyword "стали" is rare, "сталь"
        or "мышь" must not become the form of another lexeme."""
        forms = self.initial_forms(word, proper=False) or self.initial_forms(word)
        if not forms:
            return None
        form = word.upper() if word.upper() in forms else forms[0]
        return form.lower() if word == word.lower() else form
