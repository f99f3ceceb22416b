// The page as a screen reader meets it: the names in the accessibility tree
// and the sentences of the live region; and the page after one visit, with
// no network.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const c = require("./comun");

let navegador;
test.before(async () => { navegador = await c.lanzar(); });
test.after(() => navegador.close());

// The lines of an aria snapshot, trimmed ("- option "3-5" [selected]").
const lineas = async (page) => (await page.locator("body").ariaSnapshot()).split("\n").map((l) => l.trim());

test("the accessibility tree names the hand, the counts, the totals and the arrows", async () => {
  await c.conPagina(navegador, {}, async (page) => {
    const e = await c.turnoCon(page, () => true);
    await page.keyboard.press("Home");
    let arbol = await lineas(page);
    assert.ok(arbol.includes('- listbox "Su mano":'), arbol.join("\n"));
    // The hand's options are its tiles, named like "3-5", then the two ends.
    const opciones = arbol.filter((l) => l.startsWith("- option ") && !l.includes("extremo"));
    assert.deepEqual(opciones.map((l) => /"(.*)"/.exec(l)[1]), e.fichas.map((f) => f.nombre));
    assert.ok(opciones.every((l) => /^- option "[0-6]-[0-6]"/.test(l)), opciones.join("\n"));
    assert.equal(opciones[0], `- option "${e.fichas[0].nombre}" [selected]`, "Home selects the first tile");
    assert.ok(arbol.includes(`- img "La computadora tiene ${e.com} fichas"`), arbol.join("\n"));
    assert.ok(arbol.includes(`- img "Quedan ${e.pozo} fichas en el pozo"`));
    // No tile is lifted: the ends are items beside the hand, not choices in it.
    assert.ok(arbol.some((l) => /^- img "extremo izquierdo \d"/.test(l)), arbol.join("\n"));
    assert.ok(arbol.some((l) => /^- img "extremo derecho \d"/.test(l)));
    assert.ok(arbol.includes('- button "Pedir ficha"'));
    // Each total says whose it is.
    assert.ok(arbol.some((l) => l.includes("Sus puntos: 0")), arbol.join("\n"));
    assert.ok(arbol.some((l) => l.includes("Puntos de la computadora: 0")));
    // The arrows are off the screen while the line fits; they are named by
    // what they do.
    const flechas = await page.evaluate(() => [0, 1].map((i) =>
      document.querySelector(`#controles [data-id="Command3(${i})"]`).getAttribute("aria-label")));
    assert.deepEqual(flechas, ["Mover la línea a la derecha", "Mover la línea a la izquierda"]);

    // In English, the same names in English.
    await page.evaluate(() => document.getElementById("mnuIdioma(1)").click());
    await page.waitForFunction(() => document.documentElement.lang === "en");
    arbol = await lineas(page);
    assert.ok(arbol.includes('- listbox "Your hand":'), arbol.join("\n"));
    assert.ok(arbol.includes(`- img "The computer holds ${e.com} tiles"`));
    assert.ok(arbol.some((l) => l.includes("Your points: 0")));
    assert.ok(arbol.some((l) => l.includes("The computer's points: 0")));
    const descripciones = await page.evaluate(() =>
      [...document.querySelectorAll("#mano [id^=ficha-]")].map((el) => el.getAttribute("aria-description")));
    assert.ok(descripciones.every((d) => ["fits the left end", "fits the right end", "fits both ends", "does not fit"].includes(d)),
      descripciones.join(", "));
  });
});

test("the live region tells the computer's move after the player's", async () => {
  await c.conPagina(navegador, {}, async (page) => {
    const anuncio = page.locator("#anuncio");
    assert.equal(await anuncio.getAttribute("aria-live"), "polite");
    const [, j] = await c.conJugada(page);
    let antes = await anuncio.textContent();
    await c.arrastrar(page, j.desde, j.hasta);
    // The computer lays a tile, perhaps after drawing (its notices first).
    let frase = null;
    for (let i = 0; i < 15 && !frase; ++i) {
      const e = await c.esperarCalma(page);
      if (e.dialogo && e.dialogo.id !== "Form5") break;  // the hand ended
      if (e.dialogo) {
        await c.contestar(page, e);
        continue;
      }
      // A new sentence (the region is emptied, then filled 30 ms later).
      await page.waitForFunction((t) => {
        const ahora = document.getElementById("anuncio").textContent;
        return ahora !== t && /\S/.test(ahora);
      }, antes);
      antes = await anuncio.textContent();
      frase = /La computadora puso (\d)-(\d) a la (izquierda|derecha)/.exec(antes);
      if (!frase) assert.match(antes, /La computadora (pidió|pasó)/);
    }
    assert.ok(frase, "no sentence for the computer's lay");
    // The tile it names is now the open end on that side.
    const e = await c.leer(page);
    const lado = frase[3] === "izquierda" ? "izquierdo" : "derecho";
    const extremo = e.extremos.find((x) => x.nombre.startsWith("extremo " + lado));
    const valor = /(\d)$/.exec(extremo.nombre)[1];
    assert.ok([frase[1], frase[2]].includes(valor), `${frase[0]}, but the ${lado} end is ${valor}`);
  });
});

test("after one visit the game starts with no network", async () => {
  await c.conPagina(navegador, {}, async (page, ctx) => {
    // The worker has cached the files and controls the page.
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await ctx.setOffline(true);
    await page.reload();
    await c.esperarTablero(page);
    assert.equal(await page.evaluate(() => navigator.onLine), false);
    const e = await c.turnoCon(page, () => true);
    assert.ok(e.fichas.length >= 6);
    // The board is painted: the felt, the tiles, the free pairs.
    assert.equal((await c.libresEnLienzo(page)).length, 2);
  });
});
