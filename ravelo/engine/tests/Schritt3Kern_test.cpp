// Step 3's core: points, stable order, selection, back-check, files and texts.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>

#include <algorithm>
#include <bit>
#include <fstream>
#include <numeric>
#include <random>

#include "Schritt1Kern.h"
#include "Schritt3Kern.h"
#include "Testordner.h"
#include "Vergleichslauf.h"
#include "rtl/Files.h"

namespace {

// A missing file reads as empty.
String lies(const String& name) { return FileExists(name) ? ReadFileBytes(name) : String(); }

// The most numbers two of the tips share.
int meiste_gemeinsame(const std::vector<Kombination>& tipps)
{
    int m = 0;
    for (std::size_t a = 0; a < tipps.size(); ++a)
        for (std::size_t b = a + 1; b < tipps.size(); ++b)
            m = std::max(m, woertlich::gemeinsam(tipps[a], tipps[b]));
    return m;
}

// Every six of 1..n in file order, as step 1 writes them.
std::vector<Kombination> alle_aus(int n)
{
    std::vector<Kombination> k;
    std::vector<int> pool;
    for (int z = 1; z <= n; ++z) pool.push_back(z);
    const String text = schritt1::Kombinationstext(pool);
    kern::fuer_jede_Kombination(text, 99, [&](const Kombination& c) {
        k.push_back(c);
        return true;
    });
    return k;
}

// The tips the selection takes from an order: lines 3 to T + 2.
std::vector<Kombination> Tipps_aus(const std::vector<Kombination>& k, const std::vector<std::uint32_t>& r,
                                   int T)
{
    std::vector<Kombination> t;
    for (int s = 2; s < T + 2 && s < static_cast<int>(r.size()); ++s) t.push_back(k[r[s]]);
    return t;
}

}  // namespace

TEST(KernSchritt3, Tippanzahl)
{
    for (auto [text, T, zurueck] : {std::tuple{"0", 1000, true},
                                    {"-3", 1000, true},
                                    {"abc", 1000, true},
                                    {"12", 12, false},
                                    {"593775", 593775, false},
                                    {"593776", 593776, false},
                                    {"99999999999", INT_MAX, false},
                                    {"-99999999999", 1000, true}}) {
        bool z = false;
        EXPECT_EQ(lies_Tippanzahl(text, &z), T) << text;
        EXPECT_EQ(z, zurueck) << text;
    }
}

TEST(KernSchritt3, Gewinnbetraege)
{
    Gewinnbetraege g;
    EXPECT_TRUE(pruefe_Gewinnbetraege(g).empty());
    g.betrag[DREI] = 0;
    g.betrag[SECHS] = 1000001;
    g.betrag[VIER_Z] = 1000000;
    EXPECT_EQ(pruefe_Gewinnbetraege(g), (std::vector<Trefferklasse>{DREI, SECHS}));
    EXPECT_EQ(g.betrag[DREI], 10);
    EXPECT_EQ(g.betrag[SECHS], 1000000);
    EXPECT_EQ(g.betrag[VIER_Z], 1000000);
}

TEST(KernSchritt3, LesenEndetAnDerErstenFremdenZeile)
{
    // Large enough to be read in several pieces at once.
    String text;
    for (int i = 0; i < 100000; ++i)
        text += std::to_string(i % 40 + 10) + ",2,3,4,5," + std::to_string(i % 4 + 6) + ",0\n";
    std::vector<Kombination> k = lies_gefilterte(text, 200000);
    ASSERT_EQ(k.size(), 100000u);
    EXPECT_EQ(k[99999], (Kombination{99999 % 40 + 10, 2, 3, 4, 5, 99999 % 4 + 6}));
    EXPECT_EQ(lies_gefilterte(text, 50000).size(), 50000u);

    const std::size_t mitte = text.find("\n", text.size() * 2 / 3) + 1;  // start of some line
    const std::size_t zeile = static_cast<std::size_t>(std::count(text.begin(), text.begin() + mitte, '\n'));
    String mit_Ende = text.substr(0, mitte) + "0,1,2,3,4,5,0\n" + text.substr(mitte);
    EXPECT_EQ(lies_gefilterte(mit_Ende, 200000).size(), zeile);
    EXPECT_EQ(lies_gefilterte("Kopf\n1,2,3,4,5,6,0\n", 10).size(), 0u);
}

