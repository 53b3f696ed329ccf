// The page's figures, each measured in this run against its baseline:
//  - the folder as a server sends it (each file gzip-compressed), against 300 KB;
//  - load to the menu shown in headless Chromium, against a static page with the same
//    first picture (median of fresh loads, taken in turn);
//  - Enter to the reply's frame over the walkthrough's orders (median and worst), against
//    Enter in a bare page whose handler only writes the text, and against one frame.
//   node bench/web.js SITIO RECORRIDO
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const c = require('../tests/web/comun');
const [sitio, recorrido] = process.argv.slice(2);
c.requisitos(sitio);
const VUELTAS = 11;

const mediana = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const kb = (n) => (n / 1024).toFixed(1) + ' KB';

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
<link rel="stylesheet" href="estilo.css"></head><body><main><section id="Menu" class="vista">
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

// Milliseconds from navigation to the menu shown (or the picture drawn, for the baseline),
// and for the game also to the rule book ready behind it.
async function carga(nav, url, base) {
  const ctx = await nav.newContext();
  const page = await ctx.newPage();
  await page.goto(url, { waitUntil: 'commit' });
  const ms = base
    ? await page.evaluate(() => new Promise((ok) => {
      const img = document.querySelector('img');
      const fin = () => requestAnimationFrame(() => ok(performance.now()));
      img.complete ? fin() : img.addEventListener('load', fin);
    }))
    : await page.evaluate(() => new Promise((ok) => {
      let visto = 0;
      const menu = () => {
        const m = document.querySelector('#Menu');
        return m && !m.hidden && m.querySelector('#menuBotones button') && m.querySelector('img').complete;
      };
      const mira = () => {
        if (!visto && document.body && menu()) requestAnimationFrame(() => { visto = performance.now(); });
        if (visto && document.body.dataset.listo === 'si') ok([visto, performance.now()]);
        else setTimeout(mira, 1);
      };
      mira();
    }));
  await ctx.close();
  return ms;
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

c.ejecutar('cifras de la página', async () => {
  const { crudo, gz } = tamanos(sitio);
  const dir = copiaConBases();
  const web = await c.servir(dir);
  const nav = await c.navegador();
  try {
    const juego = [], listo = [], base = [];
    for (let i = 0; i < VUELTAS; i++) {
      base.push(await carga(nav, web.url + 'base.html', true));
      const [visto, preparado] = await carga(nav, web.url, false);
      juego.push(visto);
      listo.push(preparado);
    }

    // The walkthrough's orders, played as in the test; buttons clicked in between.
    const pasos = fs.readFileSync(recorrido, 'utf8').split('\n').map((l) => l.replace(/\r$/, ''))
      .filter((l) => l.startsWith('> ') || l.startsWith('@ '));
    const page = await c.abrir(nav, web.url);
    await instalarReloj(page);
    for (const p of pasos) {
      if (p.startsWith('> ')) await c.orden(page, p.slice(2));
      else { const [v, b] = p.slice(2).split('.'); await c.pulsar(page, v, b); }
      await c.cerrarAvisos(page);
      await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => ok())));
    }
    const enter = await page.evaluate(() => window.tiempos);
    const bare = await c.abrir(nav, web.url + 'entrada.html');
    await instalarReloj(bare);
    for (let i = 0; i < enter.length; i++) {
      await c.orden(bare, 'mirar cuadro izquierdo');
      await bare.evaluate(() => new Promise((ok) => requestAnimationFrame(() => ok())));
    }
    const enterBase = await bare.evaluate(() => window.tiempos);

    const fila = (nombre, valor, baseTexto, proporcion, meta) =>
      console.log(`${nombre.padEnd(34)} ${valor.padStart(12)}   base ${baseTexto.padStart(10)}   ${proporcion.toFixed(2)}x   (meta ${meta})`);
    console.log(`Carpeta: ${kb(crudo)} sin comprimir`);
    fila('Carpeta comprimida con gzip', kb(gz), '300.0 KB', gz / (300 * 1024), '≤ 1.00x');
    fila('Carga hasta el menú (mediana)', mediana(juego).toFixed(1) + ' ms', mediana(base).toFixed(1) + ' ms',
      mediana(juego) / mediana(base), '≤ 1.50x');
    fila('Carga hasta el reglamento listo', mediana(listo).toFixed(1) + ' ms', mediana(base).toFixed(1) + ' ms',
      mediana(listo) / mediana(base), 'sin meta');
    fila('Intro → respuesta, mediana', mediana(enter).toFixed(2) + ' ms', mediana(enterBase).toFixed(2) + ' ms',
      mediana(enter) / mediana(enterBase), 'un fotograma');
    fila('Intro → respuesta, peor', Math.max(...enter).toFixed(2) + ' ms', Math.max(...enterBase).toFixed(2) + ' ms',
      Math.max(...enter) / Math.max(...enterBase), 'un fotograma');
    console.log(`(${enter.length} órdenes; un fotograma a 60 Hz son 16.7 ms)`);
  } finally {
    await nav.close();
    web.cerrar();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
