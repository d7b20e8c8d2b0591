#!/usr/bin/env python3
"""Usage: make_zip.py FOLDER ARCHIVE.zip [TOP]

Zips the files under FOLDER (inside the folder TOP, where given) so that the
same files give the same archive byte for byte, wherever and however they
were built: members in the order of their names' bytes, every one stamped
with SOURCE_DATE_EPOCH as a UTC time, programs 0755 and every other file
0644 whatever the builder's umask, and no owner, no extra fields.
"""
import os
import sys
import time
import zipfile

# The earliest time a zip's DOS date can hold.
EARLIEST = (1980, 1, 1, 0, 0, 0)


def entry_time():
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    if not epoch:
        sys.exit("error: SOURCE_DATE_EPOCH is not set (scripts/package/source_date_epoch.sh gives it)")
    stamp = time.gmtime(int(epoch))[:6]
    return max(stamp, EARLIEST)


def files_under(folder):
    found = []
    for parent, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(parent, name)
            found.append(os.path.relpath(path, folder))
    return sorted(found, key=os.fsencode)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    folder, archive = sys.argv[1], sys.argv[2]
    top = sys.argv[3] + "/" if len(sys.argv) == 4 else ""
    stamp = entry_time()
    with zipfile.ZipFile(archive, "w") as out:
        for name in files_under(folder):
            path = os.path.join(folder, name)
            member = zipfile.ZipInfo(top + name.replace(os.sep, "/"), date_time=stamp)
            member.create_system = 3  # Unix, so that unzip restores the modes
            mode = 0o755 if os.stat(path).st_mode & 0o100 else 0o644
            member.external_attr = (0o100000 | mode) << 16
            member.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as source:
                out.writestr(member, source.read(), compresslevel=9)


if __name__ == "__main__":
    main()
