#!/usr/bin/env python3
"""Usage: read_shortcut.py SHORTCUT.lnk

Prints what a Windows shortcut points at, one "name=value" a line: target
(the program's path), workdir and icon, as the shell reads them from the
file (the shell link format: a header, an optional item list, the link
information with the target's local path, then counted strings).
"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH = 0x1, 0x2, 0x4, 0x8
HAS_WORKING_DIR, HAS_ARGUMENTS, HAS_ICON_LOCATION, IS_UNICODE = 0x10, 0x20, 0x40, 0x80


def read(data):
    header_size, = struct.unpack_from("<I", data, 0)
    if header_size != 0x4C:
        sys.exit("error: not a shell link (header size %#x)" % header_size)
    flags, = struct.unpack_from("<I", data, 20)
    at = header_size
    if flags & HAS_ID_LIST:
        size, = struct.unpack_from("<H", data, at)
        at += 2 + size
    found = {}
    if flags & HAS_LINK_INFO:
        info_size, _, _, _, local_base_path = struct.unpack_from("<5I", data, at)
        if local_base_path:
            start = at + local_base_path
            found["target"] = data[start:data.index(b"\0", start)].decode("cp1252")
        at += info_size
    strings = [(HAS_NAME, "name"), (HAS_RELATIVE_PATH, "relative"), (HAS_WORKING_DIR, "workdir"),
               (HAS_ARGUMENTS, "arguments"), (HAS_ICON_LOCATION, "icon")]
    for flag, name in strings:
        if flags & flag:
            count, = struct.unpack_from("<H", data, at)
            at += 2
            width = 2 if flags & IS_UNICODE else 1
            raw = data[at:at + count * width]
            found[name] = raw.decode("utf-16-le" if width == 2 else "cp1252").rstrip("\0")
            at += count * width
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as link:
        found = read(link.read())
    for name in ("target", "workdir", "icon"):
        print("%s=%s" % (name, found.get(name, "")))


if __name__ == "__main__":
    main()
