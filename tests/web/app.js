// The page as an installable app, as Chromium judges it through the DevTools protocol: the
// manifest parses with no errors and nothing stops the install. Its name is the rule book's
// title, its colours the page's own, and every icon it names (and the iPhone's) is a PNG of
// the size it says.
//   node app.js SITIO
'use strict';
const fs = require('fs');
const path = require('path');
const c = require('./comun');
const [sitio] = process.argv.slice(2);
c.requisitos(sitio);

// Width and height from a PNG's header.
function tamPng(fichero) {
  const b = fs.readFileSync(fichero);
  c.assert.strictEqual(b.toString('latin1', 1, 4), 'PNG', fichero);
  return `${b.readUInt32BE(16)}x${b.readUInt32BE(20)}`;
}

c.ejecutar('la página como aplicación', async () => {
  const web = await c.servir(sitio);
  // A profile of its own on disk: Chromium installs nothing from a private window.
  const perfil = fs.mkdtempSync(path.join(require('os').tmpdir(), 'nublerio-app-'));
  const { chromium } = require('playwright-core');
  const ctx = await chromium.launchPersistentContext(perfil, { executablePath: c.CHROMIUM, headless: true });
  try {
    const page = ctx.pages()[0] || await ctx.newPage();
    page.errores = [];
    page.on('pageerror', (e) => page.errores.push(String(e)));
    await page.goto(web.url);
    await c.esperarListo(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await page.context().newCDPSession(page);
    const m = await cdp.send('Page.getAppManifest');
    c.assert.deepStrictEqual(m.errors, [], 'errores del manifiesto');
    c.assert.ok(m.url.endsWith('/manifiesto.webmanifest'), m.url);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    c.assert.deepStrictEqual(installabilityErrors, [], 'lo que impide instalarla');

    const man = JSON.parse(m.data);
    const pagina = await page.evaluate(() => ({
      titulo: document.title,
      fondo: getComputedStyle(document.body).backgroundColor,
      tema: document.querySelector('meta[name="theme-color"]').content,
      manzana: document.querySelector('link[rel="apple-touch-icon"]').getAttribute('href'),
      lang: document.documentElement.lang,
    }));
    c.assert.strictEqual(man.name, pagina.titulo, 'el nombre es el título del juego');
    c.assert.ok(man.short_name && pagina.titulo.startsWith(man.short_name), man.short_name);
    c.assert.strictEqual(man.lang, pagina.lang);
    c.assert.strictEqual(man.display, 'standalone');
    const rgb = (h) => `rgb(${[1, 3, 5].map((i) => parseInt(h.slice(i, i + 2), 16)).join(', ')})`;
    for (const color of [man.theme_color, man.background_color, pagina.tema])
      c.assert.strictEqual(rgb(color), pagina.fondo, 'los colores de la página');
    const inicio = await page.evaluate((u) => new URL(u, document.baseURI).href, man.start_url);
    c.assert.strictEqual(inicio, web.url);

    const iconos = [...man.icons.map((i) => [i.src, i.sizes, i.purpose]), [pagina.manzana, '180x180', 'apple']];
    for (const [src, tam] of iconos) c.assert.strictEqual(tamPng(path.join(sitio, src)), tam, src);
    c.assert.deepStrictEqual(man.icons.map((i) => i.sizes + ' ' + i.purpose).sort(),
      ['192x192 any', '512x512 any', '512x512 maskable']);
    // The maskable icon fills its square: a launcher cuts it to any shape.
    const esquinas = await page.evaluate(async (src) => {
      const img = new Image();
      img.src = src;
      await img.decode();
      const cv = document.createElement('canvas');
      cv.width = img.width;
      cv.height = img.height;
      const g = cv.getContext('2d');
      g.drawImage(img, 0, 0);
      return [[0, 0], [img.width - 1, 0], [0, img.height - 1], [img.width - 1, img.height - 1]]
        .map(([x, y]) => g.getImageData(x, y, 1, 1).data[3]);
    }, man.icons.find((i) => i.purpose === 'maskable').src);
    c.assert.deepStrictEqual(esquinas, [255, 255, 255, 255], 'el icono enmascarable sin transparencia');
    // All of it is in the offline copy.
    const enCopia = await page.evaluate(async (fs) => (await Promise.all(fs.map((f) => caches.match(f)))).map((r) => !!r),
      ['manifiesto.webmanifest', ...iconos.map(([src]) => src)]);
    c.assert.ok(enCopia.every(Boolean), 'el manifiesto y los iconos en la copia sin red');
    c.assert.deepStrictEqual(page.errores, []);
  } finally {
    await ctx.close();
    web.cerrar();
    fs.rmSync(perfil, { recursive: true, force: true });
  }
});