// A line that is no tip that can be played is passed over wherever it stands, also in pieces read
// at once: the others keep their order, the lines passed over count towards the table's size.
TEST(KernSchritt3, LesenUebergehtZeilenOhneSechsVerschiedeneZahlen)
{
    const char* const falsch[] = {"1,2,3,4,5,50,0",      "7,7,8,9,10,11,0",    "1,2,3,4,5,0",  "1,2,3",
                                  "3,4,5,6,7,1000000,0", "12,x,13,14,15,16,0", "9,8,7,6,5,9,0"};
    String text;
    std::vector<Kombination> gut;
    std::vector<std::size_t> falsche_Zeilen;  // from 1
    for (int i = 0; i < 100000; ++i) {
        if (i % 997 == 5) {
            text += String(falsch[falsche_Zeilen.size() % std::size(falsch)]) + "\n";
            falsche_Zeilen.push_back(static_cast<std::size_t>(i) + 1);
            continue;
        }
        // Not always ascending: a pool in its own order gives such lines.
        const Kombination c{i % 40 + 10, 2, 3, 4, 5, i % 4 + 6};
        gut.push_back(i % 3 ? c : Kombination{c[5], c[1], c[0], c[3], c[4], c[2]});
        for (int z : gut.back()) text += std::to_string(z) + ",";
        text += "0\n";
    }
    for (std::size_t threads : {std::size_t{1}, std::size_t{0}})
        for (std::size_t anzahl : {std::size_t{200000}, std::size_t{70001}}) {
            SCOPED_TRACE(::testing::Message() << "threads=" << threads << " anzahl=" << anzahl);
            kern::setze_Threadgrenze(threads);
            Uebersprungene u;
            const std::vector<Kombination> k = lies_gefilterte(text, static_cast<int>(anzahl), &u);
            const std::size_t falsche = static_cast<std::size_t>(std::count_if(
                falsche_Zeilen.begin(), falsche_Zeilen.end(), [&](std::size_t z) { return z <= anzahl; }));
            EXPECT_EQ(u.anzahl, falsche);
            EXPECT_EQ(u.erste_Zeile, 6u);
            ASSERT_EQ(k.size(), std::min(anzahl, std::size_t{100000}) - falsche);
            EXPECT_TRUE(std::equal(k.begin(), k.end(), gut.begin()));
        }
    kern::setze_Threadgrenze(0);
    Uebersprungene u;
    EXPECT_EQ(lies_gefilterte("1,2,3,4,5,6,0\n", 10, &u).size(), 1u);
    EXPECT_EQ(u.anzahl, 0u);
    EXPECT_EQ(u.erste_Zeile, 0u);
}

TEST(KernSchritt3, PunkteZaehlenDieGanzeListe)
{
    Kriterien gerade;
    gerade.gerade = true;
    const std::vector<Ziehung> ziehungen = {
        {2, 4, 6, 1, 3, 5, 8}, {1, 3, 5, 7, 9, 11, 2}, {2, 4, 6, 8, 1, 3, 10}};
    const std::vector<Kombination> k = {{2, 4, 6, 7, 9, 11}, {1, 3, 5, 7, 9, 13}, {2, 4, 6, 8, 10, 12}};
    // Three even numbers: one draw; none even: signature 0, the one draw plus the 4997 empty entries.
    EXPECT_EQ(berechne_Punkte(k, ziehungen, gerade), (std::vector<std::uint16_t>{1, 4998, 0}));
    EXPECT_EQ(berechne_Punkte(k, ziehungen, Kriterien{}), (std::vector<std::uint16_t>{5000, 5000, 5000}));
}

