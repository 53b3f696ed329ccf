// Keeps the whole game in the browser once it has been loaded, so it plays offline.
// The build fills in the list of files and a version that changes with their contents.
const VERSION = 'nublerio-@VERSION@';
const FICHEROS = [@FICHEROS@];

// What the page already put in this version's copy (the rule book) is kept; the files it
// has just downloaded are only confirmed (a 304 with no body), not fetched whole again.
self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(VERSION).then((c) => Promise.all(FICHEROS.map((f) =>
    c.match(f).then((r) => r || c.add(new Request(f, { cache: 'no-cache' }))))))
    .then(() => self.skipWaiting()));
});
self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((ks) => Promise.all(ks.filter((k) => k !== VERSION).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  // The page is kept once, as "./": asked for by its own name, it is the same page.
  const pagina = e.request.mode === 'navigate' && new URL(e.request.url).pathname.endsWith('/index.html');
  // A copy that cannot be read (the origin's storage full, or cleared under it) is no copy:
  // the network answers, rather than the page failing to load a picture.
  e.respondWith(caches.match(pagina ? './' : e.request, { ignoreSearch: true })
    .catch(() => undefined).then((r) => r || fetch(e.request)));
});
