// The player's windows over the game: each holds back the computer's reply
// while it is up; the options and the language survive a reload; a store
// that refuses every write is reported and the game goes on.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const c = require("./comun");

let navegador;
test.before(async () => { navegador = await c.lanzar(); });
test.after(() => navegador.close());

// The player's turn, the computer's windows answered on the way.
async function turno(page) {
  for (let i = 0; i < 20; ++i) {
    const e = await c.esperarCalma(page);
    if (!e.dialogo) return e;
    await c.contestar(page, e);
  }
  assert.fail("windows kept opening");
}

// Selects, with the keys, a tile that can be laid with one more Enter
// (lifting a tile that fits both ends first), drawing until there is one.
async function listaParaPoner(page) {
  for (let i = 0; i < 15; ++i) {
    const e = await turno(page);
    const f = e.fichas.find((g) => c.encaje(g.descripcion));
    if (!f) {
      await c.pulsar(page, "Command1(1)");
      continue;
    }
    await page.locator("#mano").focus();
    await page.keyboard.press("Home");
    for (let k = e.fichas.indexOf(f); k > 0; --k) await page.keyboard.press("ArrowRight");
    assert.equal((await c.leer(page)).seleccionada, f.id);
    if (c.encaje(f.descripcion) === "ambos") await page.keyboard.press("Enter");
    return e;
  }
  assert.fail("no tile to lay");
}

// The button of the open window (or message box) whose text is texto.
const boton = (page, texto) => page.locator("dialog[open] button", { hasText: new RegExp(`^${texto}$`) });

const ventanas = [
  { menu: "Menu1(0)", ventana: "caja", texto: /¿Abandonar el juego actual\?/, cerrar: (p) => boton(p, "No").click() },
  { menu: "Menu2(0)", ventana: "Form4", cerrar: (p) => p.locator('dialog[open] [data-id="Command1(0)"]').click() },
  { menu: "mnuAcerca", ventana: "Form2", cerrar: (p) => p.keyboard.press("Enter") },
  { menu: "Menu1(3)", ventana: "caja", texto: /¿Salir de Quindor para Windows\?/, cerrar: (p) => p.keyboard.press("Escape") },
];

test("a window the player opens right after a lay holds the computer's reply", async () => {
  await c.conPagina(navegador, {}, async (page) => {
    for (const v of ventanas) {
      const e = await listaParaPoner(page);
      // The lay and the window in one task of the page's, as when the player
      // clicks a menu within the 25 ms hand-off: the tick cannot fall between.
      await page.evaluate((menu) => {
        document.getElementById("mano").dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
        document.getElementById(menu).click();
      }, v.menu);
      const d = await c.leer(page);
      assert.equal(d.dialogo && d.dialogo.id, v.ventana, v.menu + " opened no window");
      if (v.texto) assert.match(d.dialogo.texto, v.texto);
      assert.equal(d.fichas.length, e.fichas.length - 1, "the tile was not laid before " + v.menu);
      // Well past the hand-off, the computer has not moved.
      await page.waitForTimeout(300);
      const quieto = await c.leer(page);
      assert.equal(quieto.com, e.com, "the computer moved under " + v.ventana);
      assert.equal(quieto.pozo, e.pozo);
      assert.ok(quieto.espera, "the hourglass went while the reply was held");
      await v.cerrar(page);
      // Once it is closed, the computer moves: it lays a tile, or draws (its
      // notice is up).
      await page.waitForFunction((n) => {
        const d = window.__prueba.estado();
        return (d.dialogo && d.dialogo.id === "Form5") || (!d.espera && d.com !== n);
      }, e.com, { timeout: 5000 });
    }
  });
});

// The Options dialog's option buttons, checked or not.
const opcionesMarcadas = (page) => page.evaluate(() =>
  [0, 1, 2, 3, 4].map((i) => document.querySelector(`dialog[open] [data-id="Option1(${i})"] input`).checked));

