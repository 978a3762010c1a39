// Where a colour shows on a screenshot: Xvfb's frame buffer file (XWD, 32 bits a
// pixel, as -fbdir writes it).
//   screen_colour <file> <rrggbb> [left top width height]
// prints "<pixels> <left> <top> <right> <bottom>" of the pixels of that colour inside
// the rectangle (the whole screen by default), "0" when there are none.
#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Twenty 32-bit fields in file order, each stored big-endian; the loop at 621 fills them by
// position.
struct Header {
    quint32 size, version, format, depth, width, height, xOffset, byteOrder, bitmapUnit, bitOrder,
        bitmapPad, bitsPerPixel, bytesPerLine, visualClass, redMask, greenMask, blueMask,
        bitsPerRgb, colormapEntries, colours;
};

int Fail(const char* why) {
    std::fprintf(stderr, "screen_colour: %s\n", why);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 7)
        return Fail("usage: screen_colour <file> <rrggbb> [left top width height]");
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return Fail("cannot read the file");
    const QByteArray data = file.readAll();
    Header h{};
    if (data.size() < qsizetype(sizeof h))
        return Fail("not an XWD file");
    // The struct is filled as an array of quint32, which holds because all 20 fields are quint32:
    // sizeof h / 4 is 20.
    auto* field = reinterpret_cast<quint32*>(&h);
    for (std::size_t i = 0; i < sizeof h / 4; ++i)
        field[i] = qFromBigEndian<quint32>(data.constData() + 4 * i);
    if (h.version != 7 || h.format != 2 || h.bitsPerPixel != 32)
        return Fail("not a 32-bit ZPixmap XWD file");
    // Pixel data starts after h.size header bytes and a colour map of 12 bytes an entry; for
    // example size 100 and 256 colours put it at byte 3172.
    const qsizetype pixels = qsizetype(h.size) + qsizetype(h.colours) * 12;
    // Every line read below lies inside the file once this holds.
    if (data.size() < pixels + qsizetype(h.bytesPerLine) * h.height)
        return Fail("the file is cut short");
    // The colour is read as hex rrggbb and compared with the low 24 bits of each pixel, so the top
    // byte is ignored.
    const quint32 wanted = std::strtoul(argv[2], nullptr, 16);
    // The rectangle is the whole screen by default; given one, left and top are kept at 0 or above
    // and right and bottom are clipped to the screen.
    long left = 0, top = 0, right = h.width, bottom = h.height;
    if (argc == 7) {
        left = std::max(0L, std::atol(argv[3]));
        top = std::max(0L, std::atol(argv[4]));
        right = std::min<long>(h.width, left + std::atol(argv[5]));
        bottom = std::min<long>(h.height, top + std::atol(argv[6]));
    }
    // The bounds start beyond the rectangle so the first match sets all four; the printed right
    // and bottom are inclusive, so one pixel at (5,7) prints "1 5 7 5 7".
    long count = 0, x0 = right, y0 = bottom, x1 = -1, y1 = -1;
    for (long y = top; y < bottom; ++y) {
        const char* line = data.constData() + pixels + y * qsizetype(h.bytesPerLine);
        for (long x = left; x < right; ++x) {
            // A byte order of 0 means least significant byte first.
            const quint32 pixel = h.byteOrder == 0 ? qFromLittleEndian<quint32>(line + 4 * x)
                                                   : qFromBigEndian<quint32>(line + 4 * x);
            if ((pixel & 0xffffff) != wanted)
                continue;
            ++count;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    // An empty result still exits 0; only Fail returns 2.
    if (count == 0)
        std::printf("0\n");
    else
        std::printf("%ld %ld %ld %ld %ld\n", count, x0, y0, x1, y1);
    return 0;
}
