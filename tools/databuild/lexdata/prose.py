"""Russian prose from Debian packages, for measuring how much of real text the dictionary knows."""

import glob
import gzip
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

FORTUNES = "/usr/share/games/fortunes/ru"
MANPAGES = "/usr/share/man/ru"

# The delimiters of the suite's word segmentation: a word is a maximal run of anything else.
DELIMITERS = set("\t\n\r !\"'()+,./:;<>?[\\]{}|\u00ab\u00bb\u201c\u201d\u2026\u2014")


def _is_cyrillic(ch):
    return "\u0410" <= ch <= "\u044f" or ch in "\u0401\u0451"


def tokens(text):
    """The words of text that contain a Russian letter."""
    out = []
    word = []
    for ch in text:
        if ch in DELIMITERS:
            if word:
                w = "".join(word)
                if any(_is_cyrillic(c) for c in w):
                    out.append(w)
                word = []
        else:
            word.append(ch)
    if word:
        w = "".join(word)
        if any(_is_cyrillic(c) for c in w):
            out.append(w)
    return out


def fortune_texts():
    texts = []
    for path in sorted(glob.glob(os.path.join(FORTUNES, "*"))):
        if path.endswith(".dat") or os.path.islink(path) or not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            texts.append(f.read().decode("utf-8", "replace"))
    return texts


def _render_manpage(path):
    with gzip.open(path, "rb") if path.endswith(".gz") else open(path, "rb") as f:
        source = f.read()
    r = subprocess.run(
        ["groff", "-k", "-mandoc", "-Tutf8", "-P", "-cbou"],
        input=source,
        stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL,
        env=dict(os.environ, LC_ALL="C.UTF-8"),
        check=False,
    )
    return r.stdout.decode("utf-8", "replace")


def manpage_texts(jobs=6):
    paths = sorted(p for p in glob.glob(os.path.join(MANPAGES, "**", "*"), recursive=True) if os.path.isfile(p))
    with ThreadPoolExecutor(jobs) as ex:
        return list(ex.map(_render_manpage, paths))


def prose_text():
    return "\n".join(fortune_texts() + manpage_texts())
