// The page: draws what the rule book says changed and hands it the player's input. Every
// text shown, every figure's place and every button's comes from the rule book
// (nublerio.wasm).
'use strict';

const $ = (id) => document.getElementById(id);
let M, juego, rot;
let vista = null;            // 'Menu', 'Form1' or 'Adios': what lies under any dialog
let abierta = null;          // the side window shown as a dialog, by its name
let mensajes = [];           // message boxes still to show, in order
let finPendiente = false;
let reloj = null;
let focoAntesDelAviso = null;
const historial = { ordenes: [], posicion: 0 };

function svg(nombre) { return 'art/' + nombre; }
function pct(v, total) { return (v / total * 100) + '%'; }

function boton(texto, alPulsar, nombre) {
  const b = document.createElement('button');
  b.type = 'button';
  b.textContent = texto;
  if (nombre) b.dataset.control = nombre;
  if (alPulsar) b.addEventListener('click', alPulsar);
  return b;
}

// ---- views ------------------------------------------------------------------------------

// Orca keeps a focus of its own: when the view that holds the focused button leaves the
// page, it quietly moves that focus to the next thing on the page (often the order box),
// and then takes the real focus arriving there as nothing new: it says nothing and stays
// out of the box's typing mode. So the new focus comes first, while the old view is only
// out of sight, and the old view leaves the page a moment later.
const RETIRADA_MS = 300;
let retirada = null;

// A box given the focus gets the caret too: a dialog closed by a click gives the focus back
// to the box itself, and Chromium then leaves the caret in the dialog, where typed keys
// are lost until the box is clicked.
function enfocar(el) {
  el.focus();
  if (el.setSelectionRange) el.setSelectionRange(el.value.length, el.value.length);
}

function mostrarVista(nombre, foco) {
  vista = nombre;
  document.body.dataset.vista = nombre;
  $(nombre).hidden = false;
  $(nombre).classList.remove('saliendo');
  if (foco) enfocar(foco);
  clearTimeout(retirada);
  const otras = ['Menu', 'Form1', 'Adios'].filter((v) => v !== nombre && !$(v).hidden);
  for (const v of otras) $(v).classList.add('saliendo');
  const retirar = () => { for (const v of otras) if (v !== vista) { $(v).hidden = true; $(v).classList.remove('saliendo'); } };
  if (foco && otras.length) retirada = setTimeout(retirar, RETIRADA_MS);
  else retirar();
}

// What each menu button does, by its name; one handler on the menu reads it.
let accionesMenu = {};

function pintarMenu() {
  const f = juego.ficha('Menu');
  $('menuTitulo').textContent = f.titulo;
  const caja = $('menuBotones');
  const propias = { Exportar: exportar, Importar: () => $('importar').click() };
  const lista = [
    ...f.botones.map((b) => [b.nombre, b.texto, () => aplicar(juego.pulsar('Menu', b.nombre))]),
    ...rot.botonesDeLaPagina.map((b) => [b.nombre, b.texto, propias[b.nombre]]),
  ];
  accionesMenu = Object.fromEntries(lista.map(([nombre, , accion]) => [nombre, accion]));
  // The page comes with the menu already written in, and a screen reader may be reading it
  // as the rule book takes over: the same buttons stay, only what differs is changed, so
  // none is read as a bare button and the keyboard keeps its place.
  const viejos = [...caja.querySelectorAll('button')];
  lista.forEach(([nombre, texto], i) => {
    let b = viejos[i];
    if (!b || b.dataset.control !== nombre) {
      b = boton(texto, null, nombre);
      caja.insertBefore(b, viejos[i] || null);
      viejos.splice(i, 0, b);
    }
    if (b.textContent !== texto) b.textContent = texto;
  });
  for (const b of viejos.slice(lista.length)) b.remove();
}

function pintarCasa() {
  const f = juego.ficha('Form1');
  const caja = $('casaBotones');
  caja.replaceChildren();
  for (const b of f.botones) caja.append(boton(b.texto, () => pulsarEnCasa(b.nombre), b.nombre));
}

