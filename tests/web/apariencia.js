// What differs between engines, checked in each:
//  - a first visit fetches the rule book (nublerio.wasm) once, and the offline copy holds it;
//  - every line of every diary page fits its column, with room for a font drawn wider;
//  - typed keys reach "Orden" after a real mouse click closes a dialog;
//  - the row under the order box keeps its height whatever name the pointer shows;
//  - with a phone's on-screen keyboard open (360 x 400), the order box and the newest
//    reply are both in sight after an order;
//  - at 400 % zoom on a 1280 px window (320 CSS px) nothing scrolls sideways and no
//    button's text is cut.
//   node apariencia.js SITIO [--motor chromium|firefox|webkit]
'use strict';
const fs = require('fs');
const path = require('path');
const c = require('./comun');
const { motor, resto: [sitio] } = c.motorPedido();
c.requisitos(sitio, motor);

// A font this much wider than the engine's own must still fit the diary's column.
const HOLGURA = 1.03;
// The diary taken (Diario 1), in the room where it lay, as the saved game writes it.
const CON_DIARIO = ' 7  0  0  0  0  0  1  1  0  0 \r\n';

async function cargar(page, bytes) {
  await page.evaluate((b) => localStorage.setItem('nublerio.partida', b), bytes);
  await c.pulsar(page, 'Menu', 'CargarPartida');
  c.assert.deepStrictEqual(await c.cerrarAvisos(page), []);
}

async function paginaDelDiario(page) {
  return page.evaluate(() => {
    const hoja = document.querySelector('#ventana .hoja');
    const columna = hoja.getBoundingClientRect().width;
    return { columna, lineas: [...hoja.querySelectorAll('p')].map((p) => {
      const r = document.createRange();
      r.selectNodeContents(p);
      return { texto: p.textContent, ancho: r.getBoundingClientRect().width };
    }) };
  });
}

const alto = (page, sel) => page.$eval(sel, (e) => e.getBoundingClientRect().height);

