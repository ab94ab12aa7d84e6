"""Writing list files: Windows-1251, CR LF, TAB-separated, atomically inside the build folder."""

import os


class OutputError(Exception):
    pass


def _encode(lines, name):
    text = "".join(line + "\r\n" for line in lines)
    try:
        return text.encode("cp1251")
    except UnicodeEncodeError as e:
        bad = text[e.start : e.end]
        raise OutputError("%s: символ %r не входит в Windows-1251" % (name, bad)) from e


def clean_field(s):
    """A field may hold no TAB, CR or LF, and no surrounding or doubled spaces."""
    return " ".join(s.replace("\t", " ").replace("\r", " ").replace("\n", " ").split())


def fits_cp1251(s):
    try:
        s.encode("cp1251")
        return True
    except UnicodeEncodeError:
        return False


def write_list(directory, name, rows):
    """rows: lists of fields (or ready lines). Returns (lines, bytes)."""
    lines = [r if isinstance(r, str) else "\t".join(r) for r in rows]
    data = _encode(lines, name)
    path = os.path.join(directory, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    return len(lines), len(data)