function pintarRespuestas() {
  const ul = $('respuestas');
  const lineas = juego.respuestas();
  ul.replaceChildren(...lineas.map((l) => { const li = document.createElement('li'); li.textContent = l; return li; }));
  ul.scrollTop = ul.scrollHeight;
}

function ponerFondo(fichero) {
  if (fichero) $('fondo').src = svg(fichero);
}

function pintarFiguras() {
  for (const [nombre, d] of Object.entries(juego.figuras())) {
    const el = $(nombre);
    el.hidden = !d.visible;
    if (!el.src.endsWith('/' + svg(d.dibujo))) el.src = svg(d.dibujo);
    el.style.left = pct(d.x, rot.anchoFondo);
    el.style.top = pct(d.y, rot.altoFondo);
    el.style.width = pct(d.ancho, rot.anchoFondo);
    el.classList.toggle('espejo', d.espejo);
  }
  // The picture's text alternative: what a sighted player finds in it under the mouse.
  $('cuadro').setAttribute('aria-label', juego.cosasDeLaSala() || rot.habitacion);
}

// One timer while any enemy walks, at the rule book's period; each beat is that much time.
function relojes() {
  const falta = juego.enMarcha();
  if (falta && !reloj) reloj = setInterval(tic, rot.periodo);
  if (!falta && reloj) { clearInterval(reloj); reloj = null; }
}

function tic() {
  juego.avanzar(rot.periodo);
  pintarFiguras();
  relojes();
  if (!finPendiente) guardarEnCurso();
}

// ---- side windows -----------------------------------------------------------------------

function parrafo(texto, clase) {
  const p = document.createElement('p');
  p.textContent = texto;
  if (clase) p.className = clase;
  return p;
}

function pintarVentana(nombre, soloPagina) {
  const f = juego.ficha(nombre);
  const cuerpo = $('ventanaCuerpo');
  $('ventanaTitulo').textContent = f.titulo;
  $('ventana').dataset.ventana = nombre;
  if (nombre === 'LibroAbierto') {
    const hoja = soloPagina ? cuerpo.querySelector('.hoja') : document.createElement('div');
    hoja.replaceChildren(parrafo(f.textos[0], 'cabecera'), ...f.textos.slice(1).map((t) => parrafo(t)));
    if (soloPagina) encajarHoja();
    else {
      hoja.className = 'hoja';
      const libro = document.createElement('div');
      libro.className = 'libro';
      const img = document.createElement('img');
      img.src = svg(f.dibujo);
      img.alt = '';
      libro.append(img, hoja);
      cuerpo.replaceChildren(libro);
    }
  } else {
    const partes = [];
    if (f.dibujo) {
      // The picture's words as text of the window, so a screen reader reads them with the
      // rest as the window opens (a picture's alternative text it leaves out there).
      const img = document.createElement('img');
      img.src = svg(f.dibujo);
      img.alt = '';
      partes.push(img);
      if (f.descripcion) partes.push(parrafo(f.descripcion, 'solo-lectores'));
    }
    f.textos.forEach((t, i) => partes.push(parrafo(t, i === 0 && f.textos.length > 1 ? 'destacado' : '')));
    cuerpo.replaceChildren(...partes);
    cuerpo.className = nombre === 'Bicharraco' ? 'pregunta' : nombre === 'Final' ? 'fin' : '';
  }
  const caja = $('ventanaBotones');
  const teniaFoco = caja.contains(document.activeElement) ? document.activeElement.dataset.control : null;
  caja.replaceChildren();
  caja.className = 'botones';
  // Picture buttons that the rule book places in a grid (the safe's) go in one; the rest follow.
  const rejilla = document.createElement('div');
  rejilla.className = 'caja';
  const sueltos = [], botones = [];
  for (const b of f.botones) {
    const el = boton(b.texto, () => aplicar(juego.pulsar(nombre, b.nombre)), b.nombre);
    botones.push(el);
    if (b.columna) { el.style.gridColumn = b.columna; el.style.gridRow = b.fila; rejilla.append(el); } else sueltos.push(el);
  }
  caja.append(...(rejilla.childElementCount ? [rejilla] : []), ...sueltos);
  if (soloPagina) {
    // A page button that went away leaves the keyboard on the first button.
    const mismo = botones.find((b) => b.dataset.control === teniaFoco);
    (mismo || botones[0]).focus();
  }
}

