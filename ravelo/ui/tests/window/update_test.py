"""The draw update by the update button, by web and by FTP, against the test's own servers:
a good answer brings the new draw into the archive and the grid; an empty, junk, short, missing
or broken answer keeps the archive and says so in a box."""

import os
import socket
import time

import fenster
import server

NEUE_ZIEHUNG = "25.07.26,4,9,17,28,33,41,0,5"
MUELL = b"<html><body>Wartungsarbeiten</body></html>\nkeine Zahlen heute\n"


class Update(fenster.Fenstertest):
    def setze_Route(self, route):
        def schreiben(ordner):
            with open(os.path.join(ordner, "environment.ini"), "w") as f:
                f.write("[Archiv]\nDownload=%s\nCheckBox21=false\n" % route)
        return schreiben

    def update(self, p, fall, gelingt, archiv):
        """One click on the update button; the archive afterwards must be archiv."""
        zeilen_vorher = p.steuerelement("Tabelle")["rows"]
        p.klicke("Image24")
        if gelingt:
            p.warte(lambda: p.archiv() == archiv, 90, "the new archive (%s)" % fall)
        else:
            box = p.warte_box(90)
            text = " ".join(t["text"] for t in box["parts"] if t["kind"] == "label")
            self.assertIn("dorov_zahlen.txt", text, fall)
            # Said in the user's words, not in the network library's.
            for wort in ("failed", "curl", "Couldn't", "sa_addr", "connection"):
                self.assertNotIn(wort, text, fall)
            if fall == "kein_Server":
                self.assertIn("Der FTP-Server 127.0.0.1 ist nicht erreichbar.", text)
            p.bild(fall + "_Meldung")
            p.druecke(box, "OK")
        knopf = p.warte(lambda: (lambda c: c if c["enabled"] else None)(p.steuerelement("Image24")), 90,
                        "the window to come back (%s)" % fall)
        self.assertTrue(knopf["shown"])
        self.assertIsNone(p.qt_fenster("QMessageBox"), fall)
        self.assertEqual(archiv, p.archiv(), fall)
        if gelingt:
            p.warte(lambda: p.steuerelement("Tabelle")["rows"] == zeilen_vorher + 1, 20, "the grid to show the new draw")
        p.bild(fall)

    def starte_mit_langsamem_Start_Update(self, name, vorbereiten=lambda ordner: None):
        """Starts the program on the web route with the start-up's update question answered
        "Ja"; the page, the archive plus a new draw, comes 15 s after the start-up's request,
        and the start-up's job and comparison wait for it. Returns the server, the program and
        the archive to come."""
        web = server.Webserver()
        self.addCleanup(web.beenden)
        vorher = []

        def route_und_archiv(ordner):
            self.setze_Route("html")(ordner)
            vorbereiten(ordner)
            with open(os.path.join(ordner, "dorov_zahlen.txt"), encoding="utf-8") as f:
                vorher.extend(z for z in f.read().splitlines() if z.strip())
        p = self.starte(name, umgebung={"RAVELO_WEB_HOST": web.host}, vorher=route_und_archiv)
        neu = vorher + [NEUE_ZIEHUNG]
        web.antwort(200, server.ergebnisseite(neu))
        web.verzoegerung = 15
        frage = p.warte_box(40)
        p.druecke(frage, "Ja")
        p.warte_formular()
        p.warte(lambda: web.anfragen >= 1, 20, "the start-up's request")
        return web, p, neu

    def antwortet_staendig(self, p, sekunden, bis=lambda: False):
        """Every probe, one each half second for that long (or until bis holds), is answered
        within two seconds: the window thread processes its messages. A frozen window leaves the
        probe unanswered."""
        ende = time.monotonic() + sekunden
        while time.monotonic() < ende and not bis():
            anfang = time.monotonic()
            with socket.socket(socket.AF_UNIX) as s:
                s.settimeout(2)
                s.connect(p.sonde)
                s.sendall(b"windows\n")
                try:
                    while s.recv(1 << 16):
                        pass
                except socket.timeout:
                    p.bild("eingefroren")
                    self.fail("the window did not answer within 2 s while a job waited")
            self.assertLess(time.monotonic() - anfang, 2)
            time.sleep(0.5)

    def test_ueber_das_Web(self):
        web = server.Webserver()
        self.addCleanup(web.beenden)
        p = self.starte_bis_Fenster("ueber_das_Web", umgebung={"RAVELO_WEB_HOST": web.host},
                                    vorher=self.setze_Route("html"))
        archiv = p.archiv()
        neu = archiv + [NEUE_ZIEHUNG]
        for fall, status, body, abbrechen in [
            ("leer", 200, b"", False),
            ("Muell", 200, MUELL, False),
            ("kurz", 200, server.ergebnisseite(archiv[-100:]), False),
            ("fehlt_404", 404, b"<html><body>nicht gefunden</body></html>", False),
            ("abgebrochen", 200, server.ergebnisseite(neu), True),
        ]:
            web.antwort(status, body, abbrechen)
            self.update(p, fall, False, archiv)
        web.antwort(200, server.ergebnisseite(neu))
        self.update(p, "gut", True, neu)
        p.taste("F9")
        self.assertEqual(0, p.warte_ende())
        self.keine_Fehler_im_Protokoll(p)

    def test_zweites_Update_waehrend_des_ersten(self):
        """The update button pressed while the start-up's update still waits for a slow page:
        the window keeps answering all the while, and the second update runs once the first has
        ended."""
        web, p, neu = self.starte_mit_langsamem_Start_Update("zweites_Update")
        p.bild("erstes_Update_wartet")
        p.klicke("Image24")
        self.antwortet_staendig(p, 12)
        p.bild("zweites_Update_wartet")
        web.verzoegerung = 0
        p.warte(lambda: p.archiv() == neu, 90, "the new archive")

        def zurueck():
            box = p.qt_fenster("QMessageBox")
            if box:  # the second page brings nothing new: it may say so
                p.bild("zweites_Update_Meldung")
                p.druecke(box, "OK")
                return None
            animation = p.steuerelement("Animate2")
            if animation and animation["shown"]:  # the second update still runs
                return None
            c = p.steuerelement("Image24")
            return c if c["enabled"] else None
        knopf = p.warte(zurueck, 90, "the window to come back")
        self.assertTrue(knopf["shown"])
        self.assertEqual(neu, p.archiv())
        p.bild("fertig")
        p.taste("F9")
        self.assertEqual(0, p.warte_ende())
        self.keine_Fehler_im_Protokoll(p)

    def test_History_waehrend_des_Start_Updates(self):
        """A run chosen in the history box while the start-up's comparison still waits for the
        start-up's update (a slow page): the chosen comparison waits its turn with the window
        answering, and its result is what the tip list shows at the end."""
        alt, neu_lauf = "01-07-2026-aus20_Index-1*", "04-07-2026-aus20_Index-1*"

        def history(ordner):
            with open(os.path.join(ordner, "history.txt"), "w") as f:
                f.write(alt + "\n" + neu_lauf + "\n")
            # The start-up compares the newest run's tips; the chosen run has none.
            tipps = "Schritt5_kriterienpunkte_sortiert_ausgewählt_" + neu_lauf[:-1] + ".txt"
            with open(os.path.join(ordner, tipps), "w", encoding="utf-8") as f:
                f.write("0.1,2,3,4,5,6 -5 1\n")
        web, p, neu = self.starte_mit_langsamem_Start_Update("History_beim_Update", history)
        p.klicke("CheckBox1")  # expert mode: the history box works
        box = p.warte(lambda: p._bedienbar("ComboBox2", "Form1"), 10, "the history box")
        p.zeige_auf(box, dx=box["w"] - 8)
        p.xdotool("click", 1)
        p.warte(lambda: p.qt_fenster("QComboBoxPrivateContainer"), 10, "the history list")
        p.xdotool("key", "Home", "Return")
        self.assertNotEqual(neu, p.archiv(), "the start-up's update ended before the choice")
        self.antwortet_staendig(p, 30, bis=lambda: p.archiv() == neu)
        p.bild("gewaehlt_waehrend_des_Updates")
        self.assertEqual(neu, p.archiv())
        self.antwortet_staendig(p, 3)
        p.warte(lambda: p.steuerelement("ListBox1")["items"][-1:] == [alt], 30, "the chosen run's comparison")
        self.assertEqual(["Zahlenvergleich nicht möglich!!!!", "Keine Tipps vorhanden zu:", alt],
                         p.steuerelement("ListBox1")["items"])
        p.bild("Vergleich_des_gewaehlten_Laufs")
        p.taste("F9")
        self.assertEqual(0, p.warte_ende())
        self.keine_Fehler_im_Protokoll(p)

    def test_ueber_FTP(self):
        ordner = os.path.join(self.id_ordner(), "ftp")
        os.makedirs(ordner, exist_ok=True)
        ftp = server.FTPServer(ordner)
        self.addCleanup(ftp.beenden)
        p = self.starte_bis_Fenster("ueber_FTP", umgebung={"RAVELO_FTP_PORT": str(ftp.port)},
                                    vorher=self.setze_Route("ftp"))
        archiv = p.archiv()
        neu = archiv + [NEUE_ZIEHUNG]
        gut = "".join(z + "\r\n" for z in neu).encode()
        for fall, inhalt, abbrechen in [
            ("leer", b"", False),
            ("Muell", MUELL, False),
            ("kurz", "".join(z + "\r\n" for z in archiv[-100:]).encode(), False),
            ("fehlt_404", None, False),
            ("abgebrochen", gut, True),
        ]:
            ftp.datei(server.ARCHIV, inhalt)
            ftp.abbrechen = abbrechen
            self.update(p, fall, False, archiv)
        ftp.datei(server.ARCHIV, gut)
        ftp.abbrechen = False
        self.update(p, "gut", True, neu)
        p.taste("F9")
        self.assertEqual(0, p.warte_ende())
        self.keine_Fehler_im_Protokoll(p)

    def test_langsames_FTP_beim_Start(self):
        """The start-up's download from a slow FTP server: while it runs, the splash says what
        the program does; then the main window comes with the new draw."""
        ordner = os.path.join(self.id_ordner(), "ftp")
        os.makedirs(ordner, exist_ok=True)
        ftp = server.FTPServer(ordner)
        self.addCleanup(ftp.beenden)
        ftp.verzoegerung = 8
        p = self.starte("langsames_FTP_beim_Start", umgebung={"RAVELO_FTP_PORT": str(ftp.port)},
                        vorher=self.setze_Route("ftp"))
        neu = p.archiv() + [NEUE_ZIEHUNG]
        ftp.datei(server.ARCHIV, "".join(z + "\r\n" for z in neu).encode())
        frage = p.warte_box(60)
        p.druecke(frage, "Ja")

        def splash_gezeigt():
            # The window thread waits for the server (its probe does not answer): the screen
            # shows what it drew before.
            gruen = [px for reihe in p.pixel_jetzt({"x": 0, "y": 0, "w": 1280, "h": 1024}) for px in reihe
                     if px[1] > px[0] + 40 and px[1] > px[2] + 40]
            return len(gruen) > 40000
        warte_bis = time.monotonic() + 6
        gesehen = False
        while not gesehen and time.monotonic() < warte_bis:
            gesehen = splash_gezeigt()
        p.bild("waehrend_des_Downloads")
        self.assertTrue(gesehen, "nothing on the screen while the download runs")
        self.assertNotEqual(neu, p.archiv(), "the download still runs")
        p.warte(lambda: p.archiv() == neu, 60, "the new archive")
        p.warte_formular(sekunden=60)
        self.assertIsNone(p.formular("Form3"))
        p.bild("Hauptfenster")
        p.taste("F9")
        self.assertEqual(0, p.warte_ende())
        self.keine_Fehler_im_Protokoll(p)

    def test_FTP_scheitert_beim_Start(self):
        """The start-up's download fails (the server refuses the login, or drops the transfer
        half-way): the German box stands in front of the splash, the archive keeps every byte,
        and the main window comes after the box's OK."""
        for fall, passwort, abbrechen, grund in (
                ("Anmeldung_abgelehnt", "anders", False, "Der FTP-Server hat die Anmeldung abgelehnt."),
                ("abgebrochen", "vov8eva", True, "Die Übertragung ist abgebrochen: ")):
            with self.subTest(fall=fall):
                ordner = os.path.join(self.id_ordner(), fall)
                os.makedirs(ordner, exist_ok=True)
                ftp = server.FTPServer(ordner, passwort=passwort)
                self.addCleanup(ftp.beenden)
                ftp.abbrechen = abbrechen
                vorher = {}

                def route_und_archiv(programm):
                    self.setze_Route("ftp")(programm)
                    with open(os.path.join(programm, server.ARCHIV), "rb") as f:
                        vorher["archiv"] = f.read()
                    neu = [z for z in vorher["archiv"].decode().splitlines() if z.strip()] + [NEUE_ZIEHUNG]
                    ftp.datei(server.ARCHIV, "".join(z + "\r\n" for z in neu).encode())
                p = self.starte("FTP_scheitert_beim_Start_" + fall, umgebung={"RAVELO_FTP_PORT": str(ftp.port)},
                                vorher=route_und_archiv, argumente=(), fenstermanager=True)
                frage = p.warte_box(60)
                p.druecke(frage, "Ja")

                def fehlerbox():
                    box = p.qt_fenster("QMessageBox")
                    return box if box and any("bleibt unverändert" in t["text"] for t in box["parts"]) else None
                box = p.warte(fehlerbox, 60, "the box of the failed download")
                self.assertIsNotNone(p.formular("Form3"), "the box comes while the splash is up")
                teile = [t for t in box["parts"] if t["kind"] == "label" and t["text"]]
                text = "\n".join(t["text"] for t in teile)
                self.assertIn("Die Lottozahlen konnten nicht heruntergeladen werden. dorov_zahlen.txt bleibt "
                              "unverändert.\n" + grund, text)
                for wort in ("failed", "curl", "Couldn't", "connection", "Login"):
                    self.assertNotIn(wort, text)

                def gruen(punkte):
                    """The splash's green where the box's text should be."""
                    return [px for reihe in punkte for px in reihe if px[1] > px[0] + 40 and px[1] > px[2] + 40]
                satz = next(t for t in teile if "bleibt unverändert" in t["text"])
                p.warte(lambda: not gruen(p.pixel_jetzt(satz)), 15, "the box's text in front of the splash")
                p.bild("Box_vor_dem_Splash")
                p.druecke(box, "OK")
                p.warte_formular(sekunden=60)
                p.warte(lambda: p.formular("Form3") is None, 30, "the splash to go")
                p.warte(lambda: p.steuerelement("Tabelle")["rows"] > 1, 30, "the archive grid")
                p.bild("Hauptfenster")
                with open(os.path.join(p.ordner, server.ARCHIV), "rb") as f:
                    self.assertEqual(vorher["archiv"], f.read())
                self.assertEqual(abbrechen, ftp.abrufe > 0)  # refused before, or cut during the transfer
                p.taste("F9")
                self.assertEqual(0, p.warte_ende())
                self.keine_Fehler_im_Protokoll(p)

    def test_FTP_ohne_Server(self):
        """No FTP server where the settings point: the box says so in the user's words."""
        p = self.starte_bis_Fenster("FTP_ohne_Server", vorher=self.setze_Route("ftp"))
        archiv = p.archiv()
        self.update(p, "kein_Server", False, archiv)
        p.taste("F9")
        self.assertEqual(0, p.warte_ende())
        self.keine_Fehler_im_Protokoll(p)


if __name__ == "__main__":
    fenster.main()
