// The page by ear, played as a blind player plays it: every key goes through the X server
// (xdotool), so Orca hears it first and may keep it, as it does with a real keyboard. Keys
// sent to the browser from inside (the driver's own keyboard) would never meet Orca: a
// letter typed while Orca is still browsing would reach the order box all the same, and
// the test could not tell. The driver only opens the page and puts a saved game in its
// storage. Checks are on what Orca said, read from its debug file.
//   node orca_ruta.js SITIO ORCA_LOG
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync, spawn } = require('child_process');
const c = require('./comun');
const [sitio, log] = process.argv.slice(2);

const dichas = () => fs.readFileSync(log, 'latin1').split('\n')
  .filter((l) => l.includes('SPEECH OUTPUT:'))
  .map((l) => Buffer.from(l.slice(l.indexOf('SPEECH OUTPUT:') + 15), 'latin1').toString('utf8')
    .replace(/'[[{].*$/, '').replace(/^'|'$/g, '').replace(/\s+/g, ' ').trim());
let marca = 0;
const desdeAqui = () => { marca = dichas().length; };
const nuevas = () => dichas().slice(marca);
const espera = (ms) => new Promise((r) => setTimeout(r, ms));
const todo = () => nuevas().join(' | ');
const llano = (t) => t.replace(/\s+/g, ' ').trim();
const veces = (en, t) => en.split(t).length - 1;

async function dice(texto, segundos = 15) {
  for (let t = 0; t < segundos * 10; t++) {
    if (nuevas().some((d) => d.includes(texto))) return;
    await espera(100);
  }
  throw new Error(`Orca no dice «${texto}»; dijo:\n  ${nuevas().join('\n  ')}`);
}
// Said once: after it was said, a moment more and no second time.
async function diceUnaVez(texto) {
  await dice(texto);
  await espera(1500);
  const n = veces(todo(), texto);
  if (n !== 1) throw new Error(`Orca dice «${texto}» ${n} veces:\n  ${nuevas().join('\n  ')}`);
}

// The keyboard of the virtual display, as a player's.
const teclas = async (...ts) => { for (const t of ts) { execFileSync('xdotool', ['key', t]); await espera(250); } };
async function orden(texto) {
  execFileSync('xdotool', ['type', '--delay', '30', texto]);
  await espera(300);
  desdeAqui();
  execFileSync('xdotool', ['key', 'Return']);
}

c.ejecutar('la página con Orca', async () => {
  const web = await c.servir(sitio);
  const { chromium } = require('playwright-core');
  const perfil = fs.mkdtempSync(path.join(process.env.HOME, 'chromium-'));
  // No "Translate this page?" bubble: it takes the focus from the page at random moments.
  fs.mkdirSync(path.join(perfil, 'Default'));
  fs.writeFileSync(path.join(perfil, 'Default', 'Preferences'), JSON.stringify({
    translate: { enabled: false }, translate_blocked_languages: ['es'],
    intl: { accept_languages: 'es-ES,es' },
  }));
  // The page opened the way a link or a bookmark opens it: the browser started with its
  // address, so the page, not the address bar, has the keyboard when it comes in. (Keys sent
  // to the address bar now and then went to the page instead.)
  const lineas = () => fs.readFileSync(log, 'latin1').split('\n').length;
  const desde = lineas();
  // Started here rather than by the driver, which will not start a browser on an address;
  // the driver joins it through its debugging port.
  const navegador = spawn(c.CHROMIUM, ['--force-renderer-accessibility', '--no-sandbox', '--no-first-run',
    '--no-default-browser-check', '--window-position=0,0', '--window-size=1200,860', '--lang=es',
    '--disable-features=Translate,TranslateUI', '--remote-debugging-port=0', '--remote-debugging-address=127.0.0.1',
    '--user-data-dir=' + perfil, web.url], { stdio: 'ignore' });
  const fin = new Promise((ok) => navegador.on('exit', ok));
  let nav = null;
  try {
    const puerto = path.join(perfil, 'DevToolsActivePort');
    for (let i = 0; i < 200 && !fs.existsSync(puerto); i++) await espera(100);
    nav = await chromium.connectOverCDP('http://127.0.0.1:' + fs.readFileSync(puerto, 'utf8').split('\n')[0]);
    const ctx = nav.contexts()[0];
    for (let i = 0; i < 100 && !ctx.pages().some((p) => p.url().startsWith(web.url)); i++) await espera(100);
    const page = ctx.pages().find((p) => p.url().startsWith(web.url));
    const errores = [];
    page.on('pageerror', (e) => errores.push(String(e)));
    await c.esperarListo(page);
    // A game saved in the diary's room, for "Cargar Partida".
    await page.evaluate(() => localStorage.setItem('nublerio.partida', '7 0 0 0 0 0 1 1 1 0'));
    const juego = (fn, ...a) => page.evaluate(([fn, a]) => window.nublerio.juego()[fn](...a), [fn, a]);

    // Each side window and message box says its own text once as it opens: every piece of
    // it (title, picture's description, paragraphs) as often as the window holds it.
    async function ventanaLeida(texto) {
      const partes = texto.map(llano).filter(Boolean);
      const entera = partes.join(' | ');
      for (const p of partes) await dice(p);
      await espera(1500);
      const dicho = todo();
      for (const p of partes) {
        if (veces(dicho, p) !== veces(entera, p))
          throw new Error(`Orca dice «${p}» ${veces(dicho, p)} veces al abrirse la ventana:\n  ${nuevas().join('\n  ')}`);
      }
    }
    async function ventana(nombre) {
      const f = await juego('ficha', nombre);
      await ventanaLeida([f.descripcion, ...f.textos]);
    }
    const aviso = (texto) => ventanaLeida([texto]);

    // Orca reads the page through as it loads; the player listens to the end. Every button
    // of the menu is read with its caption: the menu written into the page stays the same
    // buttons when the rule book takes over, so none is read as a bare "push button".
    let leido = [];
    for (let i = 0; i < 150; i++) {
      const nuevo = fs.readFileSync(log, 'latin1').split(/\r?\n/).slice(desde);
      leido = nuevo.filter((l) => l.includes('WEB SAY ALL: ['))
        .map((l) => Buffer.from(l.replace(/^.*?\] '/, '').replace(/' \(\d+-\d+[,)].*$/, ''), 'latin1').toString('utf8'));
      if (leido.length && nuevo.some((l) => l.includes('textLines complete'))) break;
      await espera(100);
    }
    const menu = await page.$$eval('#menuBotones button', (bs) => bs.map((b) => b.textContent));
    const botones = leido.map((t, i) => (t === 'push button' ? leido[i - 1] : null)).filter((t) => t !== null);
    // Orca starts where its caret is as the page comes in, and reads on to the end.
    c.assert.ok(botones.length > 0, `lo leído al abrir: ${leido.join(' | ')}`);
    c.assert.deepStrictEqual(botones, menu.slice(menu.length - botones.length), `lo leído al abrir: ${leido.join(' | ')}`);

    // Space on "Juego", where the keyboard is: Orca is in the order box and lets letters
    // through to it.
    desdeAqui();
    await teclas('space');
    await dice('Orden entry');
    await dice('En esta sala: Puerta, Pasillo, Cuadro Izquierdo, Cuadro Derecho.');
    await orden('mirar cuadro izquierdo');
    await diceUnaVez('Es un cuadro algo raro, parece que es el dibujo de la huella de un zapato, o algo así ...');

    // The menu's windows, from the house's "Menu" button: each read once, left with Space.
    desdeAqui();
    await teclas('Tab');
    await dice('Menu push button');
    desdeAqui();
    await teclas('space');
    await dice('Juego push button');
    for (const [tabs, boton, nombre] of [[1, 'Ayuda', 'PutaAyuda'], [2, 'Ver introducción', 'Intro'], [1, 'Sobre el autor', 'Acercade']]) {
      desdeAqui();
      await teclas(...Array(tabs).fill('Tab'));
      await dice(boton);
      desdeAqui();
      await teclas('space');
      await ventana(nombre);
      // Space closes it; Orca says the button the keyboard is back on.
      desdeAqui();
      await teclas('space');
      await dice(`${boton} push button`);
    }

    // "Cargar Partida": the order box, at once ready for letters, in the saved room.
    desdeAqui();
    await teclas('Tab');
    await dice('Cargar Partida');
    desdeAqui();
    await teclas('space');
    await dice('Orden entry');
    await diceUnaVez('En esta sala: Cartel Grande, Cartel Pequeño, Cama, Estantería, Armario, Alfombra, Puerta.');

    // An order: its reply, once, and never the order itself after Enter.
    const nuncaLaOrden = (texto, respuesta = '') => {
      const o = texto.toLowerCase();
      const eco = nuevas().map((d) => d.toLowerCase()).filter((d) => d === o || (d.includes(o) && !respuesta.toLowerCase().includes(o)));
      if (eco.length) throw new Error(`Orca repite la orden «${texto}»: ${eco.join(' | ')}`);
    };
    await orden('cama');
    await diceUnaVez('Mmm ... Una buena sobada ahora me sentaría MUY bién.');
    nuncaLaOrden('cama');
    // The same reply again is said again.
    await teclas('ctrl+a', 'BackSpace');
    await orden('cama');
    await diceUnaVez('Mmm ... Una buena sobada ahora me sentaría MUY bién.');
    await orden('puerta');
    await diceUnaVez('En esta sala: Planta, Puerta Izquierda, Puerta Derecha, Pasillo.');
    nuncaLaOrden('puerta', 'Puerta Izquierda');
    await orden('puerta izquierda');
    await diceUnaVez('En esta sala: Cartel Grande');

    // The diary: its page once as it opens; Space presses its first button, which closes it.
    await orden('leer diario');
    await ventana('LibroAbierto');
    nuncaLaOrden('leer diario');
    desdeAqui();
    await teclas('space');
    await dice('Orden');
    // Back in the house, nothing said before the dialog is said again.
    await espera(1500);
    const otraVez = nuevas().filter((d) => d.includes('En esta sala') || d.includes('Mmm'));
    if (otraVez.length) throw new Error(`Orca repite al volver: ${otraVez.join(' | ')}`);

    // The creature: its question once; its fifth answer by Tab.
    await orden('puerta');
    await orden('puerta derecha');
    await dice('Vater');
    await orden('mirar botiquin');
    await dice('brebaje');
    await orden('usar vater');
    await ventana('Bicharraco');
    desdeAqui();
    await teclas('Tab', 'Tab', 'Tab', 'Tab');
    await dice('Intentar pegarle');
    desdeAqui();
    await teclas('space');
    await dice('¡¡Toma puñetazo bicho feo!!');

    // Saving, from the menu: "Partida guardada" said once, then back on the same button,
    // said.
    desdeAqui();
    await teclas('Tab');
    await dice('Menu push button');
    desdeAqui();
    await teclas('space');
    await dice('Juego push button');
    desdeAqui();
    await teclas('Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab');
    await dice('Guardar Partida');
    desdeAqui();
    await teclas('space');
    await aviso('Partida guardada');
    desdeAqui();
    await teclas('space');
    await dice('Guardar Partida push button');

    // "Salir" in the menu: the last screen, its goodbye said once.
    desdeAqui();
    await teclas('shift+Tab', 'shift+Tab', 'shift+Tab', 'shift+Tab');
    await dice('Salir');
    desdeAqui();
    await teclas('space');
    await dice('Jugar otra vez push button');
    await diceUnaVez('¡Gracias por jugar!, y vuelva pronto.');

    // A new game, with Space; Escape in the house: the goodbye box, then the last screen.
    desdeAqui();
    await teclas('space');
    await dice('Juego push button');
    desdeAqui();
    await teclas('space');
    await dice('Orden entry');
    desdeAqui();
    await teclas('Escape');
    await aviso('¡Gracias por jugar!, y vuelva pronto');
    desdeAqui();
    await teclas('space');
    await dice('Jugar otra vez push button');
    await diceUnaVez('¡Gracias por jugar!, y vuelva pronto.');

    // Played again: the game saved at the creature, to the safe and the ending.
    desdeAqui();
    await teclas('space');
    await dice('Juego push button');
    desdeAqui();
    await teclas('Tab', 'Tab', 'Tab', 'Tab', 'Tab');
    await dice('Cargar Partida');
    desdeAqui();
    await teclas('space');
    await dice('Orden entry');
    await dice('En esta sala:');
    for (const o of ['puerta', 'pasillo', 'puerta derecha', 'pasillo']) await orden(o);
    await dice('Fantasma.');
    await orden('brebaje fantasma');
    await orden('abrir caja fuerte');
    await ventana('CajaFuerte');
    // The combination by Tab and Space: Antorcha, Sonrisa, Lineas, ¿?, Huella.
    await teclas('Tab', 'Tab', 'Tab', 'Tab', 'space', 'shift+Tab', 'space', 'shift+Tab', 'space', 'shift+Tab', 'space', 'shift+Tab');
    desdeAqui();
    await teclas('space');
    await ventana('Final');
    desdeAqui();
    await teclas('space');
    await dice('Jugar otra vez push button');
    await diceUnaVez('¡Gracias por jugar!, y vuelva pronto.');
    c.assert.deepStrictEqual(errores, []);
  } finally {
    if (nav) await nav.close().catch(() => {});
    navegador.kill();
    await Promise.race([fin, espera(5000)]);
    web.cerrar();
  }
});