// Reading and scoring in one pass give what the two passes give, also when the reading ends
// inside some piece or at the table's size, on one thread and on all.
TEST(KernSchritt3, LesenUndBewertenInEinemDurchgang)
{
    Kriterien alle;
    alle.folgen = alle.endziffern = alle.gerade = alle.zehner = alle.kleine = alle.summe = true;
    std::vector<Ziehung> ziehungen;
    for (int i = 0; i < 300; ++i)
        ziehungen.push_back({i % 43 + 1, i % 41 + 2, i % 37 + 5, i % 31 + 9, i % 29 + 13, i % 23 + 20, 7});
    String text;
    for (int i = 0; i < 100000; ++i)
        text += std::to_string(i % 40 + 1) + "," + std::to_string(i % 13 + 41) + ",3," +
                std::to_string(i % 9 + 30) + ",5," + std::to_string(i % 7 + 10) + ",0\n";
    const std::size_t mitte = text.find("\n", text.size() * 2 / 3) + 1;
    const String mit_Ende = text.substr(0, mitte) + "x\n" + text.substr(mitte);
    for (std::size_t threads : {std::size_t{1}, std::size_t{0}})
        for (const String* t : {static_cast<const String*>(&text), &mit_Ende})
            for (int anzahl : {200000, 100000, 70001, 3}) {
                SCOPED_TRACE(::testing::Message() << "threads=" << threads << " anzahl=" << anzahl);
                kern::setze_Threadgrenze(threads);
                const std::vector<Kombination> k = lies_gefilterte(*t, anzahl);
                const Bewertete b = lies_und_bewerte(*t, anzahl, ziehungen, alle);
                Uebersprungene u;
                EXPECT_EQ(b.k, lies_gefilterte(*t, anzahl, &u));
                EXPECT_EQ(b.punkte, berechne_Punkte(k, ziehungen, alle));
                // Lines with a number above 49 are passed over, the points closed up with them.
                EXPECT_EQ(b.uebersprungen.anzahl, u.anzahl);
                EXPECT_EQ(b.uebersprungen.erste_Zeile, u.erste_Zeile);
                EXPECT_TRUE(anzahl <= 3 || u.anzahl > 0);
            }
    kern::setze_Threadgrenze(0);
}

TEST(KernSchritt3, ZiehungenMitFremdenZahlenZaehlenFuerKeineSignatur)
{
    // What a hostile archive line leaves in the table: a number read as 0, one far beyond 49.
    Kriterien alle;
    alle.folgen = alle.endziffern = alle.gerade = alle.zehner = alle.kleine = alle.summe = true;
    const std::vector<Ziehung> sauber = {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}};
    std::vector<Ziehung> feindlich = sauber;
    feindlich.push_back({0, 0, 1, 2, 3, 4, 5});
    feindlich.push_back({1000000, 1, 2, 3, 4, 5, 6});
    feindlich.push_back({-3, -15, 1, 2, 3, 4, 5});
    const std::vector<Kombination> k = {{1, 2, 3, 4, 5, 6}, {8, 9, 10, 11, 12, 13}, {20, 21, 22, 23, 24, 25}};
    EXPECT_EQ(berechne_Punkte(k, feindlich, alle), berechne_Punkte(k, sauber, alle));
    EXPECT_EQ(berechne_Punkte(k, feindlich, alle), (std::vector<std::uint16_t>{1, 1, 0}));
}

TEST(KernSchritt3, SortierungBehaeltDieReihenfolgeGleicherPunkte)
{
    const std::vector<std::uint16_t> p = {5, 3, 5, 3, 0, 5000};
    EXPECT_EQ(sortiere_Punkte(p), (std::vector<std::uint32_t>{4, 1, 3, 0, 2, 5}));
    EXPECT_EQ(sortierte_Datei(p, sortiere_Punkte(p)), "0;4\n3;1\n3;3\n5;0\n5;2\n5000;5\n");
    EXPECT_EQ(Punktedatei(p), "5\n3\n5\n3\n0\n5000\n");
}

