#pragma once
// The text page: a memo showing a text, read-only when the page is.
#include "Pageplug.h"
#include "zub/StdCtrls.h"

class ITextPagePlug : public virtual IPluggablePropertyPage {
public:
    virtual TStrings* GetLines() = 0;
};

// The text page's frame "TextPageForm": the memo Source fills the panel, which fills the frame.
class TTextPageForm : public TControl {
public:
    explicit TTextPageForm(TComponent* AOwner);
    TControl* Panel;
    TMemo* Source;
};

class TTextPagePlug : public TPagePlug, public virtual ITextPagePlug {
public:
    TTextPagePlug();
    void Clear() override;
    void OnEnd() override;
    void SetReadOnly(bool value) override;
    TStrings* GetLines() override;
    TMemo* Memo() const { return FMemo; }

private:
    TMemo* FMemo;
};

class TTextPageFactory : public TPageFactory<TTextPagePlug> {
public:
    TTextPageFactory() : TPageFactory(GUID_TextPagePlugID) {}
};
