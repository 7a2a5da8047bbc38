#include "Unit3.h"

#include "Formbild.h"
#include "Unit3.zfm.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* Owner) : TForm(Owner)
{
    ReadLayout(Unit3_zfm);
    BIND_COMPONENTS(Image1, lblProgress, outlblAppName);
    lade_Formbild(Image1, "gifs\\splash.gif", "Splash");
}