TEST(KernSchritt3, TippsGleicherPunkteTeilenSoWenigeZahlenWieMoeglich)
{
    // Every combination of 1..18 with equal points: in file order the first twelve tips share five
    // numbers; spread, no two share more than two (the lines before and the rest keep their order).
    const std::vector<Kombination> k = alle_aus(18);
    const std::vector<std::uint16_t> p(k.size(), 7);
    ASSERT_EQ(meiste_gemeinsame(Tipps_aus(k, sortiere_Punkte(p), 12)), 5);
    const std::vector<std::uint32_t> r = sortiere_Punkte(p, k, 12);
    EXPECT_LE(meiste_gemeinsame(Tipps_aus(k, r, 12)), 2);
    EXPECT_EQ(r[0], 0u);  // the two lines passed over are the first ones
    EXPECT_EQ(r[1], 1u);
    EXPECT_EQ(r[2], 2u);  // the first tip: nothing to share with yet
    std::vector<std::uint32_t> sortiert = r;
    std::sort(sortiert.begin(), sortiert.end());
    for (std::size_t i = 0; i < sortiert.size(); ++i) ASSERT_EQ(sortiert[i], i);
    EXPECT_TRUE(std::is_sorted(r.begin() + 14, r.end()));  // the rest in index order
    EXPECT_EQ(r, sortiere_Punkte(p, k, 12));  // the same run gives the same tips
    // The points still order the lines; points from the limit on are no tips and keep index order.
    std::vector<std::uint16_t> q(k.size());
    for (std::size_t i = 0; i < q.size(); ++i) q[i] = static_cast<std::uint16_t>(i % 3 == 0 ? 3000 : i % 5);
    const std::vector<std::uint32_t> rq = sortiere_Punkte(q, k, 1000);
    for (std::size_t i = 1; i < rq.size(); ++i) ASSERT_LE(q[rq[i - 1]], q[rq[i]]);
    const auto grenze = std::find_if(rq.begin(), rq.end(), [&](std::uint32_t i) { return q[i] >= 3000; });
    EXPECT_TRUE(std::is_sorted(grenze, rq.end()));
}

TEST(KernSchritt3, StreuungGleichtDerWoertlichen)
{
    // Groups of every size around the lines the selection reads, numbers beyond 49 and repeated
    // lines: the plain greedy choice and the fast one give the same order. From run 60 on the
    // lines hold six different numbers in ascending order, as the steps write them, so levels no
    // line can pass are left out.
    std::mt19937 zufall(49);
    for (int lauf = 0; lauf < 120; ++lauf) {
        SCOPED_TRACE(lauf);
        const bool geordnet = lauf >= 60;
        const int n = 1 + static_cast<int>(zufall() % 300), T = static_cast<int>(zufall() % 40);
        std::vector<Kombination> k(n);
        std::vector<std::uint16_t> p(n);
        std::vector<std::array<int, 6>> ka(n);
        // Few numbers: many lines share much.
        const int hoechste = lauf % 3 == 0 ? 12 : geordnet && lauf % 3 == 1 ? 30 : 70;
        for (int i = 0; i < n; ++i) {
            if (geordnet) {
                std::vector<int> zahlen(hoechste);
                std::iota(zahlen.begin(), zahlen.end(), 1);
                std::shuffle(zahlen.begin(), zahlen.end(), zufall);
                std::sort(zahlen.begin(), zahlen.begin() + 6);
                std::copy(zahlen.begin(), zahlen.begin() + 6, k[i].begin());
            } else {
                for (int& z : k[i]) z = 1 + static_cast<int>(zufall() % hoechste);
            }
            if (i && zufall() % 10 == 0) k[i] = k[i - 1];
            p[i] = static_cast<std::uint16_t>(lauf % 2 ? zufall() % 4 : 2990 + zufall() % 20);
            ka[i] = k[i];
        }
        std::vector<Wertpaar> paare;
        for (int i = 0; i < n; ++i) paare.emplace_back(p[i], i);
        std::stable_sort(paare.begin(), paare.end());
        woertlich::streuen(paare, ka, T);
        std::vector<std::uint32_t> erwartet;
        for (const Wertpaar& w : paare) erwartet.push_back(static_cast<std::uint32_t>(w.index));
        EXPECT_EQ(sortiere_Punkte(p, k, T), erwartet);
    }
}

TEST(KernSchritt3, AuswahlLiestAbDerDrittenZeile)
{
    std::vector<Kombination> k;
    std::vector<std::uint16_t> p;
    for (int i = 0; i < 100; ++i) {
        k.push_back({i % 40 + 1, 42, 43, 44, 45, 46});
        p.push_back(static_cast<std::uint16_t>(2995 + 99 - i));  // sorted: index 99 (2995), 98, ...
    }
    std::vector<std::uint32_t> r = sortiere_Punkte(p);
    std::vector<Tipp> t = waehle_Tipps(k, p, r, 12);
    ASSERT_EQ(t.size(), 12u);
    for (int s = 0; s < 12; ++s) {
        int index = 97 - s;  // sorted lines 3 to 14
        if (p[index] >= 3000) {  // from sorted line 6 on: passed over, the tip stays zero
            EXPECT_EQ(t[s].z, Kombination{}) << s;
            EXPECT_EQ(t[s].punkte, 0) << s;
        } else {
            EXPECT_EQ(t[s].z, k[index]) << s;
            EXPECT_EQ(t[s].punkte, p[index]) << s;
        }
    }
    EXPECT_EQ(t[2].punkte, 2999);
    // More tips than sorted lines select the lines there are, however large T is.
    const std::vector<std::uint16_t> wenig = {5, 4, 3, 2, 1};
    for (int T : {10, INT_MAX}) {
        t = waehle_Tipps(std::span(k).first(5), wenig, sortiere_Punkte(wenig), T);
        ASSERT_EQ(t.size(), 3u) << T;
        EXPECT_EQ(t[0].z, k[2]);
        EXPECT_EQ(t[2].z, k[0]);
    }
}

