/*
 * Binds each puente call to a function of Module.pagina through Emscripten's EM_JS, passing text
 * as C strings and pictures as RGBA bytes read from the wasm heap. The EM_ASYNC_JS calls await the
 * page, so presentar, ventana and caja return only once the page's promise settles, with the
 * program suspended meanwhile. The C++ wrappers make null-terminated copies of std::string and
 * string_view arguments, turn booleans into 0 or 1, and check what comes back: escala falls back
 * to 1, and leer frees the buffer the page allocated.
 */
#include "web/puente.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// clang-format off
EM_JS(void, js_pintar, (const std::uint8_t* px, int w, int h, double escala), {
    Module.pagina.pintar(HEAPU8.subarray(px, px + w * h * 4), w, h, escala);
});
EM_JS(void, js_ventana_principal, (const char* d, const char* m, int ingles), {
    Module.pagina.ventanaPrincipal(JSON.parse(UTF8ToString(d)), JSON.parse(UTF8ToString(m)), !!ingles);
});
// slice copies the pixels, so the page may keep them after the C++ vector is freed, whereas
// js_pintar's subarray is only a view valid during the call; a width of 0 sends null instead of
// pixels.
EM_JS(void, js_puntero, (int forma, int clave, const std::uint8_t* px, int w, int h, double escala, int x, int y), {
    Module.pagina.puntero(forma, clave, w ? HEAPU8.slice(px, px + w * h * 4) : null, w, h, escala, x, y);
});
EM_JS(void, js_espera, (int e), { Module.pagina.espera(!!e); });
EM_JS(void, js_iniciar_timer1, (int ms), { Module.pagina.iniciarTimer1(ms); });
EM_JS(void, js_pitido, (), { Module.pagina.pitido(); });
EM_JS(void, js_medidas, (int ancho, int alto, int menus), { Module.pagina.medidas(ancho, alto, menus); });
EM_JS(void, js_familias, (const char* f), { Module.pagina.familias(JSON.parse(UTF8ToString(f))); });
EM_JS(void, js_accesible, (const char* items, const char* anuncio), {
    Module.pagina.accesible(JSON.parse(UTF8ToString(items)), UTF8ToString(anuncio));
});
EM_JS(void, js_imagen, (const char* nombre, const std::uint8_t* px, int w, int h, double escala), {
    Module.pagina.imagen(UTF8ToString(nombre), HEAPU8.slice(px, px + w * h * 4), w, h, escala);
});
// presentar asks this first, so the program is suspended only when a picture is still waiting to
// reach the screen.
EM_JS(int, js_por_presentar, (), { return Module.pagina.porPresentar() ? 1 : 0; });
EM_ASYNC_JS(void, js_presentar, (), { await Module.pagina.presentar(); });
// The page answers with the push button that closed the window (-1: none)
// and writes each control's state, then whether an option was clicked, into
// estados: one byte each.
EM_ASYNC_JS(int, js_abrir_ventana, (const char* d, unsigned char* estados), {
    const r = await Module.pagina.abrirVentana(JSON.parse(UTF8ToString(d)));
    r.marcados.forEach((m, i) => { HEAPU8[estados + i] = m ? 1 : 0; });
    HEAPU8[estados + r.marcados.length] = r.tocada ? 1 : 0;
    return r.boton;
});
EM_ASYNC_JS(int, js_abrir_caja, (const char* d), {
    return await Module.pagina.abrirCaja(JSON.parse(UTF8ToString(d)));
});
EM_JS(double, js_escala, (), { return Module.pagina.escala(); });
EM_JS(void, js_textos, (const char* girarEs, const char* girarEn), {
    Module.pagina.textos(UTF8ToString(girarEs), UTF8ToString(girarEn));
});
// A missing value comes back as a null pointer; otherwise the text is copied into memory from the
// module's _malloc, which leer releases with std::free after copying it into a std::string.
EM_JS(char*, js_leer, (const char* clave), {
    const v = Module.pagina.leer(UTF8ToString(clave));
    if (v === null) return 0;
    const n = lengthBytesUTF8(v) + 1;
    const p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
});
EM_JS(int, js_escribir, (const char* clave, const char* valor), {
    return Module.pagina.escribir(UTF8ToString(clave), UTF8ToString(valor)) ? 1 : 0;
});
EM_JS(void, js_centrar, (), { Module.pagina.centrar(); });
EM_JS(void, js_terminado, (const char* t, const char* b), { Module.pagina.terminado(UTF8ToString(t), UTF8ToString(b)); });
EM_JS(int, js_ancho_texto, (const char* t, const char* f, int px, int negrita), {
    return Module.pagina.anchoTexto(UTF8ToString(t), UTF8ToString(f), px, !!negrita);
});
// clang-format on

