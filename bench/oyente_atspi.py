#!/usr/bin/python3
# Stands in for a screen reader on the accessibility bus: asks for the events a screen
# reader asks for, so the toolkit's bridge really sends them, and every few seconds reads
# the whole tree (names, roles, places), as a screen reader does when the player looks
# around. Counts what arrives (the bus is private to the run, so all of it comes from the
# program measured).
#
#   oyente_atspi.py FICHERO SEGUNDOS_ENTRE_LECTURAS TIPO...
# Writes "listo" to FICHERO once listening; on SIGTERM, the events received by type.
import signal
import sys

import pyatspi
from gi.repository import GLib

fichero, cada, tipos = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
cuenta = {}


def oido(evento):
    cuenta[evento.type] = cuenta.get(evento.type, 0) + 1


def leer(objeto):
    try:
        objeto.name
        objeto.getRole()
        try:
            objeto.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            pass
        for i in range(objeto.childCount):
            leer(objeto.getChildAtIndex(i))
    except Exception:
        pass  # gone while being read


def leerArbol():
    leer(pyatspi.Registry.getDesktop(0))
    cuenta["(lecturas del árbol)"] = cuenta.get("(lecturas del árbol)", 0) + 1
    return GLib.SOURCE_CONTINUE


def terminar():
    with open(fichero, "w") as f:
        for tipo, n in sorted(cuenta.items()):
            f.write(f"{n} {tipo}\n")
    pyatspi.Registry.stop()
    return GLib.SOURCE_REMOVE


pyatspi.Registry.registerEventListener(oido, *tipos)
if cada > 0:
    GLib.timeout_add(int(cada * 1000), leerArbol)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, terminar)
with open(fichero, "w") as f:
    f.write("listo\n")
pyatspi.Registry.start()