// The diary's lines are the window's rows and never wrap. An engine or a phone's font that
// draws them wider than the column (WebKit rounds the letters' size to whole pixels; an
// iPhone has Helvetica, not Liberation Sans) gets them a little smaller, with room to spare.
const HOLGURA_HOJA = 1.04;
function encajarHoja() {
  const hoja = $('ventanaCuerpo').querySelector('.hoja');
  if (!hoja || !$('ventana').open) return;
  let escala = 1;
  hoja.style.removeProperty('--escala');
  for (let vuelta = 0; vuelta < 4; vuelta++) {
    const columna = hoja.getBoundingClientRect().width;
    let ancho = 0;
    for (const p of hoja.children) {
      const r = document.createRange();
      r.selectNodeContents(p);
      ancho = Math.max(ancho, r.getBoundingClientRect().width);
    }
    if (!columna || ancho * HOLGURA_HOJA <= columna) return;
    escala *= columna / (ancho * HOLGURA_HOJA);
    hoja.style.setProperty('--escala', escala);
  }
}

// A dialog takes the focus itself, once: Orca then says its title and its whole text. A
// button focused as it opens would be said alone, for what had the focus before is gone
// behind the dialog and Orca takes that as nothing new. The keyboard still acts as if the
// first button had the focus, and it looks so: Space or Enter press it, Tab goes on from it.
function abrirDialogo(d) {
  clearTimeout(d.retirada);
  d.classList.remove('saliendo');
  d.showModal();
  const primero = d.querySelector('.botones button');
  if (primero) primero.classList.add('predeterminado');
  d.focus();
}

// A dialog that closes stays on the page out of sight a moment more, as a view does
// (mostrarVista): the focus it gives back lands while it is still there, so Orca says
// where the keyboard is now instead of keeping quiet.
function cerrarDialogo(d) {
  if (!d.open) return;
  clearTimeout(d.retirada);
  d.classList.add('saliendo');
  d.close();
  d.retirada = setTimeout(() => d.classList.remove('saliendo'), RETIRADA_MS);
}

function teclaEnDialogo(e) {
  // Only a key pressed on the dialog: the Enter that opened it is still on its way up.
  const d = e.target;
  if (d.tagName !== 'DIALOG' || d !== document.activeElement || e.altKey || e.ctrlKey || e.metaKey) return;
  const botones = [...d.querySelectorAll('.botones button')];
  if (!botones.length) return;
  if (e.key === ' ' || e.key === 'Enter') {
    e.preventDefault();
    botones[0].click();
  } else if (e.key === 'Tab') {
    e.preventDefault();
    (e.shiftKey ? botones[botones.length - 1] : botones[1] || botones[0]).focus();
  }
}

function abrirVentana(nombre) {
  const d = $('ventana');
  if (d.open) d.close();
  // What the house said last must not be said again when it comes back from behind.
  anunciar('');
  abierta = nombre;
  pintarVentana(nombre, false);
  abrirDialogo(d);
  encajarHoja();
  // The diary's first page is read as the dialog opens; a page turned to later is read
  // whole as it appears, once the dialog is there.
  const hoja = $('ventanaCuerpo').querySelector('.hoja');
  if (hoja) setTimeout(() => { hoja.setAttribute('aria-live', 'polite'); hoja.setAttribute('aria-atomic', 'true'); }, 0);
}

function cerrarVentana() {
  abierta = null;
  cerrarDialogo($('ventana'));
}

// ---- messages and the end ---------------------------------------------------------------

function siguienteMensaje() {
  const d = $('aviso');
  if (d.open) return;
  const m = mensajes.shift();
  if (!m) {
    if (finPendiente) despedirse();
    else if (focoAntesDelAviso && document.contains(focoAntesDelAviso)) enfocar(focoAntesDelAviso);
    focoAntesDelAviso = null;
    return;
  }
  if (!focoAntesDelAviso) focoAntesDelAviso = document.activeElement;
  anunciar('');
  $('avisoTitulo').textContent = m.titulo;
  $('avisoTexto').textContent = m.texto;
  d.dataset.exclamacion = m.exclamacion ? 'si' : 'no';
  abrirDialogo(d);
}

