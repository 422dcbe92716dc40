#!/usr/bin/python3
"""Serves the browser build's site (build/web/site/) over HTTP, sending each file's precompressed
copy (.br, else .gz) to a browser that takes it, and asking browsers to check for a newer file on
every visit (the offline worker keeps the site for visits without a network).

  web-serve.py [--bind ADDRESS] [--port PORT] [SITE]

It binds 127.0.0.1 by default; --bind 0.0.0.0 lets a phone on your network reach it (offline play
and installing need HTTPS, or this machine's own loopback address).
"""
import argparse
import email.utils
import http.server
import posixpath
import urllib.parse
from pathlib import Path

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
}
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


class SiteHandler(http.server.BaseHTTPRequestHandler):
    site: Path

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def file(self):
        """The site's file for the request's path, or None; nothing outside the site."""
        path = posixpath.normpath(urllib.parse.unquote(urllib.parse.urlsplit(self.path).path))
        if path in ("/", "."):
            path = "/index.html"
        parts = [p for p in path.split("/") if p]
        if any(p.startswith(".") for p in parts):
            return None
        file = self.site.joinpath(*parts)
        if file.suffix in (".br", ".gz") or not file.is_file():
            return None
        return file

    def answer(self, body):
        file = self.file()
        if file is None:
            self.send_error(404)
            return
        info = file.stat()
        tag = f'"{info.st_size:x}-{info.st_mtime_ns:x}"'
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return
        accepted = self.headers.get("Accept-Encoding", "")
        sent, encoding = file, None
        for name, suffix in ENCODINGS:
            copy = file.with_name(file.name + suffix)
            if name in accepted and copy.is_file():
                sent, encoding = copy, name
                break
        data = sent.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(file.suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(len(data)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(info.st_mtime, usegmt=True))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if body:
            self.wfile.write(data)


def main():
    parser = argparse.ArgumentParser(description="Serves the browser build's site.")
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("site", nargs="?", default=str(Path(__file__).resolve().parent.parent / "build/web/site"))
    options = parser.parse_args()
    site = Path(options.site).resolve()
    if not (site / "index.html").is_file():
        parser.error(f"no site at {site} (run scripts/web-build.sh)")
    SiteHandler.site = site
    server = http.server.ThreadingHTTPServer((options.bind, options.port), SiteHandler)
    print(f"web-serve: {site} at http://{options.bind}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
