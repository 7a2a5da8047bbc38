#pragma once
// The C++ form of the automation object dialog.
#include "host/Axnew.h"

// Out of the visible area: the C++ objects take their instancing from the wizard.
void MoveOutOfView(TControl* c);
// What the C++ automation forms change of the host's dialog: the class-name label, the
// instancing row disabled and out of view, the description shown, events offered.
void CppAutomationLayout(TComObjectExpert& d);

// The automation object dialog; the remote data module item shows it too.
class TAutoObjectCppExpert : public TAutoObjectExpert {
public:
    explicit TAutoObjectCppExpert(const String& caption = "New Automation Object");
    TCheckBox *cbErrorInfo, *cbFreeThreadedMarshaler;
};
