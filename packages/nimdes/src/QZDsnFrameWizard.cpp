#include "QZDsnFrameWizard.h"

namespace {
const TQZTypeItem kFrameTypes[] = {
    {"HTML 4.0", "Used in HTML 4.0 Applications"},
    {"HTML 3.2", "Used in HTML 3.2 Applications for PDA support"},
};
}  // namespace

TformFrameWizard::TformFrameWizard(TComponent* AOwner)
    : TformTypeWizard(AOwner, "formFrameWizard", "New Frame Wizard", " Select Type of Frame ", 111,
                      kFrameTypes)
{
}
