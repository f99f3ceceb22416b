// What every browser test shares: Debian's Chromium driven by playwright-core,
// a page of the game whose console errors and uncaught exceptions fail the
// test, and a player who reads the page the way a person or a screen reader
// would (the accessible names, the canvas's pixels, the controls' texts) and
// acts with the mouse, the keys or a finger.
"use strict";
const assert = require("node:assert/strict");
const { chromium } = require("playwright-core");
const lector = require("./enpagina");

// tests/web/run.sh starts the server and passes its address.
const BASE = process.env.QUINDOR_URL;
if (!BASE) throw new Error("QUINDOR_URL is not set: run tests/web/run.sh");

// The board's logical size and the free halves' fill (vista/arte/colores.h).
const ANCHO = 623, ALTO = 308;
const LIBRE = [0, 184, 32];

function lanzar() {
  return chromium.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
      "--disable-sync", "--no-first-run"],
  });
}

// Runs cuerpo(page, ctx) on a fresh page of the game (its own context: its
// own storage and service worker) and fails when the page logged an error or
// threw, whatever cuerpo did. opciones: contexto (newContext options),
// antes (a script run before the page's own, addInitScript), ruta (a page
// other than the game's, from the server's root: "lector/index.html").
async function conPagina(navegador, opciones, cuerpo) {
  const ctx = await navegador.newContext({ viewport: { width: 800, height: 520 }, ...(opciones.contexto || {}) });
  const errores = [];
  ctx.on("page", (p) => vigilar(p, errores));
  await ctx.addInitScript({ content: lector(ANCHO, LIBRE) });
  const page = await ctx.newPage();
  if (opciones.antes) await page.addInitScript(opciones.antes);
  try {
    await page.goto(BASE + (opciones.ruta || ""));
    await esperarTablero(page);
    await cuerpo(page, ctx);
  } finally {
    await ctx.close();
  }
  assert.deepEqual(errores, [], "errors in the page's console");
}

function vigilar(page, errores) {
  page.on("console", (m) => { if (m.type() === "error") errores.push("console: " + m.text()); });
  page.on("pageerror", (e) => errores.push("pageerror: " + (e.stack || e.message)));
}

async function esperarTablero(page) {
  await page.waitForSelector("#mano [role=option]", { state: "attached" });
}

function leer(page) {
  return page.evaluate(() => window.__prueba.estado());
}

// Waits until the page is calm (enpagina.js, calma()) and returns its state,
// with the free pairs when no window is up. A window it returns must be
// answered before the next call, which waits until that window is gone.
async function esperarCalma(page) {
  const h = await page.waitForFunction(() => window.__prueba.calma());
  return h.jsonValue();
}

function libresEnLienzo(page) {
  return page.evaluate(() => window.__prueba.libres());
}

const centroDe = (c) => [c[0] + c[2] / 2, c[1] + c[3] / 2];

// Which painted free pair belongs to which open end: each end's accessible
// box is the end tile's open half, and its free pair lies against it. The
// pairing with the smaller total distance wins.
function librePorExtremo(zonas, extremos) {
  const izq = extremos.find((e) => /izquierdo|left/.test(e.nombre));
  const der = extremos.find((e) => /derecho|right/.test(e.nombre));
  const dist = (z, e) => (z && e ? Math.hypot(z.centro[0] - centroDe(e.caja)[0], z.centro[1] - centroDe(e.caja)[1]) : 0);
  if (zonas.length === 0) return { izquierdo: null, derecho: null };
  if (zonas.length === 1) {
    const z = zonas[0];
    return dist(z, izq) <= dist(z, der) ? { izquierdo: z, derecho: null } : { izquierdo: null, derecho: z };
  }
  assert.equal(zonas.length, 2, "more than two free pairs painted");
  const [a, b] = zonas;
  return dist(a, izq) + dist(b, der) <= dist(b, izq) + dist(a, der) ? { izquierdo: a, derecho: b } : { izquierdo: b, derecho: a };
}

// Where the first tile that fits goes: { ficha, desde, hasta } in logical
// pixels, { flecha } when its free pair is out of reach (off the board or
// under a control) and that scroll arrow brings it in, or null when no tile
// fits.
async function jugadaPosible(page, e) {
  const ficha = e.fichas.find((g) => encaje(g.descripcion));
  if (!ficha) return null;
  const libres = librePorExtremo(e.libres || await libresEnLienzo(page), e.extremos);
  const lados = encaje(ficha.descripcion) === "ambos" ? ["izquierdo", "derecho"] : [encaje(ficha.descripcion)];
  const lado = lados.find((l) => libres[l] && libres[l].soltar);
  if (lado) return { ficha, desde: centroDe(ficha.caja), hasta: libres[lado].soltar };
  const flecha = lados[0] === "izquierdo" ? 0 : 1;
  assert.ok(e.flechas[flecha], `no free pair to drop ${ficha.nombre} on, and no arrow to bring it in`);
  return { ficha, flecha };
}

// A logical board point in page coordinates. The board stays where it is
// (the viewport is fixed and the page does not scroll): its box is asked
// once per page.
const cajas = new WeakMap();
async function enPagina(page, [x, y]) {
  if (!cajas.has(page)) cajas.set(page, await page.locator("#mano").boundingBox());
  const r = cajas.get(page);
  return [r.x + (x + 0.5) * r.width / ANCHO, r.y + (y + 0.5) * r.height / ALTO];
}

