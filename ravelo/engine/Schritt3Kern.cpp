#include "Schritt3Kern.h"

#include <climits>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <memory>
#include <unordered_map>
#include <utility>

#include "Dateifehler.h"
#include "rtl/Classes.h"
#include "rtl/Files.h"

int lies_Tippanzahl(const String& text, bool* zurueckschreiben)
{
    int t = kern::lies_Parameter(text);
    // A count of digits beyond int still asks for every line there is.
    const bool nur_Ziffern = !text.empty() && text.find_first_not_of("0123456789") == String::npos;
    if (t == 0 && nur_Ziffern && text.find_first_not_of('0') != String::npos) t = INT_MAX;
    bool falsch = t < 1;
    if (zurueckschreiben) *zurueckschreiben = falsch;
    return falsch ? 1000 : t;
}

std::vector<Trefferklasse> pruefe_Gewinnbetraege(Gewinnbetraege& g)
{
    std::vector<Trefferklasse> korrigiert;
    for (int i = 0; i < ANZAHL_KLASSEN; ++i)
        if (g.betrag[i] < 1 || g.betrag[i] > 1000000) {
            g.betrag[i] = Gewinnbetraege::VORGABE[i];
            korrigiert.push_back(static_cast<Trefferklasse>(i));
        }
    return korrigiert;
}

namespace {

// Step 3's reading of the filtered file; vorher(n) runs first with the number of places the lines
// can fill, nach_Abschnitt(k, b, e) on the thread that read the lines b..e-1 of a piece into k,
// right after them. Returns the combinations of the lines up to the first line that ends the
// reading, each at the place of its line; a line passed over leaves its place all zero (a gap).
template <class V, class F>
std::vector<Kombination> lies_gefilterte_und(std::string_view bytes, int anzahl_Varianten, const V& vorher,
                                             const F& nach_Abschnitt, Uebersprungene& uebersprungen)
{
    // Every piece reads its lines into their places up to its first line that ends the reading;
    // the result ends at the first such line of all. The places are as many as there are lines
    // (the file holds what step 2 left, often far fewer than anzahl_Varianten).
    const std::vector<kern::Zeilenabschnitt> abschnitte = kern::Zeilenabschnitte(bytes);
    const std::size_t groesse =
        std::min(static_cast<std::size_t>(std::max(anzahl_Varianten, 0)), kern::Zeilenzahl(abschnitte));
    vorher(groesse);
    std::vector<Kombination> k(groesse);
    std::vector<std::size_t> ende(abschnitte.size());
    std::vector<Uebersprungene> luecken(abschnitte.size());
    kern::parallel_jede(abschnitte.size(), [&](std::size_t a) {
        std::size_t index = abschnitte[a].erste_Zeile;
        Uebersprungene& u = luecken[a];
        kern::fuer_jede_Kombination(abschnitte[a].text, 99, [&](const Kombination& c) {
            if (index >= groesse || c[0] < 1) return false;
            if (spielbar(c))
                k[index] = c;
            else if (u.anzahl++ == 0)
                u.erste_Zeile = index + 1;
            ++index;
            return true;
        });
        ende[a] = index;
        if (abschnitte[a].erste_Zeile < index)
            nach_Abschnitt(std::as_const(k), abschnitte[a].erste_Zeile, index);
    });
    std::size_t n = 0;
    for (std::size_t a = 0; a < abschnitte.size(); ++a) {
        n = ende[a];
        if (luecken[a].anzahl && !uebersprungen.anzahl) uebersprungen.erste_Zeile = luecken[a].erste_Zeile;
        uebersprungen.anzahl += luecken[a].anzahl;
        const std::size_t naechste = a + 1 < abschnitte.size() ? abschnitte[a + 1].erste_Zeile : n;
        if (n < naechste) break;  // stopped inside this piece
    }
    k.resize(std::min(n, groesse));
    return k;
}

// A line passed over leaves its place all zero.
bool Luecke(const Kombination& c) { return c[0] == 0; }

// Closes the gaps of k and the same places of werte, keeping the order.
void ohne_Luecken(std::vector<Kombination>& k, std::vector<std::uint16_t>& werte)
{
    std::size_t o = 0;
    for (std::size_t i = 0; i < k.size(); ++i) {
        if (Luecke(k[i])) continue;
        k[o] = k[i];
        werte[o] = werte[i];
        ++o;
    }
    k.resize(o);
    werte.resize(o);
}

}  // namespace

