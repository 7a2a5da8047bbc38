#include "Laufsteuerung.h"

#include "Thread_Sarnik.h"
#include "Threadcheckzwischenablage.h"
#include "Threadzahlenvergleichen.h"
#include "Update_zahlen.h"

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
    auto lassen = [](auto& slot) {
        if (slot && !slot->Suspended() && !slot->Finished()) (void)slot.release();
    };
    lassen(t_Treiber);
    lassen(t_Update);
    lassen(t_Vergleich);
    lassen(t_Zwischenablage);
}
