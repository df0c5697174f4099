#!/usr/bin/env python3
"""Checks a Windows module of the package: 32-bit x86, stripped, and (given) its version: the
texts as VERSION reads ("1.1.0-g24baa64"), the numbers its leading 1.y.z with a 0 after them.

    pe_check.py MODULE [VERSION]

Prints what is wrong and exits 1, or exits 0. Standard library only.
"""
import struct
import sys


def string_value(image, key):
    """The value of a VERSIONINFO string: the UTF-16 key, padding to 32 bits, the UTF-16 text."""
    marker = (key + "\0").encode("utf-16-le")
    at = image.find(marker)
    if at < 0:
        return None
    at += len(marker)
    while image[at:at + 2] == b"\0\0":
        at += 2
    end = at
    while image[end:end + 2] != b"\0\0":
        end += 2
    return image[at:end].decode("utf-16-le")


def fixed_numbers(image):
    """FILEVERSION and PRODUCTVERSION of VS_FIXEDFILEINFO, each as four numbers."""
    at = image.find(struct.pack("<I", 0xFEEF04BD))
    if at < 0:
        return None, None
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIII", image, at + 8)
    split = lambda ms, ls: (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
    return split(file_ms, file_ls), split(product_ms, product_ls)


def main(path, version=None):
    image = open(path, "rb").read()
    faults = []
    if image[:2] != b"MZ":
        raise SystemExit(f"{path}: not a Windows module")
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    machine, _, _, _, symbols = struct.unpack_from("<HHIII", image, pe + 4)
    magic = struct.unpack_from("<H", image, pe + 24)[0]
    if machine != 0x14C or magic != 0x10B:
        faults.append(f"not 32-bit x86 (machine {machine:#x}, optional header {magic:#x})")
    if symbols:
        faults.append(f"not stripped ({symbols} symbols)")
    if version is not None:
        for key in ("FileVersion", "ProductVersion"):
            found = string_value(image, key)
            if found != version:
                faults.append(f"{key} is {found!r}, the release is {version!r}")
        numbers = tuple(int(part) for part in version.split("-")[0].split(".")) + (0,)
        for key, found in zip(("FILEVERSION", "PRODUCTVERSION"), fixed_numbers(image)):
            if found != numbers:
                faults.append(f"{key} is {found}, the release is {numbers}")
    for fault in faults:
        print(f"{path}: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
