// The page's voice through a stand-in speech engine (window.motorDeVoz, put in the page's
// head before its scripts), which writes down every call: what is handed to the voice is
// exactly the rule book's announcement, over the whole walkthrough; nothing with the voice
// off; each new text stops the one before; F4 says the last again; the switch is kept
// across a reload; with no Spanish voice the player is told once and nothing is said.
//   node voz.js SITIO RECORRIDO LECTOR [--motor chromium|firefox|webkit]
'use strict';
const { execFileSync } = require('child_process');
const c = require('./comun');
const { motor, resto: [sitio, fichero, lector] } = c.motorPedido();
c.requisitos(sitio, motor);

const ES = { name: 'Español', lang: 'es-ES' };
const EN = { name: 'English', lang: 'en-US' };
// The stand-in: its voices (late: listed only a moment after the first question), and a
// voice that fails as it speaks.
function falso(voces, { tarde = false, falla = false } = {}) {
  return `<script>
window.vozOida = [];
window.motorDeVoz = (() => {
  let lista = ${tarde ? '[]' : JSON.stringify(voces)}, avisar = null, pedido = false;
  return {
    voces() {
      if (${tarde} && !pedido) { pedido = true; setTimeout(() => { lista = ${JSON.stringify(voces)}; if (avisar) avisar(); }, 300); }
      return lista;
    },
    alCambiar(fn) { avisar = fn; },
    callar() { vozOida.push(['callar']); },
    decir(texto, voz, alFallar) { vozOida.push(['decir', texto, voz.lang]); if (${falla}) alFallar(); },
  };
})();
</script>`;
}

const oido = (page) => page.evaluate(() => window.vozOida.splice(0));
const dichos = (llamadas) => llamadas.filter((l) => l[0] === 'decir').map((l) => l[1]);
const pulsada = (page) => page.getAttribute('#voz', 'aria-pressed');
const guardada = (page) => page.evaluate(() => localStorage.getItem('nublerio.voz'));
const rotulos = (page) => page.evaluate(() => {
  const r = window.nublerio.rotulos();
  return { voz: r.voz, sin: r.sinVozEspanola };
});
// The announcement of every update, written down as it leaves the rule book.
const vigilarAnuncios = (page) => page.evaluate(() => {
  const proto = Object.getPrototypeOf(window.nublerio.juego());
  window.anunciosDados = [];
  if (proto.vigilado) return;
  proto.vigilado = true;
  for (const f of ['orden', 'pulsar', 'cerrar', 'escape']) {
    const original = proto[f];
    proto[f] = function (...a) { const u = original.apply(this, a); window.anunciosDados.push(u.anuncio); return u; };
  }
});
const anunciados = async (page) => (await page.evaluate(() => window.anunciosDados.splice(0))).filter(Boolean);
// Each text handed over comes right after a stop of whatever was being said, in Spanish.
function unoCadaVez(llamadas, donde) {
  llamadas.forEach((l, i) => {
    if (l[0] !== 'decir') return;
    c.assert.deepStrictEqual(llamadas[i - 1], ['callar'], `${donde}: «${l[1]}» sin callar lo anterior`);
    c.assert.strictEqual(l[2], 'es-ES', `${donde}: «${l[1]}» con la voz ${l[2]}`);
  });
}
async function alaCasa(page) {
  await c.pulsar(page, 'Menu', 'Command1');
  await page.waitForFunction(() => document.body.dataset.vista === 'Form1');
}
async function esperarDicho(page) {
  await page.waitForFunction(() => window.vozOida.some((l) => l[0] === 'decir'));
  return oido(page);
}