function cerrarAviso() {
  cerrarDialogo($('aviso'));
  siguienteMensaje();
}

// A page cannot close itself: the game ends on a last screen that can start it again.
function despedirse() {
  finPendiente = false;
  cerrarVentana();
  if (reloj) { clearInterval(reloj); reloj = null; }
  $('adiosTexto').textContent = rot.despedida;
  mostrarVista('Adios', $('otraVez'));
}

// ---- the game kept for the next visit ---------------------------------------------------

// After every event the running game is kept in the browser (apart from the player's own
// saved game), so a tab the phone dropped or a browser that restarted goes on where it
// was. With it goes the view a side window was over, which is the page's own. A game that
// ended is forgotten. Storage that is full or refused only means no resume.
const EN_CURSO = 'nublerio.enCurso';

function guardarEnCurso() {
  try {
    localStorage.setItem(EN_CURSO, JSON.stringify({ vista, juego: juego.instantanea() }));
  } catch (e) {
    // Full: better no resume than an older game.
    olvidarEnCurso();
  }
}

function olvidarEnCurso() {
  try { localStorage.removeItem(EN_CURSO); } catch (e) { /* nothing kept */ }
}

// The kept game read back into the rule book: its update, or null when there is none or
// it is not sound (then it is forgotten).
function reanudar() {
  let guardado = null;
  try { guardado = JSON.parse(localStorage.getItem(EN_CURSO)); } catch (e) { /* none, or spoilt */ }
  if (!guardado) return null;
  const u = typeof guardado.juego === 'string' ? juego.restaurar(guardado.juego) : null;
  if (!u) { olvidarEnCurso(); return null; }
  // What a side window was shown over comes back first, out of the keyboard's way.
  if (u.dialogo) mostrarVista(guardado.vista === 'Form1' ? 'Form1' : 'Menu', null);
  return u;
}

// ---- the rule book's updates ------------------------------------------------------------

// Two live regions taken in turn: the browser tells the screen reader only about text
// that changed, so the same reply twice in one region would be said once.
let turno = 0;
function anunciar(texto) {
  const regiones = $('anuncio').children;
  regiones[turno].textContent = '';
  turno = 1 - turno;
  regiones[turno].textContent = texto;
}

// ---- the voice --------------------------------------------------------------------------

// The game reads itself aloud, off until the player turns it on: the rule book's words for
// each event, in a Spanish voice, one reply at a time. Every call to the speech engine goes
// through one object; a test may put its own in window.motorDeVoz before the page runs.
const VOZ = 'nublerio.voz';
// Voices may be listed a moment after the first question (Chromium asks speech-dispatcher).
const ESPERA_VOCES_MS = 3000;
// What the engine reports when it cannot speak at all (a lost utterance, e.g. one with no
// click before it, is not that).
const SIN_SINTESIS = ['synthesis-failed', 'synthesis-unavailable', 'language-unavailable', 'voice-unavailable'];

const vozDelNavegador = {
  voces: () => (window.speechSynthesis ? speechSynthesis.getVoices() : []),
  alCambiar(fn) { if (window.speechSynthesis) speechSynthesis.addEventListener('voiceschanged', fn); },
  callar() { speechSynthesis.cancel(); },
  decir(texto, voz, alFallar) {
    const u = new SpeechSynthesisUtterance(texto);
    // An English browser ignores the page's lang: each utterance says its own.
    u.lang = 'es-ES';
    u.voice = voz;
    u.addEventListener('error', (e) => { if (SIN_SINTESIS.includes(e.error)) alFallar(); });
    speechSynthesis.speak(u);
  },
};
const motorDeVoz = () => window.motorDeVoz || vozDelNavegador;

const voz = { activa: false, elegida: null, buscando: null, alLlegar: null, escuchando: false, pendiente: null, ultimo: '' };

function vozEspanola() {
  const lengua = (v) => String(v.lang || '').replace('_', '-').toLowerCase();
  const es = motorDeVoz().voces().filter((v) => /^es(-|$)/.test(lengua(v)));
  return es.find((v) => lengua(v) === 'es-es') || es.find((v) => lengua(v) === 'es') || es[0] || null;
}