TEST(KernSchritt3, Rueckpruefung)
{
    std::vector<Tipp> t(6);
    t[0].z = {1, 2, 3, 10, 20, 7};
    t[1].z = {1, 2, 3, 10, 20, 30};
    t[2].z = {6, 5, 4, 3, 2, 1};
    t[3].z = {1, 2, 3, 4, 7, 30};
    t[4].z = {1, 2, 3, 4, 5, 7};
    t[5].z = {1, 2, 20, 30, 40, 7};
    Gewinnbetraege g;
    Rueckpruefung r = pruefe_Tipps(t, g);
    std::vector<int> klassen;
    for (const Tipp& x : t) klassen.push_back(x.klasse);
    EXPECT_EQ(klassen, (std::vector<int>{31, 3, 6, 41, 51, 0}));
    EXPECT_EQ(r.zaehler, (std::array<int, ANZAHL_KLASSEN>{1, 1, 0, 1, 0, 1, 1}));
    EXPECT_EQ(r.summe, 10 + 20 + 300 + 100000 + 1000000);
    EXPECT_EQ(Statistikzeile(r), "3:1, 3z:1, 4:0, 4z:1, 5:0, 5z:1, 6:1; Summe=1100330; ");
    EXPECT_EQ(Tippzeilen(t)[0], "1.  1,2,3,10,20,7");
    EXPECT_EQ(ausgewaehlte_Datei(std::span(t).first(1)), "0.1,2,3,10,20,7 -0 31\n");
}

class KernSchritt3Lauf : public TestOrdner {
protected:
    Schritt3Dateien dateien() const
    {
        return {ordner + "g.cvs", ordner + "p.txt", ordner + "s.txt", ordner + "a.txt", ordner + "st.txt"};
    }
};

TEST_F(KernSchritt3Lauf, SchreibtDieDateienUndMeldet)
{
    schreibe("g.cvs", {"1,2,3,4,5,6,0", "2,3,4,5,6,1,0", "1,2,3,4,5,8,0", "1,2,3,4,6,7,0", "1,2,3,4,5,7,0",
                       "Ende", "1,2,3,4,5,9,0"});
    schreibe("st.txt", {"alt"});
    Schritt3Eingaben e;
    e.anzahl_Varianten = 100;
    e.T = 2;
    e.text_gerade_ungerade = "6";
    e.kriterien.summe = true;
    std::vector<String> label;
    int geladen = 0;
    auto lade = [&] {
        ++geladen;
        return std::vector<Ziehung>{{1, 2, 3, 4, 5, 6, 30}, {1, 2, 3, 4, 5, 7, 40}};
    };
    Schritt3Ergebnis r =
        Schritt3_ausfuehren(e, dateien(), lade, [&](const String& t) { label.push_back(t); });
    ASSERT_EQ(r.status, Schritt3Status::OK);
    EXPECT_EQ(geladen, 1);
    EXPECT_EQ(r.C, 5u);
    EXPECT_EQ(lies(ordner + "p.txt"), "1\n1\n0\n0\n1\n");
    // Line 1 repeats the first tip's numbers: the tip after it is line 4, which shares five.
    EXPECT_EQ(lies(ordner + "s.txt"), "0;2\n0;3\n1;0\n1;4\n1;1\n");
    EXPECT_EQ(lies(ordner + "a.txt"), "0.1,2,3,4,5,6 -1 6\n1.1,2,3,4,5,7 -1 51\n");
    EXPECT_EQ(lies(ordner + "st.txt"), "alt\n3:0, 3z:0, 4:0, 4z:0, 5:0, 5z:1, 6:1; Summe=1100000; \n");
    EXPECT_EQ(r.tippzeilen, (std::vector<String>{"1.  1,2,3,4,5,6", "2.  1,2,3,4,5,7"}));
    const std::vector<String> erwartet = {"Schritt3: Lese Zahlen ein",
                                          "Schritt3: Lese Samstags Zahlen (seit 1955) ein",
                                          "Schritt3: Berechne Sam Zahlen",
                                          "Schritt3: Berechne alle Zahlen",
                                          "Schritt3: Schreibe in Datei",
                                          "Schritt3: Sortiere beste Varianten",
                                          "Schritt3: Schreibe sortierte in Datei"};
    EXPECT_EQ(label, erwartet);
}

