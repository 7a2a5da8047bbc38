#pragma once
// The dialog of the form wizard, and what it shares with the frame wizard's: a choice of types,
// each with its description.
#include <span>

#include "QZDsnWizard.h"
#include "zub/ExtCtrls.h"
#include "zub/Forms.h"
#include "zub/StdCtrls.h"

// One type the dialog offers; its index is its TQZFormType.
struct TQZTypeItem {
    const char *Caption, *Description;
};

class TformTypeWizard : public TForm {
public:
    TControl* Panel1;
    TControl* Panel2;
    TRadioGroup* rgrpForm;
    TLabel* lablDesc;
    TButton* Button1;
    TButton* Button2;
    void rgrpFormClick(TObject* Sender);
    TQZFormType FormType() const { return FFormType; }

protected:
    // name, caption and group caption as the wizard's dialog has them; the group is as high as
    // its types need.
    TformTypeWizard(TComponent* AOwner, const String& name, const String& caption, const String& groupCaption,
                    int groupHeight, std::span<const TQZTypeItem> types);

private:
    std::span<const TQZTypeItem> FTypes;
    TQZFormType FFormType = ftApp;
};

// The form wizard's dialog: application or page form, HTML 4.0, 3.2 or WAP.
class TformFormWizard : public TformTypeWizard {
public:
    explicit TformFormWizard(TComponent* AOwner);
};
