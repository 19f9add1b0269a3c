#!/usr/bin/env python3
"""Draws the canvas's three hand pointers (grab, grabbing, copy) as raw
24 x 24 RGBA bitmaps, 8 bits a channel, straight alpha, rows top to bottom:
a white hand outlined in near-black, the copy pointer with a plus badge.
Run from the repository root; then update assets/cursors/cursors.sha256."""
import hashlib
import pathlib

W = H = 24
INK = (24, 24, 24, 255)
FILL = (255, 255, 255, 255)
BADGE = (40, 110, 220, 255)


def blank():
    return [[None] * W for _ in range(H)]


def rect(mask, x0, y0, x1, y1):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if 0 <= x < W and 0 <= y < H:
                mask[y][x] = True


def open_hand():
    m = blank()
    rect(m, 6, 11, 17, 19)      # palm
    rect(m, 7, 20, 16, 21)      # heel of the hand
    for x0, top in ((6, 4), (9, 2), (12, 3), (15, 5)):
        rect(m, x0, top, x0 + 1, 11)  # fingers spread up
    rect(m, 2, 10, 5, 12)       # thumb out to the left
    rect(m, 4, 12, 5, 14)
    return m


def closed_hand():
    m = blank()
    rect(m, 6, 9, 17, 19)       # fist
    rect(m, 7, 20, 16, 21)
    for x0 in (6, 9, 12, 15):
        rect(m, x0, 7, x0 + 1, 8)    # knuckles curled over
    rect(m, 4, 11, 5, 14)       # thumb tucked
    return m


def paint(mask):
    """The hand filled white with a one-pixel dark outline round it."""
    px = [[(0, 0, 0, 0)] * W for _ in range(H)]
    for y in range(H):
        for x in range(W):
            if mask[y][x]:
                px[y][x] = FILL
                continue
            near = any(0 <= x + dx < W and 0 <= y + dy < H and mask[y + dy][x + dx]
                       for dx in (-1, 0, 1) for dy in (-1, 0, 1))
            if near:
                px[y][x] = INK
    return px


def with_plus(px):
    for y in range(14, 23):
        for x in range(14, 23):
            px[y][x] = INK
    for y in range(15, 22):
        for x in range(15, 22):
            px[y][x] = BADGE
    for i in range(16, 21):
        px[18][i] = FILL
        px[i][18] = FILL
    return px


def raw(px):
    return bytes(c for row in px for p in row for c in p)


out = pathlib.Path("assets/cursors")
out.mkdir(parents=True, exist_ok=True)
files = {
    "grab.rgba": raw(paint(open_hand())),
    "grabbing.rgba": raw(paint(closed_hand())),
    "copy.rgba": raw(with_plus(paint(closed_hand()))),
}
for name, data in files.items():
    assert len(data) == W * H * 4
    (out / name).write_bytes(data)
    print(hashlib.sha256(data).hexdigest() + "  " + name)
