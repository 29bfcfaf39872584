#!/usr/bin/env python3
"""Writes the seed corpus of the toolkit's pixmap reader (fuzz/kandor_pixmap.cpp):
a valid 24 x 24 RGB image, a palette image, grey with alpha, a file cut after its
header and a header claiming 100,000 x 100,000 pixels."""
import struct
import sys
import zlib
from pathlib import Path

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunk(kind: bytes, data: bytes) -> bytes:
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def header(width: int, height: int, colour_type: int, depth: int = 8) -> bytes:
    return chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0))


def image(width: int, height: int, colour_type: int, pixel, extra: bytes = b"") -> bytes:
    rows = b"".join(b"\x00" + b"".join(pixel(x, y) for x in range(width)) for y in range(height))
    return SIGNATURE + header(width, height, colour_type) + extra + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def main() -> None:
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "fuzz/corpus/kandor_pixmap")
    folder.mkdir(parents=True, exist_ok=True)
    seeds = {
        "rgb_24x24.png": image(24, 24, 2, lambda x, y: bytes((x * 10, y * 10, 128))),
        "palette_8x8.png": image(8, 8, 3, lambda x, y: bytes(((x + y) % 4,)),
                                 chunk(b"PLTE", bytes((0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255)))),
        "grey_alpha_6x4.png": image(6, 4, 4, lambda x, y: bytes((x * 40, 255 if y % 2 else 0))),
        "cut_after_header.png": SIGNATURE + header(24, 24, 2),
        "huge_header.png": SIGNATURE + header(100_000, 100_000, 2) + chunk(b"IDAT", zlib.compress(b"\x00\x00\x00\x00"))
        + chunk(b"IEND", b""),
    }
    for name, data in seeds.items():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
