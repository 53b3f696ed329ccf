// The route Orca listens to, played with the keyboard in a real Chromium window: the menu,
// a saved game loaded into a room, orders (one of them twice), a dialog and back. Checks
// are on what Orca said, read from its debug file.
//   node orca_ruta.js SITIO ORCA_LOG
'use strict';
const fs = require('fs');
const path = require('path');
const c = require('./comun');
const [sitio, log] = process.argv.slice(2);

const dichas = () => fs.readFileSync(log, 'latin1').split('\n')
  .filter((l) => l.includes('SPEECH OUTPUT:'))
  .map((l) => Buffer.from(l.slice(l.indexOf('SPEECH OUTPUT:') + 15), 'latin1').toString('utf8').trim().replace(/^'|'$/g, ''));
let marca = 0;
const desdeAqui = () => { marca = dichas().length; };
const nuevas = () => dichas().slice(marca);
const espera = (ms) => new Promise((r) => setTimeout(r, ms));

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
  const veces = nuevas().filter((d) => d.includes(texto)).length;
  if (veces !== 1) throw new Error(`Orca dice «${texto}» ${veces} veces:\n  ${nuevas().join('\n  ')}`);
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
  const ctx = await chromium.launchPersistentContext(perfil, {
    executablePath: c.CHROMIUM, headless: false, viewport: null,
    args: ['--force-renderer-accessibility', '--no-first-run', '--no-default-browser-check',
      '--window-position=0,0', '--window-size=1200,860', '--lang=es',
      '--disable-features=Translate,TranslateUI'],
  });
  try {
    const page = ctx.pages()[0] || await ctx.newPage();
    await page.goto(web.url);
    await c.esperarListo(page);
    await page.evaluate(() => localStorage.setItem('nublerio.partida', '7 0 0 0 0 0 1 1 1 0'));
    await page.bringToFront();
    // The browser leaves the keyboard in its address bar after loading; a click on the page's
    // margin gives it to the page, and the page puts it back on its first button.
    await page.mouse.click(3, 3);
    await page.evaluate(() => document.querySelector('#menuBotones button').focus());
    const teclas = async (...ts) => { for (const t of ts) { await page.keyboard.press(t); await espera(150); } };
    const orden = async (texto) => {
      await page.keyboard.type(texto, { delay: 20 });
      await espera(400);
      desdeAqui();
      await page.keyboard.press('Enter');
    };

    // The menu, with the keyboard on "Juego".
    await dice('Juego');
    // To "Cargar Partida": a room, and what is in it.
    desdeAqui();
    await teclas('Tab', 'Tab', 'Tab', 'Tab', 'Tab');
    await dice('Cargar Partida');
    desdeAqui();
    await teclas('Enter');
    await diceUnaVez('En esta sala: Cartel Grande, Cartel Pequeño, Cama, Estantería, Armario, Alfombra, Puerta.');

    // An order: its reply, once, and never the order itself after Enter.
    // Since Enter, nothing said is the order, nor holds it where the reply does not.
    const limpio = (d) => d.replace(/'\{.*$/, '').replace(/^'|'$/g, '').trim().toLowerCase();
    const nuncaLaOrden = (texto, respuesta = '') => {
      const o = texto.toLowerCase();
      const eco = nuevas().map(limpio).filter((d) => d === o || (d.includes(o) && !respuesta.toLowerCase().includes(o)));
      if (eco.length) throw new Error(`Orca repite la orden «${texto}»: ${eco.join(' | ')}`);
    };
    await orden('cama');
    await diceUnaVez('Mmm ... Una buena sobada ahora me sentaría MUY bién.');
    nuncaLaOrden('cama');
    // The same reply again is said again.
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Backspace');
    await orden('cama');
    await diceUnaVez('Mmm ... Una buena sobada ahora me sentaría MUY bién.');
    // Another room: its things on entry.
    await orden('puerta');
    await diceUnaVez('En esta sala: Planta, Puerta Izquierda, Puerta Derecha, Pasillo.');
    nuncaLaOrden('puerta', 'Puerta Izquierda');
    await orden('puerta izquierda');
    await diceUnaVez('En esta sala: Cartel Grande');

    // A dialog: its title and text as it opens, then back to the order box.
    await orden('leer diario');
    await dice('Diario de Mr. Cipotini');
    await dice('Villarebuzno, 3 Enero de 1.891');
    await dice('Ya lo he leido todo');
    nuncaLaOrden('leer diario');
    desdeAqui();
    await teclas('Enter');
    await dice('Orden');
    // Back in the house, nothing said before the dialog is said again.
    await espera(1500);
    const otraVez = nuevas().filter((d) => d.includes('En esta sala') || d.includes('Mmm'));
    if (otraVez.length) throw new Error(`Orca repite al volver: ${otraVez.join(' | ')}`);
  } finally {
    await ctx.close();
    web.cerrar();
  }
});
