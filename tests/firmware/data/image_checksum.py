#!/usr/bin/env python3
"""Reference values of the firmware image checksum, written independently of the C++ code.

Run it to reprint the table that tests/firmware/FRIBinFileCheckTest.cpp holds.
"""

TABLE = []
for n in range(256):
    c = n
    for _ in range(8):
        c = (c >> 1) ^ 0xEDB88320 if c & 1 else c >> 1
    TABLE.append(c)


def to_signed(value):
    value &= 0xFFFFFFFF
    return value - (1 << 32) if value & 0x80000000 else value


def checksum(image):
    c = 0
    for b in image[256:]:
        q = abs(c) // 256 * (1 if c >= 0 else -1)  # divided by 256, toward zero
        i = (q ^ b) & 0xFF
        c = to_signed((c << 8) ^ TABLE[i])
    return c & 0xFFFFFFFF


def pattern(length):
    return bytes((i * 131 + 7) & 0xFF for i in range(length))


CASES = [
    ("pattern", 0),
    ("pattern", 256),
    ("pattern", 257),
    ("pattern", 470),
    ("pattern", 512),
    ("pattern", 1000),
    ("pattern", 4103),
    ("ones", 600),
    ("zeros", 1000),
]

for kind, length in CASES:
    image = {"pattern": pattern, "ones": lambda n: b"\xff" * n, "zeros": lambda n: bytes(n)}[kind](length)
    print('{"%s", %d, 0x%08Xu},' % (kind, length, checksum(image)))