// A damaged or edited filtered file: lines with a number outside 1..49, fewer than six numbers or
// a number twice are passed over. Lines without a signature used to sort first and became tips.
TEST_F(KernSchritt3Lauf, ZeilenOhneSechsVerschiedeneZahlenWerdenKeinTipp)
{
    const std::vector<std::string> gut = {"31,33,35,37,39,41,0", "32,34,36,38,40,42,0", "1,2,3,10,20,7,0",
                                          "1,2,3,4,30,40,0", "11,12,13,14,15,16,0"};
    const std::vector<std::string> falsch = {"1,2,3,4,5,50,0",      "1,2,3,4,5,0", "7,7,8,9,10,11,0",
                                             "3,4,5,6,7,1000000,0", "1,2,3",       "12,x,13,14,15,16,0"};
    const std::vector<std::string> gemischt = {falsch[0], falsch[1], gut[0],    falsch[2], gut[1], falsch[3],
                                               gut[2],    gut[3],    falsch[4], falsch[5], gut[4]};
    Schritt3Eingaben e;
    e.anzahl_Varianten = 100;
    e.T = 1000;
    e.text_gerade_ungerade = "6";
    e.kriterien.summe = e.kriterien.gerade = true;
    const std::vector<Ziehung> ziehungen = {{1, 2, 3, 4, 5, 6, 30}, {31, 33, 35, 37, 39, 41, 40}};
    auto dateien = [&](const String& unterordner) {
        const String o = ordner + unterordner;
        EXPECT_TRUE(ForceDirectories(o));
        return Schritt3Dateien{o + "g.cvs", o + "p.txt", o + "s.txt", o + "a.txt", o + "st.txt"};
    };
    auto lauf = [&](const std::vector<std::string>& zeilen, const String& unterordner) {
        const Schritt3Dateien d = dateien(unterordner);
        schreibe(unterordner + "g.cvs", zeilen);
        return Schritt3_ausfuehren(
            e, d, [&] { return ziehungen; }, nullptr);
    };
    const Schritt3Ergebnis r = lauf(gemischt, "gemischt/");
    ASSERT_EQ(r.status, Schritt3Status::OK);
    EXPECT_EQ(r.C, gut.size());
    EXPECT_EQ(r.uebersprungen.anzahl, falsch.size());
    EXPECT_EQ(r.uebersprungen.erste_Zeile, 1u);
    ASSERT_EQ(r.tipps.size(), gut.size() - 2);
    for (const Tipp& t : r.tipps) EXPECT_TRUE(spielbar(t.z)) << Tippzeilen(std::span(&t, 1))[0];
    // The good lines alone give the same files: the lines passed over change nothing else.
    const Schritt3Ergebnis allein = lauf(gut, "gut/");
    ASSERT_EQ(allein.status, Schritt3Status::OK);
    EXPECT_EQ(allein.uebersprungen.anzahl, 0u);
    for (const char* datei : {"p.txt", "s.txt", "a.txt", "st.txt"})
        EXPECT_EQ(lies(ordner + "gemischt/" + datei), lies(ordner + "gut/" + datei)) << datei;
    // The plain version passes over the same lines.
    const Schritt3Dateien dw = dateien("woertlich/");
    schreibe("woertlich/g.cvs", gemischt);
    woertlich::einfach_Schritt3(e, ziehungen, dw);
    for (const char* datei : {"p.txt", "s.txt", "a.txt", "st.txt"})
        EXPECT_EQ(lies(ordner + "woertlich/" + datei), lies(ordner + "gut/" + datei)) << datei;
}

