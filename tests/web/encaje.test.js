// The page fitted to the screens people play on: desktops, phones and a
// tablet in Chromium's device emulation, each in both orientations where it
// turns. The window fills the viewport's width or height, centred, nothing
// scrolls, and the board's canvas holds one pixel per device pixel of what is
// shown. An upright phone, where the window would be too small for a finger,
// is told to turn, in the game's language, until a tap says to go on.
//
// With QUINDOR_CAPTURAS set to a folder, each device's screenshot is written
// there, to be looked at.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const c = require("./comun");

let navegador;
test.before(async () => { navegador = await c.lanzar(); });
test.after(() => navegador.close());

const telefono = { isMobile: true, hasTouch: true };
// [name, width, height, device scale, more of the context, turns]: a device
// that turns is tried upright and on its side.
const DISPOSITIVOS = [
  ["desktop", 1920, 1080, 1, {}, false],
  ["laptop", 1280, 800, 1.25, {}, false],
  ["phone", 390, 844, 3, telefono, true],
  ["phone-android", 412, 915, 2.625, telefono, true],
  ["tablet", 820, 1180, 2, telefono, true],
];
// The window's factor below which an upright touch screen is told to turn;
// at least this on a phone on its side.
const FACTOR_DEDO = 0.8, FACTOR_TELEFONO_TUMBADO = 1.15;

