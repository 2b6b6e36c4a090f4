#!/usr/bin/python3
"""Prints Morvela's accessibility tree as a screen reader reads it: role | name | description.
Run by scripts/accessibilita.sh inside a D-Bus session with the accessibility bus."""
import sys
import time

import pyatspi


def trova():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name and "morvela" in app.name.lower():
            return app
    return None


def stampa(nodo, livello=0):
    print("  " * livello + f"{nodo.getRoleName()} | {nodo.name!r} | {nodo.description!r}")
    for figlio in nodo:
        if figlio is not None:
            stampa(figlio, livello + 1)


for _ in range(50):
    applicazione = trova()
    if applicazione is not None:
        stampa(applicazione)
        sys.exit(0)
    time.sleep(0.2)
print("Morvela is not on the accessibility bus", file=sys.stderr)
sys.exit(1)
