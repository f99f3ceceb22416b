// Whole games to their end on the real page: by mouse, by finger and by keys
// only, each in both languages (the player switches from the menu once the
// first hand is over, by the same means) and the keys' with the other
// scoring. The deal is the clock's, so the player reads the page each turn:
// the tiles' accessible names and descriptions say what fits where, the
// canvas's pixels where the free pairs are painted, and every window the
// game opens is answered. Each move is checked on the state that follows it
// (the tile left the hand, a draw brought one in).
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const c = require("./comun");

let navegador;
test.before(async () => { navegador = await c.lanzar(); });
test.after(() => navegador.close());

// The most turns a game can take; only a hang gets there.
const PasosMax = 4000;

// Plays one game to its result window. mover(page, e, visto) makes the
// player's move when none of the game's windows is up and returns a check
// of the next state, or nothing; every window is answered, and the language
// switched after the first score sheet, by the mouse, a finger or the keys
// (modo). Returns what was seen.
async function partida(page, modo, mover) {
  const visto = { hojas: 0, avisos: 0, jugadas: 0, pedidas: 0, pasos: 0, flechas: 0, idiomas: [] };
  visto.idiomas.push(await page.evaluate(() => document.documentElement.lang));
  let comprobar = null;
  for (let i = 0; i < PasosMax; ++i) {
    const e = await c.esperarCalma(page);
    if (comprobar) comprobar(e);
    comprobar = null;
    if (!e.dialogo && visto.hojas >= 1 && visto.idiomas.length === 1) {
      // The first hand is over: the rest of the game in the other language.
      visto.idiomas.push(await cambiarIdioma(page, modo));
      continue;
    }
    if (!e.dialogo) {
      comprobar = await mover(page, e, visto);
      continue;
    }
    assert.notEqual(e.dialogo.id, "caja", "a message box in a game played by the rules: " + e.dialogo.texto);
    if (e.dialogo.id === "Form6") {
      // The result: the verdict and the final score that the totals show.
      const [p1, com] = e.totales.map(Number);
      const porUnidad = (await page.evaluate(() => localStorage.getItem("Quindor/Opciones/Puntuacion"))) === "255";
      assert.ok(Math.max(p1, com) > (porUnidad ? 150 : 20), `the game ended at ${p1} - ${com}`);
      assert.match(e.dialogo.texto, new RegExp(`${p1} - ${com}`));
      assert.match(e.dialogo.texto, p1 > com ? /gana|win/ : /pierde|lose/);
      await c.contestar(page, e, modo);
      // A new game: fresh totals, and a live region says so in the game's
      // language: the page's, or the notice's when the new hand starts with
      // the computer's draw.
      assert.deepEqual((await c.esperarCalma(page)).totales, ["0", "0"]);
      const ingles = (await page.evaluate(() => document.documentElement.lang)) === "en";
      await page.waitForFunction((t) => [...document.querySelectorAll("[aria-live]")].some((r) => r.textContent.includes(t)),
        ingles ? "New hand." : "Mano nueva.");
      visto.resultado = [p1, com];
      return visto;
    }
    assert.ok(["Form3", "Form5"].includes(e.dialogo.id), "unexpected window " + e.dialogo.id);
    if (e.dialogo.id === "Form3") visto.hojas++;
    else visto.avisos++;
    await c.contestar(page, e, modo);
  }
  assert.fail("no result window after " + PasosMax + " steps");
}

// The language menu, by the player's means: the other language's item.
// Returns the page's language after it, checked against the title and the
// hand's name.
async function cambiarIdioma(page, modo) {
  const ingles = (await page.evaluate(() => document.documentElement.lang)) === "en";
  const item = page.locator(`[id="mnuIdioma(${ingles ? 0 : 1})"]`);
  if (modo === "teclas") {
    // The menu by its access key; its first item has the focus.
    await page.keyboard.press("Alt+I");
    if (!ingles) await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
  } else {
    const menu = page.getByRole("menuitem", { name: "Idioma - Language", exact: true });
    if (modo === "dedo") {
      const centro = async (l) => { const r = await l.boundingBox(); return [r.x + r.width / 2, r.y + r.height / 2]; };
      await c.tocarConClic(page, await centro(menu));
      await c.tocarConClic(page, await centro(item));
    } else {
      await menu.click();
      await item.click();
    }
  }
  const lang = ingles ? "es" : "en";
  await page.waitForFunction((l) => document.documentElement.lang === l, lang);
  assert.equal(await page.title(), ingles ? "Quindor para Windows" : "Quindor for Windows");
  assert.equal(await page.locator("#mano").getAttribute("aria-label"), ingles ? "Su mano" : "Your hand");
  assert.equal(await item.getAttribute("aria-checked"), "true");
  if (modo === "teclas") assert.equal(await page.evaluate(() => document.activeElement.id), "mano");
  return lang;
}

// The draw/pass button when nothing fits. A draw adds one tile to the hand
// and takes one from the boneyard (nobody else moves); a pass hands the turn
// over.
async function pedirOPasar(e, visto, pulsar) {
  if (!/Pedir ficha|Take a piece/.test(e.boton)) {
    visto.pasos++;
    await pulsar();
    return null;
  }
  visto.pedidas++;
  await pulsar();
  return (d) => {
    assert.equal(d.dialogo, null);
    assert.equal(d.fichas.length, e.fichas.length + 1, "a draw added no tile");
    assert.equal(d.pozo, e.pozo - 1);
  };
}

