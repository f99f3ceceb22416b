// A vista::Imagen on a DIB section: the same pixels, top row first, and
// blended by its premultiplied alpha.
#include "win/dib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quindor::win {
namespace {

// A 32-bit top-down drawing surface filled with one colour, read back as
// 0xAARRGGBB words.
class Lienzo {
public:
    Lienzo(int w, int h, std::uint32_t fondo) : ancho_(w), alto_(h) {
        BITMAPINFO bi{};
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        mapa_.reset(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0));
        dc_.reset(CreateCompatibleDC(nullptr));
        sel_.emplace(dc_.get(), mapa_.get());
        for (int i = 0; i < w * h; ++i) bits_[i] = fondo;
    }
    HDC dc() const { return dc_.get(); }
    std::uint32_t at(int x, int y) const {
        GdiFlush();
        return bits_[y * ancho_ + x];
    }

private:
    int ancho_, alto_;
    std::uint32_t* bits_ = nullptr;
    Mapa mapa_;
    DcMemoria dc_;
    std::optional<ObjetoEnDc> sel_;
};

TEST(MapaDib, CopiaLosPixelesFilaDeArribaPrimero) {
    vista::Imagen img(2, 2);
    img.at(0, 0) = 0xffff0000;  // red, top left
    img.at(1, 0) = 0xff00ff00;
    img.at(0, 1) = 0xff0000ff;
    img.at(1, 1) = 0x80404040;  // half-transparent, premultiplied
    const MapaDib dib(img);
    ASSERT_FALSE(dib.vacio());
    EXPECT_EQ(dib.ancho(), 2);
    EXPECT_EQ(dib.alto(), 2);
    DIBSECTION ds{};
    ASSERT_EQ(GetObjectW(dib.mapa(), sizeof(ds), &ds), static_cast<int>(sizeof(ds)));
    EXPECT_EQ(ds.dsBmih.biBitCount, 32);
    const auto* px = static_cast<const std::uint32_t*>(ds.dsBm.bmBits);
    EXPECT_EQ(std::vector<std::uint32_t>(px, px + 4), img.px);
    // Top-down: the picture's first row lands at the top of its place.
    Lienzo lienzo(2, 2, 0xffffffff);
    dib.pintar(lienzo.dc(), RECT{0, 0, 2, 2});
    EXPECT_EQ(lienzo.at(0, 0) & 0xffffff, 0xff0000u);
    EXPECT_EQ(lienzo.at(0, 1) & 0xffffff, 0x0000ffu);
}

TEST(MapaDib, UnaImagenVaciaOMalFormadaNoPintaNada) {
    vista::Imagen rota(2, 2);
    rota.px.pop_back();
    for (const vista::Imagen& img : {vista::Imagen(), vista::Imagen(0, 5), rota}) {
        const MapaDib dib(img);
        EXPECT_TRUE(dib.vacio());
        Lienzo lienzo(2, 2, 0xff123456);
        dib.pintar(lienzo.dc(), RECT{0, 0, 2, 2});
        EXPECT_EQ(lienzo.at(0, 0), 0xff123456u);
    }
}

TEST(MapaDib, MezclaPorElAlfaPremultiplicado) {
    vista::Imagen img(3, 1);
    img.at(0, 0) = 0xffff0000;  // opaque red covers
    img.at(1, 0) = 0x00000000;  // transparent leaves the white
    img.at(2, 0) = 0x80000000;  // half black darkens to half
    Lienzo lienzo(5, 3, 0xffffffff);
    MapaDib(img).pintar(lienzo.dc(), RECT{1, 1, 4, 2});
    EXPECT_EQ(lienzo.at(1, 1) & 0xffffff, 0xff0000u);
    EXPECT_EQ(lienzo.at(2, 1) & 0xffffff, 0xffffffu);
    for (int s : {0, 8, 16}) EXPECT_NEAR(static_cast<int>((lienzo.at(3, 1) >> s) & 0xff), 127, 2);
    // Nothing outside the place.
    EXPECT_EQ(lienzo.at(0, 1), 0xffffffffu);
    EXPECT_EQ(lienzo.at(4, 1), 0xffffffffu);
    EXPECT_EQ(lienzo.at(1, 0), 0xffffffffu);
}

TEST(MapaDib, SeEstiraAlLugarDado) {
    vista::Imagen img(1, 1, 0xff0000ff);
    Lienzo lienzo(4, 4, 0xffffffff);
    MapaDib(img).pintar(lienzo.dc(), RECT{0, 0, 2, 2});
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) EXPECT_EQ(lienzo.at(x, y) & 0xffffff, 0x0000ffu);
    EXPECT_EQ(lienzo.at(2, 2), 0xffffffffu);
}

}  // namespace
}  // namespace quindor::win
