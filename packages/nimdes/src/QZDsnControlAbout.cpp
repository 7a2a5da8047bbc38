#include "QZDsnControlAbout.h"

namespace QZDsnControlAbout {
bool GIsKVT = false;
}  // namespace QZDsnControlAbout

String TQZControlAbout::GetVerb(int index)
{
    if (index != 0) return String();
    return String("Nimbrel 9.0 for ") + (QZDsnControlAbout::GIsKVT ? "" : "Pendro 2007 / Ostrel Studio");
}
