#pragma once
// The C++ form of the COM object dialog; the automation and Active Server object dialogs are
// in their own units.
#include "Autocppx.h"
#include "Cppaspexpt.h"
#include "host/ComWizards.h"

class TCppComObjectExpert : public TComObjectExpert {
public:
    TCppComObjectExpert();

private:
    // Marking the interface OleAutomation only makes sense with a type library.
    void cbIncludeTypeLibClick(TObject* sender);
};
