// node pixeles.js OUT NAME-SCALE...: the browser's board of each position
// of pixeles/posiciones.h (NAME) at device scale SCALE (1 or 2), as
// OUT/NAME-SCALE.ppm (tests/pixeles/ppm.h's format), for
// quindor_pixeles_comparar to compare with the Qt board's. The page is the
// game's, with quindor_pixeles_web as its program, served under
// QUINDOR_URL's /pixeles/ (tests/web/run.sh); the pixels are the canvas's,
// read back with getImageData. Exits 1 on any failure.
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const c = require("./comun");

// One page per picture (the program starts one position), in a context per
// scale (the scale is the context's).
async function retrato(ctx, salida, nombre, escala) {
  const errores = [];
  const page = await ctx.newPage();
  c.vigilar(page, errores);
  try {
    await page.goto(`${c.BASE}pixeles/?${nombre}`);
    const h = await page.waitForFunction(() => {
      const s = document.documentElement.dataset.pixeles;
      return s && (s !== "hoja" || document.querySelector('dialog[open][data-id="Form3"]')) && s;
    });
    const senal = await h.jsonValue();
    assert.ok(senal === "listo" || senal === "hoja", `${nombre}: ${senal}`);
    // The hand-off's late tick repaints the same position; let it pass.
    await page.waitForTimeout(100);
    // The RGB bytes as base64: a plain array of millions of numbers is slow
    // to carry out of the page.
    const { w, h: alto, base64, opaco } = await page.evaluate(() => {
      const lienzo = document.getElementById("lienzo");
      const d = lienzo.getContext("2d").getImageData(0, 0, lienzo.width, lienzo.height).data;
      const rgb = new Uint8Array((d.length / 4) * 3);
      let opaco = true;
      for (let i = 0, j = 0; i < d.length; i += 4, j += 3) {
        rgb[j] = d[i];
        rgb[j + 1] = d[i + 1];
        rgb[j + 2] = d[i + 2];
        opaco = opaco && d[i + 3] === 255;
      }
      let binario = "";
      for (let i = 0; i < rgb.length; i += 0x8000) binario += String.fromCharCode(...rgb.subarray(i, i + 0x8000));
      return { w: lienzo.width, h: lienzo.height, base64: btoa(binario), opaco };
    });
    const rgb = Buffer.from(base64, "base64");
    assert.deepEqual([w, alto], [c.ANCHO * escala, c.ALTO * escala], `${nombre}: the canvas's size at scale ${escala}`);
    assert.ok(opaco, `${nombre}: the board has see-through pixels`);
    const cabeza = Buffer.from(`P6\n${w} ${alto}\n255\n`, "ascii");
    fs.writeFileSync(path.join(salida, `${nombre}-${escala}.ppm`), Buffer.concat([cabeza, rgb]));
    if (senal === "hoja") {
      await page.locator("dialog[open] [data-predeterminado]").click();
      await page.waitForFunction(() => document.documentElement.dataset.pixeles !== "hoja");
      assert.equal(await page.evaluate(() => document.documentElement.dataset.pixeles), "cerrada");
    }
  } finally {
    await page.close();
  }
  assert.deepEqual(errores, [], `${nombre}-${escala}: errors in the page's console`);
}

(async () => {
  const [salida, ...cuales] = process.argv.slice(2);
  if (!salida || !cuales.length) {
    console.error("usage: node pixeles.js OUT NAME-SCALE...");
    process.exit(2);
  }
  const navegador = await c.lanzar();
  const contextos = new Map();
  try {
    for (const cual of cuales) {
      const m = /^(.+)-([12])$/.exec(cual);
      assert.ok(m, "not NAME-SCALE: " + cual);
      const escala = Number(m[2]);
      if (!contextos.has(escala)) {
        contextos.set(escala, await navegador.newContext({
          // As wide as the window, and taller: the page fits it at factor 1.
          viewport: { width: c.ANCHO, height: 520 },
          deviceScaleFactor: escala,
          // The test page has no worker of its own to register.
          serviceWorkers: "block",
        }));
      }
      await retrato(contextos.get(escala), salida, m[1], escala);
    }
  } finally {
    await navegador.close();
  }
})().catch((e) => {
  console.error(e.message || e);
  process.exit(1);
});
