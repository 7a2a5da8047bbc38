#include "Cppaspexpt.h"

#include "Autocppx.h"

TCppActiveServerObjectExpert::TCppActiveServerObjectExpert()
    : TActiveServerObjectExpert("New Active Server Object")
{
    SetName("CppActiveServerObjectExpert");
    CppAutomationLayout(*this);
    HelpContext = 3289;
    rgServerType = Add<TRadioGroup>("rgServerType", "Active Server Type", 8, 180, 400, 60);
    rgServerType->Items()->Add("&Page-level event methods ( OnStartPage/OnEndPage )");
    rgServerType->Items()->Add("&Object Context");
    rgServerType->SetItemIndex(0);
    cbTestScript =
        Add<TCheckBox>("cbTestScript", "&Generate a template test script for this object", 16, 248, 380, 17);
    cbTestScript->SetChecked(true);
    cbEvents->Hide();
    // the server type and the test script take the option rows
    cbIncludeTypeLib->Hide();
    cbMarkOleAutomation->Hide();
    FormCreate();
}

void TCppActiveServerObjectExpert::FormCreate()
{
    // The instancing row goes; what lies below it closes the gap: the options frame with the
    // server type and the test script it holds (a shorter frame would cut through them), and the
    // buttons, or the shorter form cuts them off.
    lblInstancing->Hide();
    cbInstancing->Hide();
    const int gap = cbInstancing->Height() + 10;
    for (TControl* c :
         {bvlOptions, static_cast<TControl*>(rgServerType), static_cast<TControl*>(cbTestScript),
          static_cast<TControl*>(btnOK), static_cast<TControl*>(btnCancel), static_cast<TControl*>(btnHelp)})
        c->SetTop(c->Top() - gap);
    SetHeight(Height() - gap);
}
