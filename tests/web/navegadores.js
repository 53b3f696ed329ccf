// The three engines behind the same few calls, so every check is written once: Debian's
// Chromium (playwright-core), Firefox ESR (puppeteer-core over WebDriver BiDi) and WebKit
// (selenium-webdriver driving WebKitWebDriver, which runs MiniBrowser on a virtual display
// of its own). A page's calls are Playwright's names: evaluate, $eval, $$eval, click, fill,
// press, focus, getAttribute, waitForFunction, waitForSelector, mouse.move, reload,
// setViewportSize, screenshot; beside them teclear (keys to whatever has the focus),
// reabrir (the tab closed and the page opened again in the same storage) and cerrar.
// Each browser starts with a temporary profile of its own, removed when it closes.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');

const MOTORES = ['chromium', 'firefox', 'webkit'];
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const FIREFOX = process.env.FIREFOX || '/usr/bin/firefox-esr';
const WEBKIT_DRIVER = process.env.WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const modulos = path.join(__dirname, 'node_modules');

// What each engine needs, as [file, Debian package]: missing, the test fails with status 4.
function faltaPara(motor) {
  const pide = {
    chromium: [[CHROMIUM, 'chromium'], [path.join(modulos, 'playwright-core'), null]],
    firefox: [[FIREFOX, 'firefox-esr'], [path.join(modulos, 'puppeteer-core'), null]],
    webkit: [[WEBKIT_DRIVER, 'webkit2gtk-driver'], ['/usr/bin/Xvfb', 'xvfb'], [path.join(modulos, 'selenium-webdriver'), null]],
  }[motor];
  if (!pide) return `el navegador «${motor}»: ${MOTORES.join(', ')}`;
  for (const [f, paquete] of pide)
    if (!fs.existsSync(f)) return paquete ? `${f} (paquete ${paquete})` : 'node_modules en tests/web (npm ci)';
  return null;
}

// Children started here are stopped on the way out, whatever ends the test.
const hijos = new Set();
const temporales = new Set();
process.on('exit', () => {
  for (const h of hijos) try { process.kill(h.pid); } catch (e) { /* gone already */ }
  for (const d of temporales) fs.rmSync(d, { recursive: true, force: true });
});
function temporal(prefijo) {
  const d = fs.mkdtempSync(path.join(os.tmpdir(), prefijo));
  temporales.add(d);
  return d;
}
function borrar(d) {
  fs.rmSync(d, { recursive: true, force: true });
  temporales.delete(d);
}
const pausa = (ms) => new Promise((ok) => setTimeout(ok, ms));

// ---- what every engine but Playwright builds on evaluate --------------------------------

const fuente = (fn) => (typeof fn === 'function' ? fn.toString() : `() => (${fn})`);

class Generica {
  // Until the pictures the screen asked for have come (5 s at most). A reload that cuts one
  // off halfway is, in Firefox, a page error about the offline copy's answer, which a player
  // never sees and no test is about.
  async dibujosCargados() {
    await this.evaluate(() => Promise.race([
      // Only those on screen: a hidden lazy one never loads.
      Promise.all([...document.images].filter((i) => i.src && !i.complete && i.getClientRects().length).map((i) => new Promise((r) => {
        i.addEventListener('load', r, { once: true });
        i.addEventListener('error', r, { once: true });
      }))),
      new Promise((r) => setTimeout(r, 5000)),
    ]));
  }
  async $eval(sel, fn, arg) {
    return this.evaluate(({ sel, src, arg }) => {
      const el = document.querySelector(sel);
      if (!el) throw new Error('no hay ' + sel);
      return new Function('return (' + src + ')')()(el, arg);
    }, { sel, src: fuente(fn), arg });
  }
  async $$eval(sel, fn, arg) {
    return this.evaluate(({ sel, src, arg }) =>
      new Function('return (' + src + ')')()([...document.querySelectorAll(sel)], arg), { sel, src: fuente(fn), arg });
  }
  async waitForFunction(fn, arg, { timeout = 10000 } = {}) {
    const hasta = Date.now() + timeout;
    for (;;) {
      const r = await this.evaluate(({ src, arg }) => new Function('return (' + src + ')')()(arg), { src: fuente(fn), arg });
      if (r) return r;
      if (Date.now() > hasta) throw new Error('se acabó el tiempo esperando ' + fuente(fn).slice(0, 120));
      await pausa(30);
    }
  }
  async waitForSelector(sel, { timeout = 10000 } = {}) {
    return this.waitForFunction((s) => !!document.querySelector(s), sel, { timeout });
  }
  async focus(sel) { await this.$eval(sel, (el) => el.focus()); }
  async getAttribute(sel, nombre) { return this.$eval(sel, (el, n) => el.getAttribute(n), nombre); }
}

