#pragma once
// The check-box page: check boxes two to a row, reused in order when the page is refilled.
#include <vector>

#include "Pageplug.h"
#include "zub/StdCtrls.h"

class IFlagsPagePlug : public virtual IPluggablePropertyPage {
public:
    virtual void AddCheckBox(const String& caption, bool checked, bool readOnly) = 0;
    virtual bool GetCheckBox(const String& caption) = 0;
};

struct TCheckBoxItem {
    TCheckBox* CheckBox;
    bool InUse;
};

class TFlagsPagePlug : public TPagePlug, public virtual IFlagsPagePlug {
public:
    TFlagsPagePlug();
    void Clear() override;
    void OnEnd() override;
    void AddCheckBox(const String& caption, bool checked, bool readOnly) override;
    bool GetCheckBox(const String& caption) override;
    int CheckBoxCount() const { return static_cast<int>(FItems.size()); }
    TCheckBox* CheckBox(int index) const { return FItems.at(static_cast<std::size_t>(index)).CheckBox; }

private:
    TControl* FPanel;
    std::vector<TCheckBoxItem> FItems;
};

class TFlagsPageFactory : public TPageFactory<TFlagsPagePlug> {
public:
    TFlagsPageFactory() : TPageFactory(GUID_FlagsPagePlugID) {}
};
