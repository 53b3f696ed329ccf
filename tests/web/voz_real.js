// The page's voice through the real engine: Debian's Chromium, started with
// --enable-speech-dispatcher, speaking to the test's own speech-dispatcher (run by
// tests/voz/con_voz.sh, which sets SPEECHD_ADDRESS, VOZ_LOG and VOZ_MODULO). A few orders
// with the voice on: each exact reply reaches the dispatcher, in Spanish, and a new order
// cuts off the one before.
//   bash tests/voz/con_voz.sh DIR -- node voz_real.js SITIO
'use strict';
const fs = require('fs');
const c = require('./comun');
const [sitio] = process.argv.slice(2);
c.requisitos(sitio, 'chromium');
const { VOZ_LOG: log, VOZ_MODULO: modulo, SPEECHD_ADDRESS: direccion } = process.env;
if (!log || !modulo || !direccion) {
  console.log('voz_real.js corre junto a un speech-dispatcher propio: bash tests/voz/con_voz.sh DIR -- node voz_real.js SITIO');
  process.exit(2);
}
const leer = (f) => (fs.existsSync(f) ? fs.readFileSync(f, 'utf8') : '');
const pausa = (ms) => new Promise((ok) => setTimeout(ok, ms));
// The dispatcher writes each text it is handed as an SSIP data line.
const recibido = (texto) => leer(log).split('\n').findIndex((l) => l.includes('DATA:|' + texto));
async function esperarEnLog(texto, donde) {
  for (let i = 0; i < 150; i++) {
    const n = recibido(texto);
    if (n >= 0) return n;
    await pausa(100);
  }
  throw new Error(`${donde}: «${texto}» no llegó a speech-dispatcher (${log})`);
}

c.ejecutar('voz de la página con speech-dispatcher', async () => {
  const web = await c.servir(sitio);
  const nav = await c.navegador({ args: ['--enable-speech-dispatcher'], env: process.env });
  try {
    const page = await c.abrir(nav, web.url);
    await c.pulsar(page, 'Menu', 'Command1');
    await page.waitForFunction(() => document.body.dataset.vista === 'Form1');
    await page.press('#orden', 'F2');
    c.assert.strictEqual(await page.getAttribute('#voz', 'aria-pressed'), 'true');
    // The first reply once the engine has listed its voices; then two orders in a row, each
    // while the reply before it is still being said (they are long ones).
    const ordenes = ['mirar cuadro izquierdo', 'puerta', 'mirar cuadro derecho'];
    const dichos = [];
    const lineas = [];
    for (const [i, o] of ordenes.entries()) {
      await c.orden(page, o);
      dichos.push(await c.anuncio(page));
      if (i === 0) lineas.push(await esperarEnLog(dichos[0], o));
    }
    for (let i = 1; i < dichos.length; i++) lineas.push(await esperarEnLog(dichos[i], ordenes[i]));
    c.assert.ok(lineas.every((n, i) => i === 0 || n > lineas[i - 1]), 'las respuestas llegan en orden');
    // The player was not told that there is no voice.
    c.assert.strictEqual(await page.evaluate(() => document.getElementById('aviso').open), false,
      await page.$eval('#avisoTexto', (p) => p.textContent));
    // Each new reply was preceded by a stop of the one before.
    const todo = leer(log).split('\n');
    for (let i = 1; i < lineas.length; i++) {
      const entre = todo.slice(lineas[i - 1], lineas[i]);
      c.assert.ok(entre.some((l) => /DATA:\|(CANCEL|STOP)\b/i.test(l)),
        `nada calla «${dichos[i - 1]}» antes de «${dichos[i]}»`);
    }
    // Spoken in Spanish, and never in another language.
    const idiomas = [...leer(modulo).matchAll(/set_language_and_voice (\S+)/g)].map((m) => m[1]);
    c.assert.ok(idiomas.length > 0, `el módulo no eligió voz (${modulo})`);
    c.assert.deepStrictEqual(idiomas.filter((l) => !/^es\b/.test(l)), [], 'idiomas del módulo');
    console.log(`dicho: ${dichos.map((t) => `«${t}»`).join(', ')}; idiomas: ${[...new Set(idiomas)].join(', ')}`);
    c.assert.deepStrictEqual(page.errores, []);
  } finally {
    await nav.close();
    web.cerrar();
  }
});
