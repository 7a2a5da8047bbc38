#include "QZDsnFormWizard.h"

namespace {
const TQZTypeItem kFormTypes[] = {
    {"Application Form", "Used in Application Mode"},
    {"Application Form 3.2", "Used in Application Mode for PDA support"},
    {"Application Form WAP", "Used in Application Mode for WAP support"},
    {"Page Form", "Used in Page Mode"},
    {"Page Form 3.2", "Used in Page Mode for PDA support"},
};
}  // namespace

TformTypeWizard::TformTypeWizard(TComponent* AOwner, const String& name, const String& caption,
                                 const String& groupCaption, int groupHeight,
                                 std::span<const TQZTypeItem> types)
    : TForm(AOwner), FTypes(types)
{
    SetName(name);
    SetCaption(caption);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 250, groupHeight + 89);
    Panel1 = new TControl(this);
    Panel1->SetName("Panel1");
    Panel1->SetParent(this);
    // The buttons' strip under the types and their description (no alignment in the model).
    Panel1->SetBounds(0, groupHeight + 48, 250, 41);
    Button1 = new TButton(this);
    Button1->SetName("Button1");
    Button1->SetParent(Panel1);
    Button1->SetBounds(81, 8, 75, 25);
    Button1->SetCaption("&Ok");
    Button1->SetDefault(true);
    Button1->SetModalResult(mrOk);
    Button2 = new TButton(this);
    Button2->SetName("Button2");
    Button2->SetParent(Panel1);
    Button2->SetBounds(165, 8, 75, 25);
    Button2->SetCaption("&Cancel");
    Button2->SetCancel(true);
    Button2->SetModalResult(mrCancel);
    Panel2 = new TControl(this);
    Panel2->SetName("Panel2");
    Panel2->SetParent(this);
    Panel2->SetBounds(0, 0, 250, groupHeight + 48);
    rgrpForm = new TRadioGroup(this);
    rgrpForm->SetName("rgrpForm");
    rgrpForm->SetParent(Panel2);
    rgrpForm->SetBounds(8, 8, 229, groupHeight);
    rgrpForm->SetCaption(groupCaption);
    lablDesc = new TLabel(this);
    lablDesc->SetName("lablDesc");
    lablDesc->SetParent(Panel2);
    lablDesc->SetBounds(8, groupHeight + 15, 0, 0);
    for (const auto& t : FTypes) rgrpForm->Items()->Add(t.Caption);
    rgrpForm->OnClick = [this](TObject* s) { rgrpFormClick(s); };
    rgrpForm->SetItemIndex(0);
    rgrpFormClick(rgrpForm);
}

void TformTypeWizard::rgrpFormClick(TObject*)
{
    const int i = rgrpForm->ItemIndex();
    if (i < 0 || i >= static_cast<int>(FTypes.size())) return;
    lablDesc->SetCaption(FTypes[static_cast<std::size_t>(i)].Description);
    FFormType = static_cast<TQZFormType>(i);
}

TformFormWizard::TformFormWizard(TComponent* AOwner)
    : TformTypeWizard(AOwner, "formFormWizard", "New Form Wizard", " Select Type of Form ", 161, kFormTypes)
{
}