// After a lay: that tile left the hand and no other did, unless the hand
// ended (the score sheet is up, or the result) and its tiles are gone anyway.
function puesta(e, f) {
  return (d) => {
    if (d.dialogo && d.dialogo.id !== "Form5") return;
    assert.deepEqual(d.fichas.map((g) => g.nombre), e.fichas.filter((g) => g !== f).map((g) => g.nombre),
      `${f.nombre} (${f.descripcion}) was not laid alone`);
  };
}

// The mouse player (or the finger: con is c.raton or c.dedo) drags the first
// tile that fits onto the free pair painted beside the end it fits,
// scrolling the line when that pair is out of reach.
const moverCon = (con) => async (page, e, visto) => {
  const j = await c.jugadaPosible(page, e);
  if (!j) return pedirOPasar(e, visto, () => con.pulsar(page, "Command1(1)"));
  if (j.flecha !== undefined) {
    // Found by role and name, as a screen reader finds it.
    visto.flechas++;
    const nombres = [["Mover la línea a la derecha", "Move the line right"], ["Mover la línea a la izquierda", "Move the line left"]];
    const ingles = (await page.evaluate(() => document.documentElement.lang)) === "en";
    await con.pulsarBoton(page.getByRole("button", { name: nombres[j.flecha][ingles ? 1 : 0], exact: true }));
    return null;
  }
  visto.jugadas++;
  await con.arrastrar(page, j.desde, j.hasta);
  return puesta(e, j.ficha);
};

// The keyboard player: Home, then Right to the tile; Enter lays a tile that
// fits one end; one that fits both is lifted by Enter, and Enter lays it on
// the end offered. The draw/pass button is a Tab away.
async function moverConTeclas(page, e, visto) {
  const f = e.fichas.find((g) => c.encaje(g.descripcion));
  if (!f) {
    return pedirOPasar(e, visto, async () => {
      assert.equal(e.foco, "mano", "the board lost the focus");
      await page.keyboard.press("Tab");
      await page.keyboard.press("Space");
      // A pass may have opened the computer's notice at once; its closing
      // gives the board the focus back.
      if (!(await c.leer(page)).dialogo) await page.keyboard.press("Shift+Tab");
    });
  }
  // Whether the keys reached the tile shows on the next state: it left the
  // hand, and no other did.
  await page.keyboard.press("Home");
  for (let i = e.fichas.indexOf(f); i > 0; --i) await page.keyboard.press("ArrowRight");
  visto.jugadas++;
  await page.keyboard.press("Enter");
  if (c.encaje(f.descripcion) === "ambos") await page.keyboard.press("Enter");
  return puesta(e, f);
}

// The games run side by side: most of a turn is spent waiting for the page.
test.describe("whole games", { concurrency: 3 }, () => {
  const comprobar = (t, visto, idiomas) => {
    t.diagnostic(JSON.stringify(visto));
    assert.ok(visto.hojas >= 1 && visto.jugadas >= 7, JSON.stringify(visto));
    assert.deepEqual(visto.idiomas, idiomas);
  };

  test.it("by mouse, from Spanish to English", async (t) => {
    await c.conPagina(navegador, {}, async (page) => {
      assert.equal(await page.title(), "Quindor para Windows");
      assert.equal(await page.evaluate(() => document.documentElement.lang), "es");
      comprobar(t, await partida(page, "raton", moverCon(c.raton)), ["es", "en"]);
    });
  });

  test.it("by finger, from English to Spanish", async (t) => {
    const ingles = () => localStorage.setItem("Quindor/Opciones/Idioma", "1");
    await c.conPagina(navegador, { contexto: { hasTouch: true }, antes: ingles }, async (page) => {
      assert.equal(await page.title(), "Quindor for Windows");
      comprobar(t, await partida(page, "dedo", moverCon(c.dedo)), ["en", "es"]);
    });
  });

  test.it("by keys only, from English to Spanish, scoring per unit", async (t) => {
    // The scoring as a stored setting the game reads at its start.
    const porUnidad = () => localStorage.setItem("Quindor/Opciones/Puntuacion", "255");
    await c.conPagina(navegador, { antes: porUnidad }, async (page) => {
      // The language menu by its access key, then its second item.
      await page.keyboard.press("Alt+I");
      await page.keyboard.press("ArrowDown");
      assert.equal(await page.evaluate(() => document.activeElement.id), "mnuIdioma(1)");
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => document.documentElement.lang === "en");
      assert.equal(await page.title(), "Quindor for Windows");
      assert.equal(await page.locator('[id="mnuIdioma(1)"]').getAttribute("aria-checked"), "true");
      assert.equal(await page.locator("#mano").getAttribute("aria-label"), "Your hand");
      assert.match((await c.leer(page)).boton, /^(Take a piece|Pass)$/);
      assert.equal(await page.evaluate(() => document.activeElement.id), "mano");
      comprobar(t, await partida(page, "teclas", moverConTeclas), ["en", "es"]);
    });
  });
});
