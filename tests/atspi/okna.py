#!/usr/bin/python3
"""Every window of the program as a screen reader sees it, through AT-SPI.

Run by tests/atspi/run (under Xvfb, with an accessibility bus of its own):
    okna.py KEX BAD_FILE
Starts KEX with a file it cannot read, then opens each window as a user would (the error box,
the main window before and after a character exists, basics, the specialisation, the guide,
the about window, the history, the odds of the roll, the print preview, and the party's recipe
and window) and checks the role, the name and the
state of every control it shows. Each wait ends as soon as its condition holds, within MEZ
seconds on a loaded machine.
"""
import os
import subprocess
import sys
import time

import pyatspi

MEZ = int(os.environ.get("KEX_ATSPI_WAIT", "60"))

# The roles of the controls a user reads or works; containers and scroll bars are not asked.
OVLADACE = {
    "push button", "toggle button", "radio button", "check box", "label", "text", "entry",
    "combo box", "list", "list item", "menu item", "menu", "spin button", "slider", "table cell", "image",
}

chyby = []


def ocekavej(podminka, zprava):
    if not podminka:
        chyby.append(zprava)
        print("FAIL:", zprava, file=sys.stderr)


def cekej(podminka, co):
    konec = time.monotonic() + MEZ
    while time.monotonic() < konec:
        try:
            vysledek = podminka()
            if vysledek:
                return vysledek
        except Exception:  # the tree changed under the walk: look again
            pass
        time.sleep(0.05)
    raise AssertionError(f"not within {MEZ} s: {co}")


def stav(o, s):
    return o.getState().contains(s)


def potomci(o):
    for c in o:
        if c is None:
            continue
        yield c
        yield from potomci(c)


def ukazane_ovladace(okno):
    return [c for c in potomci(okno) if stav(c, pyatspi.STATE_SHOWING) and c.getRoleName() in OVLADACE]


def najdi(koren, role, jmeno):
    for c in potomci(koren):
        if c.getRoleName() == role and c.name == jmeno:
            return c
    return None


def okno(aplikace, titulek):
    return cekej(lambda: next((w for w in aplikace if w is not None and w.name == titulek
                               and stav(w, pyatspi.STATE_SHOWING)), None), f"window {titulek!r}")


def strom(o, hloubka=0):
    """The tree under o as the test saw it, for the failure's message."""
    radky = [f"{'  ' * hloubka}{o.getRoleName()} {o.name!r} {o.description!r}"]
    for c in o:
        if c is not None:
            radky += strom(c, hloubka + 1)
    return radky


def prvek(koren, role, jmeno):
    try:
        return cekej(lambda: najdi(koren, role, jmeno), f"{role} {jmeno!r} in {koren.name!r}")
    except AssertionError:
        print("\n".join(strom(koren)), file=sys.stderr)
        raise


def stiskni(o):
    akce = o.queryAction()
    for i in range(akce.nActions):
        if akce.getName(i) in ("press", "Press", "click", "Click"):
            akce.doAction(i)
            return
    akce.doAction(0)


def klikni(o):
    x, y, sirka, vyska = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + sirka // 2, y + vyska // 2, "b1c")


def z_menu(hlavni, menu, polozka):
    klikni(prvek(hlavni, "menu item", menu))
    cil = cekej(lambda: next((c for c in potomci(hlavni) if c.getRoleName() == "menu item" and c.name == polozka
                              and stav(c, pyatspi.STATE_SHOWING)), None), f"menu item {polozka!r} shown")
    klikni(cil)


def oznacen_jako(o):
    """The name of the label that labels o, if any."""
    for r in o.getRelationSet():
        if r.getRelationType() == pyatspi.RELATION_LABELLED_BY and r.getNTargets() > 0:
            return r.getTarget(0).name
    return None


def kazdy_ma_jmeno(okno_):
    """Every control shown has a name; a hint is its description."""
    ovladace = ukazane_ovladace(okno_)
    ocekavej(ovladace, f"{okno_.name!r} shows controls")
    for c in ovladace:
        ocekavej(c.name.strip() != "", f"{okno_.name!r}: a {c.getRoleName()} without a name "
                                        f"(description {c.description!r})")


def je(koren, role, jmeno, povoleno=True, popis=None):
    o = prvek(koren, role, jmeno)
    ocekavej(stav(o, pyatspi.STATE_ENABLED) == povoleno,
             f"{role} {jmeno!r} is {'enabled' if povoleno else 'disabled'}")
    if popis is not None:
        ocekavej(o.description == popis, f"{role} {jmeno!r} describes itself as {popis!r}, not {o.description!r}")
    return o