std::vector<Kombination> lies_gefilterte(std::string_view bytes, int anzahl_Varianten,
                                         Uebersprungene* uebersprungen)
{
    Uebersprungene u;
    std::vector<Kombination> k = lies_gefilterte_und(
        bytes, anzahl_Varianten, [](std::size_t) {},
        [](const std::vector<Kombination>&, std::size_t, std::size_t) {}, u);
    if (u.anzahl) std::erase_if(k, Luecke);
    if (uebersprungen) *uebersprungen = u;
    return k;
}

namespace {

// The number of list entries per signature, in an open-addressing table of single words
// (signature + 1 in the low 48 bits, 0 for a free slot, the count above) at under a third of
// its slots. Signatures are below 2^40.
class Signaturzaehler {
public:
    explicit Signaturzaehler(std::span<const long long> liste) : FPlatz(GROESSE, 0)
    {
        for (long long s : liste) {
            if (s == KEINE_SIGNATUR) continue;
            const std::uint64_t schluessel = static_cast<std::uint64_t>(s) + 1;
            std::size_t i = platz(s);
            while (FPlatz[i] && (FPlatz[i] & SCHLUESSEL) != schluessel) i = (i + 1) & (GROESSE - 1);
            FPlatz[i] = (FPlatz[i] | schluessel) + (std::uint64_t{1} << 48);
        }
    }
    std::uint16_t anzahl(long long s) const
    {
        if (s == KEINE_SIGNATUR) return 0;
        const std::uint64_t schluessel = static_cast<std::uint64_t>(s) + 1;
        for (std::size_t i = platz(s);; i = (i + 1) & (GROESSE - 1)) {
            const std::uint64_t w = FPlatz[i];
            if (!w) return 0;
            if ((w & SCHLUESSEL) == schluessel) return static_cast<std::uint16_t>(w >> 48);
        }
    }

private:
    static constexpr std::size_t GROESSE = 16384;  // a power of two above 3 x 5000
    static constexpr std::uint64_t SCHLUESSEL = (std::uint64_t{1} << 48) - 1;
    static std::size_t platz(long long s)
    {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(s) * 0x9E3779B97F4A7C15ULL) >>
                                        50);  // 14 bits
    }
    std::vector<std::uint64_t> FPlatz;
};

}  // namespace

namespace {

// The counts of the past signatures: those of the first draws, then 0 up to the list's size.
Signaturzaehler Vergangenheit(std::span<const Ziehung> ziehungen, const Kriterien& kriterien)
{
    const std::size_t n = std::min<std::size_t>(ziehungen.size(), KRITERIENLISTE_GROESSE);
    std::vector<long long> liste(KRITERIENLISTE_GROESSE, 0);  // entries beyond the draws hold 0
    for (std::size_t i = 0; i < n; ++i) liste[i] = Signatur(ziehungen[i].data(), kriterien);
    return Signaturzaehler(liste);
}

// Points of k[b..e-1] into punkte[b..e-1].
void bewerte(std::span<const Kombination> k, std::size_t b, std::size_t e, const Signaturzaehler& zaehler,
             const Kriterien& kriterien, std::uint16_t* punkte)
{
    long long s[256];
    for (std::size_t i = b; i < e; i += std::size(s)) {
        const std::size_t n = std::min(std::size(s), e - i);
        Signaturen(k.subspan(i, n), kriterien, s);
        for (std::size_t j = 0; j < n; ++j) punkte[i + j] = zaehler.anzahl(s[j]);
    }
}

}  // namespace

