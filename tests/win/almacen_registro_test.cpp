/*
 * Checks the registry-backed settings store against the real HKEY_CURRENT_USER hive. It covers
 * what reads return when the key is absent, that each write lands as REG_SZ text any Win32 reader
 * sees, and that one value's write leaves the others alone. It also checks that values of the
 * wrong type or shape read as missing without disturbing their neighbours, and that a refused
 * write reports false. The fixture wipes both test subtrees before and after every test. Its
 * helpers plant raw values through the Win32 API, bypassing the store, as another program would.
 */
#include "win/almacen_registro.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "win/manijas.h"

namespace quindor::win {
namespace {

// Every direct registry check below uses the same subkey path the store exposes, so the helpers
// and the store look at one key.
constexpr const wchar_t* Ruta = AlmacenRegistro::RutaOpciones;

// Each test starts from a registry with no Quindor key at all.
class Registro : public testing::Test {
protected:
    // Clearing in both SetUp and TearDown means a test that stops midway leaves nothing behind for
    // the next one.
    void SetUp() override { borrar(); }
    void TearDown() override { borrar(); }
    static void borrar() {
        // RegDeleteTreeW simply fails on a missing tree and its result is ignored, so clearing an
        // already empty registry is fine.
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quindor");
        // Also removes the volatile key that UnaEscrituraRechazadaDevuelveFalso creates.
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\QuindorVolatil");
    }
    // Opens read-only and closes at once; used to prove that reading never creates the key.
    static bool existeClave() {
        HKEY k = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, Ruta, 0, KEY_READ, &k) != ERROR_SUCCESS) return false;
        RegCloseKey(k);
        return true;
    }
    // Puts a value there as another program would, with the API.
    static void poner(const wchar_t* nombre, DWORD tipo, const void* datos, DWORD bytes) {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, Ruta, nombre, tipo, datos, bytes), ERROR_SUCCESS);
    }
    static void ponerTexto(const wchar_t* nombre, std::wstring_view t, DWORD tipo = REG_SZ) {
        const std::wstring s(t);
        // The byte count includes the terminating NUL: L"255" is 3 characters, so (3 + 1) * 2 = 8
        // bytes; an empty string still gives 2 bytes.
        poner(nombre, tipo, s.c_str(), static_cast<DWORD>((s.size() + 1) * sizeof(wchar_t)));
    }
    // A fresh store for each test.
    AlmacenRegistro almacen;
};

// On an empty registry leerCrudo gives nothing, leer falls back to the default passed as an int
// and renders it as text, and nothing is written.
TEST_F(Registro, VacioLeeLosValoresPorDefectoYNoEscribeNada) {
    for (auto clave : {ajustes::Idioma, ajustes::Puntuacion, ajustes::Dificultad})
        EXPECT_FALSE(almacen.leerCrudo(clave)) << clave;
    EXPECT_EQ(almacen.leer(ajustes::Idioma, 0), "0");
    EXPECT_EQ(almacen.leer(ajustes::Puntuacion, 0), "0");
    EXPECT_EQ(almacen.leer(ajustes::Dificultad, 1), "1");
    EXPECT_FALSE(ajustes::esIngles(almacen));
    // None of the reads above, esIngles included, may leave the key behind.
    EXPECT_FALSE(existeClave());
}

// Round-trips each value and checks the type and text a plain RegGetValueW caller would see.
TEST_F(Registro, GuardaCadaValorComoTextoRegSzYLoDevuelve) {
    const struct {
        std::string_view clave;
        const wchar_t* nombre;
        std::string_view valor;
        const wchar_t* ancho;
    } casos[] = {
        {ajustes::Idioma, L"Idioma", "1", L"1"},         {ajustes::Idioma, L"Idioma", "0", L"0"},
        {ajustes::Puntuacion, L"Puntuacion", "255", L"255"}, {ajustes::Puntuacion, L"Puntuacion", "0", L"0"},
        {ajustes::Dificultad, L"Dificultad", "3", L"3"}, {ajustes::Dificultad, L"Dificultad", "2", L"2"},
    };
    for (const auto& c : casos) {
        ASSERT_TRUE(almacen.escribir(c.clave, c.valor)) << c.clave;
        EXPECT_EQ(almacen.leerCrudo(c.clave), std::string(c.valor));
        // As any Windows program would see it.
        std::array<wchar_t, 8> buf{};
        DWORD tipo = 0;
        DWORD bytes = sizeof(buf);
        // RRF_RT_ANY accepts every type, so the call succeeds whatever was stored and the check on
        // tipo below sees the real type.
        ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, Ruta, c.nombre, RRF_RT_ANY, &tipo, buf.data(), &bytes),
                  ERROR_SUCCESS);
        EXPECT_EQ(tipo, static_cast<DWORD>(REG_SZ));
        EXPECT_STREQ(buf.data(), c.ancho);
    }
}

// The second write to Dificultad replaces the first, and neither disturbs Idioma or Puntuacion.
TEST_F(Registro, EscribirUnaClaveNoTocaLasOtras) {
    ASSERT_TRUE(almacen.escribir(ajustes::Idioma, "1"));
    ASSERT_TRUE(almacen.escribir(ajustes::Puntuacion, "255"));
    ASSERT_TRUE(almacen.escribir(ajustes::Dificultad, "3"));
    ASSERT_TRUE(almacen.escribir(ajustes::Dificultad, "2"));
    EXPECT_EQ(almacen.leer(ajustes::Idioma, 0), "1");
    EXPECT_EQ(almacen.leer(ajustes::Puntuacion, 0), "255");
    EXPECT_EQ(almacen.leer(ajustes::Dificultad, 1), "2");
    EXPECT_TRUE(ajustes::esIngles(almacen));
}

