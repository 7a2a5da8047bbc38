#pragma once
// The dialog of the frame wizard: HTML 4.0 or 3.2 frame.
#include "QZDsnFormWizard.h"

class TformFrameWizard : public TformTypeWizard {
public:
    explicit TformFrameWizard(TComponent* AOwner);
};