// ---- Chromium ---------------------------------------------------------------------------

async function chromium() {
  const { chromium: ch } = require('playwright-core');
  const nav = await ch.launch({ executablePath: CHROMIUM, headless: true });
  const preparar = (page) => {
    page.errores = [];
    page.on('pageerror', (e) => page.errores.push(String(e)));
    page.teclear = (texto) => page.keyboard.type(texto);
    page.cerrar = () => page.context().close();
    page.reabrir = async (url) => {
      const ctx = page.context();
      await page.close();
      const otra = preparar(await ctx.newPage());
      await otra.goto(url);
      return otra;
    };
    return page;
  };
  return {
    motor: 'chromium', tactil: true, antesDeCargar: true, nativo: nav,
    async abrir(url, { viewport = { width: 1280, height: 800 }, tactil = false, antes } = {}) {
      const ctx = await nav.newContext({ viewport, hasTouch: tactil, isMobile: tactil, acceptDownloads: true });
      if (antes) await ctx.addInitScript(antes);
      const page = preparar(await ctx.newPage());
      await page.goto(url);
      return page;
    },
    cerrar: () => nav.close(),
  };
}

// ---- Firefox ----------------------------------------------------------------------------

class PaginaFirefox extends Generica {
  constructor(page, ctx) {
    super();
    this.p = page;
    this.ctx = ctx;
    this.errores = [];
    page.on('pageerror', (e) => this.errores.push(String(e)));
    this.mouse = { move: (x, y) => page.mouse.move(x, y) };
    this.touchscreen = { tap: (x, y) => page.touchscreen.tap(x, y) };
  }
  evaluate(fn, arg) { return this.p.evaluate(fn, arg); }
  goto(url) { return this.p.goto(url); }
  async reload() {
    await this.dibujosCargados();
    return this.p.reload();
  }
  click(sel) { return this.p.click(sel); }
  async fill(sel, texto) {
    await this.$eval(sel, (el) => { el.value = ''; });
    await this.p.type(sel, texto);
  }
  async press(sel, tecla) {
    await this.focus(sel);
    await this.p.keyboard.press(tecla);
  }
  teclear(texto) { return this.p.keyboard.type(texto); }
  setViewportSize({ width, height }) { return this.p.setViewport({ width, height }); }
  screenshot(o) { return this.p.screenshot(o); }
  cerrar() { return this.ctx.close(); }
  async reabrir(url) {
    await this.p.close();
    const otra = new PaginaFirefox(await this.ctx.newPage(), this.ctx);
    await otra.p.setViewport(this.vista);
    otra.vista = this.vista;
    await otra.goto(url);
    return otra;
  }
}

