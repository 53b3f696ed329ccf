// axe-core on every screen of the page: the menu, the house, each side window, a message
// box and the last screen, with no violations. Also what a screen reader needs to find:
// the page's language, the names of the order box and the reply list, the picture's text
// alternative, and dialogs named, holding the focus, and read from their own text. Screenshots of the menu, the house and a
// dialog at 360x740, 1280x800 and at device scale 2 go to ARTEFACTOS.
//   node accesible.js SITIO ARTEFACTOS
'use strict';
const fs = require('fs');
const path = require('path');
const c = require('./comun');
const [sitio, artefactos] = process.argv.slice(2);
c.requisitos(sitio);
const AXE = require.resolve('axe-core/axe.min.js');

async function auditar(page, pantalla, fallos) {
  if (!await page.evaluate(() => !!window.axe)) await page.addScriptTag({ path: AXE });
  const r = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  for (const v of r.violations)
    fallos.push(`${pantalla}: ${v.id} (${v.impact}) ${v.help}\n    ${v.nodes.map((n) => n.target.join(' ')).join('\n    ')}`);
}

async function conGuardada(nav, url, guardada, opciones) {
  const page = await c.abrir(nav, url, opciones);
  await page.evaluate((g) => localStorage.setItem('nublerio.partida', g), guardada);
  await c.pulsar(page, 'Menu', 'CargarPartida');
  return page;
}

// A dialog is read from its contents as it takes the focus: named by its title, its text
// (the picture's words among it, as text) in its body, and no description on top, which
// would be read a second time.
const dialogoAbierto = (page, id = 'ventana') => page.evaluate((id) => {
  const d = document.getElementById(id);
  if (!d.open) return false;
  const f = d.dataset.ventana && window.nublerio.juego().ficha(d.dataset.ventana);
  const texto = [...d.querySelectorAll('p')].map((p) => p.textContent).join(' ').trim();
  return { nombre: d.dataset.ventana || id, foco: document.activeElement === d,
    etiqueta: document.getElementById(d.getAttribute('aria-labelledby')).textContent,
    descripcion: texto, describe: d.hasAttribute('aria-describedby') || d.getAttribute('role') === 'alertdialog',
    dibujo: !f || !f.descripcion || texto.includes(f.descripcion) };
}, id);
const dialogoBien = (d, nombre) => c.assert.ok(d && d.nombre === nombre && d.foco && d.etiqueta && d.descripcion &&
  !d.describe && d.dibujo, `${nombre}: ${JSON.stringify(d)}`);

