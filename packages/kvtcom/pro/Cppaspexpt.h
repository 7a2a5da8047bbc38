#pragma once
// The C++ form of the Active Server object dialog.
#include "host/Axnew.h"
#include "zub/ExtCtrls.h"

class TCppActiveServerObjectExpert : public TActiveServerObjectExpert {
public:
    TCppActiveServerObjectExpert();
    TRadioGroup* rgServerType;
    TCheckBox* cbTestScript;
    // "Object Context" or the page-level default.
    bool ObjectContext() const { return rgServerType->ItemIndex() == 1; }

private:
    void FormCreate();
};
