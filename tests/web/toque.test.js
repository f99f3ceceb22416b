// A phone held sideways, played by taps alone: a tile is selected by a tap
// (even one just off its picture, where a fingertip lands), laid by a tap on
// the end it fits, and a whole hand is played so to its score sheet, every
// window answered by a tap too.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const c = require("./comun");

let navegador;
test.before(async () => { navegador = await c.lanzar(); });
test.after(() => navegador.close());

const telefono = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Whether the selection's white ring shows left of hand tile f (its
// accessible box is its picture, in logical pixels).
function conMarco(page, f) {
  return page.evaluate(([x, y, ancho]) => {
    const c = document.getElementById("lienzo");
    const s = c.width / ancho;
    const p = c.getContext("2d").getImageData(Math.floor((x - 1.5) * s), Math.floor((y + 5.5) * s), 1, 1).data;
    return p[0] === 255 && p[1] === 255 && p[2] === 255;
  }, [f.caja[0], f.caja[1], c.ANCHO]);
}

// Taps a window's default button until the window is gone. A click counted
// is no proof here: the board's own taps make clicks too, which the browser
// may deliver late, and the emulated touch screen now and then turns a tap
// into no click at all.
async function cerrarConDedo(page, e) {
  for (let i = 0; i < 10; ++i) {
    await c.tocar(page, e.dialogo.boton);
    try {
      await page.waitForFunction(() => !document.querySelector("dialog[data-visto]"), null, { timeout: 2000 });
      return;
    } catch (x) {
      if (x.name !== "TimeoutError") throw x;
    }
  }
  assert.fail(`taps did not close ${e.dialogo.id}`);
}

async function tocarLogico(page, p) {
  await c.tocar(page, await c.enPagina(page, p));
}

test("a landscape phone plays a whole hand by taps", async () => {
  await c.conPagina(navegador, { contexto: telefono }, async (page) => {
    // A tap on the felt just under a tile's picture selects it; a second
    // tap on the tile clears the selection.
    let e = await c.turnoCon(page, () => true);
    const f = e.fichas[0];
    assert.equal(await conMarco(page, f), false);
    await tocarLogico(page, [f.caja[0] + 10, f.caja[1] + f.caja[3] + 6]);
    await page.waitForFunction(() => !window.__prueba.estado().espera);
    assert.equal(await conMarco(page, f), true, "a tap just off the tile did not select it");
    assert.equal((await c.leer(page)).seleccionada, f.id);
    await tocarLogico(page, c.centroDe(f.caja));
    assert.equal(await conMarco(page, f), false, "a tap on the selected tile did not clear it");

    let jugadas = 0, comprobar = null;
    for (let i = 0; i < 400; ++i) {
      e = await c.esperarCalma(page);
      if (comprobar) comprobar(e);
      comprobar = null;
      if (e.dialogo) {
        const hoja = e.dialogo.id === "Form3";
        await cerrarConDedo(page, e);
        if (hoja) {
          assert.ok(jugadas >= 1, "the hand ended before a tile was laid by taps");
          return;
        }
        continue;
      }
      const j = await c.jugadaPosible(page, e);
      if (!j) {
        await c.dedo.pulsar(page, "Command1(1)");
        continue;
      }
      if (j.flecha !== undefined) {
        await c.dedo.pulsar(page, `Command3(${j.flecha})`);
        continue;
      }
      await tocarLogico(page, j.desde);
      await tocarLogico(page, j.hasta);
      // Laid: that tile left the hand and no other did (unless the hand ended).
      const antes = e;
      comprobar = (d) => {
        if (d.dialogo && d.dialogo.id !== "Form5") return;
        assert.deepEqual(d.fichas.map((g) => g.nombre), antes.fichas.filter((g) => g !== j.ficha).map((g) => g.nombre),
          `${j.ficha.nombre} was not laid by two taps`);
      };
      jugadas++;
    }
    assert.fail("no score sheet after 400 steps");
  });
});
