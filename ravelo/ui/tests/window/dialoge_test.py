"""The dialogs of the toolbar open, do their work, close and open again."""

import fenster


class Dialoge(fenster.Fenstertest):
    def test_Lottozahlen_eingeben_zweimal(self):
        p = self.starte_bis_Fenster("Lottozahlen_eingeben")
        archiv = p.archiv()
        for runde in (1, 2):
            p.klicke("Image23")
            dialog = p.warte_dialog("Form5")
            self.assertEqual("Lottozahlen eingeben", dialog["title"])
            p.bild("Dialog_%d" % runde)
            self.assertEqual([], fenster.nicht_ganz_im_Formular(dialog))
            if runde == 1:
                p.klicke("Button1", p.dialog_name("Form5"))  # Abbrechen
            else:
                for i, zahl in enumerate(["3", "9", "17", "28", "33", "41", "5", "7"], start=1):
                    p.tippe("Edit%d" % i, zahl, p.dialog_name("Form5"))
                p.bild("ausgefuellt")
                p.klicke("Button2", p.dialog_name("Form5"))  # OK
            p.warte(lambda: not p.dialog_name("Form5"), 15, "the dialog to close")
            p.warte(lambda: p.steuerelement("Image23")["enabled"], 15, "the window to come back")
            p.bild("danach_%d" % runde)
        neu = p.archiv()
        self.assertEqual(archiv, neu[:len(archiv)])
        self.assertEqual(len(archiv) + 1, len(neu))
        self.assertIn(",3,9,17,28,33,41,", neu[-1])
        p.taste("F9")
        self.assertEqual(0, p.warte_ende())
        self.keine_Fehler_im_Protokoll(p)

    def test_Favoriten_zweimal(self):
        p = self.starte_bis_Fenster("Favoriten")
        for runde in (1, 2):
            p.klicke("Image28")
            dialog = p.warte_dialog("Form7")
            p.bild("Dialog_%d" % runde)
            self.assertEqual([], fenster.nicht_ganz_im_Formular(dialog))
            p.klicke("Button1" if runde == 1 else "Button2", p.dialog_name("Form7"))
            p.warte(lambda: not p.dialog_name("Form7"), 15, "the dialog to close")
            p.warte(lambda: p.steuerelement("Image28")["enabled"], 15, "the window to come back")
        p.bild("danach")
        p.taste("F9")
        self.assertEqual(0, p.warte_ende())
        self.keine_Fehler_im_Protokoll(p)

    def test_Favoriten_verweigert_was_kein_Tipp_ist(self):
        """Letters and a repeated number in a row are refused in the message line, whole and
        with the texts of the other number inputs; nothing is saved."""
        p = self.starte_bis_Fenster("Favoriten_verweigert")
        vorher = p.datei("meineFavoritten.txt")
        p.klicke("Image28")
        name = p.warte_dialog("Form7")["form"]
        for fall, reihe, meldung in (
                ("Buchstaben", ("4", "ab", "9", "10", "11", "12"), "Falsche Zahl eingegeben!"),
                ("doppelt", ("3", "3", "3", "3", "3", "3"), "Die Zahl 3 wurde doppelt eingegeben!")):
            for i, zahl in enumerate(reihe, start=1):
                p.tippe("Edit%d" % i, zahl, name)
            p.klicke("Button2", name)
            p.warte_text("Label1", lambda t: t == meldung, 15, form=name)
            p.bild(fall)
            self.assertEqual(name, p.dialog_name("Form7"), "the dialog stays open")
            self.assertEqual([], fenster.nicht_ganz_im_Formular(p.formular(name)), fall)
        p.klicke("Button1", name)
        p.warte(lambda: not p.dialog_name("Form7"), 15, "the dialog to close")
        self.assertEqual(vorher, p.datei("meineFavoritten.txt"))
        p.taste("F9")
        self.assertEqual(0, p.warte_ende())
        self.keine_Fehler_im_Protokoll(p)

    def test_Lottozahlen_eingeben_verweigert_eine_doppelte_Zahl(self):
        """A repeated number is refused in the message line, whole; the archive stays."""
        p = self.starte_bis_Fenster("Lottozahlen_doppelt")
        archiv = p.archiv()
        p.klicke("Image23")
        name = p.warte_dialog("Form5")["form"]
        for i, zahl in enumerate(["3", "3", "17", "28", "33", "41", "5", "7"], start=1):
            p.tippe("Edit%d" % i, zahl, name)
        p.klicke("Button2", name)
        p.warte_text("Label9", lambda t: t == "Eingegebene Zahlen sind ungültig! Zahl 1 und Zahl 2 sind gleich.",
                     15, form=name)
        p.bild("doppelt")
        self.assertEqual([], fenster.nicht_ganz_im_Formular(p.formular(name)))
        p.klicke("Button1", name)
        p.warte(lambda: not p.dialog_name("Form5"), 15, "the dialog to close")
        self.assertEqual(archiv, p.archiv())
        p.taste("F9")
        self.assertEqual(0, p.warte_ende())
        self.keine_Fehler_im_Protokoll(p)


if __name__ == "__main__":
    fenster.main()
