#!/usr/bin/env python3
"""Compares part of a virtual X server's screen with a picture.

    compare_screen.py SCREEN.xwd X Y PICTURE.png [MAX_DIFFERENCE]

SCREEN.xwd is the screen as Xvfb keeps it with -fbdir (32 bits a pixel);
the picture (an 8-bit RGB or RGBA PNG) is laid over it at (X, Y). Prints the
mean difference of the colour channels, 0 to 255, and ends with status 0
when it is at most MAX_DIFFERENCE (default 8), 1 when more, 2 on bad input.
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError(path + ' is no PNG')
    at, idat, header = 8, b'', None
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(path + ': only 8-bit RGB or RGBA without interlacing')
    raw, stride = zlib.decompress(idat), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                guess = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + guess) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def read_xwd(path):
    data = open(path, 'rb').read()
    fields = struct.unpack('>25I', data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits, stride, colours = fields[7], fields[11], fields[12], fields[19]
    if bits != 32 or byte_order != 0:
        raise ValueError(path + ': only 32-bit least-significant-byte-first screens')
    pixels = header_size + colours * 12
    return width, height, stride, data[pixels:]


def main(argv):
    if len(argv) not in (5, 6):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        screen_w, screen_h, stride, screen = read_xwd(argv[1])
        left, top = int(argv[2]), int(argv[3])
        width, height, channels, rows = read_png(argv[4])
    except (OSError, ValueError, struct.error, zlib.error) as error:
        print('compare_screen: %s' % error, file=sys.stderr)
        return 2
    limit = float(argv[5]) if len(argv) == 6 else 8.0
    if left < 0 or top < 0 or left + width > screen_w or top + height > screen_h:
        print('compare_screen: the picture does not fit on the screen there', file=sys.stderr)
        return 2
    total = 0
    for y in range(height):
        line, at = rows[y], (top + y) * stride + left * 4
        for x in range(width):
            b, g, r = screen[at + 4 * x], screen[at + 4 * x + 1], screen[at + 4 * x + 2]
            p = x * channels
            total += abs(r - line[p]) + abs(g - line[p + 1]) + abs(b - line[p + 2])
    difference = total / (3.0 * width * height)
    print('%.2f' % difference)
    return 0 if difference <= limit else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv))