async function firefox() {
  const puppeteer = require('puppeteer-core');
  const perfil = temporal('nublerio-firefox-');
  const nav = await puppeteer.launch({ browser: 'firefox', executablePath: FIREFOX, headless: true, userDataDir: perfil,
    // Service workers and storage as a visitor has them.
    extraPrefsFirefox: { 'dom.serviceWorkers.testing.enabled': true } });
  if (nav.process()) hijos.add(nav.process());
  return {
    motor: 'firefox', tactil: true, antesDeCargar: true, nativo: nav,
    async abrir(url, { viewport = { width: 1280, height: 800 }, antes } = {}) {
      const ctx = await nav.createBrowserContext();
      const page = new PaginaFirefox(await ctx.newPage(), ctx);
      page.vista = viewport;
      await page.p.setViewport(viewport);
      if (antes) await page.p.evaluateOnNewDocument(antes);
      await page.goto(url);
      return page;
    },
    async cerrar() { await nav.close(); borrar(perfil); },
  };
}

// ---- WebKit -----------------------------------------------------------------------------

const MINIBROWSER = ['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
  '/usr/libexec/webkit2gtk-4.1/MiniBrowser'].find((f) => fs.existsSync(f));

function puertoLibre() {
  const net = require('net');
  return new Promise((ok, mal) => {
    const s = net.createServer();
    s.on('error', mal);
    s.listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => ok(p)); });
  });
}

// A virtual display of this test's own (MiniBrowser has no headless mode).
async function pantalla(dir) {
  const numero = path.join(dir, 'display');
  const fd = fs.openSync(numero, 'w');
  const x = spawn('Xvfb', ['-displayfd', String(3), '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', fd] });
  hijos.add(x);
  fs.closeSync(fd);
  for (let i = 0; i < 100 && !fs.readFileSync(numero, 'utf8').trim(); i++) await pausa(100);
  const n = fs.readFileSync(numero, 'utf8').trim();
  if (!n) throw new Error('Xvfb no arranca');
  return { proceso: x, display: ':' + n };
}

const TECLAS = { Enter: 'ENTER', Escape: 'ESCAPE', Tab: 'TAB', ArrowUp: 'ARROW_UP', ArrowDown: 'ARROW_DOWN', Backspace: 'BACK_SPACE', F2: 'F2', F4: 'F4' };

class PaginaWebkit extends Generica {
  constructor(driver, nav) {
    super();
    this.d = driver;
    this.nav = nav;
    this.errores = [];
    const { Origin } = require('selenium-webdriver');
    const acciones = () => this.d.actions({ async: true });
    this.mouse = { move: (x, y) => acciones().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT }).perform() };
  }
  async evaluate(fn, arg) {
    return this.d.executeScript(`return (${fuente(fn)}).apply(null, arguments)`, arg === undefined ? null : arg);
  }
  // WebKitWebDriver has no event for page errors: they are gathered from the page itself,
  // from the moment it is loaded.
  async vigilar() {
    await this.evaluate(() => {
      if (window.erroresVistos) return;
      window.erroresVistos = [];
      addEventListener('error', (e) => window.erroresVistos.push(String(e.message)));
      addEventListener('unhandledrejection', (e) => window.erroresVistos.push(String(e.reason)));
    });
  }
  async recogerErrores() {
    try { this.errores.push(...(await this.evaluate(() => (window.erroresVistos || []).splice(0)))); } catch (e) { /* gone */ }
  }
  async goto(url) {
    await this.recogerErrores();
    await this.d.get(url);
    await this.vigilar();
  }
  async reload() {
    await this.recogerErrores();
    await this.d.navigate().refresh();
    await this.vigilar();
  }
  async elemento(sel) {
    const { By } = require('selenium-webdriver');
    return this.d.findElement(By.css(sel));
  }
  async click(sel) { await (await this.elemento(sel)).click(); }
  async fill(sel, texto) {
    await this.$eval(sel, (el) => { el.value = ''; });
    await (await this.elemento(sel)).sendKeys(texto);
  }
  async press(sel, tecla) {
    const { Key } = require('selenium-webdriver');
    await this.focus(sel);
    await this.d.actions({ async: true }).sendKeys(TECLAS[tecla] ? Key[TECLAS[tecla]] : tecla).perform();
  }
  teclear(texto) { return this.d.actions({ async: true }).sendKeys(texto).perform(); }
  // The window is sized so that its inside (what the page sees) is the size asked for.
  async setViewportSize({ width, height }) {
    const ventana = this.d.manage().window();
    let w = width, h = height;
    for (let i = 0; i < 3; i++) {
      await ventana.setRect({ x: 0, y: 0, width: w, height: h });
      const [iw, ih] = await this.evaluate(() => [innerWidth, innerHeight]);
      if (iw === width && ih === height) return;
      w += width - iw;
      h += height - ih;
    }
  }
  async screenshot({ path: ruta }) { fs.writeFileSync(ruta, Buffer.from(await this.d.takeScreenshot(), 'base64')); }
  async cerrar() {
    await this.recogerErrores();
    await this.nav.soltar(this);
  }
  async reabrir(url) {
    await this.recogerErrores();
    const viejo = await this.d.getWindowHandle();
    await this.d.switchTo().newWindow('tab');
    const nuevo = await this.d.getWindowHandle();
    await this.d.switchTo().window(viejo);
    await this.d.close();
    await this.d.switchTo().window(nuevo);
    const otra = new PaginaWebkit(this.d, this.nav);
    otra.errores = this.errores;
    await otra.setViewportSize(this.vista);
    otra.vista = this.vista;
    await otra.goto(url);
    return otra;
  }
}

