// The PNG writer: a decoder of its own (stored and fixed-Huffman blocks, all
// this writer emits) reads every picture back pixel for pixel, and the
// chunks carry their checksums.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "vista/arte/iconos.h"
#include "vista/arte/png.h"

using quindor::vista::Imagen;

namespace {

// Reads the big-endian 32-bit value starting at byte i, the byte order PNG uses for chunk lengths
// and for the IHDR width and height. Indexing is unchecked, so i + 3 must lie inside d.
std::uint32_t be32(const std::vector<std::uint8_t>& d, std::size_t i) {
    return std::uint32_t{d[i]} << 24 | std::uint32_t{d[i + 1]} << 16 | std::uint32_t{d[i + 2]} << 8 | d[i + 3];
}

// Bitwise CRC-32 with the reflected polynomial 0xEDB88320, starting from all ones and inverted at
// the end. This is the checksum PNG stores after each chunk, taken over the chunk's type and data.
std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

// Inflates a zlib stream made of fixed-Huffman blocks.
struct Lector {
    // Borrowed, not owned: the vector passed in must outlive the reader.
    const std::vector<std::uint8_t>& d;
    std::size_t bit = 16;  // past the zlib header
    // Returns the next bit, taking each byte from its least significant bit up. d.at throws
    // std::out_of_range once the stream runs out, so a truncated stream fails the test instead of
    // reading past the end.
    int uno() {
        const int b = (d.at(bit / 8) >> (bit % 8)) & 1;
        ++bit;
        return b;
    }
    // Reads n bits with the first bit lowest, the order deflate uses for block headers and extra
    // bits; n of 0 reads nothing and returns 0.
    int bits(int n) {
        int v = 0;
        for (int i = 0; i < n; ++i) v |= uno() << i;
        return v;
    }
    // Reads n bits with the first bit highest, the order Huffman codes are packed in; also used
    // for the fixed 5-bit distance codes.
    int codigo(int n) {
        int v = 0;
        for (int i = 0; i < n; ++i) v = v << 1 | uno();
        return v;
    }
    // Decodes one fixed-Huffman literal/length symbol by code length. Seven-bit codes up to 0x17
    // give 256–279. Eight-bit codes 0x30–0xBF give literals 0–143, and 0xC0–0xC7 give 280–287. Any
    // other prefix takes a ninth bit, and 0x190–0x1FF give 144–255. For example, the nine bits
    // 110010000 are 0x190, literal 144.
    int simbolo() {
        int c = codigo(7);
        if (c <= 0x17) return 256 + c;
        c = c << 1 | uno();
        if (c >= 0x30 && c <= 0xBF) return c - 0x30;
        if (c >= 0xC0 && c <= 0xC7) return 280 + c - 0xC0;
        c = c << 1 | uno();
        return 144 + c - 0x190;
    }
};

// Skips the two-byte zlib header and never reads the trailing checksum, so only the decoded bytes
// are checked.
std::vector<std::uint8_t> inflar(const std::vector<std::uint8_t>& z) {
    // lb and le are indexed by length symbol minus 257 and give the base length and its extra-bit
    // count. Symbol 265 is index 8: base 11 plus one extra bit, so length 11 or 12. Symbol 285 is
    // exactly 258.
    static const int lb[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int le[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    // Base distance for each 5-bit distance code. The extra bits number ds < 4 ? 0 : ds / 2 - 1,
    // so code 4 gives base 5 plus one bit, distances 5–6.
    static const int db[] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    std::vector<std::uint8_t> out;
    Lector l{z};
    for (bool ultimo = false; !ultimo;) {
        ultimo = l.uno();
        // Only block type 1, fixed Huffman, is decoded; any other type throws and so fails the
        // test.
        if (l.bits(2) != 1) throw std::runtime_error("not a fixed-Huffman block");
        // Symbol 256 ends the block. Values below it are literal bytes; values above it are
        // lengths, each followed by a distance.
        for (int s = l.simbolo(); s != 256; s = l.simbolo()) {
            if (s < 256) {
                out.push_back(static_cast<std::uint8_t>(s));
                continue;
            }
            const int len = lb[s - 257] + l.bits(le[s - 257]);
            const int ds = l.codigo(5);
            const int dist = db[ds] + l.bits(ds < 4 ? 0 : ds / 2 - 1);
            // Copies one byte at a time, so a distance shorter than the length repeats bytes just
            // written: distance 1 with length 4 repeats the last byte four times. A distance
            // beyond the output wraps the unsigned index, and out.at throws.
            for (int i = 0; i < len; ++i) out.push_back(out.at(out.size() - static_cast<std::size_t>(dist)));
        }
    }
    return out;
}

// The straight-alpha RGBA bytes of a premultiplied picture.
std::vector<std::uint8_t> rgba(const Imagen& im) {
    // Each packed pixel holds alpha in the top byte, then red, green and blue. The output has four
    // bytes per pixel in R, G, B, A order.
    std::vector<std::uint8_t> r;
    for (const std::uint32_t p : im.px) {
        const std::uint32_t a = p >> 24;
        for (const int sh : {16, 8, 0}) {
            std::uint32_t c = (p >> sh) & 0xFF;
            // Undoes premultiplication with rounding and clamps at 255; full and zero alpha skip
            // the division. For 0x80404040, a = 128 and c = 64 give (16320 + 64) / 128 = 128.
            if (a != 0 && a != 255) c = std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
            // A fully transparent pixel always gets colour bytes of 0, whatever its stored
            // channels.
            r.push_back(static_cast<std::uint8_t>(a == 0 ? 0 : c));
        }
        r.push_back(static_cast<std::uint8_t>(a));
    }
    return r;
}

}  // namespace

TEST(Png, EveryPictureReadsBackPixelForPixel) {
    // Opaque and half-transparent pixels alternate in runs of three columns, and the pattern
    // shifts by one column each row.
    Imagen rayas(37, 5);
    for (int y = 0; y < rayas.alto; ++y)
        for (int x = 0; x < rayas.ancho; ++x) rayas.at(x, y) = (x / 3 + y) % 2 ? 0xFF102030u : 0x80404040u;
    for (const Imagen& im : {quindor::vista::arte::icono(1), quindor::vista::arte::icono(6), rayas, Imagen(1, 1)}) {
        // Tags any failure with the picture's width, which tells the four pictures apart.
        SCOPED_TRACE(im.ancho);
        const std::vector<std::uint8_t> png = quindor::vista::arte::png(im);
        // The smallest possible file: the 8-byte signature, a 25-byte IHDR chunk (13 data bytes
        // plus length, type and CRC), and 12 bytes of framing each for one IDAT and for IEND.
        ASSERT_GT(png.size(), 8u + 25 + 12 + 12);
        EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
                  (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
        std::vector<std::uint8_t> idat;
        for (std::size_t i = 8; i < png.size();) {
            const std::uint32_t n = be32(png, i);
            // The CRC covers the 4 type bytes plus the n data bytes and sits right after the data.
            EXPECT_EQ(crc32(png.data() + i + 4, n + 4), be32(png, i + 8 + n)) << "chunk at " << i;
            const std::string tipo(png.begin() + static_cast<long>(i) + 4, png.begin() + static_cast<long>(i) + 8);
            if (tipo == "IHDR") {
                EXPECT_EQ(be32(png, i + 8), static_cast<std::uint32_t>(im.ancho));
                EXPECT_EQ(be32(png, i + 12), static_cast<std::uint32_t>(im.alto));
            }
            // assign replaces what was kept before, so only the last IDAT chunk's data is
            // inflated.
            if (tipo == "IDAT") idat.assign(png.begin() + static_cast<long>(i) + 8, png.begin() + static_cast<long>(i + 8 + n));
            i += 12 + n;
        }
        const std::vector<std::uint8_t> crudo = inflar(idat);
        const std::vector<std::uint8_t> esperado = rgba(im);
        const std::size_t fila = static_cast<std::size_t>(im.ancho) * 4;
        // Each row is one filter byte followed by four bytes per pixel.
        ASSERT_EQ(crudo.size(), (fila + 1) * static_cast<std::size_t>(im.alto));
        for (int y = 0; y < im.alto; ++y) {
            const std::size_t f = static_cast<std::size_t>(y);
            // Filter type 0 stores the row unchanged, so the remaining bytes can be compared
            // directly with rgba's output.
            EXPECT_EQ(crudo[f * (fila + 1)], 0) << "row " << y << " filter";
            EXPECT_TRUE(std::equal(esperado.begin() + static_cast<long>(f * fila), esperado.begin() + static_cast<long>((f + 1) * fila),
                                   crudo.begin() + static_cast<long>(f * (fila + 1) + 1)))
                << "row " << y;
        }
    }
}
