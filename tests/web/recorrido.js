// The whole walkthrough (tests/recorrido.txt) played through the page: orders typed in the
// order box with Enter, buttons clicked. Every reply list, window, flag and message is
// checked as the desktop walkthrough does, and after every order the live region must hold
// exactly the reply (and the room's things on entering a room), never the typed order.
// The steps are those the rule book's own walkthrough reader finds in the file
// (recorrido_nucleo --json), so every floor plays the walkthrough as one parser reads it.
//   node recorrido.js SITIO RECORRIDO LECTOR [--motor chromium|firefox|webkit]
'use strict';
const { execFileSync } = require('child_process');
const c = require('./comun');
const { motor, resto: [sitio, fichero, lector] } = c.motorPedido();
c.requisitos(sitio, motor);

c.ejecutar(`recorrido en la página (${motor})`, async () => {
  const pasos = JSON.parse(execFileSync(lector, ['--json', fichero], { encoding: 'utf8' }));
  const web = await c.servir(sitio);
  const nav = await c.lanzar(motor);
  const page = await c.abrirEn(nav, web.url);
  const fallos = [];
  let mensajes = [];
  for (const paso of pasos) {
    const donde = `línea ${paso.n}: ${paso.accion}`;
    if (paso.accion.startsWith('>')) {
      const texto = paso.accion.slice(2);
      if (await c.ventanaEnPantalla(page) !== 'Form1') fallos.push(`${donde}\n  la casa no está en pantalla`);
      const salaAntes = (await c.estado(page)).sala;
      await c.orden(page, texto);
      mensajes.push(...await c.cerrarAvisos(page));
      // The live region: exactly the reply, and what is in the room if it changed.
      if (await c.ventanaEnPantalla(page) === 'Form1') {
        const lista = (await c.respuestas(page)).map((l) => l.trim());
        const partes = paso.conRespuesta ? paso.respuesta.map((l) => l.trim()) : lista;
        if ((await c.estado(page)).sala !== salaAntes)
          partes.push(await page.evaluate(() => window.nublerio.juego().cosasDeLaSala()));
        const esperado = partes.filter(Boolean).join(' ');
        const dicho = await c.anuncio(page);
        if (dicho !== esperado) fallos.push(`${donde}\n  región viva: «${dicho}»\n  esperaba:    «${esperado}»`);
        if (dicho.toUpperCase().includes(texto.toUpperCase()) && !esperado.toUpperCase().includes(texto.toUpperCase()))
          fallos.push(`${donde}\n  la región viva repite la orden escrita`);
        if (await c.foco(page) !== 'orden') fallos.push(`${donde}\n  el foco no sigue en la caja de órdenes`);
      }
    } else if (paso.accion.startsWith('@')) {
      const [v, control] = paso.accion.slice(2).split('.');
      if (await c.ventanaEnPantalla(page) !== v) { fallos.push(`${donde}\n  esa ventana no está en pantalla`); continue; }
      await c.pulsar(page, v, control);
      mensajes.push(...await c.cerrarAvisos(page));
    }
    if (paso.conRespuesta) {
      const vista = await c.respuestas(page);
      if (JSON.stringify(vista) !== JSON.stringify(paso.respuesta))
        fallos.push(`${donde}\n  vista: ${vista.join(' / ')}\n  esperaba: ${paso.respuesta.join(' / ')}`);
    }
    for (const ch of paso.checks) {
      const aqui = `línea ${ch.n}: = ${ch.que}`;
      const blanco = ch.que.indexOf(' ');
      const clave = blanco < 0 ? ch.que : ch.que.slice(0, blanco);
      const valor = blanco < 0 ? '' : ch.que.slice(blanco + 1);
      let bien;
      if (clave === 'ventana') {
        bien = await c.ventanaEnPantalla(page) === valor && await c.ventana(page) === valor;
      } else if (clave === 'visible' || clave === 'oculto') {
        // As drawn on the page, not as the rule book holds it.
        bien = await page.$eval(`#${valor}`, (el) => !el.hidden && el.getBoundingClientRect().width > 0) === (clave === 'visible');
      } else if (clave === 'activo' || clave === 'parado') {
        bien = await page.evaluate((n) => window.nublerio.juego().activo(n), valor === 'Timer2' ? 2 : 1) === (clave === 'activo');
      } else if (clave === 'mensaje') {
        bien = mensajes[mensajes.length - 1] === valor;
      } else {
        bien = (await c.estado(page))[clave] === Number(valor);
      }
      if (!bien) fallos.push(`${aqui}\n  ventana ${await c.ventanaEnPantalla(page)}, sala ${(await c.estado(page)).sala}`);
    }
  }
  // The game kept for the next visit: a reload at the end comes back to it, and FIN ends it
  // for good, so the next visit starts at the menu.
  if (await c.ventanaEnPantalla(page) === 'Final') {
    const final = await c.estado(page);
    await page.reload();
    await c.esperarListo(page);
    if (await c.ventanaEnPantalla(page) !== 'Final' || JSON.stringify(await c.estado(page)) !== JSON.stringify(final))
      fallos.push(`tras recargar: ventana ${await c.ventanaEnPantalla(page)}, no el final`);
    await c.pulsar(page, 'Final', 'Command1');
    await c.cerrarAvisos(page);
    if (await page.evaluate(() => localStorage.getItem('nublerio.enCurso')) !== null) fallos.push('tras FIN queda la partida en curso');
    await page.reload();
    await c.esperarListo(page);
    if (await c.ventanaEnPantalla(page) !== 'Menu') fallos.push(`tras FIN y recargar: ${await c.ventanaEnPantalla(page)}, no el menú`);
  } else {
    fallos.push('el recorrido no acaba en el final');
  }
  await page.cerrar();
  c.assert.deepStrictEqual(page.errores, [], 'errores de JavaScript en la página');
  await nav.cerrar();
  web.cerrar();
  console.log(`${pasos.length - 1} pasos, ${fallos.length} fallos`);
  c.assert.ok(fallos.length === 0, fallos.join('\n'));
});