// Values only another hand can put there count as missing, never crash, and
// leave the other keys readable.
TEST_F(Registro, UnValorMalPuestoCuentaComoAusente) {
    const DWORD uno = 1;
    const wchar_t multi[] = L"1\0";
    const wchar_t conNulo[] = L"1\0x";
    const unsigned char binario[] = {'1', 0};
    const struct {
        const char* caso;
        std::function<void()> poner;
        // Per the table, REG_SZ text of ordinary length comes back raw even when it is not a valid
        // setting; a DWORD, 300 characters, an embedded NUL, an odd byte count and the other
        // string types give nothing even raw.
        bool crudoPresente;  // leerCrudo gives the text; only leer rejects it
    } casos[] = {
        {"REG_DWORD 1", [&] { poner(L"Idioma", REG_DWORD, &uno, sizeof(uno)); }, false},
        {"REG_SZ 7", [&] { ponerTexto(L"Idioma", L"7"); }, true},
        {"REG_SZ basura", [&] { ponerTexto(L"Idioma", L"\u00bfuno?"); }, true},
        {"REG_SZ vacio", [&] { ponerTexto(L"Idioma", L""); }, true},
        {"REG_SZ largo", [&] { ponerTexto(L"Idioma", std::wstring(300, L'1')); }, false},
        {"REG_SZ con NUL dentro", [&] { poner(L"Idioma", REG_SZ, conNulo, sizeof(conNulo)); }, false},
        {"REG_SZ de bytes impares", [&] { poner(L"Idioma", REG_SZ, binario, 1); }, false},
        {"REG_EXPAND_SZ 1", [&] { ponerTexto(L"Idioma", L"1", REG_EXPAND_SZ); }, false},
        {"REG_MULTI_SZ 1", [&] { poner(L"Idioma", REG_MULTI_SZ, multi, sizeof(multi)); }, false},
        {"REG_BINARY", [&] { poner(L"Idioma", REG_BINARY, binario, sizeof(binario)); }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Clearing per case keeps the previous case's repairing write of "1" from hiding this
        // case's bad value.
        borrar();
        ASSERT_TRUE(almacen.escribir(ajustes::Puntuacion, "255"));
        ASSERT_TRUE(almacen.escribir(ajustes::Dificultad, "3"));
        // The bad value goes in after the two good ones, so their survival below is meaningful.
        c.poner();
        EXPECT_EQ(almacen.leerCrudo(ajustes::Idioma).has_value(), c.crudoPresente);
        // Even "7", which leerCrudo returns, reads as the default 0: leer accepts only values it
        // recognises.
        EXPECT_EQ(almacen.leer(ajustes::Idioma, 0), "0");
        EXPECT_FALSE(ajustes::esIngles(almacen));
        EXPECT_EQ(almacen.leer(ajustes::Puntuacion, 0), "255");
        EXPECT_EQ(almacen.leer(ajustes::Dificultad, 1), "3");
        // The game's own write puts it right again.
        EXPECT_TRUE(almacen.escribir(ajustes::Idioma, "1"));
        EXPECT_TRUE(ajustes::esIngles(almacen));
    }
}

// Puntuacion is only ever written as 0 or 255 here, so the numeric "1" is rejected too. Dificultad
// "0" and "4" fall outside what the game writes, and " 2" shows that no trimming is done.
TEST_F(Registro, LosValoresQueElJuegoNoEscribeSeLeenComoElDefecto) {
    const struct {
        std::string_view clave;
        const wchar_t* nombre;
        const wchar_t* valor;
        int porDefecto;
    } casos[] = {
        {ajustes::Puntuacion, L"Puntuacion", L"1", 0}, {ajustes::Puntuacion, L"Puntuacion", L"-1", 0},
        {ajustes::Dificultad, L"Dificultad", L"4", 1}, {ajustes::Dificultad, L"Dificultad", L"0", 1},
        {ajustes::Dificultad, L"Dificultad", L" 2", 1},
    };
    for (const auto& c : casos) {
        // No clearing between cases: each case overwrites its value name, and the store's other
        // values do not affect the read.
        ponerTexto(c.nombre, c.valor);
        // The expected text is the default through std::to_string, e.g. 1 becomes "1".
        EXPECT_EQ(almacen.leer(c.clave, c.porDefecto), std::to_string(c.porDefecto)) << c.clave;
    }
}

// A non-volatile key cannot be made under a volatile one: a store pointed
// there refuses every write, as a locked-down registry would.
TEST_F(Registro, UnaEscrituraRechazadaDevuelveFalso) {
    HKEY k = nullptr;
    // REG_OPTION_VOLATILE makes the parent volatile, so the store's non-volatile Opciones subkey
    // cannot be created beneath it.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\QuindorVolatil", 0, nullptr, REG_OPTION_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    // Keeps the handle to the volatile key for the test's duration.
    const ClaveRegistro volatil(k);
    AlmacenRegistro cerrado(HKEY_CURRENT_USER, L"Software\\QuindorVolatil\\Opciones");
    EXPECT_FALSE(cerrado.escribir(ajustes::Idioma, "1"));
    // Since the write failed, nothing exists to read: the raw read is empty and leer gives the
    // default.
    EXPECT_FALSE(cerrado.leerCrudo(ajustes::Idioma));
    EXPECT_EQ(cerrado.leer(ajustes::Idioma, 0), "0");
}

}  // namespace
}  // namespace quindor::win
