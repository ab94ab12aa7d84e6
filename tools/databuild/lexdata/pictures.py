"""Emoji pictures with their Russian CLDR keywords reduced to initial forms."""

import os
import re
import subprocess
import tempfile

from . import cldr

_RUSSIAN_WORD = re.compile(r"^[а-яё][а-яё\-]*$")


def _pictographic(emoji):
    return any(ord(c) >= 0x1F000 or 0x2300 <= ord(c) <= 0x2BFF for c in emoji)


def file_name(emoji):
    return "emoji_" + "_".join("%04x" % ord(c) for c in emoji if c != "\ufe0f") + ".jpg"


def keys_for(name, words, lemmatizer):
    """The name and every one-word keyword in its initial form (lower case), without repeats."""
    out = []
    for w in [name] + words:
        w = " ".join(w.lower().split())
        if not w:
            continue
        if " " not in w and _RUSSIAN_WORD.match(w):
            w = lemmatizer.lemma(w) or w
        elif not all(_RUSSIAN_WORD.match(part) for part in w.split(" ")):
            continue
        try:
            w.encode("cp1251")
        except UnicodeEncodeError:
            continue
        if w not in out:
            out.append(w)
    return out


def build(directory, lemmatizer, renderer, jobs=4):
    """Draws the pictures into directory/pictures and returns the Value-Keys rows."""
    pictures_dir = os.path.join(directory, "pictures")
    os.makedirs(pictures_dir, exist_ok=True)
    wanted = {}
    for emoji, (name, words) in cldr.annotations().items():
        if not _pictographic(emoji) or not name:
            continue
        keys = keys_for(name, words, lemmatizer)
        if keys:
            wanted.setdefault(file_name(emoji), (emoji, keys))
    request = "".join("%s\t%s\n" % (f, e) for f, (e, _) in wanted.items())
    with tempfile.TemporaryDirectory() as runtime:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        env.setdefault("XDG_RUNTIME_DIR", runtime)
        r = subprocess.run([renderer, pictures_dir], input=request.encode("utf-8"), stdout=subprocess.PIPE, env=env)
    drawn = set(r.stdout.decode("utf-8").split())
    if r.returncode != 0 or not drawn:
        raise OSError("рисование эмодзи не удалось (код %d)" % r.returncode)
    return [[f] + keys for f, (_, keys) in sorted(wanted.items()) if f in drawn]
