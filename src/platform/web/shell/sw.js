// The game kept on the phone: this worker keeps a copy of the page and of every file the game
// needs (the build fills in the list and a version), so the next visit loads without the network
// and the game plays offline. Files with a hashed name never change and come from the copy; the
// page itself is asked of the network first (a revalidation of a few hundred bytes), so a new
// build arrives at the next visit, and the copy answers when there is no network.
"use strict";

const KEPT = /*KEPT*/[];
const VERSION = /*VERSION*/"";
const CACHE = "relic-road-" + VERSION;

self.addEventListener("install", function (e) {
  e.waitUntil(
    caches
      .open(CACHE)
      .then(function (c) { return c.addAll(KEPT); })
      .then(function () { return self.skipWaiting(); }),
  );
});

self.addEventListener("activate", function (e) {
  // The copies of older builds go; the saves live elsewhere (IndexedDB) and are not touched.
  e.waitUntil(
    caches
      .keys()
      .then(function (keys) {
        return Promise.all(keys.filter(function (k) { return k.startsWith("relic-road-") && k !== CACHE; })
          .map(function (k) { return caches.delete(k); }));
      })
      .then(function () { return self.clients.claim(); }),
  );
});

function isPage(request, url) {
  return request.mode === "navigate" || url.pathname.endsWith("/") || url.pathname.endsWith("/index.html");
}

self.addEventListener("fetch", function (e) {
  const request = e.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  if (isPage(request, url)) {
    e.respondWith(
      fetch(request)
        .then(function (res) {
          if (res.ok) {
            const copy = res.clone();
            caches.open(CACHE).then(function (c) { c.put("index.html", copy); });
          }
          return res;
        })
        .catch(function () {
          return caches.match("index.html", { cacheName: CACHE }).then(function (hit) { return hit || caches.match("./"); });
        }),
    );
    return;
  }
  e.respondWith(
    caches.match(request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(request);
    }),
  );
});