c.ejecutar(`el aspecto en cada navegador (${motor})`, async () => {
  const web = await c.servir(sitio);
  const nav = await c.lanzar(motor);
  const fallos = [];
  try {
    // First visit: the rule book once (a copy confirmed with 304 sends no bytes), the
    // offline copy ready with the same bytes.
    let page = await c.abrirEn(nav, web.url);
    const wasm = fs.statSync(path.join(sitio, 'nublerio.wasm')).size;
    const enCopia = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      for (let i = 0; i < 100; i++) {
        const r = await caches.match('nublerio.wasm');
        if (r) return (await r.arrayBuffer()).byteLength;
        await new Promise((ok) => setTimeout(ok, 50));
      }
      return 0;
    });
    // What the browser may still ask for a little later.
    await new Promise((ok) => setTimeout(ok, 1500));
    const enteros = web.peticiones.filter((p) => p.ruta === '/nublerio.wasm' && p.estado === 200).length;
    const todas = web.peticiones.filter((p) => p.ruta === '/nublerio.wasm').map((p) => p.estado);
    console.log(`nublerio.wasm en la primera visita: ${enteros} entero(s) [${todas.join(', ')}]`);
    if (enteros !== 1) fallos.push(`nublerio.wasm se descarga entero ${enteros} veces (${todas.join(', ')})`);
    if (enCopia !== wasm) fallos.push(`la copia sin red tiene ${enCopia} bytes de nublerio.wasm, no ${wasm}`);

    // The diary, page by page, to its last.
    await cargar(page, CON_DIARIO);
    await c.orden(page, 'leer diario');
    c.assert.strictEqual(await c.ventanaEnPantalla(page), 'LibroAbierto');
    const vistas = new Set();
    let peor = 0;
    for (let n = 1; n <= 12; n++) {
      const { columna, lineas } = await paginaDelDiario(page);
      const clave = lineas.map((l) => l.texto).join('|');
      if (vistas.has(clave)) break;
      vistas.add(clave);
      for (const l of lineas) {
        peor = Math.max(peor, l.ancho / columna);
        if (l.ancho * HOLGURA > columna)
          fallos.push(`diario, página ${n}: «${l.texto}» mide ${l.ancho.toFixed(1)} px en una columna de ${columna.toFixed(1)} px`);
      }
      if (!await page.$eval('#ventana', (d) => !!d.querySelector('button[data-control="Command2"]'))) break;
      await c.pulsar(page, 'LibroAbierto', 'Command2');
    }
    console.log(`diario: ${vistas.size} páginas; la línea más ancha ocupa ${(peor * 100).toFixed(1)} % de su columna`);
    c.assert.ok(vistas.size >= 3, 'el diario pasa de página');

    // Closed with a real click, then keys typed with nothing clicked in between.
    await c.pulsar(page, 'LibroAbierto', 'Command1');
    await page.waitForFunction(() => !document.getElementById('ventana').open);
    c.assert.strictEqual(await c.foco(page), 'orden');
    await page.teclear('mirar');
    if (await page.$eval('#orden', (e) => e.value) !== 'mirar')
      fallos.push(`tras cerrar el diario con el ratón, «Orden» tiene «${await page.$eval('#orden', (e) => e.value)}» en vez de «mirar»`);
    await page.cerrar();

    // The row under the order box, across the picture of the hall and of the corridor,
    // at a desktop and at a phone width.
    for (const viewport of [{ width: 1280, height: 800 }, { width: 360, height: 740 }]) {
      page = await c.abrirEn(nav, web.url, { viewport });
      await c.pulsar(page, 'Menu', 'Command1');
      const altos = new Map();
      for (const ordenes of [[], ['pasillo']]) {
        for (const o of ordenes) await c.orden(page, o);
        const r = await page.$eval('#cuadro', (el) => { const b = el.getBoundingClientRect(); return { x: b.x, y: b.y, w: b.width, h: b.height }; });
        for (let i = 1; i < 12; i++) {
          for (let j = 1; j < 8; j++) {
            await page.mouse.move(r.x + r.w * i / 12, r.y + r.h * j / 8);
            const [nombre, h] = await page.$eval('#filaBotones', (f) => [document.getElementById('etiqueta').textContent, f.getBoundingClientRect().height]);
            if (!altos.has(h)) altos.set(h, nombre);
          }
        }
      }
      const nombres = [...altos.values()];
      if (altos.size !== 1)
        fallos.push(`${viewport.width} px: la fila de la etiqueta cambia de alto: ${[...altos].map(([h, n]) => `${h} px con «${n}»`).join(', ')}`);
      else if (!nombres.length) fallos.push('ningún nombre bajo el puntero');
      await page.cerrar();
    }

    // A phone with its keyboard open: the order box and the newest reply both in sight.
    page = await c.abrirEn(nav, web.url, { viewport: { width: 360, height: 400 } });
    await c.pulsar(page, 'Menu', 'Command1');
    for (const o of ['mirar cuadro izquierdo', 'mirar cuadro derecho', 'mirar puerta']) {
      await page.focus('#orden');
      await c.orden(page, o);
      const vista = await page.evaluate(() => {
        const dentro = (el) => { const b = el.getBoundingClientRect(); return b.top >= 0 && b.bottom <= innerHeight + 0.5; };
        const ultima = [...document.querySelectorAll('#respuestas li')].pop();
        const lista = document.getElementById('respuestas').getBoundingClientRect();
        const b = ultima.getBoundingClientRect();
        return { orden: dentro(document.getElementById('orden')),
          respuesta: dentro(ultima) && b.top >= lista.top - 0.5 && b.bottom <= lista.bottom + 0.5 };
      });
      if (!vista.orden || !vista.respuesta)
        fallos.push(`360 x 400, tras «${o}»: ${vista.orden ? '' : 'la caja de órdenes '}${vista.respuesta ? '' : 'la última respuesta '}fuera de la vista`);
    }
    await page.cerrar();

    // 400 % zoom: every view and side window at 320 px, nothing wider than the screen.
    page = await c.abrirEn(nav, web.url, { viewport: { width: 320, height: 200 } });
    const reflujo = async (donde) => {
      const r = await page.evaluate(() => {
        const raiz = document.scrollingElement;
        const cortados = [...document.querySelectorAll('button, #etiqueta, h1, h2, p, li')]
          // What only a screen reader has (.solo-lectores, a view on its way out) is 1 px by design.
          .filter((e) => (e.offsetParent !== null || e.closest('dialog[open]')) && !e.closest('.solo-lectores, .saliendo'))
          .filter((e) => e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflowX !== 'auto')
          .map((e) => e.textContent.trim().slice(0, 40));
        const dialogo = document.querySelector('dialog[open]');
        const ancho = dialogo ? dialogo.scrollWidth > dialogo.clientWidth + 1 : false;
        return { lateral: raiz.scrollWidth > raiz.clientWidth + 1, ancho: raiz.scrollWidth, cortados, dialogo: ancho };
      });
      if (r.lateral) fallos.push(`320 px, ${donde}: la página mide ${r.ancho} px de ancho`);
      if (r.dialogo) fallos.push(`320 px, ${donde}: el diálogo se desplaza de lado`);
      if (r.cortados.length) fallos.push(`320 px, ${donde}: texto cortado: ${r.cortados.join(' | ')}`);
    };
    await reflujo('menú');
    await c.pulsar(page, 'Menu', 'Command1');
    await reflujo('casa');
    await c.pulsar(page, 'Form1', 'Command1');
    await cargar(page, CON_DIARIO);
    await c.orden(page, 'leer diario');
    await reflujo('diario');
    await c.pulsar(page, 'LibroAbierto', 'Command1');
    await c.pulsar(page, 'Form1', 'Command2');
    await reflujo('ayuda');
    await page.cerrar();
    c.assert.deepStrictEqual(page.errores, [], 'errores de JavaScript en la página');
  } finally {
    await nav.cerrar();
    web.cerrar();
  }
  c.assert.ok(fallos.length === 0, fallos.join('\n'));
});