std::vector<std::uint16_t> berechne_Punkte(std::span<const Kombination> k, std::span<const Ziehung> ziehungen,
                                           const Kriterien& kriterien)
{
    const Signaturzaehler zaehler = Vergangenheit(ziehungen, kriterien);
    std::vector<std::uint16_t> punkte(k.size());
    kern::parallel_fuer(
        k.size(), [&](std::size_t b, std::size_t e) { bewerte(k, b, e, zaehler, kriterien, punkte.data()); });
    return punkte;
}

Bewertete lies_und_bewerte(std::string_view bytes, int anzahl_Varianten, std::span<const Ziehung> ziehungen,
                           const Kriterien& kriterien)
{
    const Signaturzaehler zaehler = Vergangenheit(ziehungen, kriterien);
    Bewertete r;
    r.k = lies_gefilterte_und(
        bytes, anzahl_Varianten, [&](std::size_t n) { r.punkte.resize(n); },
        [&](const std::vector<Kombination>& k, std::size_t b, std::size_t e) {
            // Scored by the thread that read the lines, while they are in its cache.
            bewerte(k, b, e, zaehler, kriterien, r.punkte.data());
        },
        r.uebersprungen);
    r.punkte.resize(r.k.size());
    if (r.uebersprungen.anzahl) ohne_Luecken(r.k, r.punkte);
    return r;
}

std::vector<std::uint32_t> sortiere_Punkte(std::span<const std::uint16_t> punkte)
{
    // Counting sort: points never exceed the list size, and it keeps index order within equal points.
    std::vector<std::uint32_t> start(KRITERIENLISTE_GROESSE + 2, 0);
    for (std::uint16_t p : punkte) ++start[p + 1];
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    std::vector<std::uint32_t> r(punkte.size());
    for (std::size_t i = 0; i < punkte.size(); ++i) r[start[punkte[i]]++] = static_cast<std::uint32_t>(i);
    return r;
}

namespace {

// The numbers of a combination as bits; what is no number 1..63 counts for none.
std::uint64_t Zahlenmaske(const Kombination& c)
{
    std::uint64_t m = 0;
    for (int n : c)
        if (n >= 1 && n < 64) m |= std::uint64_t{1} << n;
    return m;
}

// The same for a line of six different numbers 1..63 in ascending order, as the steps write
// them, without a loop; `sechs` is cleared for any other line.
std::uint64_t Zahlenmaske(const Kombination& c, bool& sechs)
{
    if (c[0] < 1 || c[0] >= c[1] || c[1] >= c[2] || c[2] >= c[3] || c[3] >= c[4] || c[4] >= c[5] ||
        c[5] > 63) {
        sechs = false;
        return Zahlenmaske(c);
    }
    constexpr std::uint64_t eins = 1;
    return eins << c[0] | eins << c[1] | eins << c[2] | eins << c[3] | eins << c[4] | eins << c[5];
}

// The numbers the chosen tips hold, kept so that "shares more than L numbers with a chosen tip"
// costs C(6, L) look-ups however many tips there are: for every L numbers of a tip (a mask), the
// other numbers of the tips holding them. A combination shares more than L numbers with one of
// them exactly when one of its L-number subsets has a partner among its other numbers.
class Abdeckung {
public:
    static constexpr int STUFEN = 6;  // 0..5 shared; sharing all six only repeats a line