function buscarVoz() {
  if (voz.buscando) return voz.buscando;
  if (!voz.escuchando) {
    voz.escuchando = true;
    motorDeVoz().alCambiar(() => voz.alLlegar?.());
  }
  voz.buscando = new Promise((ok) => {
    const ya = vozEspanola();
    if (ya) return ok(ya);
    const plazo = setTimeout(() => ok(vozEspanola()), ESPERA_VOCES_MS);
    voz.alLlegar = () => { const v = vozEspanola(); if (v) { clearTimeout(plazo); ok(v); } };
  }).then((v) => {
    voz.alLlegar = null;
    // None yet: the next time the voice is turned on asks again.
    if (!v) voz.buscando = null;
    return v;
  });
  return voz.buscando;
}

function ponerVoz(activa) {
  const antes = voz.activa;
  voz.activa = activa;
  $('voz').setAttribute('aria-pressed', String(activa));
  try { localStorage.setItem(VOZ, activa ? 'si' : 'no'); } catch (e) { /* not kept: on for this visit */ }
  if (!activa) {
    voz.pendiente = null;
    if (antes && voz.elegida) motorDeVoz().callar();
    return;
  }
  // Turned on, the engine is asked for its voices; nothing waits for it.
  buscarVoz().then((v) => {
    if (!voz.activa) return;
    if (!v) { sinVoz(); return; }
    voz.elegida = v;
    const t = voz.pendiente;
    voz.pendiente = null;
    if (t) hablar(t);
  });
}

// Never Spanish in another language's voice: said once, and the voice is off again.
function sinVoz() {
  if (!voz.activa) return;
  voz.elegida = null;
  voz.buscando = null;
  ponerVoz(false);
  mensajes.push({ titulo: rot.aviso, texto: rot.sinVozEspanola, exclamacion: false });
  siguienteMensaje();
}

// What the voice says now, stopping whatever it was still saying; empty: only that.
function hablar(texto) {
  if (texto) voz.ultimo = texto;
  if (!voz.activa) return;
  if (!voz.elegida) { voz.pendiente = texto; return; }
  const motor = motorDeVoz();
  motor.callar();
  if (texto) motor.decir(texto, voz.elegida, sinVoz);
}

function teclaDeVoz(e) {
  if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
  if (e.key === rot.teclaVoz) {
    e.preventDefault();
    ponerVoz(!voz.activa);
  } else if (e.key === rot.teclaRepetir) {
    e.preventDefault();
    if (voz.ultimo) hablar(voz.ultimo);
  }
}

// ---- the rule book's updates, applied ----------------------------------------------------

// The rule book's words for the event, its one place: in the house the live region says
// them (a side window is read as it opens); the voice says them wherever they come, and a
// new reply in the house stops what it was still saying.
function anunciarEvento(u) {
  const enLaCasa = vista === 'Form1' && !abierta;
  if (enLaCasa && (u.anuncio || u.limpiar)) anunciar(u.anuncio);
  if (u.anuncio || (enLaCasa && u.limpiar)) hablar(u.anuncio);
}

function aplicar(u) {
  if (u.limpiar) $('orden').value = '';
  pintarRespuestas();
  ponerFondo(u.fondo);
  if (u.ventana) {
    if (!u.dialogo) {
      cerrarVentana();
      // Back in the menu from one of its own windows, the keyboard stays on its button.
      const foco = u.ventana === 'Form1' ? $('orden')
        : $('menuBotones').contains(document.activeElement) ? null : $('menuBotones').querySelector('button');
      mostrarVista(u.ventana, foco);
    } else {
      abrirVentana(u.ventana);
    }
  } else if (u.pagina && abierta) {
    pintarVentana(abierta, true);
  }
  pintarFiguras();
  relojes();
  anunciarEvento(u);
  mensajes.push(...u.mensajes);
  if (u.fin) finPendiente = true;
  if (finPendiente) olvidarEnCurso();
  else guardarEnCurso();
  siguienteMensaje();
}

function pulsarEnCasa(nombre) {
  aplicar(juego.pulsar('Form1', nombre));
}

