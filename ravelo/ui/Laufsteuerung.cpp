#include "Laufsteuerung.h"

#include "Thread_Sarnik.h"
#include "Threadcheckzwischenablage.h"
#include "Threadzahlenvergleichen.h"
#include "Update_zahlen.h"
#include "rtl/Clock.h"
#include "zub/Forms.h"

TLaufsteuerung::TLaufsteuerung() = default;
TLaufsteuerung::~TLaufsteuerung() = default;

void TLaufsteuerung::beenden_lassen()
{
    if (t_Treiber) t_Treiber->Terminate();
    if (t_Update) t_Update->Terminate();
    if (t_Zwischenablage) t_Zwischenablage->Terminate();
}

void TLaufsteuerung::loslassen()
{
    jeder_Arbeiter([](auto& slot) {
        if (slot && !slot->ganz_beendet()) {
            slot->Detach();
            (void)slot.release();
        }
    });
}

void TLaufsteuerung::abkoppeln()
{
    jeder_Arbeiter([](auto& slot) {
        if (slot) slot->Detach();
    });
}

void TLaufsteuerung::neuer_Waechter(std::unique_ptr<ThreadCheckZwischenablage> waechter)
{
    std::erase_if(alte_Waechter, [](const auto& w) { return w->ganz_beendet(); });
    if (t_Zwischenablage && !t_Zwischenablage->ganz_beendet())
        alte_Waechter.push_back(std::move(t_Zwischenablage));
    t_Zwischenablage = std::move(waechter);
}

bool warte_mit_Nachrichten(const std::function<const TArbeitsThread*()>& slot, bool mit_Kindern)
{
    auto beendet = [&] {
        const TArbeitsThread* t = slot();
        return !t || (mit_Kindern ? t->ganz_beendet() : t->Suspended() || t->Finished());
    };
    while (!beendet()) {
        if (Application->Terminated()) return false;
        Sleep(100);
        Application->ProcessMessages();
    }
    return true;
}
