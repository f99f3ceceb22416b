/*
 * Builds the menu bar's description in the chosen language. It also answers which item a shortcut
 * runs by searching that same description, so the menus and the keys cannot disagree.
 */
#include "vista/ventanas/menus.h"

#include "engine/textos.h"

namespace quindor::vista::ventanas {

std::vector<Menu> barraMenus(bool ingles) {
    auto item = [](std::string id, std::string_view texto, Orden o, Atajo a = {}) {
        ItemMenu i;
        i.id = std::move(id);
        i.texto = std::string(texto);
        i.orden = o;
        i.atajo = a;
        return i;
    };
    ItemMenu separador;
    // The separator takes the index it occupies in Menu1, between Centrar and Salir.
    separador.id = "Menu1(2)";
    separador.separador = true;

    std::vector<Menu> barra;
    // Nuevo answers F2 ({2, 0}); Centrar and Salir answer Ctrl+C and Ctrl+S.
    barra.push_back({"mnuJuego",
                     std::string(textos::MenuJuego.en_idioma(ingles)),
                     {item("Menu1(0)", textos::Nuevo.en_idioma(ingles), Orden::Nuevo, {2, 0}),
                      item("Menu1(1)", textos::Centrar.en_idioma(ingles), Orden::Centrar, {0, 'C'}), separador,
                      item("Menu1(3)", textos::Salir.en_idioma(ingles), Orden::Salir, {0, 'S'})}});
    barra.push_back({"mnuConfig",
                     std::string(textos::MenuConfig.en_idioma(ingles)),
                     {item("Menu2(0)", textos::Opciones.en_idioma(ingles), Orden::Opciones)}});
    // These texts skip en_idioma, so they read the same in both languages; of the two items, only
    // the current language's is checked.
    ItemMenu es = item("mnuIdioma(0)", textos::IdiomaEs, Orden::Espanol);
    ItemMenu en = item("mnuIdioma(1)", textos::IdiomaEn, Orden::Ingles);
    es.marcable = en.marcable = true;
    es.marcado = !ingles;
    en.marcado = ingles;
    barra.push_back({"mnuIdioma", std::string(textos::MenuIdioma), {es, en}});
    barra.push_back({"mnuAyuda", std::string(textos::MenuAyuda), {item("mnuAcerca", textos::Acerca.en_idioma(ingles), Orden::Acerca)}});
    return barra;
}

Orden ordenDeAtajo(const Atajo& a) {
    // Any language would do, since the shortcuts are the same in both bars. Items with an empty
    // Atajo are skipped, so an empty Atajo gives Orden::Ninguna.
    for (const Menu& m : barraMenus(false))
        for (const ItemMenu& i : m.items)
            if (!i.atajo.vacio() && i.atajo == a) return i.orden;
    return Orden::Ninguna;
}

}  // namespace quindor::vista::ventanas