// What the page shows of its fit: the viewport, the window's box, the
// canvas's backing store and rendered size, the device scale, whether
// anything scrolls, the prompt to turn and an open dialog's box with its
// unscaled size.
function medir(page) {
  return page.evaluate(() => {
    const raiz = document.documentElement;
    const caja = (el) => { const r = el.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
    const lienzo = document.getElementById("lienzo");
    const d = document.querySelector("dialog[open]");
    const girar = document.getElementById("girar");
    return {
      vista: [raiz.clientWidth, raiz.clientHeight],
      interior: [innerWidth, innerHeight],
      desborde: [raiz.scrollWidth - raiz.clientWidth, raiz.scrollHeight - raiz.clientHeight, scrollX, scrollY],
      ventana: caja(document.getElementById("ventana")),
      natural: [document.getElementById("ventana").offsetWidth, document.getElementById("ventana").offsetHeight],
      lienzo: caja(lienzo),
      respaldo: [lienzo.width, lienzo.height],
      dpr: devicePixelRatio,
      girar: girar.hidden ? null : document.getElementById("girar-texto").textContent,
      dialogo: d ? { caja: caja(d), natural: [d.offsetWidth, d.offsetHeight] } : null,
    };
  });
}

// The checks every screen shares; returns the window's factor.
function comprobarEncaje(m, nombre) {
  const [vw, vh] = m.vista;
  const [x, y, w, h] = m.ventana;
  const k = w / m.natural[0];
  assert.ok(Math.abs(h / m.natural[1] - k) < 1e-6, `${nombre}: one factor both ways (${w}x${h})`);
  assert.ok(Math.abs(x - (vw - x - w)) <= 1 && Math.abs(y - (vh - y - h)) <= 1,
    `${nombre}: the window at (${x}, ${y}) ${w}x${h} is not centred in ${vw}x${vh}`);
  assert.ok(Math.abs(w - vw) <= 0.5 || Math.abs(h - vh) <= 0.5, `${nombre}: ${w}x${h} fills neither way of ${vw}x${vh}`);
  assert.ok(w <= vw + 0.5 && h <= vh + 0.5, `${nombre}: the window overflows`);
  assert.deepEqual(m.desborde, [0, 0, 0, 0], `${nombre}: the page scrolls`);
  assert.deepEqual(m.interior, m.vista, `${nombre}: a scrollbar takes room`);
  // The canvas: as many pixels as device pixels it covers, both ways, to
  // within the browser's layout unit (1/64 CSS px, before the window's scale).
  const [, , lw, lh] = m.lienzo;
  const unidad = (k * m.dpr) / 64;
  assert.ok(Math.abs(m.respaldo[0] - lw * m.dpr) <= unidad && Math.abs(m.respaldo[1] - lh * m.dpr) <= unidad,
    `${nombre}: canvas ${m.respaldo} shown at ${lw}x${lh} CSS px at ${m.dpr}`);
  assert.ok(Math.abs(lw - c.ANCHO * k) < 1 && Math.abs(lh - c.ALTO * k) < 1, `${nombre}: the board is not at the window's factor`);
  if (m.dialogo) {
    const [, , dw, dh] = m.dialogo.caja;
    assert.ok(Math.abs(dw - m.dialogo.natural[0] * k) < 0.5 && Math.abs(dh - m.dialogo.natural[1] * k) < 0.5,
      `${nombre}: the window's dialog is not at its factor`);
  }
  return k;
}

const orientaciones = (d) => (d[5] ? [[d[1], d[2], "upright"], [d[2], d[1], "sideways"]] : [[d[1], d[2], ""]]);
for (const d of DISPOSITIVOS) {
  const [nombre, , , escala, mas] = d;
  for (const [ancho, alto, como] of orientaciones(d)) {
    const cual = `${nombre} ${ancho}x${alto} at ${escala}${como ? " " + como : ""}`;
    test(`the window fits the ${cual}`, async (t) => {
      const contexto = { viewport: { width: ancho, height: alto }, deviceScaleFactor: escala, ...mas };
      await c.conPagina(navegador, { contexto }, async (page) => {
        await c.esperarCalma(page);
        const m = await medir(page);
        const k = comprobarEncaje(m, cual);
        const tumbado = mas.hasTouch && ancho > alto;
        if (tumbado && nombre.startsWith("phone")) assert.ok(k >= FACTOR_TELEFONO_TUMBADO, `${cual}: factor ${k}`);
        // Told to turn exactly where an upright touch screen would be too small.
        const debeGirar = !!mas.hasTouch && alto > ancho && k < FACTOR_DEDO;
        assert.equal(m.girar !== null, debeGirar, `${cual}: factor ${k}, prompt ${JSON.stringify(m.girar)}`);
        t.diagnostic(`${cual}: factor ${k.toFixed(4)}, canvas ${m.respaldo.join("x")}`);
        if (process.env.QUINDOR_CAPTURAS) {
          await page.screenshot({ path: path.join(process.env.QUINDOR_CAPTURAS, `${nombre}-${ancho}x${alto}.png`) });
        }
      });
    });
  }
}

test("a window exactly as wide as the viewport is shown at one CSS pixel per logical pixel", async () => {
  for (const escala of [1, 2]) {
    const contexto = { viewport: { width: c.ANCHO, height: 700 }, deviceScaleFactor: escala };
    await c.conPagina(navegador, { contexto }, async (page) => {
      const m = await medir(page);
      assert.equal(comprobarEncaje(m, `${c.ANCHO}x700 at ${escala}`), 1);
      assert.deepEqual(m.respaldo, [c.ANCHO * escala, c.ALTO * escala]);
    });
  }
});

test("a resize fits the window again and redraws the board at the new scale", async () => {
  const contexto = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1.25 };
  await c.conPagina(navegador, { contexto }, async (page) => {
    // The player's turn: a window of the program's holds the repaint.
    await c.turnoCon(page, () => true);
    let antes = comprobarEncaje(await medir(page), "1280x800");
    // Narrower than the window, wider, and back to the window's own width.
    for (const [ancho, alto] of [[500, 700], [1000, 400], [c.ANCHO, 400]]) {
      await page.setViewportSize({ width: ancho, height: alto });
      // The resize comes to the page with the next frame, and the board is
      // redrawn at once (no window of the program's is open).
      await page.waitForFunction(([a, h]) => {
        const raiz = document.documentElement;
        const v = document.getElementById("ventana").getBoundingClientRect();
        const r = document.getElementById("lienzo").getBoundingClientRect();
        return raiz.clientWidth === a && raiz.clientHeight === h &&
          (Math.abs(v.width - a) < 0.5 || Math.abs(v.height - h) < 0.5) && v.width < a + 0.5 && v.height < h + 0.5 &&
          Math.abs(document.getElementById("lienzo").width - r.width * devicePixelRatio) < 1;
      }, [ancho, alto]);
      const k = comprobarEncaje(await medir(page), `${ancho}x${alto}`);
      assert.notEqual(k, antes, `${ancho}x${alto}: the factor stayed ${k}`);
      if (ancho === c.ANCHO) assert.equal(k, 1);
      antes = k;
    }
  });
});