    std::uint64_t alle() const { return FAlle; }  // every number of a tip
    bool passt(std::uint64_t c, int L) const
    {
        if (L == 0) return (c & FAlle) == 0;
        if (FTipps.size() <= DIREKT) {
            // Few tips: each tip's shared numbers, the lowest L of them taken away.
            for (std::uint64_t t : FTipps) {
                std::uint64_t x = c & t;
                for (int i = 0; i < L && x; ++i) x &= x - 1;
                if (x) return false;
            }
            return true;
        }
        return jede_Teilmenge(c, L, [&](std::uint64_t x) { return (partner(L, x) & c & ~x) == 0; });
    }
    // False only where no line of six numbers out of `zahlen` can pass at level L: its numbers
    // no tip holds are at most those of `zahlen`, and it holds at most L of each tip.
    bool moeglich(std::uint64_t zahlen, int L) const
    {
        const int frei = std::popcount(zahlen & ~FAlle);
        const int belegt = std::popcount(zahlen & FAlle);
        return frei + std::min<std::size_t>(belegt, static_cast<std::size_t>(L) * FTipps.size()) >= 6;
    }
    void nimm(std::uint64_t t)
    {
        FTipps.push_back(t);
        for (int L = 0; L < STUFEN; ++L)
            jede_Teilmenge(t, L, [&](std::uint64_t x) {
                platz(L, x) |= t & ~x;
                return true;
            });
    }

private:
    // f(x) for every subset x of L of the numbers of c, until f says false; false then.
    template <class F>
    static bool jede_Teilmenge(std::uint64_t c, int L, const F& f)
    {
        std::array<std::uint64_t, 6> bit{};
        int m = 0;
        for (std::uint64_t r = c; r && m < 6; r &= r - 1) bit[m++] = r & -r;
        if (L > m) return true;
        for (unsigned auswahl : Auswahlen(m, L)) {
            std::uint64_t x = 0;
            for (unsigned a = auswahl; a; a &= a - 1) x |= bit[std::countr_zero(a)];
            if (!f(x)) return false;
        }
        return true;
    }
    // The choices of L of m places as bit sets.
    static const std::vector<unsigned>& Auswahlen(int m, int L)
    {
        static const auto tabelle = [] {
            std::array<std::array<std::vector<unsigned>, 7>, 7> t;
            for (unsigned m = 0; m <= 6; ++m)
                for (unsigned a = 0; a < (1u << m); ++a) t[m][std::popcount(a)].push_back(a);
            return t;
        }();
        return tabelle[m][L];
    }
    static std::size_t paar(std::uint64_t x)
    {
        return static_cast<std::size_t>(std::countr_zero(x)) * 64 + (63 - std::countl_zero(x));
    }
    std::uint64_t partner(int L, std::uint64_t x) const
    {
        switch (L) {
        case 0: return FAlle;
        case 1: return FEine[std::countr_zero(x)];
        case 2: return FPaar[paar(x)];
        default: {
            const auto& m = FMehr[L - 3];
            const auto i = m.find(x);
            return i == m.end() ? 0 : i->second;
        }
        }
    }
    std::uint64_t& platz(int L, std::uint64_t x)
    {
        switch (L) {
        case 0: return FAlle;
        case 1: return FEine[std::countr_zero(x)];
        case 2: return FPaar[paar(x)];
        default: return FMehr[L - 3][x];
        }
    }
    static constexpr std::size_t DIREKT = 32;  // up to so many tips they are compared one by one
    std::vector<std::uint64_t> FTipps;
    std::uint64_t FAlle = 0;
    std::array<std::uint64_t, 64> FEine{};
    std::vector<std::uint64_t> FPaar = std::vector<std::uint64_t>(64 * 64, 0);
    std::unordered_map<std::uint64_t, std::uint64_t> FMehr[STUFEN - 3];
};

// Orders the first `anzahl` places of one group of equal points (given in index order): each
// place takes the first line sharing the fewest numbers with the tips chosen so far; a place from
// `erster_Tipp` on is a tip itself. The rest of the group follows in index order.
void streue_Gruppe(std::span<const Kombination> k, std::span<std::uint32_t> gruppe, std::size_t anzahl,
                   std::size_t erster_Tipp, Abdeckung& tipps)
{
    const std::size_t n = gruppe.size();
    std::vector<std::uint32_t> genommen;
    genommen.reserve(anzahl);
    int stufe = 0;
    // The numbers of every line, made in parallel: a search at level 0 often passes them all
    // (a pool of 30 holds five tips sharing nothing). Bit 0, no number, marks a line taken.
    // With them the numbers of the whole group, and whether every line holds six.
    constexpr std::uint64_t GENOMMEN = 1;
    const std::unique_ptr<std::uint64_t[]> maske(new std::uint64_t[n]);
    std::atomic<std::uint64_t> gruppenzahlen{0};
    std::atomic<bool> alle_sechs{true};
    kern::parallel_fuer(n, [&](std::size_t b, std::size_t e) {
        std::uint64_t zahlen = 0;
        bool sechs = true;
        for (std::size_t j = b; j < e; ++j) zahlen |= maske[j] = Zahlenmaske(k[gruppe[j]], sechs);
        gruppenzahlen.fetch_or(zahlen);
        if (!sechs) alle_sechs = false;
    });
    const std::uint64_t zahlen = gruppenzahlen;
    const bool sechs = alle_sechs;
    // A line that shares too many at one level does so at that level for good: each level's
    // search goes on where it stopped, and a level no line can pass is not searched.
    std::array<std::size_t, Abdeckung::STUFEN + 1> zeiger{};
    std::size_t bis = 0;  // behind the last line taken
    for (std::size_t s = 0; s < anzahl; ++s) {
        for (;;) {
            std::size_t& z = zeiger[stufe];
            if (stufe < Abdeckung::STUFEN && sechs && !tipps.moeglich(zahlen, stufe)) {
                ++stufe;
                continue;
            }
            if (stufe == 0) {  // the longest search: no number of any tip, not taken
                const std::uint64_t belegt = tipps.alle() | GENOMMEN;
                while (z < n && (maske[z] & belegt)) ++z;
            } else {
                while (z < n && ((maske[z] & GENOMMEN) ||
                                 (stufe < Abdeckung::STUFEN && !tipps.passt(maske[z], stufe))))
                    ++z;
            }
            if (z < n) break;
            ++stufe;  // anzahl never exceeds the group: the last level takes any line left
        }
        const std::size_t j = zeiger[stufe];
        genommen.push_back(gruppe[j]);
        if (s >= erster_Tipp) tipps.nimm(maske[j]);
        maske[j] |= GENOMMEN;
        bis = std::max(bis, j + 1);
    }
    // The lines not taken keep their order behind the taken ones; from the last taken on they
    // stay where they are.
    std::size_t o = bis;
    for (std::size_t j = bis; j-- > 0;)
        if (!(maske[j] & GENOMMEN)) gruppe[--o] = gruppe[j];
    std::copy(genommen.begin(), genommen.end(), gruppe.begin());
}

}  // namespace

