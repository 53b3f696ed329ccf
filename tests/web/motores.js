// Every npm package pinned by the project's lock files must run on Debian 12's own Node and
// npm: a newer Node on a developer's machine would hide a pin that a stock Debian cannot run.
//   node motores.js RAIZ
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const DEBIAN_12 = { node: '18.20.4', npm: '9.2.0' };

// npm's own semver module, wherever this npm keeps it.
function semver() {
  const sitios = [];
  try {
    const npm = fs.realpathSync(execFileSync('sh', ['-c', 'command -v npm'], { encoding: 'utf8' }).trim());
    sitios.push(path.join(path.dirname(npm), '..', 'node_modules', 'semver'));
  } catch (e) { /* no npm: the other places */ }
  sitios.push('/usr/share/nodejs/semver', 'semver');
  for (const s of sitios) {
    try { return require(s); } catch (e) { /* next */ }
  }
  console.log('FALTA: el módulo semver de npm (paquete npm)');
  process.exit(4);
}

function locks(dir, hallados = []) {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    if (e.isDirectory()) {
      if (e.name === 'node_modules' || e.name.startsWith('.') || e.name.startsWith('build')) continue;
      locks(path.join(dir, e.name), hallados);
    } else if (e.name === 'package-lock.json') {
      hallados.push(path.join(dir, e.name));
    }
  }
  return hallados;
}

const raiz = path.resolve(process.argv[2] || path.join(__dirname, '..', '..'));
const sv = semver();
const ficheros = locks(raiz);
const malos = [];
let vistos = 0;
for (const f of ficheros) {
  const lock = JSON.parse(fs.readFileSync(f, 'utf8'));
  if (!lock.packages) malos.push(`${path.relative(raiz, f)}: sin "packages" (lockfileVersion ${lock.lockfileVersion}); npm 9 escribe la versión 3`);
  for (const [donde, p] of Object.entries(lock.packages || {})) {
    if (!donde) continue;
    vistos++;
    for (const [motor, version] of Object.entries(DEBIAN_12)) {
      const pide = p.engines && p.engines[motor];
      if (pide && !sv.satisfies(version, pide, { includePrerelease: true }))
        malos.push(`${path.relative(raiz, f)}: ${donde.replace(/^.*node_modules\//, '')} ${p.version} pide ${motor} ${pide}; Debian 12 trae ${version}`);
    }
  }
}
if (ficheros.length === 0) malos.push('no se encuentra ningún package-lock.json bajo ' + raiz);
if (malos.length) {
  console.error('FALLO:\n  ' + malos.join('\n  '));
  process.exit(1);
}
console.log(`motores: bien (${vistos} paquetes en ${ficheros.length} ficheros, Node ${DEBIAN_12.node}, npm ${DEBIAN_12.npm})`);
