#!/usr/bin/env python3
"""Writes the licence notices the credits show, from the copyright files Debian installs.

Each notice is the copyright lines and the licence text of one package's files, as Debian ships them
under /usr/share/doc/<package>/copyright (machine-readable format). Run again, it writes the same files.
    python3 scripts/credits/make_notices.py
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "content", "credits", "notices")

# notice file, Debian package, the "Files:" pattern whose copyright it takes, the licence it shows
NOTICES = [
    ("notice_SDL2.txt", "libsdl2-2.0-0", "*", "zlib/libpng"),
    ("notice_SDL2_ttf.txt", "libsdl2-ttf-2.0-0", "*", "zlib/libpng"),
    ("notice_SDL2_image.txt", "libsdl2-image-2.0-0", "*", "zlib/libpng"),
    ("notice_SDL2_mixer.txt", "libsdl2-mixer-2.0-0", "*", "zlib/libpng"),
    ("notice_libogg.txt", "libogg0", "*", "BSD-3-clause"),
    ("notice_libvorbis.txt", "libvorbis0a", "*", "BSD-3-Clause"),
    ("notice_Box2D.txt", "libbox2d2", "*", "Expat"),
    ("notice_Clipper.txt", "libpolyclipping22", "*", "boost"),
    ("notice_nlohmann_json.txt", "nlohmann-json3-dev", "*", "Expat"),
    ("notice_fmt.txt", "libfmt9", "*", "Expat with embedded exception"),
    ("notice_ordered_map.txt", "libtsl-ordered-map-dev", "*", "MIT"),
    ("notice_gperftools.txt", "libtcmalloc-minimal4", "*", "BSD-3-clause"),
    ("notice_DearImGui.txt", "libimgui-dev", "*", "Expat"),
    ("notice_DejaVu.txt", "fonts-dejavu-core", "*", "bitstream-vera"),
    ("notice_NotoColorEmoji.txt", "fonts-noto-color-emoji", "fonts/*", "SIL-1.1"),
]


def paragraphs(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for block in re.split(r"\n\s*\n", text):
        fields, name = {}, None
        for line in block.split("\n"):
            if not line.strip():
                continue
            if line[0] in " \t" and name:
                fields[name].append(line)
            else:
                name, _, value = line.partition(":")
                fields[name] = [value]
        if fields:
            yield fields


def body(lines):
    """A field's continuation lines as text: one space of indent dropped, a lone "." a blank line."""
    out = []
    for line in lines:
        line = line[1:] if line.startswith(" ") else line.lstrip("\t")
        out.append("" if line.strip() == "." else line.rstrip())
    return out


def holder_line(holder):
    """A holder as the credits show it: "Copyright" before a bare holder; a sentence as it stands."""
    if re.match(r"(?i)copyright|\(c\)|©", holder) or re.search(r" (is|are) ", holder):
        return holder
    return "Copyright " + holder


def notice(package, files, licence):
    path = "/usr/share/doc/%s/copyright" % package
    paras = list(paragraphs(path))
    files_para = next((p for p in paras if "Files" in p and p["Files"][0].strip() == files), None)
    if files_para is None:
        sys.exit("%s: no Files: %s paragraph" % (path, files))
    holders = [files_para["Copyright"][0].strip()] + [l.strip() for l in files_para["Copyright"][1:]]
    holders = [h for h in holders if h]
    text = None
    for p in paras:
        if "License" in p and p["License"][0].strip() == licence and len(p["License"]) > 1:
            text = body(p["License"][1:])
            if "Files" not in p:
                break
    if text is None:
        sys.exit("%s: no text for licence %s" % (path, licence))
    while text and not text[-1]:
        text.pop()
    lines = [holder_line(h) for h in holders] + [""] + text
    return "\n".join(lines) + "\n"


def sound_font_notice():
    """The sound font's copyright file predates the machine-readable format: its copyright lines and
    its MIT licence text, as written there."""
    path = "/usr/share/doc/fluid-soundfont-gm/copyright"
    with open(path, encoding="utf-8") as f:
        lines = [l.rstrip() for l in f]
    holders = [l.strip() for l in lines if l.strip().startswith("Copyright ©")]
    start = next(i for i, l in enumerate(lines) if l.strip().startswith("Permission is hereby granted"))
    end = next(i for i, l in enumerate(lines) if i > start and l.strip().endswith("OTHER DEALINGS IN THE SOFTWARE."))
    text = [l[1:] if l.startswith(" ") else l for l in lines[start : end + 1]]
    return "\n".join(holders + [""] + text) + "\n"


def main():
    os.makedirs(OUT, exist_ok=True)
    written = {name: notice(package, files, licence) for name, package, files, licence in NOTICES}
    written["notice_FluidR3_GM.txt"] = sound_font_notice()
    for name, text in written.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(text)
    print("wrote %d notices to %s" % (len(written), os.path.normpath(OUT)))


if __name__ == "__main__":
    main()
