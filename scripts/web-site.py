#!/usr/bin/python3
"""Gathers the browser build's site: only what a browser fetches.

  web-site.py BUILD PACK SITE

BUILD is the emcmake build folder (skyvault.js, .wasm, .data), PACK the folder scripts/web-pack.py
wrote (its pictures give the logo and the icons), SITE the folder to publish. Beside each file goes
a gzip and a brotli copy for a server that sends them (scripts/web-serve.py does). The offline
worker's version is a hash of every other file, so each published change makes a new worker.
"""
import gzip
import hashlib
import json
import plistlib
import shutil
import subprocess
import sys
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parent.parent
WEB = ROOT / "web"
PROGRAM = ["skyvault.js", "skyvault.wasm", "skyvault.data"]
PAGE = ["index.html", "manifest.webmanifest"]
SKY = ((0x82, 0xC2, 0xF6), (0xB2, 0xDF, 0xFC))
# A small stack of the game's blocks, bottom row first: the atlas frame of each.
STACK = [["block1_0.png", "block2_0.png", "block3_0.png"], ["block0_0.png", "block4_0.png"], ["block5_0.png"]]


def newer(source, target):
    return not target.exists() or source.stat().st_mtime > target.stat().st_mtime


def copy(source, target):
    if newer(source, target) or source.read_bytes() != target.read_bytes():
        shutil.copyfile(source, target)


def frames(plist_path):
    """The atlas's frames, name -> (x, y, width, height), wherever the plist keeps them."""
    found = {}

    def walk(node):
        if isinstance(node, dict):
            for key, value in node.items():
                if isinstance(value, dict) and {"x", "y", "width", "height"} <= value.keys():
                    found[key] = (value["x"], value["y"], value["width"], value["height"])
                else:
                    walk(value)

    with open(plist_path, "rb") as f:
        walk(plistlib.load(f))
    return found


def sky(size):
    top, bottom = SKY
    picture = Image.new("RGBA", (size, size))
    for y in range(size):
        t = y / (size - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)
        picture.paste(colour, (0, y, size, y + 1))
    return picture


def icon(pack, size):
    """The blocks stacked on the sky, each block pixel a whole number of icon pixels, inside the
    middle 80 % that a round or squircle mask keeps."""
    atlas = Image.open(pack / "content" / "Blocks.png").convert("RGBA")
    rects = frames(pack / "content" / "Blocks.plist")
    picture = sky(size)
    block = rects[STACK[0][0]][2]
    zoom = max(1, int(size * 0.6 / (len(STACK[0]) * block)))
    cell = block * zoom
    left = (size - len(STACK[0]) * cell) // 2
    bottom = (size + len(STACK) * cell) // 2
    for row, names in enumerate(STACK):
        offset = left + (len(STACK[0]) - len(names)) * cell // 2
        for column, name in enumerate(names):
            x, y, w, h = rects[name]
            piece = atlas.crop((x, y, x + w, y + h)).resize((cell, cell), Image.NEAREST)
            picture.alpha_composite(piece, (offset + column * cell, bottom - (row + 1) * cell))
    return picture


def write_png(picture, target):
    scratch = target.with_suffix(".new.png")
    picture.save(scratch, optimize=True)
    if target.exists() and target.read_bytes() == scratch.read_bytes():
        scratch.unlink()
    else:
        scratch.replace(target)


def compress(path):
    data = path.read_bytes()
    gz = path.with_name(path.name + ".gz")
    if newer(path, gz):
        gz.write_bytes(gzip.compress(data, compresslevel=9, mtime=0))
    br = path.with_name(path.name + ".br")
    if newer(path, br):
        subprocess.run(["brotli", "-f", "-q", "11", "-o", str(br), str(path)], check=True)
    return gz.stat().st_size, br.stat().st_size


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    build, pack, site = (Path(a) for a in argv)
    site.mkdir(parents=True, exist_ok=True)
    for name in PROGRAM:
        copy(build / name, site / name)
    for name in PAGE:
        copy(WEB / name, site / name)
    write_png(Image.open(pack / "content" / "title_0.png").convert("RGBA"), site / "logo.png")
    write_png(icon(pack, 512), site / "icon-512.png")
    write_png(icon(pack, 192), site / "icon-192.png")

    files = sorted(p.name for p in site.iterdir() if p.suffix not in (".gz", ".br") and p.name != "sw.js")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + hashlib.sha256((site / name).read_bytes()).digest())
    worker = (WEB / "sw.js").read_text().replace("@VERSION@", digest.hexdigest()[:16])
    # The page itself is kept as "./", the address it is opened by.
    worker = worker.replace("@FILES@", json.dumps(["./" if n == "index.html" else n for n in files]))
    if not (site / "sw.js").exists() or (site / "sw.js").read_text() != worker:
        (site / "sw.js").write_text(worker)
    files.append("sw.js")

    for stale in site.iterdir():
        base = stale.name.removesuffix(".gz").removesuffix(".br")
        if base not in files:
            stale.unlink()
    plain = zipped = brotli = 0
    for name in files:
        gz, br = compress(site / name)
        plain += (site / name).stat().st_size
        zipped += gz
        brotli += br
    print(f"web-site: {site}: {len(files)} files, {plain} bytes, {zipped} gzipped, {brotli} brotli")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
