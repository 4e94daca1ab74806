"""Reads what a Windows program says about itself from its own file: the
subsystem from the PE header, and from the resource section the application
manifest, the version strings and the sizes of the program icon's images.

    pe_resources.py PROGRAM.exe

prints one fact a line:
    subsystem GUI | subsystem console
    manifest <the manifest's XML on one line>
    version <Key>=<Value>
    icon <width>
"""
import re
import struct
import sys

RT_ICON_GROUP = 14
RT_VERSION = 16
RT_MANIFEST = 24
SUBSYSTEMS = {2: "GUI", 3: "console"}


def sections_and_header(data):
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise SystemExit("not a PE file")
    count, = struct.unpack_from("<H", data, pe + 6)
    optional_size, = struct.unpack_from("<H", data, pe + 20)
    optional = pe + 24
    magic, = struct.unpack_from("<H", data, optional)
    subsystem, = struct.unpack_from("<H", data, optional + 68)
    directories = optional + (112 if magic == 0x20B else 96)
    resource_rva, _ = struct.unpack_from("<II", data, directories + 2 * 8)
    sections = []
    table = optional + optional_size
    for i in range(count):
        size, rva, raw_size, raw = struct.unpack_from("<IIII", data, table + 40 * i + 8)
        sections.append((rva, max(size, raw_size), raw))
    return subsystem, resource_rva, sections


def offset_of(rva, sections):
    for start, size, raw in sections:
        if start <= rva < start + size:
            return raw + rva - start
    raise SystemExit(f"address {rva:#x} is in no section")


def resources(data, root, sections):
    """{(type, id): bytes} for every resource with a numeric type and id."""
    found = {}

    def walk(directory, path):
        named, numbered = struct.unpack_from("<HH", data, directory + 12)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", data, directory + 16 + 8 * i)
            key = path + (None if name & 0x80000000 else name,)
            if target & 0x80000000:
                walk(root + (target & 0x7FFFFFFF), key)
            else:
                rva, size = struct.unpack_from("<II", data, root + target)
                start = offset_of(rva, sections)
                found.setdefault(key[:2], data[start:start + size])

    walk(root, ())
    return found


def main():
    data = open(sys.argv[1], "rb").read()
    subsystem, resource_rva, sections = sections_and_header(data)
    print("subsystem", SUBSYSTEMS.get(subsystem, str(subsystem)))
    if resource_rva == 0:
        return
    found = resources(data, offset_of(resource_rva, sections), sections)
    for (kind, _), body in sorted(found.items(), key=lambda item: str(item[0])):
        if kind == RT_MANIFEST:
            print("manifest", " ".join(body.decode("utf-8").split()))
        elif kind == RT_VERSION:
            text = body.decode("utf-16-le", errors="replace")
            for key, value in re.findall(r"([A-Za-z]+)\0+([^\0]+)\0", text):
                print(f"version {key}={value}")
        elif kind == RT_ICON_GROUP:
            count, = struct.unpack_from("<H", body, 4)
            for i in range(count):
                print("icon", body[6 + 14 * i] or 256)


if __name__ == "__main__":
    main()