// A mouse drag from one logical point to another.
async function arrastrar(page, desde, hasta) {
  const [x0, y0] = await enPagina(page, desde);
  const [x1, y1] = await enPagina(page, hasta);
  await page.mouse.move(x0, y0);
  await page.mouse.down();
  await page.mouse.move(x1, y1);
  await page.mouse.up();
}

// The end a tile fits by its accessible description, both languages.
function encaje(descripcion) {
  if (/ambos|both/.test(descripcion)) return "ambos";
  if (/izquierda|left/.test(descripcion)) return "izquierdo";
  if (/derecha|right/.test(descripcion)) return "derecho";
  return null;
}

// Answers the window of e (esperarCalma's state) as the player would (modo):
// a click on its default button, a tap on it, or Enter (which presses that
// button wherever the focus is in the window). The next esperarCalma() waits
// until it is gone (another may follow at once).
async function contestar(page, e, modo = "raton") {
  if (modo === "teclas") await page.keyboard.press("Enter");
  else if (modo === "dedo") await tocarConClic(page, e.dialogo.boton);
  else await page.mouse.click(...e.dialogo.boton);
}

// The middle of a control of the main window, by its data-id, in page
// pixels (the controls keep their places).
const lugares = new WeakMap();
async function lugarDe(page, id) {
  if (!lugares.has(page)) lugares.set(page, new Map());
  const m = lugares.get(page);
  if (!m.has(id)) {
    const l = await page.evaluate((i) => ["left", "top", "width", "height"].map((p) =>
      parseFloat(document.querySelector(`#controles [data-id="${i}"]`).style[p])), id);
    m.set(id, await enPagina(page, [l[0] + l[2] / 2, l[1] + l[3] / 2]));
  }
  return m.get(id);
}

// A click in the middle of a control of the main window, by its data-id.
async function pulsar(page, id) {
  await page.mouse.click(...await lugarDe(page, id));
}

// A finger on the page, as the browser gets it from a touch screen (the
// page's context needs hasTouch): a drag from one logical point of the board
// to another, and a tap at a point of the page. Both go the same way, so
// that one touch sequence ends before the next starts.
const sesiones = new WeakMap();
async function toques(page, puntos) {
  if (!sesiones.has(page)) sesiones.set(page, await page.context().newCDPSession(page));
  const cdp = sesiones.get(page);
  const punto = (p) => ({ x: p[0], y: p[1], id: 1, radiusX: 4, radiusY: 4, force: 1 });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [punto(puntos[0])] });
  for (const p of puntos.slice(1)) await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [punto(p)] });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}
async function arrastrarConDedo(page, desde, hasta) {
  const a = await enPagina(page, desde);
  const b = await enPagina(page, hasta);
  await toques(page, [a, [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2], b]);
}
const tocar = (page, p) => toques(page, [p]);

// A tap at p that the page takes as a click. Headless Chromium's touch
// emulation sometimes turns a tap into no click at all (mostly within a
// second of a window the program opened appearing; its mouse never misses);
// a player taps again, and so does this, only when no click came. The wait
// is long enough for a click that a loaded machine delays: a late click
// after a second tap would press twice.
async function tocarConClic(page, p) {
  for (let i = 0; i < 10; ++i) {
    const antes = await page.evaluate(() => window.__prueba.clics());
    await tocar(page, p);
    try {
      await page.waitForFunction((a) => window.__prueba.clics() > a, antes, { timeout: 2000 });
      return;
    } catch (e) {
      if (e.name !== "TimeoutError") throw e;
    }
  }
  assert.fail(`taps at ${p} made no click`);
}

// The player's hands: a drag, a press of a main-window control by its
// data-id, a press of a button found by a locator.
const raton = { arrastrar, pulsar, pulsarBoton: (l) => l.click() };
const dedo = {
  arrastrar: arrastrarConDedo,
  pulsar: async (page, id) => tocarConClic(page, await lugarDe(page, id)),
  pulsarBoton: async (l) => {
    const r = await l.boundingBox();
    await tocarConClic(l.page(), [r.x + r.width / 2, r.y + r.height / 2]);
  },
};

// The player's turn with a hand that satisfies quiere(e), drawing until it
// does; the computer's windows are answered on the way.
async function turnoCon(page, quiere) {
  for (let i = 0; i < 40; ++i) {
    const e = await esperarCalma(page);
    if (e.dialogo) {
      await contestar(page, e);
      continue;
    }
    if (quiere(e)) return e;
    assert.match(e.boton, /Pedir ficha/, "the boneyard ran out before the hand was ready");
    await pulsar(page, "Command1(1)");
  }
  assert.fail("the hand never got ready");
}

// The player's turn with a tile that fits and its free pair in reach.
async function conJugada(page) {
  for (let i = 0; i < 20; ++i) {
    const e = await turnoCon(page, (x) => x.fichas.some((f) => encaje(f.descripcion)));
    const j = await jugadaPosible(page, e);
    if (j.flecha === undefined) return [e, j];
    await pulsar(page, `Command3(${j.flecha})`);
  }
  assert.fail("the free pair stayed out of reach");
}

module.exports = {
  ANCHO, ALTO, BASE, arrastrar, arrastrarConDedo, centroDe, conJugada, conPagina, contestar, dedo, encaje, enPagina,
  esperarCalma, esperarTablero, jugadaPosible, lanzar, leer, librePorExtremo, libresEnLienzo, pulsar, raton, tocar,
  tocarConClic, turnoCon, vigilar,
};