def main():
    kex, vadny = sys.argv[1], sys.argv[2]
    program = subprocess.Popen([kex, vadny], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    try:
        plocha = pyatspi.Registry.getDesktop(0)
        aplikace = cekej(lambda: next((a for a in plocha if a is not None and a.name == "kex" and a.childCount), None),
                         "the program on the accessibility bus")

        # The error box of the file that cannot be read, over the main window in its start state.
        chyba = okno(aplikace, "Kex - Generátor Postav")
        kazdy_ma_jmeno(chyba)
        je(chyba, "image", "Chyba")
        stiskni(prvek(chyba, "push button", "OK"))
        cekej(lambda: not stav(chyba, pyatspi.STATE_SHOWING) or chyba.name != "Kex - Generátor Postav",
              "the error box closes")

        hlavni = okno(aplikace, "Kex Generátor postav")
        kazdy_ma_jmeno(hlavni)
        je(hlavni, "push button", "Nová postava", popis="Vytvoří novou postavu (zeptá se na rasu a povolání)")
        for tlacitko in ("Opakuj hod", "Zvyš úroveň", "Zjisti rozmezí VX"):
            je(hlavni, "push button", tlacitko, povoleno=False)
        je(hlavni, "text", "Jméno", povoleno=False, popis="Sem zadejte jméno postavy. Volte uvážlivě.")
        je(hlavni, "combo box", "Přesvědčení", povoleno=False)
        je(hlavni, "combo box", "Pohlaví", povoleno=False)
        je(hlavni, "text", "Nejlepší kombinace")
        for popisek in ("Rasa", "Síla", "Charisma", "Životy", "Magy", "Index VX"):
            je(hlavni, "label", popisek)
        je(hlavni, "menu item", "Nová postava")
        je(hlavni, "menu item", "Opakuj hod", povoleno=False)

        # basics: the groups say their choice.
        stiskni(prvek(hlavni, "push button", "Nová postava"))
        zaklad = okno(aplikace, "Základ postavy - rasa a povolání")
        kazdy_ma_jmeno(zaklad)
        prvek(zaklad, "panel", "Rasa: Člověk")
        prvek(zaklad, "panel", "Základní povolání: Válečník")
        ocekavej(stav(prvek(zaklad, "radio button", "Člověk"), pyatspi.STATE_CHECKED), "Člověk is checked")
        je(zaklad, "push button", "Zrušit", popis="Nová postava nebude vytvořena.")
        stiskni(prvek(zaklad, "radio button", "Kroll"))
        prvek(zaklad, "panel", "Rasa: Kroll")
        stiskni(prvek(zaklad, "push button", "Pokračovat..."))

        # The sheet says each value after its caption, the VX line its range.
        prvek(hlavni, "label", "Rasa: Kroll")
        prvek(hlavni, "label", "Úroveň: 1")
        vx = cekej(lambda: next((c for c in potomci(hlavni) if c.getRoleName() == "label"
                                 and c.name.startswith("Index VX: VX:")), None), "the VX line with its value")
        ocekavej(vx.description.startswith("Rozsah"), f"the VX line describes its range: {vx.description!r}")
        for tlacitko in ("Opakuj hod", "Zvyš úroveň", "Zjisti rozmezí VX"):
            je(hlavni, "push button", tlacitko)
        je(hlavni, "text", "Jméno")
        je(hlavni, "menu item", "Opakuj hod")
        # A list is named by its choice and labelled by its caption.
        for seznam, popisek in (("presved", "Přesvědčení:"), ("pohlav", "Pohlaví:")):
            ocekavej(any(oznacen_jako(c) == popisek and c.name.strip() != "" for c in potomci(hlavni)
                         if c.getRoleName() == "combo box"), f"a list named by its choice, labelled {popisek!r}")
        ocekavej(any(oznacen_jako(c) == "Jméno:" for c in potomci(hlavni) if c.getRoleName() == "text"),
                 "the name box is labelled 'Jméno:'")
        kazdy_ma_jmeno(hlavni)

        # Form3 at the step into level 6.
        for uroven in range(2, 6):
            stiskni(prvek(hlavni, "push button", "Zvyš úroveň"))
            prvek(hlavni, "label", f"Úroveň: {uroven}")
        stiskni(prvek(hlavni, "push button", "Zvyš úroveň"))
        specializace = okno(aplikace, "Volba specializace")
        kazdy_ma_jmeno(specializace)
        je(specializace, "label", "Zvolte specializaci:")
        stiskni(cekej(lambda: next(c for c in potomci(specializace) if c.getRoleName() == "push button"),
                      "a specialisation"))
        prvek(hlavni, "label", "Úroveň: 6")

        # The guide and the about window, from the menu.
        z_menu(hlavni, "Nápověda", "Stručný průvodce")
        pruvodce = okno(aplikace, "Nápověda k Kex Generátoru postav")
        kazdy_ma_jmeno(pruvodce)
        je(pruvodce, "text", "Stručný průvodce")
        stiskni(prvek(pruvodce, "push button", "Zavřít"))
        cekej(lambda: not stav(pruvodce, pyatspi.STATE_SHOWING), "the guide closes")

        z_menu(hlavni, "Nápověda", "O programu")
        o_programu = okno(aplikace, "O programu")
        kazdy_ma_jmeno(o_programu)
        je(o_programu, "label", "Určeno pro Pány Jeskyně")
        stiskni(prvek(o_programu, "push button", "Zavřít"))
        cekej(lambda: not stav(o_programu, pyatspi.STATE_SHOWING), "the about window closes")

        # The history lists the steps by what they did.
        z_menu(hlavni, "Postava", "Historie")
        historie = okno(aplikace, "Historie")
        kazdy_ma_jmeno(historie)
        je(historie, "list", "Kroky")
        prvek(historie, "list item", "Zvyš úroveň 1 → 2")

        # The odds of the roll: the chart says its range and the line, the list of K works with
        # the keys, and Esc closes the window.
        z_menu(hlavni, "Postava", "Šance hodu")
        sance = okno(aplikace, "Šance hodu")
        kazdy_ma_jmeno(sance)
        ocekavej(any(oznacen_jako(c) == "Počet hodů:" and c.name == "jeden hod" for c in potomci(sance)
                     if c.getRoleName() == "combo box"), "the list of K named by its choice, labelled 'Počet hodů:'")
        graf = prvek(sance, "chart", "Rozložení VX")
        ocekavej(graf.description.startswith("VX od ") and " hodů, stejné " in graf.description,
                 f"the chart describes its range and the share: {graf.description!r}")
        prvek(sance, "label", graf.description.split(". ", 1)[1])
        pyatspi.Registry.generateKeyboardEvent(0xFF54, None, pyatspi.KEY_SYM)  # Down
        cekej(lambda: any(c.getRoleName() == "label" and "nejlepších ze 3 hodů" in c.name for c in potomci(sance)),
              "the line of the best of 3")
        pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)  # Esc
        cekej(lambda: not stav(sance, pyatspi.STATE_SHOWING), "the odds window closes")

        # The print preview.
        z_menu(hlavni, "Akce", "Tisk...")
        nahled = okno(aplikace, "Tisk karet postav")
        kazdy_ma_jmeno(nahled)
        rozvrzeni = prvek(nahled, "combo box", "4 karty A6 na stránku")
        ocekavej(stav(rozvrzeni, pyatspi.STATE_ENABLED), "the layout can be chosen")
        prvek(nahled, "text", "Číslo stránky")
        pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)  # Esc
        cekej(lambda: not stav(nahled, pyatspi.STATE_SHOWING), "the preview closes")

        # The party: the recipe's dialog names each field, the party window its table and commands.
        z_menu(hlavni, "Družina", "Nová družina...")
        recept = okno(aplikace, "Nová družina")
        kazdy_ma_jmeno(recept)
        je(recept, "list", "Řádky receptu")
        je(recept, "spin button", "Počet:")
        je(recept, "text", "Semeno")
        stiskni(prvek(recept, "push button", "Vytvořit"))
        druzina = okno(aplikace, "Družina")
        kazdy_ma_jmeno(druzina)
        je(druzina, "table", "Členové družiny")
        for tlacitko in ("Odebrat", "Zdvojit", "Posunout nahoru", "Zpět", "Vlastní postava"):
            prvek(druzina, "push button", tlacitko)
        pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)  # Esc
        cekej(lambda: not stav(druzina, pyatspi.STATE_SHOWING), "the party window closes")
    finally:
        program.terminate()
        program.wait(MEZ)

    if chyby:
        print(f"{len(chyby)} checks failed", file=sys.stderr)
        return 1
    print("okna.py: every window's controls have their names, roles and states")
    return 0


if __name__ == "__main__":
    sys.exit(main())