function enviarOrden() {
  const campo = $('orden');
  const texto = campo.value;
  if (texto.trim() && historial.ordenes[historial.ordenes.length - 1] !== texto) historial.ordenes.push(texto);
  historial.posicion = historial.ordenes.length;
  aplicar(juego.orden(texto));
  // On a phone with its keyboard open only part of the page is in sight: the newest reply
  // is brought there, under the order box, and the picture may scroll away.
  if (vista === 'Form1' && !abierta) $('respuestas').lastElementChild?.scrollIntoView({ block: 'nearest' });
}

function recordar(arriba) {
  const campo = $('orden'), h = historial;
  if (arriba) {
    if (!h.ordenes.length) return;
    if (h.posicion > 0) h.posicion--;
    campo.value = h.ordenes[h.posicion];
  } else {
    if (h.posicion >= h.ordenes.length) return;
    h.posicion++;
    campo.value = h.posicion < h.ordenes.length ? h.ordenes[h.posicion] : '';
  }
  campo.setSelectionRange(campo.value.length, campo.value.length);
}

// ---- the saved game as a file -----------------------------------------------------------

function exportar() {
  const enlace = document.createElement('a');
  enlace.href = URL.createObjectURL(new Blob([juego.exportar()], { type: 'text/plain' }));
  enlace.download = rot.fichero;
  document.body.append(enlace);
  enlace.click();
  enlace.remove();
  setTimeout(() => URL.revokeObjectURL(enlace.href), 10000);
}

async function importar(e) {
  const f = e.target.files[0];
  e.target.value = '';
  if (!f) return;
  // Anything longer than the rule book reads is not a save; only that much is read.
  const bytes = new Uint8Array(await f.slice(0, rot.limite + 1).arrayBuffer());
  aplicar(juego.importar(bytes));
}

// ---- the picture under the pointer -------------------------------------------------------

function nombrarBajo(e) {
  const cuadro = $('cuadro');
  const imagen = e.target.dataset && e.target.dataset.imagen;
  let nombre;
  if (imagen) {
    nombre = juego.nombreFigura(imagen);
  } else {
    // In pixels of the room picture, however wide it is drawn now.
    const r = cuadro.getBoundingClientRect();
    const x = (e.clientX - r.left) / r.width * rot.anchoFondo;
    const y = (e.clientY - r.top) / r.height * rot.altoFondo;
    nombre = juego.nombreZona(x, y);
  }
  $('etiqueta').textContent = nombre;
}

// ---- start ------------------------------------------------------------------------------

// A new game, or with seguir the one kept from the last visit, if there is one.
function empezar(seguir) {
  if (juego) juego.delete();
  juego = new M.JuegoWeb();
  historial.ordenes = [];
  historial.posicion = 0;
  mensajes = [];
  finPendiente = false;
  $('orden').value = '';
  $('etiqueta').textContent = '';
  anunciar('');
  // The rule book starts in its first room, whose picture it names.
  const u = juego.iniciar();
  ponerFondo(juego.fondo());
  pintarMenu();
  pintarCasa();
  const seguida = seguir === true ? reanudar() : null;
  aplicar(seguida || u);
  return !!seguida;
}

