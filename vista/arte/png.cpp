/*
 * Writes an Imagen as PNG bytes. png writes the signature and IHDR, turns each pixel into RGBA
 * bytes in rows that each start with a no-filter byte, compresses them with comprimir into IDAT,
 * then ends with IEND. comprimir writes one final deflate block of fixed Huffman codes through
 * Bits. At each byte it takes the longest match one pixel back, one row back or one byte back,
 * then adds the Adler-32 checksum. trozo frames each chunk with its length and a CRC-32.
 */
#include "vista/arte/png.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quindor::vista::arte {

namespace {

// The CRC-32 table is built once, on the first call. c carries the running value so calls can be
// chained; the final inversion is left to the caller, and trozo does it.
std::uint32_t crc(const std::uint8_t* p, std::size_t n, std::uint32_t c = 0xFFFFFFFFu) {
    static const auto tabla = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t v = i;
            for (int k = 0; k < 8; ++k) v = v & 1 ? 0xEDB88320u ^ (v >> 1) : v >> 1;
            t[i] = v;
        }
        return t;
    }();
    for (std::size_t i = 0; i < n; ++i) c = tabla[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c;
}

// Deflate fills each byte from its lowest bit up; bit collects bits into actual_ this way and
// pushes each byte once it holds eight.
class Bits {
public:
    void poner(std::uint32_t v, int n) {  // least significant bit first
        for (int i = 0; i < n; ++i) bit((v >> i) & 1);
    }
    // Huffman codes go out highest bit first, the reverse of poner: code 0x30 in 8 bits goes out
    // as 0,0,1,1,0,0,0,0.
    void huffman(std::uint32_t codigo, int n) {  // most significant bit first
        for (int i = n - 1; i >= 0; --i) bit((codigo >> i) & 1);
    }
    std::vector<std::uint8_t> fin() {
        // A last byte that is only partly full is kept, with zeros in its unused high bits.
        if (cuenta_) salida_.push_back(actual_);
        return std::move(salida_);
    }

private:
    void bit(std::uint32_t b) {
        actual_ |= static_cast<std::uint8_t>(b << cuenta_);
        if (++cuenta_ == 8) {
            salida_.push_back(actual_);
            actual_ = 0;
            cuenta_ = 0;
        }
    }
    std::vector<std::uint8_t> salida_;
    std::uint8_t actual_ = 0;
    int cuenta_ = 0;
};

// A literal or length symbol 0..287 in the fixed code.
void simbolo(Bits& b, int s) {
    // Deflate's fixed code falls into four ranges: literal 65 becomes 0x30 + 65 in 8 bits, and
    // end-of-block 256 becomes seven zero bits.
    if (s < 144) b.huffman(0x30 + s, 8);
    else if (s < 256) b.huffman(0x190 + (s - 144), 9);
    else if (s < 280) b.huffman(s - 256, 7);
    else b.huffman(0xC0 + (s - 280), 8);
}

