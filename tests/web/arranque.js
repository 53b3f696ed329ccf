'use strict';
// The page's first moments: the main menu is on screen before the rule book has loaded,
// with the rule book's own captions, and a button pressed then is pressed once it is ready;
// the same buttons stay when the rule book takes over.
const c = require('./comun');

const [sitio] = process.argv.slice(2);
c.requisitos(sitio);

c.ejecutar('el arranque de la página', async () => {
  const web = await c.servir(sitio);
  const nav = await c.navegador();
  try {
    const ctx = await nav.newContext({ viewport: { width: 1280, height: 800 } });
    const page = await ctx.newPage();
    const errores = [];
    page.on('pageerror', (e) => errores.push(String(e)));
    // The rule book arrives late, as on a slow line.
    let soltar;
    const retenido = new Promise((ok) => { soltar = ok; });
    await page.route('**/nublerio.wasm', async (ruta) => { await retenido; await ruta.continue(); });
    await page.goto(web.url, { waitUntil: 'domcontentloaded' });

    await page.waitForSelector('#Menu:not([hidden]) #menuBotones button', { timeout: 10000 });
    c.assert.strictEqual(await page.evaluate(() => document.body.dataset.listo), undefined, 'el reglamento aún no está');
    const antes = await page.$$eval('#menuBotones button', (bs) => bs.map((b) => [b.dataset.control, b.textContent]));
    const nodos = await page.$$('#menuBotones button');
    c.assert.strictEqual(await c.foco(page), 'Command1', 'el teclado empieza en «Juego»');
    // Pressed now, it is pressed again when the rule book is ready.
    await page.click('#menuBotones button[data-control="Ayuda"]');
    soltar();
    await c.esperarListo(page);

    // The written-in menu said what the rule book says.
    const despues = await page.$$eval('#menuBotones button', (bs) => bs.map((b) => [b.dataset.control, b.textContent]));
    c.assert.deepStrictEqual(antes, despues);
    // And it is still the same buttons, in the same places: a screen reader reading them as
    // the rule book takes over never meets a button gone and one new in its place.
    c.assert.ok(await page.evaluate((viejos) => {
      const ahora = [...document.querySelectorAll('#menuBotones button')];
      return ahora.length === viejos.length && viejos.every((b, i) => b === ahora[i]);
    }, nodos), 'los botones del menú escrito siguen siendo los mismos');
    c.assert.strictEqual(await page.$eval('#menuTitulo', (h) => h.textContent),
      await page.evaluate(() => window.nublerio.juego().ficha('Menu').titulo));
    c.assert.strictEqual(await c.ventanaEnPantalla(page), 'PutaAyuda', 'la ayuda pulsada antes de tiempo');
    c.assert.deepStrictEqual(errores, []);
  } finally {
    await nav.close();
    web.cerrar();
  }
});
