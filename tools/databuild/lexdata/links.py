"""Encyclopedia pages for place names and dictionary pages for the picture words."""


def _page(base, title):
    return base + title.replace(" ", "_")


def lines(places, picture_rows):
    from .geo import chosen

    rows = {}
    for p in chosen(places):
        name = " ".join(p.name.split())
        rows.setdefault(_page("https://ru.wikipedia.org/wiki/", name), set()).add(name)
    for row in picture_rows:
        for word in row[1:]:
            rows.setdefault(_page("https://ru.wiktionary.org/wiki/", word), set()).add(word)
    out = []
    for url in sorted(rows):
        try:
            url.encode("cp1251")
        except UnicodeEncodeError:
            continue
        out.append([url] + sorted(rows[url]))
    return out