test("the options and the language are kept across a reload", async () => {
  await c.conPagina(navegador, {}, async (page) => {
    assert.equal(await page.evaluate(() => localStorage.length), 0, "the game wrote settings at start-up");
    await turno(page);
    // Options: per unit and hard; the change ends the game, after a question.
    await page.evaluate(() => document.getElementById("Menu2(0)").click());
    assert.deepEqual(await opcionesMarcadas(page), [false, true, true, false, false]);
    await page.locator('dialog[open] [data-id="Option1(0)"]').click();
    await page.locator('dialog[open] [data-id="Option1(4)"]').click();
    await page.locator('dialog[open] [data-id="Command1(1)"]').click();
    assert.match((await c.leer(page)).dialogo.texto, /El juego actual sera terminado/);
    await boton(page, "Aceptar").click();
    await turno(page);
    // The language, from its menu.
    await page.locator("button[role=menuitem]", { hasText: "Idioma" }).click();
    await page.locator('[id="mnuIdioma(1)"]').click();
    await page.waitForFunction(() => document.documentElement.lang === "en");
    assert.deepEqual(
      await page.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)]))),
      { "Quindor/Opciones/Idioma": "1", "Quindor/Opciones/Puntuacion": "255", "Quindor/Opciones/Dificultad": "3" });

    await page.reload();
    await c.esperarTablero(page);
    const e = await turno(page);
    assert.equal(await page.title(), "Quindor for Windows");
    assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
    assert.match(e.boton, /^(Take a piece|Pass)$/);
    assert.equal(await page.locator('[id="mnuIdioma(1)"]').getAttribute("aria-checked"), "true");
    assert.equal(await page.locator('[id="mnuIdioma(0)"]').getAttribute("aria-checked"), "false");
    assert.equal(await page.locator('[id="Menu2(0)"]').textContent(), "Options");
    await page.evaluate(() => document.getElementById("Menu2(0)").click());
    assert.deepEqual(await opcionesMarcadas(page), [true, false, false, false, true]);
    await boton(page, "Cancel").click();
    assert.equal((await c.leer(page)).dialogo, null);
  });
});

test("a store that refuses to write: the game says so and plays on", async () => {
  const rehusar = () => {
    Storage.prototype.setItem = function () { throw new DOMException("full", "QuotaExceededError"); };
  };
  await c.conPagina(navegador, { antes: rehusar }, async (page) => {
    const e = await turno(page);
    await page.evaluate(() => document.getElementById("Menu2(0)").click());
    await page.locator('dialog[open] [data-id="Option1(4)"]').click();
    await page.locator('dialog[open] [data-id="Command1(1)"]').click();
    assert.match((await c.leer(page)).dialogo.texto, /El juego actual sera terminado/);
    await boton(page, "Aceptar").click();
    const d = await c.leer(page);
    assert.equal(d.dialogo && d.dialogo.id, "caja");
    assert.match(d.dialogo.texto, /No se pudieron guardar las opciones/);
    await boton(page, "Aceptar").click();
    // The same hand goes on: nothing was abandoned, and a tile is still laid.
    const f = await c.esperarCalma(page);
    assert.equal(f.dialogo, null);
    assert.deepEqual(f.fichas.map((x) => x.id), e.fichas.map((x) => x.id));
    assert.deepEqual(f.totales, e.totales);
    const [g, j] = await c.conJugada(page);
    await c.arrastrar(page, j.desde, j.hasta);
    assert.equal((await c.leer(page)).fichas.length, g.fichas.length - 1, "the game stopped taking tiles");
    // The language the store will not take is not switched to.
    await page.evaluate(() => document.getElementById("mnuIdioma(1)").click());
    await c.esperarCalma(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), "es");
    assert.equal(await page.locator('[id="mnuIdioma(0)"]').getAttribute("aria-checked"), "true");
    assert.equal(await page.evaluate(() => localStorage.length), 0);
  });
});
