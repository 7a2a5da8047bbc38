#pragma once
// The framework's "about" verb on its components, and whether the host is the C++ product.
#include "host/ComponentEditors.h"

namespace QZDsnControlAbout {
// True when the host is the C++ product; only the package's registration writes it.
extern bool GIsKVT;
}  // namespace QZDsnControlAbout

// One verb naming the framework and the product it runs in; it does nothing else.
class TQZControlAbout : public TComponentEditor {
public:
    using TComponentEditor::TComponentEditor;
    int GetVerbCount() override { return 1; }
    String GetVerb(int index) override;
    void ExecuteVerb(int) override {}
};
