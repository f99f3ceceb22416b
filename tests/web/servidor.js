// A static server for the browser tests:
//   node servidor.js DIR [/PREFIX=DIR ...]
// serves DIR at / and each further folder under its prefix, over DIR (a
// file the folder lacks comes from DIR: the pixel test's page takes its
// icons and manifest from the site), on 127.0.0.1 (a
// secure context, so the service worker runs) and a free port, which it
// prints on its first line. Correct MIME types matter: Chromium compiles a
// .wasm in streaming mode only from application/wasm, and a service
// worker's script must be JavaScript.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const TIPOS = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".css": "text/css; charset=utf-8",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
};

// [prefix, folder], the longest prefix first.
const raices = process.argv.slice(2).map((a) => {
  const m = /^(\/[^=]+)=(.*)$/.exec(a);
  return m ? [m[1].replace(/\/$/, "") + "/", path.resolve(m[2])] : ["/", path.resolve(a)];
}).sort((a, b) => b[0].length - a[0].length);
if (!raices.length) {
  console.error("usage: node servidor.js DIR [/PREFIX=DIR ...]");
  process.exit(2);
}

// The file a request names, or null.
function archivo(url) {
  let ruta;
  try {
    ruta = decodeURIComponent(new URL(url, "http://x").pathname);
  } catch (e) {
    return null;
  }
  if (ruta.endsWith("/")) ruta += "index.html";
  const raiz = raices.find(([prefijo]) => ruta.startsWith(prefijo));
  if (!raiz) return null;
  const resto = ruta.slice(raiz[0].length);
  for (const dir of [raiz[1], raices.find(([prefijo]) => prefijo === "/")?.[1]]) {
    if (!dir) continue;
    const f = path.join(dir, path.normalize(resto));
    if (!f.startsWith(dir + path.sep)) return null;
    try {
      if (fs.statSync(f).isFile()) return f;
    } catch (e) { /* not in this folder */ }
  }
  return null;
}

const servidor = http.createServer((req, res) => {
  const f = req.method === "GET" || req.method === "HEAD" ? archivo(req.url) : null;
  if (!f) {
    res.writeHead(404, { "Content-Type": "text/plain" });
    res.end("not found\n");
    return;
  }
  res.writeHead(200, {
    "Content-Type": TIPOS[path.extname(f)] || "application/octet-stream",
    "Cache-Control": "no-cache",
  });
  if (req.method === "HEAD") res.end();
  else fs.createReadStream(f).pipe(res);
});
servidor.listen(0, "127.0.0.1", () => {
  console.log(servidor.address().port);
});