std::vector<std::uint32_t> sortiere_Punkte(std::span<const std::uint16_t> punkte,
                                           std::span<const Kombination> k, int T)
{
    std::vector<std::uint32_t> r = sortiere_Punkte(punkte);
    // The selection passes over two lines, then reads one line per tip.
    const std::size_t gelesen = std::min(r.size(), static_cast<std::size_t>(std::max(T, 0)) + 2);
    Abdeckung tipps;
    for (std::size_t b = 0; b < gelesen;) {
        const std::uint16_t p = punkte[r[b]];
        if (p >= PUNKTE_GRENZE) break;  // no tips from here on
        // The points ascend along r.
        const std::size_t e =
            static_cast<std::size_t>(std::partition_point(r.begin() + static_cast<std::ptrdiff_t>(b), r.end(),
                                                          [&](std::uint32_t i) { return punkte[i] == p; }) -
                                     r.begin());
        streue_Gruppe(k, std::span(r).subspan(b, e - b), std::min(gelesen, e) - b, b < 2 ? 2 - b : 0, tipps);
        b = e;
    }
    return r;
}

String Punktedatei(std::span<const std::uint16_t> punkte) { return kern::verbunden(Punkte_Stuecke(punkte)); }

String sortierte_Datei(std::span<const std::uint16_t> punkte, std::span<const std::uint32_t> reihenfolge)
{
    return kern::verbunden(sortierte_Stuecke(punkte, reihenfolge));
}

std::vector<String> Punkte_Stuecke(std::span<const std::uint16_t> punkte)
{
    // A few nanoseconds a line: a thread pays off from a million lines on.
    return kern::parallel_Stuecke(
        punkte.size(),
        [&](std::size_t b, std::size_t e, String& s) {
            s.reserve((e - b) * 6);
            kern::Textpuffer aus(s);
            for (std::size_t i = b; i < e; ++i) {
                char* p = kern::schreibe_Zahl(aus.frei(6), punkte[i]);
                *p++ = '\n';
                aus.weiter(p);
            }
        },
        1 << 20);
}

