// No game lost to a closed tab: the page keeps the running game after every event, and the
// next visit goes on exactly there, by a reload or by the tab closed and opened again in
// the same browser. The player's own saved game is another thing and stays as it was. A
// game ended (Salir, Escape's goodbye) is forgotten; a spoilt kept game starts clean with no
// error; storage that is refused or full still plays.
//   node reanudar.js SITIO [--motor chromium|firefox|webkit]
'use strict';
const c = require('./comun');
const { motor, resto: [sitio] } = c.motorPedido();
c.requisitos(sitio, motor);

const EN_CURSO = 'nublerio.enCurso';
const CON_DIARIO = ' 7  0  0  0  0  0  1  1  0  0 \r\n';
const guardado = (page) => page.evaluate((k) => localStorage.getItem(k), EN_CURSO);

// Everything a player sees of the game, and the rule book's state behind it (the hall's
// zombie keeps walking: its steps are left out).
async function foto(page) {
  const { pasos, ...estado } = await c.estado(page);
  return {
    estado,
    pantalla: await c.ventanaEnPantalla(page),
    ventana: await c.ventana(page),
    respuestas: await c.respuestas(page),
    fondo: await page.getAttribute('#fondo', 'src'),
    dialogo: await page.evaluate(() => {
      const d = document.getElementById('ventana');
      return d.open ? [d.dataset.ventana, document.getElementById('ventanaCuerpo').textContent] : null;
    }),
  };
}

async function otraVez(page, como, url) {
  if (como === 'recarga') {
    await page.reload();
  } else {
    page = await page.reabrir(url);
  }
  await c.esperarListo(page);
  return page;
}

