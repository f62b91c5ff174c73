#!/usr/bin/env python3
"""Writes the tar archives the tar reader's tests open, under tests/data/unittest/tarfiles/.

Headers are built byte by byte (POSIX ustar layout, checksums computed here) so that the
archives hold exactly what the tests expect, member names in code page 850 included. Run it
from the top of the checkout; the output is committed, so it only needs running again when
the fixtures change. Output is deterministic (fixed times, gzip without a time stamp).
"""
import gzip
import os
import sys

BLOCK = 512
MTIME = 1700000000  # fixed, so every run writes the same bytes


def octal(value, width):
    # width - 1 octal digits and a terminating zero byte
    return ("%0*o" % (width - 1, value)).encode("ascii") + b"\0"


def header(name, size, kind=b"0"):
    if len(name) > 100:
        raise ValueError("name too long for the plain header: %r" % name)
    h = bytearray(BLOCK)
    h[0:len(name)] = name
    h[100:108] = octal(0o755 if kind == b"5" else 0o644, 8)
    h[108:116] = octal(1000, 8)
    h[116:124] = octal(1000, 8)
    h[124:136] = octal(size, 12)
    h[136:148] = octal(MTIME, 12)
    h[148:156] = b" " * 8
    h[156:157] = kind
    h[257:263] = b"ustar\0"
    h[263:265] = b"00"
    h[265:269] = b"user"
    h[297:302] = b"users"
    checksum = sum(h)
    h[148:156] = ("%06o" % checksum).encode("ascii") + b"\0 "
    return bytes(h)


def member(name, data):
    padding = (-len(data)) % BLOCK
    return header(name, len(data)) + data + b"\0" * padding


def folder(name):
    return header(name, 0, b"5")


def archive(*parts, record=10240):
    body = b"".join(parts) + b"\0" * (2 * BLOCK)
    return body + b"\0" * ((-len(body)) % record)


def cp850(text):
    return text.encode("cp850")


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path.encode("utf-8"), "wb") as f:
        f.write(data)


def main():
    out = os.path.join("tests", "data", "unittest", "tarfiles")
    if not os.path.isdir(os.path.join("tests", "data")):
        sys.exit("run from the top of the checkout")

    bom = b"\xef\xbb\xbf"
    tar1 = archive(member(b"Esempio.txt", b"Ma che bella l'estate!"))
    write(os.path.join(out, "TarFile1.tar"), tar1)

    # The accented member is named in code page 850 and holds UTF-8 text with its mark; the
    # member in a folder comes after the folder's own entry, as tar writes them.
    tar3 = archive(
        member(b"Esempio.txt", b"Ma che bella l'estate!"),
        member(cp850("Esempio-èüé.txt"),
               bom + "Questo esempio contiene caratteri accentati èüé.".encode("utf-8")),
        member(b"Un'altro esempio.txt", b"Un altro esempio, senza accenti."),
        folder(b"Folder/"),
        member(b"Folder/Esempio in cartella.txt", b"Questo esempio si trova in una cartella."),
    )
    write(os.path.join(out, "TarFile3.tar"), tar3)

    # Ten members, one of them empty and some in a folder, compressed as a whole.
    parts = [folder(b"dati/")]
    for i in range(1, 11):
        name = ("dati/riga%02d.txt" % i) if i > 5 else ("riga%02d.txt" % i)
        data = b"" if i == 4 else (("riga %d\n" % i) * (i * 40)).encode("ascii")
        parts.append(member(name.encode("ascii"), data))
    tgz = gzip.compress(archive(*parts), compresslevel=9, mtime=0)
    write(os.path.join(out, "TgzFile1.tgz"), tgz)

    tar2 = archive(member(b"Esempio.txt", b"Archivio con un nome accentato."))
    write(os.path.join(out, "TarFile2-l'èüé.tar"), tar2)
    write(os.path.join(out, "Folder-l'éöüè", "TarFile2-l'èüé.tar"), tar2)
    write(os.path.join(out, "Folder üöä", "TarFile üöä.tar"), tar2)

    # Plain text of exactly two blocks: it must be refused although its length would fit.
    line = b"Questo file non e' un archivio, solo del testo semplice su piu' righe.\n"
    text = (line * (2 * BLOCK // len(line) + 1))[: 2 * BLOCK]
    write(os.path.join(out, "InvalidArchive.txt"), text)


if __name__ == "__main__":
    main()