async function webkit() {
  const { Builder } = require('selenium-webdriver');
  if (!MINIBROWSER) throw new Error('no se encuentra MiniBrowser de webkit2gtk-4.1');
  const dir = temporal('nublerio-webkit-');
  const x = await pantalla(dir);
  // MiniBrowser keeps whatever it stores under these folders: the test's own.
  const env = { ...process.env, DISPLAY: x.display, XDG_DATA_HOME: path.join(dir, 'datos'),
    XDG_CACHE_HOME: path.join(dir, 'cache'), XDG_CONFIG_HOME: path.join(dir, 'config'), WAYLAND_DISPLAY: '' };
  const puerto = await puertoLibre();
  const driver = spawn(WEBKIT_DRIVER, ['--port=' + puerto], { env, stdio: 'ignore' });
  hijos.add(driver);
  for (let i = 0; i < 100; i++) {
    try { await fetch(`http://127.0.0.1:${puerto}/status`); break; } catch (e) { await pausa(100); }
  }
  // One page (one MiniBrowser, one storage) at a time: a page of its own storage is a new
  // session, as a new profile would be.
  let actual = null;
  const nav = {
    motor: 'webkit', tactil: false, antesDeCargar: false,
    async abrir(url, { viewport = { width: 1280, height: 800 } } = {}) {
      if (actual) await nav.soltar(actual);
      const d = await new Builder().usingServer(`http://127.0.0.1:${puerto}/`).withCapabilities({
        browserName: 'MiniBrowser', 'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
      }).build();
      actual = new PaginaWebkit(d, nav);
      actual.vista = viewport;
      await actual.setViewportSize(viewport);
      await actual.goto(url);
      return actual;
    },
    async soltar(pagina) {
      if (pagina !== actual) return;
      actual = null;
      await pagina.d.quit().catch(() => {});
    },
    async cerrar() {
      if (actual) await nav.soltar(actual);
      for (const p of [driver, x.proceso]) { p.kill(); hijos.delete(p); }
      await pausa(200);
      borrar(dir);
    },
  };
  return nav;
}

// The engine a test runs in: its argument --motor NAME, else chromium.
function motorPedido(argv = process.argv) {
  const i = argv.indexOf('--motor');
  if (i < 0) return { motor: 'chromium', resto: argv.slice(2) };
  return { motor: argv[i + 1], resto: argv.slice(2).filter((_, j) => j + 2 !== i && j + 2 !== i + 1) };
}

async function lanzar(motor) {
  return { chromium, firefox, webkit }[motor]();
}

module.exports = { MOTORES, faltaPara, lanzar, motorPedido };