// Started as soon as this script runs: compiling the rule book overlaps the page's layout.
// It is built from the very download the page started in its head (window.reglamento),
// so no engine fetches the file a second time.
// A copy of it goes straight into the offline copy (the service worker's cache, named by
// the build's version), so the service worker does not download it again either.
let copiado = Promise.resolve();
// The page and the files it has loaded so far go into the offline copy too, taken from the
// browser's own copy (at most a 304 to confirm each): WebKit's service worker would
// otherwise download every one of them again.
function copiarLoCargado(c) {
  const rutas = ['./', ...performance.getEntriesByType('resource').map((e) => new URL(e.name, location.href))
    .filter((u) => u.origin === location.origin && !/\/(nublerio\.wasm|sw\.js)$/.test(u.pathname))
    .map((u) => u.pathname.slice(new URL('./', location.href).pathname.length))];
  return Promise.all([...new Set(rutas)].map((f) => c.match(f).then((ya) => ya || fetch(f)
    .then((r) => (r.ok ? c.put(f, r) : null)).catch(() => {}))));
}
function instanciar(importaciones, listo) {
  const pedido = window.reglamento || fetch('nublerio.wasm');
  pedido.then((r) => {
    if (!r || !r.ok) return fetch('nublerio.wasm');
    return r;
  }).then((r) => {
    const version = document.documentElement.dataset.version;
    if (version && window.caches && location.protocol.startsWith('http')) {
      const copia = r.clone();
      copiado = caches.open('nublerio-' + version).then((c) => c.put('nublerio.wasm', copia)
        .then(() => copiarLoCargado(c))).catch(() => {});
    }
    return r;
  }).then((r) => WebAssembly.instantiateStreaming(r.clone(), importaciones)
    // A server that does not say application/wasm: the same bytes, compiled whole.
    .catch(() => r.arrayBuffer().then((b) => WebAssembly.instantiate(b, importaciones))))
    .then((x) => listo(x.instance, x.module));
  return {};
}
const cargando = Nublerio({ instantiateWasm: instanciar });

// A button of the written-in menu pressed before the rule book is ready is pressed again
// once it is.
let pulsadoAntes = null;
$('menuBotones').addEventListener('click', (e) => {
  const b = e.target.closest('button');
  if (!b) return;
  if (!juego) pulsadoAntes = b.dataset.control;
  else accionesMenu[b.dataset.control]?.();
});

async function arrancar() {
  M = await cargando;
  rot = M.rotulos();
  document.title = rot.titulo;
  $('casaTitulo').textContent = rot.titulo;
  $('orden').setAttribute('aria-label', rot.orden);
  $('respuestas').setAttribute('aria-label', rot.respuestas);
  $('avisoAceptar').textContent = rot.aceptar;
  $('otraVez').textContent = rot.otraVez;
  $('voz').textContent = rot.voz;
  $('voz').addEventListener('click', () => ponerVoz(!voz.activa));
  document.addEventListener('keydown', teclaDeVoz);
  let vozGuardada = false;
  try { vozGuardada = localStorage.getItem(VOZ) === 'si'; } catch (e) { /* off */ }
  if (vozGuardada) ponerVoz(true);
  $('menuVoz').hidden = false;

  $('orden').addEventListener('keydown', (e) => {
    if (e.key === 'Enter') { e.preventDefault(); enviarOrden(); }
    else if (e.key === 'Escape') { e.preventDefault(); aplicar(juego.escape()); }
    else if (e.key === 'ArrowUp' || e.key === 'ArrowDown') { e.preventDefault(); recordar(e.key === 'ArrowUp'); }
  });
  $('cuadro').addEventListener('pointermove', nombrarBajo);
  $('cuadro').addEventListener('pointerdown', nombrarBajo);
  $('ventana').addEventListener('cancel', (e) => {
    // Escape is the window's close box.
    e.preventDefault();
    if (abierta) aplicar(juego.cerrar(abierta));
  });
  $('aviso').addEventListener('cancel', (e) => { e.preventDefault(); cerrarAviso(); });
  // On the document, not the dialogs: a dialog with a key handler of its own is read as
  // "clickable".
  document.addEventListener('keydown', teclaEnDialogo);
  $('avisoAceptar').addEventListener('click', cerrarAviso);
  $('otraVez').addEventListener('click', () => empezar(false));
  $('importar').addEventListener('change', importar);
  addEventListener('resize', encajarHoja);

  const primero = !juego;
  const reanudada = empezar(true);
  if (primero && pulsadoAntes && !reanudada) $('menuBotones').querySelector(`button[data-control="${pulsadoAntes}"]`)?.click();
  $('pagina').removeAttribute('aria-busy');
  // When the rule book is ready behind the menu, for the page's measures.
  performance.mark('nublerio-listo');
  document.body.dataset.listo = 'si';
  // What the tests read: the rule book itself, never a copy of it.
  window.nublerio = { juego: () => juego, rotulos: () => rot };
  if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
    copiado.then(() => navigator.serviceWorker.register('sw.js')).catch(() => {});
}

if (document.readyState === 'loading') window.addEventListener('DOMContentLoaded', arrancar);
else arrancar();
