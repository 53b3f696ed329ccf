// The saved game: Guardar, reload the page, Cargar; "Exportar partida" downloads the same
// bytes, and "Importar partida" loads them into a fresh page with empty storage; a save
// written by the desktop game loads; a malformed file gets the window's message and leaves
// the game and the stored save as they were.
// Save, reload and load run in every engine; the rest (downloads, files chosen, no network)
// needs what only Playwright's Chromium offers of them.
//   node partida.js SITIO [--motor chromium|firefox|webkit]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const c = require('./comun');
const { motor, resto: [sitio] } = c.motorPedido();
c.requisitos(sitio, motor);

const NO_SE_CARGA = 'No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero';
const guardada = (page) => page.evaluate(() => localStorage.getItem('nublerio.partida'));

async function importar(page, fichero) {
  await page.setInputFiles('#importar', fichero);
  await page.waitForFunction(() => document.getElementById('aviso').open || document.body.dataset.vista === 'Form1');
}

c.ejecutar(`partida guardada (${motor})`, async () => {
  // Whatever fails, nothing is left behind: each resource is released if it was made.
  let tmp, web, nav;
  try {
    tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'nublerio-web-'));
    web = await c.servir(sitio);
    nav = await c.lanzar(motor);
    // Play to the kitchen with the pistol taken, save, go on a little.
    let page = await c.abrirEn(nav, web.url);
    await c.pulsar(page, 'Menu', 'CargarPartida');
    c.assert.deepStrictEqual(await c.cerrarAvisos(page), [NO_SE_CARGA], 'sin partida guardada');
    await c.pulsar(page, 'Menu', 'Command1');
    for (const o of ['pasillo', 'puerta izquierda', 'coger pistola']) await c.orden(page, o);
    await c.pulsar(page, 'Form1', 'Command1');
    await c.pulsar(page, 'Menu', 'GuardarPartida');
    c.assert.deepStrictEqual(await c.cerrarAvisos(page), ['Partida guardada']);
    c.assert.strictEqual(await c.foco(page), 'GuardarPartida', 'el foco vuelve a donde estaba');
    const bytes = await guardada(page);
    c.assert.match(bytes, /^ 3  0  0  0  0  0  0  0  1  \d+ \r\n$/, 'el formato del juego de escritorio');

    // Reload with the running game forgotten (what the page keeps for the next visit), so
    // the game starts again and only Cargar brings the save back.
    await page.evaluate(() => localStorage.removeItem('nublerio.enCurso'));
    await page.reload();
    await c.esperarListo(page);
    c.assert.strictEqual((await c.estado(page)).Pistola, 0);
    await c.pulsar(page, 'Menu', 'CargarPartida');
    c.assert.deepStrictEqual(await c.cerrarAvisos(page), []);
    c.assert.strictEqual(await c.ventanaEnPantalla(page), 'Form1');
    c.assert.strictEqual(await c.foco(page), 'orden');
    c.assert.deepStrictEqual(await c.estado(page).then((e) => [e.sala, e.Pistola]), [3, 1]);
    c.assert.strictEqual(await page.getAttribute('#fondo', 'src'), 'art/cocina.svg');
    c.assert.strictEqual(await c.anuncio(page), await page.evaluate(() => window.nublerio.juego().cosasDeLaSala()));

    c.assert.deepStrictEqual(page.errores, []);
    if (motor !== 'chromium') return;

    // Export: the download is partida.pit with the very bytes of the game.
    await c.pulsar(page, 'Form1', 'Command1');
    const [descarga] = await Promise.all([page.waitForEvent('download'), c.pulsar(page, 'Menu', 'Exportar')]);
    c.assert.strictEqual(descarga.suggestedFilename(), 'partida.pit');
    const exportado = path.join(tmp, 'partida.pit');
    await descarga.saveAs(exportado);
    c.assert.strictEqual(fs.readFileSync(exportado, 'latin1'), bytes);
    await page.cerrar();

    // Import into a fresh page (storage of its own, empty): same game, and it is now the save.
    page = await c.abrirEn(nav, web.url);
    c.assert.strictEqual(await guardada(page), null);
    await importar(page, exportado);
    c.assert.deepStrictEqual(await c.cerrarAvisos(page), []);
    c.assert.deepStrictEqual(await c.estado(page).then((e) => [e.sala, e.Pistola]), [3, 1]);
    c.assert.strictEqual(await guardada(page), bytes);
    await page.cerrar();

    // A save as the desktop game reads it: ten values with any blanks, commas and line ends.
    page = await c.abrirEn(nav, web.url);
    const escritorio = path.join(tmp, 'PARTIDA.PIT');
    fs.writeFileSync(escritorio, '8,0,0,0,1,0,1,1,1,7\n');
    await importar(page, escritorio);
    c.assert.deepStrictEqual(await c.estado(page).then((e) => [e.sala, e.brebaje, e.pasos]), [8, 1, 7]);
    await page.cerrar();

    // Malformed files: the window's message, the game where it was, the old save kept.
    const malos = {
      'texto.pit': 'hola\n',
      'nueve.pit': '1 0 0 0 0 0 0 0 0\n',
      'grande.pit': '1 '.repeat(3000),
      'sala.pit': '9 0 0 0 0 0 0 0 0 0\n',
      'vacio.pit': '',
    };
    page = await c.abrirEn(nav, web.url);
    await c.pulsar(page, 'Menu', 'Command1');
    await c.orden(page, 'pasillo');
    await c.pulsar(page, 'Form1', 'Command1');
    await c.pulsar(page, 'Menu', 'GuardarPartida');
    await c.cerrarAvisos(page);
    // The hall's zombie walks on meanwhile: its step counter is left out.
    const quieto = async () => { const { pasos, ...resto } = await c.estado(page); return resto; };
    const antes = [await quieto(), await guardada(page)];
    await page.focus('#Menu button[data-control="Importar"]');
    for (const [nombre, contenido] of Object.entries(malos)) {
      const f = path.join(tmp, nombre);
      fs.writeFileSync(f, contenido);
      await importar(page, f);
      c.assert.deepStrictEqual(await c.cerrarAvisos(page), [NO_SE_CARGA], nombre);
      c.assert.deepStrictEqual([await quieto(), await guardada(page)], antes, nombre);
      c.assert.strictEqual(await c.ventanaEnPantalla(page), 'Menu', nombre);
      c.assert.strictEqual(await c.foco(page), 'Importar', nombre);
    }
    c.assert.deepStrictEqual(page.errores, []);
    await page.cerrar();

    // Once loaded, the game plays with no network at all, and its save is still there.
    page = await c.abrirEn(nav, web.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await c.pulsar(page, 'Menu', 'GuardarPartida');
    await c.cerrarAvisos(page);
    await page.context().setOffline(true);
    await page.reload();
    await c.esperarListo(page);
    await c.pulsar(page, 'Menu', 'CargarPartida');
    c.assert.deepStrictEqual(await c.cerrarAvisos(page), []);
    await c.orden(page, 'pasillo');
    c.assert.strictEqual((await c.estado(page)).sala, 2);
    // The picture comes from the offline copy, a moment after the order.
    const dibujada = await page.waitForFunction(() => {
      const i = document.querySelector('#fondo');
      return i.complete && i.naturalWidth > 0 && i.src.endsWith('casa2.svg');
    }, null, { timeout: 10000 }).then(() => true, () => false);
    c.assert.ok(dibujada, 'el dibujo de la sala, sin red');
  } finally {
    if (nav) await nav.cerrar();
    if (web) web.cerrar();
    if (tmp) fs.rmSync(tmp, { recursive: true, force: true });
  }
});