c.ejecutar(`la partida en curso tras cerrar la página (${motor})`, async () => {
  const web = await c.servir(sitio);
  const nav = await c.lanzar(motor);
  try {
    for (const como of ['recarga', 'pestaña cerrada y abierta']) {
      // Orders in room 2, with a reply on screen; the player's saved game stays apart.
      let page = await c.abrirEn(nav, web.url);
      await c.pulsar(page, 'Menu', 'Command1');
      for (const o of ['pasillo', 'bailar un rato']) await c.orden(page, o);
      const antes = await foto(page);
      c.assert.strictEqual(antes.estado.sala, 2);
      c.assert.ok(antes.respuestas.length > 0);
      page = await otraVez(page, como, web.url);
      c.assert.deepStrictEqual(await foto(page), antes, `${como}: en la sala 2`);
      c.assert.strictEqual(await c.foco(page), 'orden', `${como}: lista para escribir`);
      c.assert.strictEqual(await page.evaluate(() => localStorage.getItem('nublerio.partida')), null,
        'la partida guardada no se toca');
      // Play goes on from there.
      await c.orden(page, 'puerta izquierda');
      c.assert.strictEqual((await c.estado(page)).sala, 3);

      // The diary open at its third page.
      await page.evaluate((b) => localStorage.setItem('nublerio.partida', b), CON_DIARIO);
      await c.pulsar(page, 'Form1', 'Command1');
      await c.pulsar(page, 'Menu', 'CargarPartida');
      await c.orden(page, 'leer diario');
      await c.pulsar(page, 'LibroAbierto', 'Command2');
      await c.pulsar(page, 'LibroAbierto', 'Command2');
      const diario = await foto(page);
      c.assert.strictEqual(diario.dialogo[0], 'LibroAbierto');
      page = await otraVez(page, como, web.url);
      c.assert.deepStrictEqual(await foto(page), diario, `${como}: el diario en la página 3`);
      c.assert.strictEqual(await page.evaluate(() => document.body.dataset.vista), 'Form1', 'la casa, bajo el diario');
      await c.pulsar(page, 'LibroAbierto', 'Command1');
      c.assert.strictEqual(await c.ventanaEnPantalla(page), 'Form1');
      c.assert.strictEqual((await c.estado(page)).sala, 7);

      // Escape's goodbye ends the game: the next visit starts at the menu.
      await page.press('#orden', 'Escape');
      await c.cerrarAvisos(page);
      c.assert.strictEqual(await c.ventanaEnPantalla(page), 'Adios');
      c.assert.strictEqual(await guardado(page), null, 'olvidada tras la despedida');
      page = await otraVez(page, como, web.url);
      c.assert.strictEqual(await c.ventanaEnPantalla(page), 'Menu');
      c.assert.strictEqual((await c.estado(page)).sala, 1);
      c.assert.deepStrictEqual(page.errores, [], como);
      await page.cerrar();
    }

    // Salir in the menu, after playing.
    let page = await c.abrirEn(nav, web.url);
    await c.pulsar(page, 'Menu', 'Command1');
    await c.orden(page, 'pasillo');
    await c.pulsar(page, 'Form1', 'Command1');
    await c.pulsar(page, 'Menu', 'salirda');
    await c.cerrarAvisos(page);
    c.assert.strictEqual(await guardado(page), null, 'olvidada tras Salir');
    await page.reload();
    await c.esperarListo(page);
    c.assert.strictEqual(await c.ventanaEnPantalla(page), 'Menu');
    c.assert.strictEqual((await c.estado(page)).sala, 1);

    // A spoilt kept game starts clean, says nothing, and is forgotten.
    await c.pulsar(page, 'Menu', 'Command1');
    await c.orden(page, 'pasillo');
    const entero = JSON.parse(await guardado(page));
    // The game ended, so no clock of it writes the kept game again meanwhile.
    await page.press('#orden', 'Escape');
    await c.cerrarAvisos(page);
    const malos = {
      'no es JSON': 'hola',
      'cortada': JSON.stringify({ ...entero, juego: entero.juego.slice(0, entero.juego.length >> 1) }),
      'sin su última línea': JSON.stringify({ ...entero, juego: entero.juego.replace(/[^\n]*\n$/, '') }),
      'sala que no existe': JSON.stringify({ ...entero, juego: entero.juego.replace(/valores [^\n]*/, 'valores 99 0 0 0 0 0 0 0 0 0') }),
      'no es texto': JSON.stringify({ vista: 'Form1', juego: 7 }),
      'vacía': '',
    };
    for (const [nombre, texto] of Object.entries(malos)) {
      await page.evaluate(([k, t]) => localStorage.setItem(k, t), [EN_CURSO, texto]);
      await page.reload();
      await c.esperarListo(page);
      c.assert.strictEqual(await c.ventanaEnPantalla(page), 'Menu', nombre);
      c.assert.strictEqual((await c.estado(page)).sala, 1, nombre);
      c.assert.strictEqual(await page.evaluate(() => document.getElementById('aviso').open), false, nombre);
      const ahora = await guardado(page);
      c.assert.ok(ahora === null || JSON.parse(ahora).vista === 'Menu', `${nombre}: olvidada`);
    }
    c.assert.deepStrictEqual(page.errores, [], 'errores con una partida estropeada');
    await page.cerrar();

    // Storage full: the game plays, and what a reload finds is never an older game.
    page = await c.abrirEn(nav, web.url);
    await page.evaluate(() => {
      for (let n = 0, trozo = 'x'.repeat(1 << 20); trozo.length; n++) {
        try { localStorage.setItem('relleno.' + n, trozo); } catch (e) { trozo = trozo.slice(0, trozo.length >> 1); }
      }
    });
    await c.pulsar(page, 'Menu', 'Command1');
    for (const o of ['pasillo', 'puerta izquierda']) await c.orden(page, o);
    c.assert.strictEqual((await c.estado(page)).sala, 3, 'se juega con el almacén lleno');
    await page.reload();
    await c.esperarListo(page);
    const sala = (await c.estado(page)).sala;
    const donde = await c.ventanaEnPantalla(page);
    c.assert.ok((donde === 'Menu' && sala === 1) || (donde === 'Form1' && sala === 3), `${donde}, sala ${sala}`);
    await page.evaluate(() => localStorage.clear());
    c.assert.deepStrictEqual(page.errores, [], 'errores con el almacén lleno');
    await page.cerrar();

    // Storage refused, as a private window may: the game plays, and starts anew.
    if (nav.antesDeCargar) {
      const negar = () => {
        for (const m of ['setItem', 'getItem', 'removeItem'])
          Storage.prototype[m] = () => { throw new DOMException('denegado', 'SecurityError'); };
      };
      page = await c.abrirEn(nav, web.url, { antes: negar });
      await c.pulsar(page, 'Menu', 'Command1');
      await c.orden(page, 'pasillo');
      c.assert.strictEqual((await c.estado(page)).sala, 2, 'se juega sin almacén');
      await page.reload();
      await c.esperarListo(page);
      c.assert.strictEqual(await c.ventanaEnPantalla(page), 'Menu');
      c.assert.deepStrictEqual(page.errores, [], 'errores sin almacén');
      await page.cerrar();
    }
  } finally {
    await nav.cerrar();
    web.cerrar();
  }
});
