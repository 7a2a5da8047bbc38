#pragma once
// The state of the main window's runs: the worker threads it has started, the steps running, the
// selected mode page and the start-up's flags. The window owns one and keeps only its controls
// on the form.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class Thread_Sarnik;
class Update_Zahlen;
class ThreadZahlenVergleichen;
class ThreadCheckZwischenablage;
class TArbeitsThread;

// The mode pages: the one-click run or one of the three steps.
enum class TModus { Sarnik, Schritt1, Schritt2, Schritt3 };

class TLaufsteuerung {
public:
    TLaufsteuerung();
    ~TLaufsteuerung();

    // 1 while the run button of that step has a run going.
    std::atomic<int> schritt1_aktiv{0}, schritt2_aktiv{0}, schritt3_aktiv{0};
    std::atomic<TModus> modus{TModus::Sarnik};
    // False while a draw update started at start-up is pending; the comparison waits for it.
    std::atomic<bool> zahlen_aktualisiert{true};
    std::atomic<bool> start_laeuft{true};
    std::atomic<bool> vergleich_beim_Start{true};

    // Worker slots: the newest thread of each kind. A slot owns its thread: storing the next
    // one frees the previous thread, which must have ended with its children first (see
    // warte_mit_Nachrichten), or freeing it would wait without processing a message.
    std::unique_ptr<Thread_Sarnik> t_Treiber;
    std::unique_ptr<Update_Zahlen> t_Update;
    std::unique_ptr<ThreadZahlenVergleichen> t_Vergleich;
    std::unique_ptr<ThreadCheckZwischenablage> t_Zwischenablage;

    // The clipboard watcher of a new tick into its slot. One of an earlier tick ends at its next
    // look, as it is no longer the newest: it is kept aside till then, since freeing it now
    // would wait for that look.
    void neuer_Waechter(std::unique_ptr<ThreadCheckZwischenablage> waechter);

    // Asks the driver, the update job and the clipboard watcher to end.
    void beenden_lassen();
    // At shutdown: workers still running (or whose children still run) are left alone, neither
    // stopped nor waited for.
    void loslassen();
    // At the program's end, which frees no window: every started worker is detached, so one that
    // has ended, or ends later, leaves no thread behind to collect. None is stopped or waited for.
    void abkoppeln();

private:
    std::vector<std::unique_ptr<ThreadCheckZwischenablage>> alte_Waechter;

    template <class F>
    void jeder_Arbeiter(F f)
    {
        f(t_Treiber);
        f(t_Update);
        f(t_Vergleich);
        f(t_Zwischenablage);
        for (auto& w : alte_Waechter) f(w);
    }
};

// Waits until the thread in the slot (none: at once) has ended, with its children too when
// asked (before the slot is given the next one), processing messages every 100 ms so the window
// answers meanwhile. The slot is read anew after each round, since a handler run meanwhile may
// have given it another thread. False when the program ends first: the thread then still runs
// and is left to loslassen.
bool warte_mit_Nachrichten(const std::function<const TArbeitsThread*()>& slot, bool mit_Kindern);
template <class T>
bool warte_mit_Nachrichten(const std::unique_ptr<T>& slot, bool mit_Kindern)
{
    return warte_mit_Nachrichten([&slot]() -> const TArbeitsThread* { return slot.get(); }, mit_Kindern);
}

// One mode page as a flag: 1 while it is the selected page. Setting it to 1 selects the page;
// 0 changes nothing, since exactly one page is always selected.
class TModusflag {
public:
    TModusflag(std::atomic<TModus>& modus, TModus seite) : FModus(modus), FSeite(seite) {}
    TModusflag(const TModusflag&) = delete;
    operator int() const { return FModus.load() == FSeite ? 1 : 0; }
    TModusflag& operator=(int an)
    {
        if (an) FModus = FSeite;
        return *this;
    }

private:
    std::atomic<TModus>& FModus;
    TModus FSeite;
};
