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

// The screen-reader tests' hands (tests/lector/reparto.h), by keys: the
// computer draws after the player's lay, and the next hand starts with its
// draw. Each notice is an alert dialog described by its words; the sentence
// made as it opens is said in its own live region (the page's is inert under
// it), once; every sentence comes once, in the game's order.
test("a notice is described by its words and the sentence made as it opens is said inside it", async (t) => {
  if (!process.env.QUINDOR_LECTOR) return t.skip("no page of quindor_lector_web (scripts/web --tests)");
  await c.conPagina(navegador, { ruta: "lector/index.html" }, async (page) => {
    // Every sentence written to a live region from here on, where it went.
    await page.evaluate(() => {
      window.__dichos = [];
      new MutationObserver((ms) => {
        for (const m of ms) {
          const r = m.target.closest && m.target.closest("[aria-live]");
          if (r && r.textContent) window.__dichos.push([r.closest("dialog") ? "dialog" : "page", r.textContent]);
        }
      }).observe(document.body, { subtree: true, childList: true });
    });
    const aviso = async () => {
      const d = page.locator('dialog[open][data-id="Form5"]');
      await d.waitFor();
      assert.equal(await d.getAttribute("role"), "alertdialog");
      const descrita = await d.getAttribute("aria-describedby");
      assert.equal(await page.locator(`[id="${descrita}"]`).textContent(), "Pido una ficha");
    };
    const dicho = (n) => page.waitForFunction((k) => window.__dichos.length >= k, n);

    for (const k of ["ArrowRight", "Enter", "ArrowRight", "Enter"]) await page.keyboard.press(k);
    await aviso();
    await dicho(1);
    await page.keyboard.press("Enter");
    await dicho(2);
    await page.keyboard.press("F2");
    await page.locator("dialog[open].caja").waitFor();
    await page.keyboard.press("Enter");
    await aviso();
    await dicho(3);
    await page.keyboard.press("Enter");
    await dicho(4);
    // A moment for a sentence said twice to show.
    await page.waitForTimeout(300);
    assert.deepEqual(await page.evaluate(() => window.__dichos), [
      ["dialog", "La computadora pidió una ficha. La computadora tiene 7 fichas. Quedan 13 fichas en el pozo"],
      ["page", "La computadora puso 3-4 a la derecha. La computadora tiene 6 fichas"],
      ["dialog", "Mano nueva. Ud. abrió con 6-6. La computadora pidió una ficha. La computadora tiene 8 fichas. " +
        "Quedan 13 fichas en el pozo"],
      ["page", "La computadora puso 5-6 a la izquierda. La computadora tiene 7 fichas"],
    ]);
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
