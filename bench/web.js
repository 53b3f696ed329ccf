// The page's figures, each measured in this run against its baseline, in each engine the
// tests drive (Chromium, Firefox ESR, WebKit):
//  - the folder as a server sends it (each file gzip-compressed), against 300 KB;
//  - load to the menu shown, against a static page with the same first picture in the same
//    engine (median of fresh loads, taken in turn), read from the page's own timings (first
//    paint, its style sheet and picture arrived), so every engine is measured alike;
//  - the bytes a first visit takes (page, rule book, and the offline copy the service worker
//    makes), against the folder's size once;
//  - Enter to the reply's frame over the walkthrough's orders (median and worst), against
//    Enter in a bare page whose handler only writes the text, and against one frame.
//   node bench/web.js SITIO RECORRIDO [--motor NOMBRE]...
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const c = require('../tests/web/comun');
const [sitio, recorrido] = process.argv.slice(2);
c.requisitos(sitio);
const pedidos = process.argv.flatMap((a, i) => (process.argv[i - 1] === '--motor' ? [a] : []));
const MOTORES = pedidos.length ? pedidos : c.MOTORES;
const VUELTAS = 9;

const mediana = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const kb = (n) => (n / 1024).toFixed(1) + ' KB';
const pausa = (ms) => new Promise((ok) => setTimeout(ok, ms));

function tamanos(dir) {
  let crudo = 0, gz = 0;
  for (const f of fs.readdirSync(dir, { recursive: true })) {
    const p = path.join(dir, f);
    if (!fs.statSync(p).isFile()) continue;
    const datos = fs.readFileSync(p);
    crudo += datos.length;
    gz += zlib.gzipSync(datos, { level: 9 }).length;
  }
  return { crudo, gz };
}

// Pages of the baselines, beside a copy of the game so they are served alike.
function copiaConBases() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'nublerio-bench-'));
  fs.cpSync(sitio, dir, { recursive: true });
  fs.writeFileSync(path.join(dir, 'base.html'), `<!DOCTYPE html><html lang="es"><head><meta charset="utf-8">
<link rel="stylesheet" href="estilo.css"></head><body data-listo="si"><main><section id="Menu" class="vista">
<img class="icono" src="art/icono.svg" alt="" width="64" height="64"></section></main></body></html>`);
  fs.writeFileSync(path.join(dir, 'entrada.html'), `<!DOCTYPE html><html lang="es"><head><meta charset="utf-8"></head>
<body data-listo="si"><input id="orden" aria-label="x"><ul id="respuestas"></ul><script>
document.getElementById('orden').addEventListener('keydown', (e) => {
  if (e.key !== 'Enter') return;
  const li = document.createElement('li'); li.textContent = e.target.value;
  document.getElementById('respuestas').replaceChildren(li); e.target.value = '';
});</script></body></html>`);
  return dir;
}

// From navigation: the menu shown (first paint with its style sheet and picture in) and,
// for the game, the rule book ready behind it.
async function tiempos(page) {
  await c.esperarListo(page);
  await page.waitForFunction(() => [...document.querySelectorAll('#Menu img')].every((i) => i.complete));
  return page.evaluate(() => {
    const pintado = performance.getEntriesByType('paint').find((e) => e.name === 'first-contentful-paint');
    const llegada = performance.getEntriesByType('resource')
      .filter((r) => /estilo\.css$|icono\.svg$/.test(r.name)).map((r) => r.responseEnd);
    const listo = performance.getEntriesByName('nublerio-listo')[0];
    return { menu: Math.max(pintado ? pintado.startTime : 0, ...llegada), listo: listo ? listo.startTime : null };
  });
}

// Enter pressed in the order box: from the key event to the frame after it.
async function instalarReloj(page) {
  await page.evaluate(() => {
    window.tiempos = [];
    window.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter') return;
      const t0 = performance.now();
      requestAnimationFrame(() => window.tiempos.push(performance.now() - t0));
    }, true);
  });
}
const fotograma = (page) => page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => ok())));

