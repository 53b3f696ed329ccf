// The diary, the creature and the safe with the keyboard alone: each dialog takes the
// focus itself, Space and Enter press its first button, Tab moves on from there through
// its buttons, and closing it puts the focus back in the order box. Also Up and Down in the order box, and Escape there.
//   node teclado.js SITIO
'use strict';
const c = require('./comun');
const [sitio] = process.argv.slice(2);
c.requisitos(sitio);

// A saved game to start from: room, llave, Zombi2Muerto, NoSalir, brebaje, Diente, Diario,
// Zombi1Muerto, Pistola, pasos.
async function desde(nav, url, guardada) {
  const page = await c.abrir(nav, url);
  await page.evaluate((g) => localStorage.setItem('nublerio.partida', g), guardada);
  // From the menu, whose focus starts on "Juego": Tab to "Cargar Partida".
  c.assert.strictEqual(await c.foco(page), 'Command1');
  await page.keyboard.press('Tab', { delay: 0 });
  for (let i = 0; i < 4; i++) await page.keyboard.press('Tab');
  c.assert.strictEqual(await c.foco(page), 'CargarPartida');
  await page.keyboard.press('Enter');
  c.assert.strictEqual(await c.foco(page), 'orden');
  return page;
}
const escribir = async (page, texto) => { await page.keyboard.type(texto); await page.keyboard.press('Enter'); };
const teclas = async (page, ...ts) => { for (const t of ts) await page.keyboard.press(t); };
const dialogo = (page) => page.evaluate(() => { const d = document.getElementById('ventana'); return d.open ? d.dataset.ventana : ''; });
const textoDialogo = (page) => page.$eval('#ventanaCuerpo', (e) => e.innerText);

