// The tests' reader inside the page, as window.__prueba: what the page shows
// as the accessibility tree and the controls say it, and the free pairs
// painted on the canvas. The page's Content-Security-Policy forbids eval, so
// comun.js installs this as an init script, which the policy does not cover.
"use strict";

function instalar(ANCHO, VERDE) {
  const caja = (el) => ["left", "top", "width", "height"].map((p) => parseFloat(el.style[p]));

  function estado() {
    const numero = (t) => { const m = /\d+/.exec(t || ""); return m ? Number(m[0]) : NaN; };
    const opciones = [...document.querySelectorAll("#mano [role=option]")];
    const fichas = opciones.filter((el) => el.id.startsWith("ficha-")).map((el) => ({
      id: el.id, nombre: el.getAttribute("aria-label"), descripcion: el.getAttribute("aria-description"), caja: caja(el),
    }));
    // The open ends: options of the hand's list while a lifted tile picks
    // one, plain items beside it otherwise.
    const extremos = [...document.querySelectorAll("#extremo-izquierdo, #extremo-derecho")].map((el) => ({
      id: el.id, nombre: el.getAttribute("aria-label"), caja: caja(el),
    }));
    const imagenes = [...document.querySelectorAll("#otros [role=img]")].map((el) => el.getAttribute("aria-label"));
    const control = (id) => document.querySelector(`#controles [data-id="${id}"]`);
    const d = document.querySelector("dialog[open]");
    let dialogo = null;
    if (d) {
      const r = d.querySelector("[data-predeterminado]").getBoundingClientRect();
      dialogo = {
        id: d.dataset.id || (d.classList.contains("caja") ? "caja" : ""),
        texto: d.textContent,
        // The default button's centre, in page pixels.
        boton: [r.x + r.width / 2, r.y + r.height / 2],
      };
    }
    const activo = document.activeElement;
    return {
      fichas,
      extremos,
      com: numero(imagenes.find((t) => /computadora|computer/.test(t))),
      pozo: numero(imagenes.find((t) => /pozo|boneyard/.test(t))),
      boton: control("Command1(1)").textContent,
      // What the eye reads; the name, for the screen reader, is beside it.
      totales: [0, 1].map((i) => {
        const el = control(`Label4(${i})`);
        return (el.querySelector('[aria-hidden="true"]') || el).textContent;
      }),
      flechas: [0, 1].map((i) => !control(`Command3(${i})`).hidden),
      seleccionada: document.getElementById("mano").getAttribute("aria-activedescendant"),
      foco: activo ? activo.dataset.id || activo.id : null,
      dialogo,
      espera: document.body.style.cursor === "wait",
    };
  }

  // The free pairs painted on the canvas: connected areas of the free
  // halves' green, in logical pixels, each with the spot nearest its centre
  // where a drop lands on the board (not under a panel or a visible arrow),
  // or null.
  function libres() {
    const c = document.getElementById("lienzo");
    const w = c.width, h = c.height, s = w / ANCHO;
    const d = c.getContext("2d").getImageData(0, 0, w, h).data;
    const es = (i) => d[4 * i] === VERDE[0] && d[4 * i + 1] === VERDE[1] && d[4 * i + 2] === VERDE[2];
    const tapado = [...document.querySelectorAll("#controles .control")].filter((el) => !el.hidden).map(caja);
    const abierto = (x, y) => x < 505 && !tapado.some(([l, t, cw, ch]) => x >= l - 2 && x < l + cw + 2 && y >= t - 2 && y < t + ch + 2);
    const visto = new Uint8Array(w * h);
    const pila = new Int32Array(w * h);
    const zonas = [];
    for (let i = 0; i < w * h; ++i) {
      if (visto[i] || !es(i)) continue;
      let n = 0, x0 = w, y0 = h, x1 = -1, y1 = -1;
      pila[n++] = i;
      visto[i] = 1;
      while (n) {
        const j = pila[--n];
        const x = j % w, y = (j - x) / w;
        if (x < x0) x0 = x;
        if (x > x1) x1 = x;
        if (y < y0) y0 = y;
        if (y > y1) y1 = y;
        for (const q of [x + 1 < w ? j + 1 : -1, x > 0 ? j - 1 : -1, y + 1 < h ? j + w : -1, y > 0 ? j - w : -1])
          if (q >= 0 && !visto[q] && es(q)) { visto[q] = 1; pila[n++] = q; }
      }
      const zona = [x0 / s, y0 / s, (x1 + 1) / s, (y1 + 1) / s];
      // A stray pixel of the colour is no free pair: a half is 20 x 20.
      if (zona[2] - zona[0] < 15 || zona[3] - zona[1] < 15) continue;
      const centro = [(zona[0] + zona[2]) / 2, (zona[1] + zona[3]) / 2];
      let soltar = null, mejor = Infinity;
      for (let y = y0; y <= y1; ++y)
        for (let x = x0; x <= x1; ++x) {
          const px = x / s, py = y / s, dist = Math.hypot(px - centro[0], py - centro[1]);
          if (dist < mejor && es(y * w + x) && abierto(px, py)) { mejor = dist; soltar = [px, py]; }
        }
      zonas.push({ caja: zona, centro, soltar });
    }
    return zonas;
  }

  // The state once the page is calm: no hand-off pending (the hourglass is
  // gone) or a window is up, and no window calma() returned before is still
  // open (it was answered; another may have opened since). False until then.
  // The free pairs come along when no window is up.
  function calma() {
    if (document.querySelector("dialog[data-visto]")) return false;
    const d = document.querySelector("dialog[open]");
    if (!d && document.body.style.cursor === "wait") return false;
    if (d) d.dataset.visto = "1";
    const e = estado();
    e.libres = d ? null : libres();
    return e;
  }

  // The clicks the page has had, whatever made them (a tap, the mouse).
  let clics = 0;
  document.addEventListener("click", () => { ++clics; }, true);

  window.__prueba = { estado, libres, calma, clics: () => clics };
}

module.exports = (ancho, verde) => `(${instalar})(${ancho}, ${JSON.stringify(verde)});`;
