#pragma once
// The shape every worker thread of the program shares: a one-byte running flag that the creator
// polls, and the debug traces "<class> angelegt..." at creation and "<class> gestartet..." at start.
#include <atomic>

#include "rtl/Classes.h"

// How a worker's running flag goes: on from the start and cleared by the work itself where it
// ends normally (an early return leaves it on, which the creator's poll bound reports as a
// time-out), or off from the first instruction, so the creator's poll ends at once and its
// WaitFor does the waiting.
enum class TLaufflag { von_der_Arbeit, sofort_aus };

class TArbeitsThread : public TThread {
public:
    bool laeuft() const { return b_laeuft.load(); }
    // What a creator polls after Resume: a thread that has not yet begun its work (a busy machine
    // starts it late) counts as running, so the poll bound and its time-out hold however late it
    // starts; from then on the running flag decides (a worker keeping no flag: until it ends). A
    // flag off from the first instruction ends the poll at once.
    bool noch_nicht_fertig() const;
    // The work ended on a failure that leaves nothing for a following step (a file that could
    // not be written); the driver ends its run there.
    bool gescheitert() const { return FGescheitert.load(); }
    // Never started, or ended together with every child it started: only then can it be freed
    // without waiting. A job that gave up polling a child ends while that child still runs.
    bool ganz_beendet() const { return Suspended() || (Finished() && !Kind_laeuft()); }

protected:
    // Always builds the runtime thread suspended: a thread must not start before its most derived
    // class is complete, so each worker resumes itself at the end of its own constructor when
    // asked to start at once (see starte_wenn_verlangt).
    TArbeitsThread(const char* klassenname, TLaufflag flag = TLaufflag::von_der_Arbeit);
    void starte_wenn_verlangt(bool CreateSuspended);
    // The first instruction of the work: sets the running flag as its kind says, then traces.
    void melde_gestartet();
    // For destructors of workers with fields of their own: the work must be over before
    // those fields go away.
    void warte_auf_Ende();
    void melde_Scheitern() { FGescheitert = true; }
    // Whether a child of this thread still runs; asked only once the work has ended, when the
    // child slots no longer change.
    virtual bool Kind_laeuft() const { return false; }
    static bool laeuft_noch(const TArbeitsThread* kind) { return kind && !kind->ganz_beendet(); }

    // The debug trace of a worker that finds no window to work on.
    void melde_kein_Fenster() const;

    std::atomic<bool> b_laeuft;  // the running flag; one byte, polled by the creator
    static_assert(sizeof(std::atomic<bool>) == 1);

private:
    const char* FKlassenname;
    const TLaufflag FFlag;
    std::atomic<bool> FAngefangen{false};  // set after the running flag, by melde_gestartet
    std::atomic<bool> FGescheitert{false};
};

// The skeleton of a worker on one window interface: it works on the window given to its
// constructor; without one it does nothing.
// Each worker still resumes itself at the end of its own constructor (starte_wenn_verlangt) and
// waits for its work in its own destructor (warte_auf_Ende).
template <class IFenster>
class TFensterThread : public TArbeitsThread {
protected:
    TFensterThread(const char* klassenname, IFenster* fenster, TLaufflag flag)
        : TArbeitsThread(klassenname, flag), FFenster(fenster)
    {
    }

    // The work on the window.
    virtual void ausfuehren(IFenster& f) = 0;
    // The window given to the constructor.
    IFenster* gegebenes_Fenster() const { return FFenster; }

    void Execute() override
    {
        melde_gestartet();
        if (!FFenster) {
            melde_kein_Fenster();
            b_laeuft = false;
            return;
        }
        ausfuehren(*FFenster);
    }

private:
    IFenster* FFenster;
};