c.ejecutar('diálogos con el teclado', async () => {
  const web = await c.servir(sitio);
  const nav = await c.navegador();

  // The diary, in the bedroom with the diary taken.
  let page = await desde(nav, web.url, '7 0 0 0 0 0 1 1 1 0');
  await escribir(page, 'leer diario');
  c.assert.strictEqual(await dialogo(page), 'LibroAbierto');
  c.assert.strictEqual(await c.focoEn(page, 'Command1'), 'Command1', 'el diario abre con el teclado en su primer botón');
  c.assert.match(await textoDialogo(page), /3 Enero de 1\.891/);
  // Tab from the dialog goes on from its first button.
  await teclas(page, 'Tab', 'Enter');  // Siguiente página
  c.assert.match(await textoDialogo(page), /5 Enero de 1\.891/);
  c.assert.strictEqual(await c.foco(page), 'Command2', 'el foco sigue en el botón de la página');
  // To the last page: "Siguiente" goes away under the focus, which lands on the first button.
  for (let i = 0; i < 5; i++) await teclas(page, 'Enter');
  c.assert.match(await textoDialogo(page), /25 de Enero/);
  c.assert.strictEqual(await c.foco(page), 'Command1');
  await teclas(page, 'Enter');
  c.assert.strictEqual(await dialogo(page), '');
  c.assert.strictEqual(await c.foco(page), 'orden', 'tras el diario, el foco vuelve a la caja de órdenes');
  // Space on the dialog presses its first button; Escape is its close box: back to the
  // house either way.
  for (const tecla of ['Space', 'Escape']) {
    await escribir(page, 'leer diario');
    c.assert.strictEqual(await c.focoEn(page, 'Command1'), 'Command1');
    await teclas(page, tecla);
    c.assert.strictEqual(await dialogo(page), '', tecla);
    c.assert.strictEqual(await c.foco(page), 'orden', tecla);
    c.assert.strictEqual(await c.ventana(page), 'Form1', tecla);
  }

  // The creature, from the bathroom: its tab order reaches "Intentar pegarle" last.
  await escribir(page, 'puerta');
  await escribir(page, 'puerta derecha');
  c.assert.strictEqual((await c.estado(page)).sala, 8);
  await escribir(page, 'usar vater');
  c.assert.strictEqual(await dialogo(page), 'Bicharraco');
  c.assert.strictEqual(await c.focoEn(page, 'Chiste'), 'Chiste');
  await teclas(page, 'Tab', 'Tab', 'Tab', 'Tab');
  c.assert.strictEqual(await c.foco(page), 'Pegarle');
  await teclas(page, 'Space');
  c.assert.strictEqual(await dialogo(page), '');
  c.assert.strictEqual(await c.foco(page), 'orden');
  c.assert.strictEqual((await c.respuestas(page))[0], '¡¡Toma puñetazo bicho feo!!');
  c.assert.match(await c.anuncio(page), /^¡¡Toma puñetazo bicho feo!!/, 'la respuesta del bicho se anuncia');
  c.assert.strictEqual((await c.estado(page)).Diente, 1);

  // Up and Down recall earlier orders; a repeat is kept once; Down past the newest empties.
  await page.fill('#orden', '');
  await teclas(page, 'ArrowUp');
  c.assert.strictEqual(await page.inputValue('#orden'), 'usar vater');
  await teclas(page, 'ArrowUp', 'ArrowUp');
  c.assert.strictEqual(await page.inputValue('#orden'), 'puerta');
  await teclas(page, 'ArrowUp', 'ArrowUp', 'ArrowUp');
  c.assert.strictEqual(await page.inputValue('#orden'), 'leer diario', 'arriba del todo se queda en la más antigua');
  await teclas(page, 'ArrowDown');
  c.assert.strictEqual(await page.inputValue('#orden'), 'puerta');
  await teclas(page, 'ArrowDown', 'ArrowDown', 'ArrowDown');
  c.assert.strictEqual(await page.inputValue('#orden'), '');
  c.assert.deepStrictEqual(page.errores, []);
  await page.context().close();

  // The safe, upstairs with the ghost gone: "Ni puta idea" first, then the combination.
  page = await desde(nav, web.url, '5 0 1 0 0 0 0 0 0 0');
  await escribir(page, 'abrir caja fuerte');
  c.assert.strictEqual(await dialogo(page), 'CajaFuerte');
  c.assert.strictEqual(await c.focoEn(page, 'Huella'), 'Huella');
  for (let i = 0; i < 10; i++) await teclas(page, 'Tab');
  c.assert.strictEqual(await c.foco(page), 'NiPutaIdea');
  await teclas(page, 'Enter');
  c.assert.strictEqual(await c.foco(page), 'orden');
  await escribir(page, 'abrir caja fuerte');
  await c.focoEn(page, 'Huella');
  // Tab order: Huella, ¿?, Lineas, Sonrisa, Antorcha. The combination runs backwards.
  await teclas(page, 'Tab', 'Tab', 'Tab', 'Tab');
  c.assert.strictEqual(await c.foco(page), 'Antorcha');
  await teclas(page, 'Enter', 'Shift+Tab', 'Enter', 'Shift+Tab', 'Enter', 'Shift+Tab', 'Enter', 'Shift+Tab');
  c.assert.strictEqual(await c.foco(page), 'Huella');
  await teclas(page, 'Enter');
  c.assert.strictEqual(await dialogo(page), 'Final');
  c.assert.strictEqual(await c.focoEn(page, 'Command1'), 'Command1');
  c.assert.match(await textoDialogo(page), /Enhorabuena/);
  // FIN: the last screen, with the keyboard on "play again", which starts a new game.
  await teclas(page, 'Enter');
  c.assert.strictEqual(await page.evaluate(() => document.body.dataset.vista), 'Adios');
  c.assert.strictEqual(await c.foco(page), 'otraVez');
  await teclas(page, 'Enter');
  c.assert.strictEqual(await c.ventanaEnPantalla(page), 'Menu');
  c.assert.strictEqual(await c.foco(page), 'Command1');
  c.assert.strictEqual((await c.estado(page)).llave, 0);

  // Escape in the order box: the goodbye box, then the last screen.
  await teclas(page, 'Enter');
  await page.keyboard.press('Escape');
  c.assert.strictEqual(await c.focoEn(page, 'avisoAceptar'), 'avisoAceptar');
  c.assert.match(await page.$eval('#avisoTexto', (p) => p.textContent), /Gracias por jugar/);
  await teclas(page, 'Enter');
  c.assert.strictEqual(await page.evaluate(() => document.body.dataset.vista), 'Adios');
  c.assert.deepStrictEqual(page.errores, []);
  await page.context().close();

  // Each move of the focus to another view or out of a dialog, by Space: the new focus
  // lands while what it leaves is still on the page, out of sight, and that goes a moment
  // later. A screen reader told of the focus after the old place went says nothing.
  page = await c.abrir(nav, web.url);
  const en = (sitio, control) => () => page.focus(`${sitio} button[data-control="${control}"]`);
  const abrir = (control) => async () => { await en('#Menu', control)(); await teclas(page, 'Space'); };
  const movimientos = [
    // [what goes before Space, what Space leaves, where the focus lands]
    [async () => {}, 'Menu', 'orden'],
    [en('#Form1', 'Command1'), 'Form1', 'Command1'],
    [abrir('Ayuda'), 'ventana', 'Ayuda'],
    [abrir('VerIntro'), 'ventana', 'VerIntro'],
    [abrir('GuardarPartida'), 'aviso', 'GuardarPartida'],
    [en('#Menu', 'salirda'), 'Menu', 'otraVez'],
    [async () => {}, 'Adios', 'Command1'],
  ];
  for (const [antes, deja, llega] of movimientos) {
    await antes();
    // Seen as the page's handler that moved the focus ends, before anything is drawn.
    await page.evaluate((deja) => document.addEventListener('focusin', (e) => queueMicrotask(() => {
      const el = document.getElementById(deja), r = el.getBoundingClientRect();
      window.relevo = { foco: e.target.id || e.target.dataset.control,
        enLaPagina: getComputedStyle(el).display !== 'none',
        aLaVista: el.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2)) };
    }), { once: true }), deja);
    await teclas(page, 'Space');
    c.assert.deepStrictEqual(await page.evaluate(() => window.relevo),
      { foco: llega, enLaPagina: true, aLaVista: false }, `de ${deja} a ${llega}`);
    await page.waitForFunction((deja) => getComputedStyle(document.getElementById(deja)).display === 'none', deja,
      { timeout: 3000 });
    c.assert.strictEqual(await c.foco(page), llega, `de ${deja} a ${llega}`);
  }
  c.assert.deepStrictEqual(page.errores, []);
  await nav.close();
  web.cerrar();
});
