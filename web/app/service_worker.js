// Keeps every file of the page so that it works with no network after the first visit. The build
// fills in the list and a cache name that changes with any file.
const cacheName = "__CACHE_NAME__";
const keptFiles = __KEPT_FILES__;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(cacheName)
      .then((cache) => cache.addAll(keptFiles))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith("morvane-") && name !== cacheName)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// The kept copy first: the files of one version belong together, and a new version arrives as a
// new worker. The page's address with a query or fragment is still the page; a server's Vary
// header (on Origin, for the module scripts) does not make a kept file another one.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  const lookup = request.mode === "navigate" ? "./" : request;
  event.respondWith(
    caches
      .open(cacheName)
      .then((cache) => cache.match(lookup, { ignoreSearch: true, ignoreVary: true }))
      .then((kept) => kept ?? fetch(request)),
  );
});
