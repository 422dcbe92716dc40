#!/usr/bin/python3
"""Makes the browser build's small content pack and fonts from the native ones.

  web-pack.py CONTENT OUT   writes OUT/content (the pack, subfolders kept) and OUT/fonts
  web-pack.py --check OUT   checks that the cut fonts in OUT/fonts cover every text

Sounds become Ogg Vorbis of the same stem (the engine's resource lookup serves a ".mp3" name with
the ".ogg" beside it), pictures are squeezed losslessly, and each font is cut to the glyphs of the
game's texts: every string literal under src/, gathered here at each build, so a new text is never
missing a glyph. Work is redone only for inputs newer than their outputs; OUT/.packed is touched
whenever a file of OUT changed, so the build packs its data file again.
"""
import logging
import os
import re
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = Path(__file__).resolve().parent.parent
# The faces the page bundles (Debian's fonts-dejavu-core and fonts-nanum): a sans face and, for
# Hangul, Nanum Gothic, each plain and bold.
FONTS = [Path(f) for f in (
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/nanum/NanumGothic.ttf", "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf")]
SOURCES = ROOT / "src"
# Every printable ASCII character (numbers, scores, names), and the Latin-1 letters and common
# punctuation for the sans face, whatever the texts hold today.
ASCII = set(range(0x20, 0x7F))
LATIN = set(range(0xA0, 0x100)) | set(range(0x2010, 0x2028))
JOBS = os.cpu_count() or 4

LITERAL = re.compile(
    r'//[^\n]*|/\*.*?\*/'                      # comments
    r'|(?:u8|u|U|L)?R"([^(\s]*)\((.*?)\)\1"'   # raw strings
    r"|'(?:\\.|[^'\\\n])*'"                     # character literals
    r'|(?:u8|u|U|L)?"((?:\\.|[^"\\\n])*)"',     # string literals
    re.S)


def texts():
    """Every string literal of the game's sources, as text (escapes of ASCII letters are kept as
    written: they only add ASCII, which the fonts always have)."""
    found = []
    for path in sorted(SOURCES.rglob("*")):
        if path.suffix not in (".cpp", ".h", ".inc"):
            continue
        for match in LITERAL.finditer(path.read_text(encoding="utf-8")):
            text = match.group(2) if match.group(2) is not None else match.group(3)
            if text:
                found.append((path.relative_to(ROOT), text))
    return found


def code_points(text):
    return {ord(c) for c in text if ord(c) > 0x20}


def cmap(font_path):
    return set(TTFont(font_path, lazy=True).getBestCmap())


def is_hangul_face(name):
    return name.startswith("Nanum")


def wanted(font_path, all_texts):
    """The code points the face must keep: ASCII, every non-ASCII character of the texts that the
    face has, and Latin-1 for the sans face."""
    has = cmap(font_path)
    keep = set(ASCII)
    for _, text in all_texts:
        keep |= code_points(text)
    if not is_hangul_face(Path(font_path).name):
        keep |= LATIN
    return keep & has


def cut_font(source, target, keep):
    """Writes the cut face; True when its bytes changed."""
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = True
    font = subset.load_font(str(source), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(keep))
    subsetter.subset(font)
    cut = target.with_suffix(".cut")
    subset.save_font(font, str(cut), options)
    if target.exists() and target.read_bytes() == cut.read_bytes():
        cut.unlink()
        return False
    cut.replace(target)
    return True


def check(fonts_dir, font_names):
    """Each text is drawn whole by the sans face when it has all its glyphs, else by the Hangul
    face (as the label does): one of the two cut faces must cover it. Returns the failures."""
    all_texts = texts()
    faces = {}
    for name in font_names:
        path = fonts_dir / name
        if not path.is_file():
            return [f"no cut font {path}"]
        faces[name] = cmap(path)
    failures = []
    for bold in (False, True):
        sans = [c for n, c in faces.items() if not is_hangul_face(n) and ("Bold" in n) == bold]
        hangul = [c for n, c in faces.items() if is_hangul_face(n) and ("Bold" in n) == bold]
        for where, text in all_texts:
            needs = code_points(text)
            if any(needs <= face for face in sans + hangul):
                continue
            missing = min((needs - face for face in sans + hangul), key=len, default=needs)
            failures.append(f"{where}: {'bold ' if bold else ''}text {text!r} lacks "
                            + " ".join(f"U+{c:04X}" for c in sorted(missing)))
    return failures


def newer(source, target):
    return not target.exists() or source.stat().st_mtime > target.stat().st_mtime


def pack_file(source, target):
    """Returns the file written for `source`, and whether it was written now."""
    if source.suffix == ".wav":
        target = target.with_suffix(".ogg")
    if not newer(source, target):
        return target, False
    if source.suffix == ".wav":
        subprocess.run(["oggenc", "-Q", "-q", "0", "-o", str(target), str(source)], check=True)
    elif source.suffix == ".png":
        shutil.copyfile(source, target)
        subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", str(target)], check=True)
    else:
        shutil.copyfile(source, target)
    return target, True


def pack_content(content, out):
    """Returns True when a file of `out` changed."""
    kept = set()
    changed = False
    jobs = []
    with ThreadPoolExecutor(JOBS) as pool:
        for source in sorted(content.rglob("*")):
            target = out / source.relative_to(content)
            if source.is_dir():
                target.mkdir(parents=True, exist_ok=True)
                kept.add(target)
                continue
            target.parent.mkdir(parents=True, exist_ok=True)
            jobs.append(pool.submit(pack_file, source, target))
        for job in jobs:
            target, written = job.result()
            kept.add(target)
            changed |= written
    # Files of an older pack that the current one no longer has.
    for stale in sorted(out.rglob("*"), reverse=True):
        if stale not in kept:
            stale.rmdir() if stale.is_dir() else stale.unlink()
            changed = True
    return changed


def main(argv):
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    if len(argv) == 2 and argv[0] == "--check":
        failures = check(Path(argv[1]) / "fonts", [f.name for f in FONTS])
        for line in failures:
            print(f"web-pack: FAIL {line}")
        print(f"web-pack: {'FAIL' if failures else 'ok  '} the cut fonts cover every text of the sources")
        return 1 if failures else 0
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    content, out = Path(argv[0]), Path(argv[1])
    if not content.is_dir():
        print(f"web-pack: no content pack at {content}", file=sys.stderr)
        return 1
    changed = pack_content(content, out / "content")
    (out / "fonts").mkdir(parents=True, exist_ok=True)
    all_texts = texts()
    for font in FONTS:
        changed |= cut_font(font, out / "fonts" / font.name, wanted(font, all_texts))
    failures = check(out / "fonts", [f.name for f in FONTS])
    for line in failures:
        print(f"web-pack: {line}", file=sys.stderr)
    stamp = out / ".packed"
    if changed or not stamp.exists():
        stamp.touch()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