void longitud(Bits& b, int len) {
    static constexpr int base[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr int extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    // The search runs down from the top, so length 258 takes its own code with no extra bits.
    // Length 12 finds base 11 at index 8, giving symbol 265 and one extra bit set to 1.
    int i = 28;
    while (base[i] > len) --i;
    simbolo(b, 257 + i);
    b.poner(static_cast<std::uint32_t>(len - base[i]), extra[i]);
}

void distancia(Bits& b, int d) {
    static constexpr int base[] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    // Distance codes are 5 bits, with i/2 - 1 extra bits from code 4 up: distance 81 (one row of a
    // 20-pixel image) finds base 65, code 12, and 5 extra bits holding 16.
    int i = 29;
    while (base[i] > d) --i;
    b.huffman(static_cast<std::uint32_t>(i), 5);
    b.poner(static_cast<std::uint32_t>(d - base[i]), i < 4 ? 0 : i / 2 - 1);
}

// zlib stream of one fixed-Huffman block; matches only at the distances
// that repeat in a picture: the previous pixel and the row above.
std::vector<std::uint8_t> comprimir(const std::vector<std::uint8_t>& d, int fila) {
    Bits b;
    // There is only one block, so its first bit marks it as the last.
    b.poner(1, 1);  // last block
    b.poner(1, 2);  // fixed codes
    const int n = static_cast<int>(d.size());
    for (int i = 0; i < n;) {
        int mejor = 0, dist = 0;
        // 4 repeats the previous pixel, fila the byte one row above, 1 a run of equal bytes. A
        // distance longer than the bytes already written, or longer than 32768, is skipped.
        // Matches may run into the bytes they copy, and on a tie the earlier candidate stays.
        for (const int cand : {4, fila, 1}) {
            if (cand > i || cand > 32768) continue;
            int l = 0;
            while (l < 258 && i + l < n && d[static_cast<std::size_t>(i + l)] == d[static_cast<std::size_t>(i + l - cand)]) ++l;
            if (l > mejor) {
                mejor = l;
                dist = cand;
            }
        }
        // Deflate matches are at least 3 bytes long, so anything shorter goes out as one literal.
        if (mejor >= 3) {
            longitud(b, mejor);
            distancia(b, dist);
            i += mejor;
        } else {
            simbolo(b, d[static_cast<std::size_t>(i)]);
            ++i;
        }
    }
    simbolo(b, 256);
    // The two-byte zlib header comes before the deflate data; after it comes the Adler-32 of the
    // uncompressed bytes, big-endian.
    std::vector<std::uint8_t> z{0x78, 0x01};
    const std::vector<std::uint8_t> cuerpo = b.fin();
    z.insert(z.end(), cuerpo.begin(), cuerpo.end());
    std::uint32_t a = 1, s2 = 0;
    for (const std::uint8_t v : d) {
        a = (a + v) % 65521;
        s2 = (s2 + a) % 65521;
    }
    const std::uint32_t adler = (s2 << 16) | a;
    for (int k = 3; k >= 0; --k) z.push_back(static_cast<std::uint8_t>(adler >> (8 * k)));
    return z;
}

// PNG chunk layout: a 4-byte big-endian data length, then the type, the data, and a CRC over the
// type and data only, which is why the CRC starts at inicio, after the length.
void trozo(std::vector<std::uint8_t>& out, std::string_view tipo, const std::vector<std::uint8_t>& datos) {
    const auto n = static_cast<std::uint32_t>(datos.size());
    for (int k = 3; k >= 0; --k) out.push_back(static_cast<std::uint8_t>(n >> (8 * k)));
    const std::size_t inicio = out.size();
    out.insert(out.end(), tipo.begin(), tipo.end());
    out.insert(out.end(), datos.begin(), datos.end());
    const std::uint32_t c = crc(out.data() + inicio, out.size() - inicio) ^ 0xFFFFFFFFu;
    for (int k = 3; k >= 0; --k) out.push_back(static_cast<std::uint8_t>(c >> (8 * k)));
}

}  // namespace

std::vector<std::uint8_t> png(const vista::Imagen& im) {
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    for (const int v : {im.ancho, im.alto})
        for (int k = 3; k >= 0; --k) ihdr.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * k)));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter method, no interlace
    trozo(out, "IHDR", ihdr);
    // Each row is four bytes per pixel plus its leading filter byte; comprimir also uses this as
    // the distance back to the row above.
    const int fila = im.ancho * 4 + 1;
    std::vector<std::uint8_t> crudo;
    crudo.reserve(static_cast<std::size_t>(fila) * static_cast<std::size_t>(im.alto));
    for (int y = 0; y < im.alto; ++y) {
        crudo.push_back(0);  // no filter
        for (int x = 0; x < im.ancho; ++x) {
            const std::uint32_t p = im.at(x, y);
            // Each pixel is a 32-bit word with alpha in the top byte, then red, green and blue.
            const std::uint32_t a = p >> 24;
            for (const int sh : {16, 8, 0}) {
                std::uint32_t c = (p >> sh) & 0xFF;
                // Colour is divided by alpha with rounding and capped at 255, since the file
                // stores straight alpha: a 128, c 64 gives (16320 + 64) / 128 = 128. Fully
                // transparent pixels are written with zero colour.
                if (a != 0 && a != 255) c = std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
                crudo.push_back(static_cast<std::uint8_t>(a == 0 ? 0 : c));
            }
            crudo.push_back(static_cast<std::uint8_t>(a));
        }
    }
    trozo(out, "IDAT", comprimir(crudo, fila));
    trozo(out, "IEND", {});
    return out;
}

}  // namespace quindor::vista::arte
