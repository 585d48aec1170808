// Keeps the page, its script and the core in a cache of this version, so that the page starts
// and works offline after its first visit. The build puts its version into the name and the
// site's files into the list.
'use strict';
const Cache = 'kex-@KEX_WEB_VERSION@';
const Files = [@KEX_WEB_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(Cache).then((cache) => cache.addAll(Files)).then(() => self.skipWaiting()));
});

// A new version drops the caches of the old ones.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('kex-') && k !== Cache).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The cache first; the address with a query (?seed=N) is the same page.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(Cache)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});