namespace quindor::web::puente {

// Each pixel is read with alpha in the top byte, then red, green and blue, and laid out as bytes
// R, G, B, A. Colours are divided back by alpha with rounding: alpha 128 and a stored 64 give
// (64*255+64)/128 = 128. Alpha 0 is skipped, which would divide by zero, and so is 255, where
// nothing changes; the clamp keeps a stored colour above its alpha at 255.
std::vector<std::uint8_t> rgba(const vista::Imagen& im) {
    std::vector<std::uint8_t> r(im.px.size() * 4);
    for (std::size_t i = 0; i < im.px.size(); ++i) {
        const std::uint32_t p = im.px[i];
        const std::uint32_t a = p >> 24;
        std::uint32_t c[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
        // Premultiplied to straight alpha: what ImageData holds.
        if (a != 0 && a != 255)
            for (auto& v : c) v = std::min<std::uint32_t>(255, (v * 255 + a / 2) / a);
        r[4 * i] = static_cast<std::uint8_t>(c[0]);
        r[4 * i + 1] = static_cast<std::uint8_t>(c[1]);
        r[4 * i + 2] = static_cast<std::uint8_t>(c[2]);
        r[4 * i + 3] = static_cast<std::uint8_t>(a);
    }
    return r;
}

// px outlives the call, so the heap view js_pintar hands the page stays valid while the page
// copies it.
void pintar(const vista::Imagen& im, double escala) {
    const auto px = rgba(im);
    js_pintar(px.data(), im.ancho, im.alto, escala);
}

void ventanaPrincipal(const std::string& descripcion, const std::string& menus, bool ingles) {
    js_ventana_principal(descripcion.c_str(), menus.c_str(), ingles ? 1 : 0);
}

void puntero(const vista::Cursor& c, const vista::Imagen& im, double escala) {
    const auto px = rgba(im);
    js_puntero(static_cast<int>(c.forma), c.clave, px.data(), im.ancho, im.alto, escala, c.punta.x, c.punta.y);
}

void espera(bool e) { js_espera(e ? 1 : 0); }
void iniciarTimer1(int ms) { js_iniciar_timer1(ms); }
void pitido() { js_pitido(); }
void medidas(int ancho, int alto, int altoMenus) { js_medidas(ancho, alto, altoMenus); }
void familias(const std::string& json) { js_familias(json.c_str()); }

void accesible(const std::string& items, const std::string& anuncio) { js_accesible(items.c_str(), anuncio.c_str()); }

void imagen(std::string_view nombre, const vista::Imagen& im, double escala) {
    const auto px = rgba(im);
    // The temporary std::string lives to the end of the full expression, so its c_str is valid
    // throughout the call; the other wrappers rely on the same rule.
    js_imagen(std::string(nombre).c_str(), px.data(), im.ancho, im.alto, escala);
}

void presentar() {
    if (js_por_presentar()) js_presentar();
}

// One byte per control plus one for whether an option was clicked, all starting at 0: with 3
// controls, 4 bytes, marcados taking the first 3 and tocada the last.
vista::ventanas::Cierre ventana(const std::string& descripcion, std::size_t controles) {
    std::vector<unsigned char> estados(controles + 1, 0);
    vista::ventanas::Cierre c;
    c.boton = js_abrir_ventana(descripcion.c_str(), estados.data());
    c.marcados.assign(estados.begin(), estados.end() - 1);
    c.tocada = estados.back() != 0;
    return c;
}
int caja(const std::string& descripcion) { return js_abrir_caja(descripcion.c_str()); }
// NaN, infinite, zero or negative answers read as a scale of 1.
double escala() {
    const double e = js_escala();
    return std::isfinite(e) && e > 0 ? e : 1.0;
}

std::optional<std::string> leer(std::string_view clave) {
    char* p = js_leer(std::string(clave).c_str());
    if (!p) return std::nullopt;
    std::string s(p);
    std::free(p);
    return s;
}

bool escribir(std::string_view clave, std::string_view valor) {
    return js_escribir(std::string(clave).c_str(), std::string(valor).c_str()) != 0;
}

void centrar() { js_centrar(); }

void textosPagina(const textos::Par& girar) {
    js_textos(std::string(girar.es).c_str(), std::string(girar.en).c_str());
}

void terminado(std::string_view texto, std::string_view boton) {
    js_terminado(std::string(texto).c_str(), std::string(boton).c_str());
}

int anchoTexto(std::string_view texto, const char* familia, int px, bool negrita) {
    return js_ancho_texto(std::string(texto).c_str(), familia, px, negrita ? 1 : 0);
}

}  // namespace quindor::web::puente
