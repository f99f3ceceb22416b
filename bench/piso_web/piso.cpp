// The start-up floor of the browser version: a page built with the same
// toolchain and flags that only fills a canvas of the board's size with the
// cloth's colour and marks the moment, as the game marks its first board.
// bench/arranque_web.sh measures both side by side.
#include <emscripten.h>

#include <cstdint>
#include <vector>

// clang-format off
EM_JS(void, pintar, (const std::uint8_t* px, int w, int h), {
    const c = document.getElementById("lienzo");
    c.width = w;
    c.height = h;
    c.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.subarray(px, px + w * h * 4)), w, h), 0, 0);
    performance.mark("tablero");
});
EM_JS(double, escala, (), { return window.devicePixelRatio; });
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void qw_iniciar() {
    const double e = escala();
    const int w = static_cast<int>(623 * e + 0.5), h = static_cast<int>(308 * e + 0.5);
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i + 1] = 192;
        px[i + 3] = 255;
    }
    pintar(px.data(), w, h);
}
