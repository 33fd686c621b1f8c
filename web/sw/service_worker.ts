// The site kept for a visit without a network: at its first visit the browser installs this
// worker, which caches every file of the site (the build names them, and a version from their
// content, so that a new build replaces the old cache); from then on every file comes from the
// cache, and the network serves only what the cache lacks.
declare const SITE_FILES: string[];
declare const SITE_VERSION: string;

const sw = self as unknown as ServiceWorkerGlobalScope;
const kCache = `tessaro-${SITE_VERSION}`;

sw.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(SITE_FILES)).then(() => sw.skipWaiting()));
});

sw.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("tessaro-") && n !== kCache).map((n) => caches.delete(n))))
      .then(() => sw.clients.claim()),
  );
});

sw.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  // The address's own options (?zoom=150) ask for the same page.
  event.respondWith(
    caches.open(kCache)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((cached) => cached ?? fetch(event.request)),
  );
});

export {};
