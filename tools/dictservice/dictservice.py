#!/usr/bin/env python3
"""Stand-in for the product's dictionary service and product site, for offline use and tests.

Serves on 127.0.0.1 only:
  /dictionary/synonym.php?w=WORD       synonyms separated by TAB
  /dictionary/antonym.php?w=WORD       antonyms separated by TAB
  /dictionary/abbreviation.php?w=WORD  expansions separated by TAB
  /dictionary/tolk.php?w=WORD          definitions separated by TAB
  /dictionary/tolk_list.php            the head words of the definitions, one per line
  /dictionary/get_pictures.php?q=TEXT  picture addresses, one per line (served under /pictures/)
  /version.php?id=7                    the current version, "3.0"
  /product.php?id=7                    the product page
  /help/lexorama, /help/lexorama/      the help page

Usage: dictservice.py --port N --data DIR   (N = 0 picks a free port; the port is printed first)
"""

import argparse
import os
import sys
import urllib.parse
from http import HTTPStatus
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

DICTIONARIES = {
    "/dictionary/synonym.php": "synonym.list",
    "/dictionary/antonym.php": "antonym.list",
    "/dictionary/abbreviation.php": "abbreviation.list",
    "/dictionary/tolk.php": "tolk.list",
}
PRODUCT_ID = "7"
VERSION = "3.0"


def read_list(path):
    """A list file: UTF-8 lines "head word<TAB>item<TAB>item...", '#' starts a comment line.
    A missing or unreadable file is an empty dictionary; malformed lines are skipped."""
    entries = {}
    order = []
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                line = line.rstrip("\r\n")
                if not line or line.startswith("#"):
                    continue
                fields = [x.strip() for x in line.split("\t")]
                head, items = fields[0], [x for x in fields[1:] if x]
                if not head:
                    continue
                if head not in entries:
                    order.append(head)
                    entries[head] = []
                entries[head].extend(items)
    except OSError:
        pass
    return entries, order


class Data:
    def __init__(self, directory):
        self.directory = os.path.abspath(directory)
        self.lists = {path: read_list(os.path.join(self.directory, name)) for path, name in DICTIONARIES.items()}
        self.pictures, _ = read_list(os.path.join(self.directory, "pictures.list"))
        self.picture_dir = os.path.join(self.directory, "pictures")

    @staticmethod
    def find(entries, key):
        key = key.strip()
        if key in entries:
            return entries[key]
        return entries.get(key.lower(), [])

    def page(self, name):
        try:
            with open(os.path.join(self.directory, name), "rb") as f:
                return f.read()
        except OSError:
            return None


class Handler(BaseHTTPRequestHandler):
    server_version = "dictservice/1.0"
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        if not self.server.quiet:
            super().log_message(format, *args)

    def send_body(self, body, content_type, status=HTTPStatus.OK):
        if isinstance(body, str):
            body = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def not_found(self):
        self.send_body("Не найдено\n", "text/plain; charset=utf-8", HTTPStatus.NOT_FOUND)

    def do_HEAD(self):
        self.do_GET()

    def do_GET(self):
        data = self.server.data
        url = urllib.parse.urlsplit(self.path)
        path = urllib.parse.unquote(url.path, encoding="utf-8", errors="replace")
        query = urllib.parse.parse_qs(url.query, keep_blank_values=True, encoding="utf-8", errors="replace")

        def arg(name):
            values = query.get(name)
            return values[0] if values else None

        text = "text/plain; charset=utf-8"
        if path in DICTIONARIES:
            word = arg("w")
            if word is None:
                self.send_body("", text, HTTPStatus.BAD_REQUEST)
                return
            entries, _ = data.lists[path]
            self.send_body("\t".join(data.find(entries, word)), text)
        elif path == "/dictionary/tolk_list.php":
            _, order = data.lists["/dictionary/tolk.php"]
            self.send_body("".join(word + "\n" for word in order), text)
        elif path == "/dictionary/get_pictures.php":
            q = arg("q")
            if q is None:
                self.send_body("", text, HTTPStatus.BAD_REQUEST)
                return
            host, port = self.server.server_address[:2]
            names = data.find(data.pictures, q)
            lines = ["http://%s:%d/pictures/%s" % (host, port, urllib.parse.quote(n)) for n in names]
            self.send_body("".join(line + "\n" for line in lines), text)
        elif path.startswith("/pictures/"):
            name = path[len("/pictures/"):]
            # Only plain file names of the pictures folder: no way out of it.
            # A NUL would make open() raise instead of failing, and the client would get no answer.
            if not name or "/" in name or "\\" in name or "\0" in name or name.startswith("."):
                self.not_found()
                return
            try:
                with open(os.path.join(data.picture_dir, name), "rb") as f:
                    body = f.read()
            except OSError:
                self.not_found()
                return
            self.send_body(body, "image/jpeg")
        elif path == "/version.php" and arg("id") == PRODUCT_ID:
            self.send_body(VERSION, text)
        elif path == "/product.php" and arg("id") == PRODUCT_ID:
            self.send_page("product.html")
        elif path in ("/help/lexorama", "/help/lexorama/"):
            self.send_page("help.html")
        else:
            self.not_found()

    def send_page(self, name):
        body = self.server.data.page(name)
        if body is None:
            self.not_found()
        else:
            self.send_body(body, "text/html; charset=utf-8")


def main(argv=None):
    parser = argparse.ArgumentParser(description="Stand-in dictionary service on 127.0.0.1.")
    parser.add_argument("--port", type=int, default=47080, help="TCP port; 0 picks a free one")
    parser.add_argument("--data", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "data"),
                        help="directory with the list files, pages and the pictures folder")
    parser.add_argument("--quiet", action="store_true", help="do not log requests")
    args = parser.parse_args(argv)
    if not 0 <= args.port <= 65535:
        parser.error("port out of range")
    if not os.path.isdir(args.data):
        parser.error("no such data directory: %s" % args.data)

    # Loopback only: the service is for this machine's programs and tests.
    try:
        server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    except OSError as error:
        print("dictservice: cannot listen on 127.0.0.1:%d: %s" % (args.port, error.strerror), file=sys.stderr)
        return 1
    server.daemon_threads = True
    server.data = Data(args.data)
    server.quiet = args.quiet
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
