// The offline copy of the site: every file of this version is kept in one cache when the worker
// installs, and answered from there (the page's address, with any query, is the page). A new
// version is a new worker (its version and file list change with every file): it fills its own
// cache, takes over, and deletes the older versions' caches, so the next visit runs it.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = `skyvault-${VERSION}`;
const PAGE = new URL("./", self.registration.scope).href;

self.addEventListener("install", (event) => {
  // "no-cache": asked again of the server (a 304 when unchanged), never an older copy.
  const requests = FILES.map((file) => new Request(new URL(file, PAGE), { cache: "no-cache" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((key) => key.startsWith("skyvault-") && key !== CACHE)
        .map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !request.url.startsWith(PAGE)) return;
  const key = request.mode === "navigate" ? PAGE : request;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(key, { ignoreSearch: request.mode === "navigate" }))
    .then((kept) => kept || fetch(request)));
});
