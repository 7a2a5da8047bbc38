#include "Autocppx.h"

void MoveOutOfView(TControl* c) { c->SetLeft(-1000); }

void CppAutomationLayout(TComObjectExpert& d)
{
    d.lblClassName->SetCaption("&CoClass Name:");
    d.lblInstancing->SetEnabled(false);
    d.cbInstancing->SetEnabled(false);
    MoveOutOfView(d.lblInstancing);
    MoveOutOfView(d.cbInstancing);
    d.lblDescription->SetCaption("&Description:");
    d.lblDescription->Show();
    d.edtDescription->Show();
    d.cbEvents->SetEnabled(true);
}

TAutoObjectCppExpert::TAutoObjectCppExpert(const String& caption) : TAutoObjectExpert(caption)
{
    SetName("AutoObjectCppExpert");
    CppAutomationLayout(*this);
    cbErrorInfo = Add<TCheckBox>("cbErrorInfo", "Generate I&ErrorInfo support code", 16, 252, 380, 17);
    cbFreeThreadedMarshaler =
        Add<TCheckBox>("cbFreeThreadedMarshaler", "&Free-Threaded Marshaler", 16, 272, 380, 17);
    for (TCheckBox* c : {cbErrorInfo, cbFreeThreadedMarshaler}) {
        c->Hide();
        c->SetEnabled(false);
    }
    edtClassName->SetHint("Name of OLE Object that will implement the Automation Interface.");
}