// A first visit: everything asked of the server until nothing more comes for a second
// (the offline copy the service worker makes included).
async function primeraVisita(navegador, web) {
  const antes = web.peticiones.length;
  const page = await navegador.abrir(web.url);
  await c.esperarListo(page);
  let n = -1;
  for (let i = 0; i < 40 && n !== web.peticiones.length; i++) {
    n = web.peticiones.length;
    await pausa(1000);
  }
  await page.cerrar();
  return web.peticiones.slice(antes).reduce((s, p) => s + p.bytes, 0);
}

async function medir(motor, web, pasos) {
  const navegador = await c.lanzar(motor);
  try {
    const juego = [], listo = [], base = [];
    for (let i = 0; i < VUELTAS; i++) {
      let page = await navegador.abrir(web.url + 'base.html');
      base.push((await tiempos(page)).menu);
      await page.cerrar();
      page = await navegador.abrir(web.url);
      const t = await tiempos(page);
      juego.push(t.menu);
      listo.push(t.listo);
      await page.cerrar();
    }
    const bytes = await primeraVisita(navegador, web);

    // The walkthrough's orders, played as in the test; buttons clicked in between.
    const page = await c.abrirEn(navegador, web.url);
    await instalarReloj(page);
    for (const p of pasos) {
      if (p.startsWith('> ')) await c.orden(page, p.slice(2));
      else { const [v, b] = p.slice(2).split('.'); await c.pulsar(page, v, b); }
      await c.cerrarAvisos(page);
      await fotograma(page);
    }
    const enter = await page.evaluate(() => window.tiempos);
    await page.cerrar();
    const bare = await navegador.abrir(web.url + 'entrada.html');
    await instalarReloj(bare);
    for (let i = 0; i < enter.length; i++) {
      await c.orden(bare, 'mirar cuadro izquierdo');
      await fotograma(bare);
    }
    const enterBase = await bare.evaluate(() => window.tiempos);
    await bare.cerrar();
    return { juego, listo, base, bytes, enter, enterBase };
  } finally {
    await navegador.cerrar();
  }
}

c.ejecutar('cifras de la página', async () => {
  const { crudo, gz } = tamanos(sitio);
  const dir = copiaConBases();
  const web = await c.servir(dir);
  const pasos = fs.readFileSync(recorrido, 'utf8').split('\n').map((l) => l.replace(/\r$/, ''))
    .filter((l) => l.startsWith('> ') || l.startsWith('@ '));
  const fila = (nombre, valor, baseTexto, proporcion, meta) =>
    console.log(`${nombre.padEnd(36)} ${valor.padStart(12)}   base ${baseTexto.padStart(10)}   ${proporcion.toFixed(2)}x   (meta ${meta})`);
  try {
    console.log(`Carpeta: ${kb(crudo)} sin comprimir`);
    fila('Carpeta comprimida con gzip', kb(gz), '300.0 KB', gz / (300 * 1024), '≤ 1.00x');
    for (const motor of MOTORES) {
      const r = await medir(motor, web, pasos);
      console.log(`-- ${motor}`);
      fila('Carga hasta el menú (mediana)', mediana(r.juego).toFixed(1) + ' ms', mediana(r.base).toFixed(1) + ' ms',
        mediana(r.juego) / mediana(r.base), '≤ 1.50x');
      fila('Carga hasta el reglamento listo', mediana(r.listo).toFixed(1) + ' ms', mediana(r.base).toFixed(1) + ' ms',
        mediana(r.listo) / mediana(r.base), 'sin meta');
      fila('Bytes de la primera visita', kb(r.bytes), kb(crudo), r.bytes / crudo, '≤ 1.00x');
      fila('Intro → respuesta, mediana', mediana(r.enter).toFixed(2) + ' ms', mediana(r.enterBase).toFixed(2) + ' ms',
        mediana(r.enter) / mediana(r.enterBase), 'un fotograma');
      fila('Intro → respuesta, peor', Math.max(...r.enter).toFixed(2) + ' ms', Math.max(...r.enterBase).toFixed(2) + ' ms',
        Math.max(...r.enter) / Math.max(...r.enterBase), 'un fotograma');
      console.log(`(${r.enter.length} órdenes; un fotograma a 60 Hz son 16.7 ms)`);
    }
  } finally {
    web.cerrar();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
