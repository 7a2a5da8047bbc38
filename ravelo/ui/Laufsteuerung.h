#pragma once
// The state of the main window's runs: the worker threads it has started, the steps running, the
// selected mode page and the start-up's flags. The window owns one and keeps only its controls
// on the form.
#include <atomic>
#include <memory>

class Thread_Sarnik;
class Update_Zahlen;
class ThreadZahlenVergleichen;
class ThreadCheckZwischenablage;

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
    // one frees the previous thread (the runtime waits for its end if it still runs).
    std::unique_ptr<Thread_Sarnik> t_Treiber;
    std::unique_ptr<Update_Zahlen> t_Update;
    std::unique_ptr<ThreadZahlenVergleichen> t_Vergleich;
    std::unique_ptr<ThreadCheckZwischenablage> t_Zwischenablage;

    // Asks the driver, the update job and the clipboard watcher to end.
    void beenden_lassen();
    // At shutdown: workers still running are left alone, neither stopped nor waited for.
    void loslassen();
};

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
