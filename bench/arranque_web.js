// Times navigation to the "tablero" performance mark (the first board put
// on the canvas) and one frame after it, for the game's page and the floor
// page, alternating, each in a fresh browser context. Prints the medians
// and their ratio.
const path = require("path");
const { chromium } = require(path.join(__dirname, "../tests/web/node_modules/playwright-core"));

const [base, rondasTexto] = process.argv.slice(2);
const rondas = Number(rondasTexto || 15);

async function medir(navegador, url) {
  const ctx = await navegador.newContext({ viewport: { width: 700, height: 420 }, serviceWorkers: "block" });
  const p = await ctx.newPage();
  await p.goto(url);
  await p.waitForFunction(() => performance.getEntriesByName("tablero").length > 0, null, { timeout: 20000 });
  // One frame after the mark: the board has been presented.
  const t = await p.evaluate(
    () => new Promise((r) => requestAnimationFrame(() => r(performance.now()))));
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
  console.log(`  ratio ${(mj / mp).toFixed(2)} x`);
})();