test("an upright phone is told to turn in the game's language, and a tap goes on", async () => {
  const contexto = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, ...telefono };
  await c.conPagina(navegador, { contexto }, async (page) => {
    // The player's turn: no window of the program's open.
    await c.turnoCon(page, () => true);
    const girar = () => medir(page).then((m) => m.girar);
    assert.match(await girar(), /^Gire el dispositivo/);
    // The game in English (its menu item, pressed through the page: the
    // prompt covers the menu bar) says it in English.
    await page.evaluate(() => document.getElementById("mnuIdioma(1)").click());
    await page.waitForFunction(() => document.documentElement.lang === "en");
    assert.match(await girar(), /^Turn your device/);
    // The game is dimmed under it.
    assert.notEqual(await page.evaluate(() => getComputedStyle(document.getElementById("ventana")).filter), "none");
    await page.touchscreen.tap(195, 422);
    await page.waitForFunction(() => document.getElementById("girar").hidden);
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("ventana")).filter), "none");
    // Once said, not again for as long as the page is open.
    await page.setViewportSize({ width: 391, height: 844 });
    await page.waitForFunction(() => document.documentElement.clientWidth === 391);
    assert.equal(await girar(), null);
  });
});

test("a window the program opens is shown at the main window's factor, centred", async () => {
  const contexto = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1.25 };
  await c.conPagina(navegador, { contexto }, async (page) => {
    await c.turnoCon(page, () => true);
    await page.evaluate(() => document.getElementById("mnuAcerca").click());
    await page.waitForSelector("dialog[open]");
    const m = await medir(page);
    const k = comprobarEncaje(m, "1280x800 with the About window");
    assert.ok(k > 2, `factor ${k}`);
    const [x, y, w, h] = m.dialogo.caja;
    assert.ok(Math.abs(x - (m.vista[0] - x - w)) <= 1 && Math.abs(y - (m.vista[1] - y - h)) <= 1,
      `the About window at (${x}, ${y}) ${w}x${h} is not centred`);
    // Its text is laid out as at factor 1, then scaled: the title's box
    // grows by the factor too.
    const [tw, tn] = await page.evaluate(() => {
      const t = document.querySelector("dialog[open] .titulo");
      return [t.getBoundingClientRect().height, t.offsetHeight];
    });
    assert.ok(Math.abs(tw - tn * k) < 0.5, `the title bar ${tw} high, ${tn} at factor 1`);
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.querySelector("dialog[open]"));
  });
});

test("the installed app asks for landscape and full screen, in the page's colours, with a maskable icon", async () => {
  await c.conPagina(navegador, {}, async (page) => {
    const visto = await page.evaluate(async () => {
      const manifiesto = await (await fetch(document.querySelector('link[rel="manifest"]').href)).json();
      const recortable = manifiesto.icons.find((i) => i.purpose === "maskable");
      let tam = null;
      if (recortable) {
        const im = new Image();
        im.src = recortable.src;
        await im.decode();
        tam = `${im.naturalWidth}x${im.naturalHeight}`;
      }
      // The colours as the browser reads them, rgb(...), to compare with
      // the page's own.
      const rgb = (color) => {
        const el = document.createElement("div");
        el.style.color = color;
        document.body.appendChild(el);
        const r = getComputedStyle(el).color;
        el.remove();
        return r;
      };
      return {
        display: manifiesto.display,
        orientation: manifiesto.orientation,
        fondo: rgb(manifiesto.background_color),
        tema: rgb(manifiesto.theme_color),
        temaPagina: rgb(document.querySelector('meta[name="theme-color"]').content),
        fondoPagina: getComputedStyle(document.body).backgroundColor,
        recortable: recortable && { sizes: recortable.sizes, tam },
      };
    });
    assert.equal(visto.display, "fullscreen");
    assert.equal(visto.orientation, "landscape");
    // The splash in the colour around the window, the bar in the page's.
    assert.equal(visto.fondo, visto.fondoPagina);
    assert.equal(visto.tema, visto.temaPagina);
    assert.notEqual(visto.tema, visto.fondo);
    assert.deepEqual(visto.recortable, { sizes: "512x512", tam: "512x512" });
  });
});
