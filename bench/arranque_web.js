// Times navigation to the first frame after the "tablero" performance mark
// (the first board put on the canvas: the board on screen), for the game's
// page and the floor page, alternating, each in a fresh browser context.
// Prints the medians and their ratio, and the median of the rounds' own
// ratios (each round loads both pages back to back).
const path = require("path");
const { chromium } = require(path.join(__dirname, "../tests/web/node_modules/playwright-core"));

const [base, rondasTexto] = process.argv.slice(2);
const rondas = Number(rondasTexto || 15);

// Inside the page, before its own scripts: the frame after the mark, asked
// for as the mark is made and timed once that frame is drawn (a task queued
// from its animation callback runs after the frame's layout and paint). Read
// afterwards, it carries none of the time the harness takes to ask. (A
// PerformanceObserver's callback comes as a task of its own, behind whatever
// the page queued meanwhile, and could ask for a frame or two too late.)
const alPresentar = () => {
  const marcar = performance.mark.bind(performance);
  performance.mark = (nombre, ...resto) => {
    const m = marcar(nombre, ...resto);
    if (nombre === "tablero" && !window.__pedido) {
      window.__pedido = true;
      requestAnimationFrame(() => setTimeout(() => { window.__presentado = performance.now(); }, 0));
    }
    return m;
  };
};

async function medir(navegador, url) {
  const ctx = await navegador.newContext({ viewport: { width: 700, height: 420 }, serviceWorkers: "block" });
  await ctx.addInitScript(alPresentar);
  const p = await ctx.newPage();
  await p.goto(url);
  await p.waitForFunction(() => window.__presentado !== undefined, null, { timeout: 20000 });
  const t = await p.evaluate(() => window.__presentado);
  await ctx.close();
  return t;
}

const mediana = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

(async () => {
  const navegador = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
           "--disable-sync", "--no-first-run"],
  });
  const juego = [], piso = [];
  await medir(navegador, base + "/juego/");  // warm the server and the browser's own start
  for (let i = 0; i < rondas; ++i) {
    if (i % 2) { piso.push(await medir(navegador, base + "/piso/")); juego.push(await medir(navegador, base + "/juego/")); }
    else { juego.push(await medir(navegador, base + "/juego/")); piso.push(await medir(navegador, base + "/piso/")); }
  }
  await navegador.close();
  const mj = mediana(juego), mp = mediana(piso);
  console.log(`Navigation to the board on screen, median of ${rondas}:`);
  console.log(`  game  ${mj.toFixed(1)} ms   (${Math.min(...juego).toFixed(1)}-${Math.max(...juego).toFixed(1)})`);
  console.log(`  floor ${mp.toFixed(1)} ms   (${Math.min(...piso).toFixed(1)}-${Math.max(...piso).toFixed(1)})`);
  console.log(`  ratio ${(mj / mp).toFixed(2)} x   (median of the rounds' own: ${mediana(juego.map((j, i) => j / piso[i])).toFixed(2)} x)`);
})();