c.ejecutar(`voz de la página (${motor})`, async () => {
  const nav = await c.lanzar(motor);
  const webES = await c.servir(sitio, { cabecera: falso([EN, ES]) });
  let page = await c.abrirEn(nav, webES.url);
  const rot = await rotulos(page);

  // The switch: the rule book's caption, after the menu's other buttons, off.
  c.assert.strictEqual(await page.$eval('#voz', (b) => b.textContent), rot.voz);
  c.assert.ok(await page.evaluate(() => {
    const todos = [...document.querySelectorAll('#Menu button')];
    return todos[todos.length - 1].id === 'voz' && !document.getElementById('voz').hidden;
  }), 'el botón Voz va después de los del menú');
  c.assert.strictEqual(await pulsada(page), 'false');

  // Off: nothing reaches the engine, whatever is played or pressed.
  await alaCasa(page);
  await c.orden(page, 'mirar cuadro izquierdo');
  await page.press('#orden', 'F4');
  c.assert.deepStrictEqual(await oido(page), [], 'con la voz apagada');

  // F2 in the house turns it on; the next reply is the live region's text, said alone.
  await page.press('#orden', 'F2');
  c.assert.strictEqual(await pulsada(page), 'true');
  c.assert.strictEqual(await guardada(page), 'si');
  c.assert.deepStrictEqual(await oido(page), [], 'encenderla no dice nada');
  await c.orden(page, 'mirar cuadro derecho');
  let llamadas = await esperarDicho(page);
  const respuesta = await c.anuncio(page);
  c.assert.ok(respuesta);
  c.assert.deepStrictEqual(llamadas, [['callar'], ['decir', respuesta, 'es-ES']]);
  // A new order stops the one before; F4 says the last text again.
  await c.orden(page, 'mirar cuadro izquierdo');
  const otra = await c.anuncio(page);
  await page.press('#orden', 'F4');
  c.assert.deepStrictEqual(await oido(page), [['callar'], ['decir', otra, 'es-ES'], ['callar'], ['decir', otra, 'es-ES']]);

  // Kept across a reload: on again, and the game taken up where it was is said.
  await page.reload();
  await c.esperarListo(page);
  c.assert.strictEqual(await pulsada(page), 'true', 'tras recargar');
  llamadas = await esperarDicho(page);
  unoCadaVez(llamadas, 'tras recargar');
  c.assert.deepStrictEqual(dichos(llamadas), [await c.anuncio(page)]);

  // F2 in a dialog too; off, the choice is kept off.
  await vigilarAnuncios(page);
  await c.pulsar(page, 'Form1', 'Command1');
  await page.waitForFunction(() => document.body.dataset.vista === 'Menu');
  await oido(page);
  await anunciados(page);
  await c.pulsar(page, 'Menu', 'Ayuda');
  await page.waitForFunction(() => document.getElementById('ventana').open);
  llamadas = await esperarDicho(page);
  const ayuda = await anunciados(page);
  c.assert.ok(ayuda.length === 1 && ayuda[0].length > 0);
  c.assert.deepStrictEqual(dichos(llamadas), ayuda, 'la ayuda al abrirse');
  await page.press('#ventana', 'F2');
  c.assert.strictEqual(await pulsada(page), 'false');
  c.assert.deepStrictEqual(await oido(page), [['callar']], 'apagarla calla lo que decía');
  await page.reload();
  await c.esperarListo(page);
  c.assert.strictEqual(await pulsada(page), 'false', 'apagada, tras recargar');
  c.assert.strictEqual(await guardada(page), 'no');
  c.assert.deepStrictEqual(await oido(page), []);
  await page.cerrar();
  c.assert.deepStrictEqual(page.errores, [], 'errores de JavaScript en la página');

  // No Spanish voice: the message once, the switch off again, and silence after.
  const casos = [
    { nombre: 'sin voces', voces: [] },
    { nombre: 'solo inglés', voces: [EN] },
    { nombre: 'la voz falla al hablar', voces: [ES], falla: true },
    { nombre: 'voces que llegan tarde', voces: [EN, ES], tarde: true, habla: true },
  ];
  for (const caso of casos) {
    const web = await c.servir(sitio, { cabecera: falso(caso.voces, caso) });
    const p = await c.abrirEn(nav, web.url);
    await alaCasa(p);
    await vigilarAnuncios(p);
    await p.press('#orden', 'F2');
    await c.orden(p, 'mirar cuadro izquierdo');
    const [dicho] = await anunciados(p);
    if (caso.habla) {
      c.assert.deepStrictEqual(dichos(await esperarDicho(p)), [dicho], caso.nombre);
    } else {
      await p.waitForFunction(() => document.getElementById('aviso').open, null, { timeout: 8000 });
      c.assert.deepStrictEqual(await c.cerrarAvisos(p), [rot.sin], caso.nombre);
      c.assert.strictEqual(await pulsada(p), 'false', caso.nombre);
      c.assert.strictEqual(await guardada(p), 'no', caso.nombre);
      await c.orden(p, 'mirar cuadro derecho');
      await p.press('#orden', 'F4');
      const llamadas = await oido(p);
      c.assert.deepStrictEqual(dichos(llamadas).filter((t) => t !== dicho), [], caso.nombre);
      c.assert.ok(!llamadas.some((l) => l[2] && l[2] !== 'es-ES'), `${caso.nombre}: nunca con otra voz`);
      c.assert.strictEqual(await p.evaluate(() => document.getElementById('aviso').open), false, `${caso.nombre}: el aviso, una vez`);
    }
    await p.cerrar();
    c.assert.deepStrictEqual(p.errores, [], `${caso.nombre}: errores de JavaScript`);
    web.cerrar();
  }

  // The whole walkthrough with the voice on: at every step, the voice is handed exactly the
  // announcements of the rule book's updates (read as they leave it), and in the house the
  // last of them is what the live region holds.
  const pasos = JSON.parse(execFileSync(lector, ['--json', fichero], { encoding: 'utf8' }));
  page = await c.abrirEn(nav, webES.url);
  await vigilarAnuncios(page);
  await page.press('#menuBotones button[data-control="Command1"]', 'F2');
  c.assert.strictEqual(await pulsada(page), 'true');
  const fallos = [];
  for (const paso of pasos) {
    const donde = `línea ${paso.n}: ${paso.accion}`;
    if (paso.accion.startsWith('>')) {
      await c.orden(page, paso.accion.slice(2));
    } else if (paso.accion.startsWith('@')) {
      const [v, control] = paso.accion.slice(2).split('.');
      await c.pulsar(page, v, control);
    } else continue;
    await c.cerrarAvisos(page);
    const llamadas = await oido(page);
    const esperado = await anunciados(page);
    try { unoCadaVez(llamadas, donde); } catch (e) { fallos.push(e.message); }
    if (JSON.stringify(dichos(llamadas)) !== JSON.stringify(esperado))
      fallos.push(`${donde}\n  voz:      ${JSON.stringify(dichos(llamadas))}\n  esperaba: ${JSON.stringify(esperado)}`);
    if (await c.ventanaEnPantalla(page) === 'Form1' && esperado.length && await c.anuncio(page) !== esperado[esperado.length - 1])
      fallos.push(`${donde}\n  región viva: «${await c.anuncio(page)}»`);
  }
  await page.cerrar();
  c.assert.deepStrictEqual(page.errores, [], 'errores de JavaScript en el recorrido');
  await nav.cerrar();
  webES.cerrar();
  console.log(`${pasos.length - 1} pasos, ${fallos.length} fallos`);
  c.assert.ok(fallos.length === 0, fallos.join('\n'));
});
