#include "Cppcomobjexpert.h"

#include "Autocppx.h"

TCppComObjectExpert::TCppComObjectExpert() : TComObjectExpert("New COM Object")
{
    SetName("CppComObjectExpert");
    lblClassName->SetCaption("&CoClass Name:");
    cbIncludeTypeLib->Hide();
    cbIncludeTypeLib->SetEnabled(false);
    cbIncludeTypeLib->OnClick = [this](TObject* s) { cbIncludeTypeLibClick(s); };
    cbEvents->SetEnabled(true);
    cbEvents->SetHint("Events allow your COM object to 'talk back' to its clients");
    MoveOutOfView(lblInstancing);
    MoveOutOfView(cbInstancing);
    edtClassName->SetHint("The name of the OLE Object that implements a COM Interface.");
    edtInterface->SetHint("The Default Interface of your OLE Object.");
    edtDescription->SetHint(
        "A string that describes this COM Object. The string is used in the ProgID entry of the Object's "
        "registration.");
}

void TCppComObjectExpert::cbIncludeTypeLibClick(TObject*)
{
    cbMarkOleAutomation->SetEnabled(cbIncludeTypeLib->Checked());
}
