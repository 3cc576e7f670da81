// Serves the game offline: the first visit caches every file of the build; later visits are
// served from the cache. Each build has its own cache (the name holds a hash of its files, put
// in by tools/web.sh), so that a new build replaces the old on the next visit.
const CACHE = "kidsums-@VERSION@";
const FILES = [@FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// The cache first; what it lacks (a query such as ?lang=de names the same page) from the net,
// kept in the cache when it came whole (the question voices of the language played), so that
// it too is there offline.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)
        .then((response) => {
          if (response.ok && new URL(event.request.url).origin === self.location.origin)
            cache.put(event.request, response.clone());
          return response;
        }))));
});
