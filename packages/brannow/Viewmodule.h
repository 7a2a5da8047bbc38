#pragma once
// What a document module that browses types offers other packages: going to a symbol.
#include <string>

#include "rtl/Intf.h"

class IQTABrowserModule : public virtual IInterface {
public:
    RTL_IID("{10F40E7C-2D93-45B4-B776-36A50D7511F8}");
    // True when the module found the symbol and shows it.
    virtual bool BrowseToSymbol(const std::u16string& name) = 0;
};
