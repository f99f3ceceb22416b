// Keeps the page's own files, so that after one visit the game starts with
// no network. The list is written by scripts/web with the build's files;
// the cache's name carries their digest, so a new build replaces it.
const CACHE = "quindor-@VERSION@";
const ARCHIVOS = [@ARCHIVOS@];

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(ARCHIVOS)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (e) => {
  e.waitUntil(
    caches.keys()
      .then((ks) => Promise.all(ks.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// The cache first: the files change only with a new build, which comes with
// a new worker.
self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET") return;
  e.respondWith(caches.match(e.request, { ignoreSearch: true }).then((r) => r || fetch(e.request)));
});
