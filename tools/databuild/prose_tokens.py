#!/usr/bin/python3
"""Prints the Cyrillic tokens of the fortunes-ru + manpages-ru prose, one per line, for
measuring `qvr lemmatize` (coverage and speed):

    prose_tokens.py > tokens.txt && qvr lemmatize --stats < tokens.txt > /dev/null
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lexdata import prose  # noqa: E402

if __name__ == "__main__":
    text = prose.prose_text()
    sys.stdout.write("".join(t + "\n" for t in prose.tokens(text)))
