"""The library's look-up of an initial form (longest stem first, entries in file order), in
Python, so that the builder can reduce keys of other lists to the initial forms it writes."""


class Lemmatizer:
    def __init__(self, rows):
        self._by_stem = {}
        for stem, _rank, _order, endings, _descriptions, _part, _source in rows:
            self._by_stem.setdefault(stem, []).append(endings)

    def initial_form(self, word):
        """The first analysis of word, upper case, or None."""
        w = word.upper()
        by_stem = self._by_stem
        for length in range(len(w), 0, -1):
            entries = by_stem.get(w[:length])
            if entries is None:
                continue
            rest = w[length:]
            for endings in entries:
                if rest in endings:
                    return w[:length] + endings[0]
        return None

    def lemma(self, word):
        """The initial form in the case of word (lower case words stay lower case)."""
        form = self.initial_form(word)
        if form is None:
            return None
        return form.lower() if word == word.lower() else form
