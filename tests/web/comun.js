// What every page test shares: the built folder served on a free local port, Debian's
// Chromium started headless with a profile of its own, and small steps of play.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const assert = require('assert');

const nav = require('./navegadores');
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
// Skipped (77) is only for what the test command does not promise; what it installs and
// is missing is a failure of its own kind (4), which is not tried again.
const SALTAR = 77;
const FALTA = 4;

function saltar(motivo) {
  console.log('SALTADA: ' + motivo);
  process.exit(SALTAR);
}

function faltar(motivo) {
  console.log('FALTA: ' + motivo);
  process.exit(FALTA);
}

function requisitos(sitio, motor = 'chromium') {
  const falta = nav.faltaPara(motor);
  if (falta) faltar(falta);
  if (!sitio || !fs.existsSync(path.join(sitio, 'nublerio.wasm'))) faltar('la página compilada en ' + sitio);
}

const TIPOS = { '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

// A static server on 127.0.0.1, as any host would serve the folder: only files inside it,
// with a validator, so a copy already held is confirmed (304) instead of sent again. Every
// request is written down (path, status, bytes sent) for the tests that count them.
// With cabecera, that text goes into the page's head before any of its scripts, as an
// engine's own start-up script would (WebKitWebDriver has none).
function servir(sitio, { cabecera } = {}) {
  const raiz = path.resolve(sitio);
  const peticiones = [];
  const servidor = http.createServer((pet, res) => {
    const ruta = decodeURIComponent(new URL(pet.url, 'http://x').pathname);
    const anotar = (estado, bytes = 0) => peticiones.push({ ruta, estado, bytes });
    let fichero = path.resolve(raiz, '.' + ruta);
    if (fichero !== raiz && !fichero.startsWith(raiz + path.sep)) { anotar(403); res.writeHead(403); return res.end(); }
    if (fs.existsSync(fichero) && fs.statSync(fichero).isDirectory()) fichero = path.join(fichero, 'index.html');
    fs.readFile(fichero, (err, datos) => {
      if (err) { anotar(404); res.writeHead(404); return res.end(); }
      if (cabecera && fichero === path.join(raiz, 'index.html'))
        datos = Buffer.from(datos.toString('utf8').replace('<meta charset="utf-8">', (m) => m + cabecera));
      const etiqueta = '"' + require('crypto').createHash('sha1').update(datos).digest('hex').slice(0, 16) + '"';
      const cabeceras = { 'Content-Type': TIPOS[path.extname(fichero)] || 'application/octet-stream', ETag: etiqueta };
      if (pet.headers['if-none-match'] === etiqueta) { anotar(304); res.writeHead(304, cabeceras); return res.end(); }
      anotar(200, datos.length);
      res.writeHead(200, cabeceras);
      res.end(datos);
    });
  });
  return new Promise((ok) => servidor.listen(0, '127.0.0.1', () =>
    ok({ url: `http://127.0.0.1:${servidor.address().port}/`, peticiones, cerrar: () => servidor.close() })));
}

async function navegador(opciones = {}) {
  const { chromium } = require('playwright-core');
  return chromium.launch({ executablePath: CHROMIUM, headless: true, ...opciones });
}

// A page of its own (own storage), with the game loaded and the menu shown.
async function abrir(nav, url, contexto = {}) {
  const ctx = await nav.newContext({ viewport: { width: 1280, height: 800 }, acceptDownloads: true, ...contexto });
  const page = await ctx.newPage();
  const errores = [];
  page.on('pageerror', (e) => errores.push(String(e)));
  page.errores = errores;
  await page.goto(url);
  await esperarListo(page);
  return page;
}

// A page of its own storage in any engine (navegadores.js), with the menu shown.
async function abrirEn(navegador, url, opciones = {}) {
  const page = await navegador.abrir(url, opciones);
  await esperarListo(page);
  return page;
}

async function esperarListo(page) {
  await page.waitForSelector('body[data-listo="si"]', { timeout: 20000 });
}

const estado = (page) => page.evaluate(() => window.nublerio.juego().estado());
const ventana = (page) => page.evaluate(() => window.nublerio.juego().ventana());
const respuestas = (page) => page.$$eval('#respuestas li', (lis) => lis.map((l) => l.textContent));
// The live regions' text; only one of them holds any at a time.
const anuncio = (page) => page.$$eval('#anuncio [aria-live]', (rs) => rs.map((r) => r.textContent).filter(Boolean).join(' | '));
const foco = (page) => page.evaluate(() => document.activeElement && (document.activeElement.id || document.activeElement.dataset.control || document.activeElement.tagName));

// Where the keys act once a dialog is open: the dialog itself holds the focus (so a screen
// reader reads it whole), and its first button, ringed, is what Space and Enter press. Any
// other focus is returned as it is.
async function focoEn(page, id) {
  try {
    await page.waitForFunction((id) => {
      const el = document.activeElement;
      if (!el || el.tagName !== 'DIALOG' || !el.open) return false;
      const primero = el.querySelector('.botones button');
      return primero && (primero.id === id || primero.dataset.control === id) &&
        getComputedStyle(primero).outlineStyle !== 'none';
    }, id, { timeout: 3000 });
    return id;
  } catch (e) {
    return foco(page);
  }
}

// What the player sees as the one window on screen: a dialog, or the view under it.
async function ventanaEnPantalla(page) {
  return page.evaluate(() => {
    const d = document.getElementById('ventana');
    if (d.open) return d.dataset.ventana;
    return document.body.dataset.vista;
  });
}

async function orden(page, texto) {
  await page.fill('#orden', texto);
  await page.press('#orden', 'Enter');
}

// A button of the window shown now, by its name in the rule book.
async function pulsar(page, nombreVentana, control) {
  const sitio = ['Menu', 'Form1'].includes(nombreVentana) ? `#${nombreVentana}` : `#ventana[data-ventana="${nombreVentana}"]`;
  await page.click(`${sitio} button[data-control="${control}"]`);
}

// Message boxes open now, closed one by one with their button; their texts in order.
async function cerrarAvisos(page) {
  const textos = [];
  while (await page.evaluate(() => document.getElementById('aviso').open)) {
    textos.push(await page.$eval('#avisoTexto', (p) => p.textContent));
    await page.click('#avisoAceptar');
  }
  return textos;
}

// Runs the checks of one test file; reports every failure, and the status for CTest.
async function ejecutar(nombre, cuerpo) {
  try {
    await cuerpo();
    console.log(`${nombre}: bien`);
    process.exit(0);
  } catch (e) {
    console.error(`${nombre}: FALLO\n${e && e.stack || e}`);
    process.exit(1);
  }
}

module.exports = { requisitos, abrirEn, lanzar: nav.lanzar, motorPedido: nav.motorPedido, MOTORES: nav.MOTORES, saltar, faltar, servir, navegador, abrir, esperarListo, estado, ventana, respuestas,
  anuncio, foco, focoEn, ventanaEnPantalla, orden, pulsar, cerrarAvisos, ejecutar, assert, CHROMIUM };
