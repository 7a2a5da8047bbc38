#include "Arbeitsthread.h"

#include <pthread.h>

#include "rtl/Debug.h"

TArbeitsThread::TArbeitsThread(const char* klassenname, TLaufflag flag)
    : TThread(true), b_laeuft(false), FKlassenname(klassenname), FFlag(flag)
{
    OutputDebugStringA(String(FKlassenname) + " angelegt...");
    b_laeuft = false;
}

void TArbeitsThread::starte_wenn_verlangt(bool CreateSuspended)
{
    if (!CreateSuspended) Resume();
}

bool TArbeitsThread::noch_nicht_fertig() const
{
    if (FFlag == TLaufflag::sofort_aus) return laeuft();
    // FAngefangen is read first: the flag is set before it, so once it is seen the flag is current.
    if (!FAngefangen.load()) return !Finished();
    return laeuft();
}

void TArbeitsThread::melde_gestartet()
{
    b_laeuft = FFlag == TLaufflag::von_der_Arbeit;
    FAngefangen = true;
    OutputDebugStringA(String(FKlassenname) + " gestartet...");
}

void TArbeitsThread::melde_kein_Fenster() const
{
    OutputDebugStringA(String(FKlassenname) + ": kein Hauptfenster");
}

void TArbeitsThread::warte_auf_Ende()
{
    if (Suspended() || Finished()) return;
    if (ThreadID() == static_cast<std::uint64_t>(pthread_self())) return;  // freed from its own work
    WaitFor();
}
