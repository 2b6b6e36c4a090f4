#!/usr/bin/python3
"""Morvela's main window as a screen reader meets it, over AT-SPI. Prints the tree (role | name |
description), then fills in an investment, runs "Calcola" and "Pulisci" through their
accessibility actions and checks what the three result labels are read as at each step: "nessun
risultato" with no result, the value after Calcola, the rate's name as description throughout,
and the alert that says the results.
After Calcola it opens the breakdown with Ctrl+D, typed with xdotool (skipped without it), and
checks that its figures are read as their values described by their captions, the warnings as
their text, the results as a table of a row per result and four columns whose "Valore (%)" cells
read as the main window's labels, and that Pulisci closes it. Last it opens an export with
Ctrl+I and checks that the import dialog's preview and refused rows are named by their captions
and that a refused row of the preview says so in words.
Run by scripts/accessibilita.sh inside a D-Bus session with the accessibility bus. Exit status:
0 when every check holds, 1 when one fails, 77 when there is no accessibility bus to ask."""
import os
import shutil
import subprocess
import sys
import time

SALTATO = 77

try:
    import pyatspi
except ImportError:
    print("Skipped: python3-pyatspi is not installed", file=sys.stderr)
    sys.exit(SALTATO)

RATE = ("Periodo", "Semplice", "Composto")
NESSUNO = ["nessun risultato"] * len(RATE)


def attendi(condizione, secondi=10.0):
    """The condition's first true value within the time given, polled; None if it never comes."""
    fine = time.monotonic() + secondi
    while True:
        valore = condizione()
        if valore or time.monotonic() > fine:
            return valore
        time.sleep(0.1)


def applicazione():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name and "morvela" in app.name.lower():
            return app
    return None


def nodi(nodo):
    yield nodo
    for figlio in nodo:
        if figlio is not None:
            yield from nodi(figlio)


def stampa(nodo, livello=0):
    print("  " * livello + f"{nodo.getRoleName()} | {nodo.name!r} | {nodo.description!r}")
    for figlio in nodo:
        if figlio is not None:
            stampa(figlio, livello + 1)


def per_nome(app, nome, ruolo):
    for nodo in nodi(app):
        if nodo.name == nome and nodo.getRole() == ruolo:
            return nodo
    raise LookupError(f"no {pyatspi.Role(ruolo)} named {nome!r}")


def risultati(app):
    """The result labels, found by their description: their names, and the descriptions found."""
    etichette = {n.description: n.name for n in nodi(app) if n.description in RATE}
    return [etichette.get(r) for r in RATE], sorted(etichette, key=RATE.index)


errori = []


def verifica(passo, app, attesi):
    # The names change when the window handles the action, which may come after it returns.
    attendi(lambda: risultati(app)[0] == attesi, 5)
    nomi, descrizioni = risultati(app)
    esito = "ok" if nomi == attesi and descrizioni == list(RATE) else "FAILED"
    print(f"{esito}: {passo}: results read as {nomi}, described as {descrizioni}")
    if esito != "ok":
        errori.append(passo)


def premi(app, pulsante):
    per_nome(app, pulsante, pyatspi.ROLE_PUSH_BUTTON).queryAction().doAction(0)


def dettaglio(app):
    """The breakdown window while it shows, else None."""
    return finestra_di(app, "Dettaglio del calcolo")


def finestra_di(app, titolo):
    """The program's window or dialog with this title while it shows, else None."""
    for finestra in app:
        if finestra is not None and finestra.name == titolo and \
                finestra.getState().contains(pyatspi.STATE_SHOWING):
            return finestra
    return None


def controlla(passo, ottenuto, atteso):
    esito = "ok" if ottenuto == atteso else "FAILED"
    print(f"{esito}: {passo}: {ottenuto!r}, expected {atteso!r}")
    if esito != "ok":
        errori.append(passo)


# Each figure of the breakdown: its caption, read as the description, and its value, as the name.
FIGURE = {"Montante finale": "110", "Giorni": "365", "Capitale medio": "100",
          "Avvertenze": "Nessuna avvertenza."}
# The breakdown's results table: a row per result, the rates among them, in four columns.
RISULTATI = 5
COLONNE = 4
VALORE = "Valore (%)"


def controlla_risultati(finestra, etichette):
    """The results table as a screen reader walks it: its size, and each rate's value cell read as
    the main window's label, described by its column."""
    try:
        tabella = per_nome(finestra, "Risultati del calcolo", pyatspi.ROLE_TABLE)
        celle = tabella.queryTable()
    except (LookupError, NotImplementedError) as errore:
        controlla("breakdown's results are a table", str(errore), None)
        return
    controlla("breakdown's results table rows", celle.nRows, RISULTATI)
    controlla("breakdown's results table columns", celle.nColumns, COLONNE)
    intestazioni = [celle.getColumnHeader(c).name if celle.getColumnHeader(c) else None
                    for c in range(celle.nColumns)]
    controlla(f"breakdown's results table has a {VALORE!r} column", VALORE in intestazioni, True)
    if VALORE not in intestazioni:
        return
    colonna = intestazioni.index(VALORE)
    righe = {celle.getAccessibleAt(r, 0).name: r for r in range(celle.nRows)}
    for rata, etichetta in zip(RATE, etichette):
        if rata not in righe:
            controlla(f"breakdown's results table has a {rata!r} row", None, rata)
            continue
        cella = celle.getAccessibleAt(righe[rata], colonna)
        controlla(f"breakdown's {rata} value read as", (cella.name, cella.description), (etichetta, VALORE))