std::vector<String> sortierte_Stuecke(std::span<const std::uint16_t> punkte,
                                      std::span<const std::uint32_t> reihenfolge)
{
    return kern::parallel_Stuecke(reihenfolge.size(), [&](std::size_t b, std::size_t e, String& s) {
        s.reserve((e - b) * 18);
        kern::Textpuffer aus(s);
        for (std::size_t j = b; j < e; ++j) {
            const std::uint32_t i = reihenfolge[j];
            char* p = kern::schreibe_Zahl(aus.frei(32), punkte[i]);
            *p++ = ';';
            p = kern::schreibe_Zahl(p, i);
            *p++ = '\n';
            aus.weiter(p);
        }
    });
}

std::vector<Tipp> waehle_Tipps(std::span<const Kombination> k, std::span<const std::uint16_t> punkte,
                               std::span<const std::uint32_t> reihenfolge, int T)
{
    // More tips than lines select what there is: the slots never outnumber the lines.
    const std::size_t zeilen = reihenfolge.size() > 2 ? reihenfolge.size() - 2 : 0;
    std::vector<Tipp> tipps(std::min(static_cast<std::size_t>(std::max(T, 0)), zeilen));
    std::size_t gelesen = 2;  // the two best lines are passed over
    for (std::size_t s = 0; s < tipps.size() && gelesen < reihenfolge.size(); ++s) {
        std::uint32_t i = reihenfolge[gelesen++];
        if (punkte[i] < PUNKTE_GRENZE) tipps[s] = Tipp{k[i], punkte[i], 0};
    }
    return tipps;
}

Rueckpruefung pruefe_Tipps(std::vector<Tipp>& tipps, const Gewinnbetraege& g)
{
    Rueckpruefung r;
    for (Tipp& t : tipps) {
        int h = 0, z = 0;
        for (int n : t.z) {
            h += n >= 1 && n <= 6;
            z |= n == 7;
        }
        int klasse = -1;
        switch (h) {
        case 3: klasse = z ? DREI_Z : DREI; break;
        case 4: klasse = z ? VIER_Z : VIER; break;
        case 5: klasse = z ? FUENF_Z : FUENF; break;
        case 6: klasse = SECHS; break;
        default: break;
        }
        static constexpr int ANZEIGE[ANZAHL_KLASSEN] = {3, 31, 4, 41, 5, 51, 6};
        t.klasse = klasse < 0 ? 0 : ANZEIGE[klasse];
        if (klasse >= 0) ++r.zaehler[klasse];
    }
    for (int i = 0; i < ANZAHL_KLASSEN; ++i) r.summe += static_cast<long long>(r.zaehler[i]) * g.betrag[i];
    return r;
}

String ausgewaehlte_Datei(std::span<const Tipp> tipps)
{
    String s;
    s.reserve(tipps.size() * 30);
    for (std::size_t i = 0; i < tipps.size(); ++i) {
        kern::haenge_an(s, static_cast<long long>(i));
        s.push_back('.');
        kern::haenge_an(s, tipps[i].z);
        s += " -";
        kern::haenge_an(s, tipps[i].punkte);
        s.push_back(' ');
        kern::haenge_an(s, tipps[i].klasse);
        s.push_back('\n');
    }
    return s;
}

String Statistikzeile(const Rueckpruefung& r)
{
    static constexpr const char* NAME[ANZAHL_KLASSEN] = {"3:", "3z:", "4:", "4z:", "5:", "5z:", "6:"};
    String s;
    for (int i = 0; i < ANZAHL_KLASSEN; ++i) {
        if (i) s += ", ";
        s += NAME[i];
        kern::haenge_an(s, r.zaehler[i]);
    }
    s += "; Summe=";
    kern::haenge_an(s, r.summe);
    s += "; ";
    return s;
}