TEST_F(KernSchritt3Lauf, OhneKriteriumKeinTippUndOhneRueckpruefung)
{
    std::vector<std::string> zeilen;
    for (int i = 1; i <= 10; ++i) zeilen.push_back("1,2,3,4,5," + std::to_string(i + 5) + ",0");
    schreibe("g.cvs", zeilen);
    Schritt3Eingaben e;
    e.anzahl_Varianten = 10;
    e.T = 3;
    e.text_gerade_ungerade = "50";  // no back-check
    Schritt3Ergebnis r = Schritt3_ausfuehren(
        e, dateien(), [] { return std::vector<Ziehung>{}; }, nullptr);
    ASSERT_EQ(r.status, Schritt3Status::OK);
    EXPECT_EQ(lies(ordner + "a.txt"), "0.0,0,0,0,0,0 -0 0\n1.0,0,0,0,0,0 -0 0\n2.0,0,0,0,0,0 -0 0\n");
    EXPECT_EQ(r.statistikzeile, "3:0, 3z:0, 4:0, 4z:0, 5:0, 5z:0, 6:0; Summe=0; ");
}

TEST_F(KernSchritt3Lauf, Fehlertexte)
{
    std::vector<String> label;
    auto melde = [&](const String& t) { label.push_back(t); };
    Schritt3Eingaben e;
    e.anzahl_Varianten = 10;
    Schritt3Ergebnis r = Schritt3_ausfuehren(e, dateien(), nullptr, melde);
    EXPECT_EQ(r.status, Schritt3Status::Eingabefehler);
    EXPECT_EQ(label.back(), "Schritt3: ERROR : Nicht moeglich, dorov_zahlen.txt zum Lesen zu oeffnen.");

    schreibe("g.cvs", {"1,2,3,4,5,6,0"});
    struct Fall {
        int datei;  // 1 points, 2 sorted, 3 selected
        Schritt3Status status;
        const char* text;
    };
    for (const Fall& f :
         {Fall{1, Schritt3Status::Punktefehler,
               "Schritt3: ERROR : Nicht moeglich, abfall.txt zum Schreiben zu oeffnen."},
          Fall{2, Schritt3Status::Sortierfehler,
               "Schritt3: ERROR : Nicht moeglich, varianten_sortiert.txt zum Schreiben zu oeffnen."},
          Fall{3, Schritt3Status::Auswahlfehler,
               "Schritt3: ERROR : Nicht moeglich, varianten.txt zum Schreiben zu oeffnen."}}) {
        Schritt3Dateien d = dateien();
        String& ziel = f.datei == 1 ? d.punkte : f.datei == 2 ? d.sortiert : d.ausgewaehlt;
        ziel = ordner + "kein/ordner/x.txt";
        label.clear();
        r = Schritt3_ausfuehren(e, d, nullptr, melde);
        EXPECT_EQ(r.status, f.status);
        EXPECT_EQ(label.back(), f.text);

        // The same file on a full disk: the message says so in German, from the error's code
        // (the folder's name names another cause).
        auto alt = SetAtomicWriteHook([&ziel](const String& temp) {
            if (temp.find("x.txt") != String::npos)
                throw EInOutError(TFileOperation::Write, "/Read-only file system/x.txt", ENOSPC);
        });
        ziel = ordner + "x.txt";
        r = Schritt3_ausfuehren(e, d, nullptr, melde);
        SetAtomicWriteHook(alt);
        EXPECT_EQ(r.status, f.status);
        // the reason first, after the head
        const String kopf = "Schritt3: ERROR : ";
        EXPECT_EQ(label.back(), kopf + "Der Datenträger ist voll. " + String(f.text).substr(kopf.size()));
    }
}

TEST_F(KernSchritt3Lauf, HistoryWirdAngelegtUndErgaenzt)
{
    EXPECT_TRUE(History_anhaengen(ordner + "history.txt", "12-08-2009-aus20_Index-1*"));
    EXPECT_TRUE(History_anhaengen(ordner + "history.txt", "12-08-2009-aus20_Index-2*"));
    EXPECT_EQ(lies(ordner + "history.txt"), "12-08-2009-aus20_Index-1*\n12-08-2009-aus20_Index-2*\n");
}