# An export with a title line before its table, a header and a row whose date does not exist
# (line 8, 31/02/2024).
ESTRATTO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "importazione", "file",
                        "banca-windows1252.csv")


def controlla_importa(app):
    """The import dialog opened by Ctrl+I on an export: its preview and refused rows named by their
    captions, the preview a table whose refused row says so in words."""
    # The file dialog has the import's title too; the import dialog is the one with the preview.
    subprocess.run([xdotool, "search", "--name", "^Morvela$", "windowfocus", "--sync", "key", "ctrl+i"],
                   check=False, timeout=10)
    if attendi(lambda: finestra_di(app, "Importa movimenti"), 15) is None:
        controlla("Ctrl+I opens a file dialog", None, "a dialog")
        return
    # The path goes into the file dialog's name field as a screen reader user's tools put it, whole
    # (typed keys race the field's completion), and its "Apri" opens the export.
    scelta = finestra_di(app, "Importa movimenti")
    campo = next((n for n in nodi(scelta) if n.getRole() == pyatspi.ROLE_TEXT and
                  n.getState().contains(pyatspi.STATE_EDITABLE) and n.getState().contains(pyatspi.STATE_SHOWING)),
                 None)
    if campo is None:
        controlla("the file dialog has a name field", None, "a field")
        return
    campo.queryEditableText().setTextContents(os.path.realpath(ESTRATTO))
    premi(scelta, "Apri")

    def con_anteprima():
        dialogo = finestra_di(app, "Importa movimenti")
        return dialogo if dialogo is not None and any(n.name == "Anteprima del file" for n in nodi(dialogo)) else None

    dialogo = attendi(con_anteprima, 10)
    controlla("the export opens the import dialog", dialogo is not None, True)
    if dialogo is None:
        return
    try:
        anteprima = per_nome(dialogo, "Anteprima del file", pyatspi.ROLE_TABLE)
        celle = anteprima.queryTable()
        controlla("import preview: a refused row read as", celle.getAccessibleAt(7, 0).description[:15],
                  "Riga scartata: ")
        controlla("import preview: a row read in is plain", celle.getAccessibleAt(5, 0).description, "")
    except (LookupError, NotImplementedError) as errore:
        controlla("import preview is a named table", str(errore), None)
    try:
        per_nome(dialogo, "Righe scartate", pyatspi.ROLE_LIST)
        controlla("import dialog's refused rows named", True, True)
    except LookupError as errore:
        controlla("import dialog's refused rows named", str(errore), None)
    premi(dialogo, "Annulla")
    controlla("Annulla closes the import dialog", attendi(lambda: finestra_di(app, "Importa movimenti") is None, 5),
              True)


try:
    app = attendi(applicazione)
except Exception as errore:  # the registry itself cannot be reached
    print(f"Skipped: the accessibility bus does not answer ({errore})", file=sys.stderr)
    sys.exit(SALTATO)
if app is None:
    print("FAILED: Morvela did not appear on the accessibility bus", file=sys.stderr)
    sys.exit(1)

stampa(app)
verifica("before any result", app, NESSUNO)
for nome, testo in (("Versamento iniziale", "100"), ("Data versamento iniziale", "01/01/2025"),
                    ("Montante finale", "110"), ("Data montante finale", "01/01/2026")):
    per_nome(app, nome, pyatspi.ROLE_TEXT).queryEditableText().setTextContents(testo)
premi(app, "Calcola")
verifica("after Calcola", app, ["10", "10", "10"])
# The results are also said without moving the focus, by an alert that comes into sight.
avviso = attendi(lambda: next((n for n in nodi(app) if n.getRole() == pyatspi.ROLE_ALERT and
                              n.getState().contains(pyatspi.STATE_SHOWING)), None), 5)
controlla("Calcola announced as", avviso.name if avviso is not None else None,
          "Periodo: 10, Semplice: 10, Composto: 10")

xdotool = shutil.which("xdotool")
if xdotool is None:
    print("Skipped: the breakdown, xdotool is not installed (scripts/accessibilita.sh installs it)")
else:
    subprocess.run([xdotool, "search", "--name", "^Morvela$", "windowfocus", "--sync", "key", "ctrl+d"],
                   check=False, timeout=10)
    finestra = attendi(lambda: dettaglio(app), 5)
    controlla("Ctrl+D opens the breakdown", finestra is not None, True)
    if finestra is not None:
        letti = {n.description: n.name for n in nodi(finestra) if n.description in FIGURE}
        for didascalia, valore in FIGURE.items():
            controlla(f"breakdown's {didascalia} read as", letti.get(didascalia), valore)
        controlla_risultati(finestra, risultati(app)[0])

premi(app, "Pulisci")
verifica("after Pulisci", app, NESSUNO)
if xdotool is not None:
    controlla("Pulisci closes the breakdown", attendi(lambda: dettaglio(app) is None, 5), True)
    controlla_importa(app)
sys.exit(1 if errori else 0)
