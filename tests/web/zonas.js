// The name under the pointer: fixed points of two rooms, at a desktop width and a phone
// width (the picture scaled each time), by the mouse and by a finger's tap. The points are
// in twips of the 651 x 474 picture, as the rule book's rectangles are.
// A finger's tap only where the engine's driver has one (not WebKitWebDriver).
//   node zonas.js SITIO [--motor chromium|firefox|webkit]
'use strict';
const c = require('./comun');
const { motor, resto: [sitio] } = c.motorPedido();
c.requisitos(sitio, motor);

// room, orders that lead there from the hall, then [x, y, name] in twips
const SALAS = [
  { sala: 1, ordenes: [], puntos: [
    [700, 4000, 'Puerta'], [9300, 3000, 'Pasillo'], [3000, 2000, 'Cuadro Izquierdo'],
    [7000, 2500, 'Cuadro Derecho'], [5000, 6500, ''],
    // Near the door's corner, inside and a few pixels outside at either width.
    [330, 2480, 'Puerta'], [200, 2480, ''] ] },
  { sala: 3, ordenes: ['pasillo', 'puerta izquierda'], puntos: [
    [8500, 5500, 'Sofá'], [3000, 4500, 'Frigorífico'], [6400, 2800, 'Armario'],
    // The pistol lies on the floor as an icon: named by its picture, not by a rectangle.
    [6090, 5130, 'Pistola'], [4000, 6500, ''] ] },
];
const ANCHOS = [{ width: 1280, height: 800 }, { width: 360, height: 740 }];

async function puntoEnPantalla(page, x, y) {
  const r = await page.$eval('#cuadro', (el) => { const b = el.getBoundingClientRect(); return { x: b.x, y: b.y, w: b.width, h: b.height }; });
  return { x: r.x + x / 15 / 651 * r.w, y: r.y + y / 15 / 474 * r.h };
}

c.ejecutar(`nombres bajo el puntero (${motor})`, async () => {
  const web = await c.servir(sitio);
  const nav = await c.lanzar(motor);
  const fallos = [];
  for (const viewport of ANCHOS) {
    for (const tactil of nav.tactil ? [false, true] : [false]) {
      const page = await c.abrirEn(nav, web.url, { viewport, tactil });
      await c.pulsar(page, 'Menu', 'Command1');
      for (const s of SALAS) {
        for (const o of s.ordenes) await c.orden(page, o);
        c.assert.strictEqual((await c.estado(page)).sala, s.sala);
        for (const [x, y, nombre] of s.puntos) {
          // Something else first, so a stale label cannot pass for the right one.
          await page.$eval('#etiqueta', (e) => { e.textContent = '?'; });
          const p = await puntoEnPantalla(page, x, y);
          if (tactil) await page.touchscreen.tap(p.x, p.y);
          else await page.mouse.move(p.x, p.y);
          const visto = await page.$eval('#etiqueta', (e) => e.textContent);
          if (visto !== nombre)
            fallos.push(`${viewport.width} px${tactil ? ', dedo' : ''}, sala ${s.sala}, (${x}, ${y}): «${visto}» en vez de «${nombre}»`);
        }
      }
      await page.cerrar();
    }
  }
  await nav.cerrar();
  web.cerrar();
  c.assert.ok(fallos.length === 0, fallos.join('\n'));
});