c.ejecutar('accesibilidad de la página', async () => {
  const web = await c.servir(sitio);
  const nav = await c.navegador();
  const fallos = [];

  // The menu and the house.
  let page = await c.abrir(nav, web.url);
  c.assert.strictEqual(await page.getAttribute('html', 'lang'), 'es');
  await auditar(page, 'menú', fallos);
  await c.pulsar(page, 'Menu', 'Command1');
  await auditar(page, 'casa', fallos);
  const nombres = await page.evaluate(() => ({
    orden: document.getElementById('orden').getAttribute('aria-label'),
    respuestas: document.getElementById('respuestas').getAttribute('aria-label'),
    cuadro: document.getElementById('cuadro').getAttribute('aria-label'),
  }));
  c.assert.deepStrictEqual(nombres, { orden: 'Orden', respuestas: 'Respuestas',
    cuadro: 'En esta sala: Puerta, Pasillo, Cuadro Izquierdo, Cuadro Derecho.' });
  // Entering the house says where the player is.
  c.assert.strictEqual(await c.anuncio(page), nombres.cuadro);
  // In the kitchen the pistol is one of the things named.
  await c.orden(page, 'pasillo');
  await c.orden(page, 'puerta izquierda');
  c.assert.match(await page.getAttribute('#cuadro', 'aria-label'), /Frigorífico, Puerta, Pistola\.$/);
  // Every control is reached with Tab, each with a visible focus ring.
  const recorridos = [];
  await page.focus('#cuadro');
  for (let i = 0; i < 6; i++) {
    const f = await page.evaluate(() => {
      const el = document.activeElement, s = getComputedStyle(el);
      return { id: el.id || el.dataset.control, anillo: s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) >= 2 };
    });
    recorridos.push(f.id);
    if (!f.anillo) fallos.push(`sin foco visible en ${f.id}`);
    await page.keyboard.press('Tab');
  }
  c.assert.deepStrictEqual(recorridos, ['cuadro', 'orden', 'Command1', 'Command2', 'Command3', 'respuestas']);

  // The windows of the menu.
  for (const [boton, nombre] of [['VerIntro', 'Intro'], ['Autor', 'Acercade'], ['Ayuda', 'PutaAyuda']]) {
    await c.pulsar(page, 'Form1', 'Command1');
    await c.pulsar(page, 'Menu', boton);
    dialogoBien(await dialogoAbierto(page), nombre);
    await auditar(page, nombre, fallos);
    await page.keyboard.press('Escape');
    await c.pulsar(page, 'Menu', 'Command1');
  }
  // A message box.
  await c.pulsar(page, 'Form1', 'Command1');
  await c.pulsar(page, 'Menu', 'GuardarPartida');
  dialogoBien(await dialogoAbierto(page, 'aviso'), 'aviso');
  await auditar(page, 'mensaje', fallos);
  await c.cerrarAvisos(page);
  await page.context().close();

  // The diary, the creature, the safe, the ending and the last screen.
  const lados = [
    ['7 0 0 0 0 0 1 1 1 0', 'leer diario', 'LibroAbierto'],
    ['8 0 0 0 0 0 0 0 0 0', 'usar vater', 'Bicharraco'],
    ['5 0 1 0 0 0 0 0 0 0', 'abrir caja fuerte', 'CajaFuerte'],
  ];
  for (const [guardada, o, nombre] of lados) {
    page = await conGuardada(nav, web.url, guardada);
    await c.orden(page, o);
    dialogoBien(await dialogoAbierto(page), nombre);
    await auditar(page, nombre, fallos);
    if (nombre === 'CajaFuerte') {
      for (const b of ['Antorcha', 'Sonrisa', 'DosLineas', 'Irreconocible', 'Huella']) await c.pulsar(page, 'CajaFuerte', b);
      dialogoBien(await dialogoAbierto(page), 'Final');
      await auditar(page, 'Final', fallos);
      await c.pulsar(page, 'Final', 'Command1');
      await auditar(page, 'despedida', fallos);
    }
    await page.context().close();
  }

  // Screenshots: phone, desktop, and a phone at twice the pixels.
  fs.mkdirSync(artefactos, { recursive: true });
  const tamanos = [
    ['360x740', { viewport: { width: 360, height: 740 } }],
    ['1280x800', { viewport: { width: 1280, height: 800 } }],
    ['360x740@2x', { viewport: { width: 360, height: 740 }, deviceScaleFactor: 2 }],
    ['1280x800@2x', { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 2 }],
  ];
  for (const [nombre, opciones] of tamanos) {
    page = await c.abrir(nav, web.url, opciones);
    await page.screenshot({ path: path.join(artefactos, `menu-${nombre}.png`) });
    await c.pulsar(page, 'Menu', 'Command1');
    await c.orden(page, 'pasillo');
    await c.orden(page, 'mirar zombi');
    const ancho = await page.$eval('#cuadro', (e) => e.getBoundingClientRect().width);
    const pantalla = opciones.viewport.width;
    if (ancho > pantalla || ancho < pantalla * 0.6) fallos.push(`${nombre}: el dibujo mide ${ancho} px`);
    const desborda = await page.evaluate(() => document.documentElement.scrollWidth > innerWidth);
    if (desborda) fallos.push(`${nombre}: la página es más ancha que la pantalla`);
    await page.screenshot({ path: path.join(artefactos, `casa-${nombre}.png`), fullPage: true });
    await c.pulsar(page, 'Form1', 'Command1');
    await c.pulsar(page, 'Menu', 'VerIntro');
    await page.screenshot({ path: path.join(artefactos, `intro-${nombre}.png`) });
    await page.context().close();
  }
  await nav.close();
  web.cerrar();
  c.assert.ok(fallos.length === 0, fallos.join('\n'));
});
