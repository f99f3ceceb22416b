// The board's input on the real page: a drag by finger, drags the game
// refuses (with the pointer's feedback on the way), and the boneyard's draws
// down to the pass.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const c = require("./comun");

let navegador;
test.before(async () => { navegador = await c.lanzar(); });
test.after(() => navegador.close());

const cursor = (page) => page.evaluate(() => document.getElementById("mano").style.cursor);
const ids = (e) => e.fichas.map((f) => f.id).join(" ");

test("a tile dragged by finger is laid", async () => {
  await c.conPagina(navegador, { contexto: { hasTouch: true } }, async (page) => {
    const [e, j] = await c.conJugada(page);
    await page.evaluate(() => {
      document.getElementById("mano").addEventListener("pointerdown", (ev) => { window.__tipoPuntero = ev.pointerType; });
    });
    await c.arrastrarConDedo(page, j.desde, j.hasta);
    assert.equal(await page.evaluate(() => window.__tipoPuntero), "touch");
    const d = await c.esperarCalma(page);
    if (!d.dialogo || d.dialogo.id === "Form5") {
      assert.ok(!d.fichas.some((f) => f.id === j.ficha.id), `${j.ficha.nombre} was not laid by touch`);
      assert.equal(d.fichas.length, e.fichas.length - 1);
    }
    // The page did not scroll or zoom under the finger.
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
  });
});

test("drags the game refuses leave the hand as it was", async () => {
  await c.conPagina(navegador, {}, async (page) => {
    await c.turnoCon(page, (x) => x.fichas.some((f) => !c.encaje(f.descripcion)));
    const [e, j] = await c.conJugada(page);
    const n = e.fichas.find((f) => !c.encaje(f.descripcion));
    assert.ok(n, "the draws took away every tile that does not fit");
    const [px, py] = await c.enPagina(page, j.hasta);
    // Outside: the boneyard's panel, where nothing can be laid.
    const [fx, fy] = await c.enPagina(page, [560, 100]);
    const intentos = [
      // A tile that fits, over its free pair and then dropped on the panel.
      { ficha: j.ficha, por: [px, py], soltar: [fx, fy] },
      // A tile that does not fit, dropped on that free pair.
      { ficha: n, por: [px, py], soltar: [px, py] },
    ];
    const punteros = [];
    for (const intento of intentos) {
      const [x0, y0] = await c.enPagina(page, c.centroDe(intento.ficha.caja));
      await page.mouse.move(x0, y0);
      await page.mouse.down();
      const enMano = await cursor(page);
      await page.mouse.move(...intento.por, { steps: 2 });
      punteros.push([enMano, await cursor(page)]);
      await page.mouse.move(...intento.soltar, { steps: 2 });
      await page.mouse.up();
      const d = await c.leer(page);
      assert.equal(d.espera, false, `dropping ${intento.ficha.nombre} handed the turn over`);
      assert.equal(ids(d), ids(e), `dropping ${intento.ficha.nombre} changed the hand`);
      assert.equal(d.com, e.com);
      assert.equal(await cursor(page), "", "the drag's pointer stayed after the drop");
    }
    // The pointer: the tile's own icon while held, the accept icon over a
    // pair it fits, the reject icon over one it does not.
    const [[ficha1, aceptar], [ficha2, rechazar]] = punteros;
    assert.match(ficha1, /image-set\(url\("?data:image\/png/);
    assert.notEqual(ficha1, ficha2, "two tiles showed the same icon");
    for (const p of [aceptar, rechazar]) assert.ok(p && p !== ficha1 && p !== ficha2);
    assert.notEqual(aceptar, rechazar, "the same pointer over a pair that fits and one that does not");
    // And the same tile, dropped on its pair, is laid.
    await c.arrastrar(page, j.desde, j.hasta);
    const d = await c.leer(page);
    assert.ok(!d.fichas.some((f) => f.id === j.ficha.id), "the tile that fits was not laid after all");
  });
});

test("draws until the button passes", async () => {
  await c.conPagina(navegador, {}, async (page) => {
    let e = await c.turnoCon(page, () => true);
    assert.equal(e.boton, "Pedir ficha");
    for (let i = 0; e.boton === "Pedir ficha"; ++i) {
      assert.ok(i < 12, "more than twelve draws in a hand");
      await c.pulsar(page, "Command1(1)");
      const d = await c.leer(page);
      assert.equal(d.fichas.length, e.fichas.length + 1);
      assert.equal(d.pozo, e.pozo - 1);
      // The live region names the drawn tile, a new one in the hand.
      const nueva = d.fichas.find((f) => !e.fichas.some((g) => g.id === f.id));
      await page.waitForFunction((t) => document.getElementById("anuncio").textContent === t,
        `Ud. tomó ${nueva.nombre}. Quedan ${d.pozo} fichas en el pozo`);
      // Twelve draws a hand, counting the computer's: the last leaves two.
      assert.equal(d.boton, d.pozo > 2 ? "Pedir ficha" : "Paso");
      e = d;
    }
    assert.equal(e.pozo, 2);
    // A pass while a tile fits is refused with a message box.
    await c.pulsar(page, "Command1(1)");
    const d = await c.esperarCalma(page);
    if (e.fichas.some((f) => c.encaje(f.descripcion))) {
      assert.equal(d.dialogo && d.dialogo.id, "caja");
      assert.match(d.dialogo.texto, /Ud\. tiene fichas que se pueden jugar/);
      await c.contestar(page, d);
      assert.equal(ids(await c.esperarCalma(page)), ids(e));
    } else {
      assert.notEqual(d.dialogo && d.dialogo.id, "caja");
    }
  });
});