std::vector<String> Tippzeilen(std::span<const Tipp> tipps)
{
    std::vector<String> zeilen;
    zeilen.reserve(tipps.size());
    for (std::size_t i = 0; i < tipps.size(); ++i) {
        String s;
        kern::haenge_an(s, static_cast<long long>(i + 1));
        s += ".  ";
        kern::haenge_an(s, tipps[i].z);
        zeilen.push_back(std::move(s));
    }
    return zeilen;
}

bool History_anhaengen(const String& historyDatei, const String& schluessel)
{
    try {
        TStringList l;
        if (FileExists(historyDatei)) l.LoadFromFile(historyDatei);
        l.Add(schluessel);
        l.SaveToFile(historyDatei);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

Schritt3Ergebnis Schritt3_ausfuehren(const Schritt3Eingaben& e, const Schritt3Dateien& d,
                                     const std::function<std::vector<Ziehung>()>& lade_Ziehungen,
                                     const std::function<void(const String&)>& Label1)
{
    auto label = [&](const String& text) {
        if (Label1) Label1(text);
    };
    // The run's own files, re-made by every run: replaced whole without waiting for the disk. A
    // failed write's message (satz) gets the reason the system names.
    auto schreibe = [&label](const String& name, const std::vector<String>& inhalt, const char* satz) {
        try {
            AtomicWriteFileNoSync(name, inhalt);
            return true;
        } catch (const Exception& e) {
            label(Fehlerzeile("Schritt3: ERROR : ", satz, e));
            return false;
        }
    };
    Schritt3Ergebnis r;
    label("Schritt3: Lese Zahlen ein");
    String bytes;
    try {
        bytes = ReadFileBytes(d.gefiltert);
    } catch (const Exception&) {
        label("Schritt3: ERROR : Nicht moeglich, dorov_zahlen.txt zum Lesen zu oeffnen.");
        return r;
    }

    label("Schritt3: Lese Samstags Zahlen (seit 1955) ein");
    const std::vector<Ziehung> ziehungen = lade_Ziehungen ? lade_Ziehungen() : std::vector<Ziehung>{};
    label("Schritt3: Berechne Sam Zahlen");
    label("Schritt3: Berechne alle Zahlen");
    // The combinations are read and scored in one pass.
    Bewertete b = lies_und_bewerte(bytes, e.anzahl_Varianten, ziehungen, e.kriterien);
    String().swap(bytes);
    const std::vector<Kombination> k = std::move(b.k);
    const std::vector<std::uint16_t> punkte = std::move(b.punkte);
    r.C = k.size();
    r.uebersprungen = b.uebersprungen;
    label("Schritt3: Schreibe in Datei");
    if (!schreibe(d.punkte, Punkte_Stuecke(punkte), "Nicht moeglich, abfall.txt zum Schreiben zu oeffnen.")) {
        r.status = Schritt3Status::Punktefehler;
        return r;
    }
    label("Schritt3: Sortiere beste Varianten");
    const std::vector<std::uint32_t> reihenfolge = sortiere_Punkte(punkte, k, e.T);
    label("Schritt3: Schreibe sortierte in Datei");
    if (!schreibe(d.sortiert, sortierte_Stuecke(punkte, reihenfolge),
                  "Nicht moeglich, varianten_sortiert.txt zum Schreiben zu oeffnen.")) {
        r.status = Schritt3Status::Sortierfehler;
        return r;
    }

    r.tipps = waehle_Tipps(k, punkte, reihenfolge, e.T);
    if (kern::lies_Parameter(e.text_gerade_ungerade) < 50) r.rueck = pruefe_Tipps(r.tipps, e.betraege);
    if (!schreibe(d.ausgewaehlt, {ausgewaehlte_Datei(r.tipps)},
                  "Nicht moeglich, varianten.txt zum Schreiben zu oeffnen.")) {
        r.status = Schritt3Status::Auswahlfehler;
        return r;
    }
    r.statistikzeile = Statistikzeile(r.rueck);
    try {
        AppendToFile(d.statistik, r.statistikzeile + "\n");
        r.statistik_geschrieben = true;
    } catch (const Exception&) {
        r.statistik_geschrieben = false;
    }
    r.tippzeilen = Tippzeilen(r.tipps);
    r.status = Schritt3Status::OK;
    return r;
}
