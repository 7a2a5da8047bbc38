#include "Flagspageplug.h"

#include <algorithm>

TFlagsPagePlug::TFlagsPagePlug() : TPagePlug(GUID_FlagsPagePlugID, new TPlugForm(nullptr))
{
    FPanel = Frame<TPlugForm>()->Panel;
}

void TFlagsPagePlug::Clear()
{
    FModified = false;
    for (auto& i : FItems) i.InUse = false;
}

void TFlagsPagePlug::OnEnd()
{
    for (auto& i : FItems)
        if (!i.InUse) i.CheckBox->Hide();
    FModified = false;
}

void TFlagsPagePlug::AddCheckBox(const String& caption, bool checked, bool readOnly)
{
    auto it = std::find_if(FItems.begin(), FItems.end(), [](const TCheckBoxItem& i) { return !i.InUse; });
    TCheckBox* cb;
    if (it != FItems.end()) {
        it->InUse = true;
        cb = it->CheckBox;
        cb->Show();
    } else {
        const int n = static_cast<int>(FItems.size()) + 1;
        cb = new TCheckBox(FFrame);
        cb->SetParent(FPanel);
        if (n % 2 == 0)
            cb->SetBounds(208, (n - 1) * 12, 180, cb->Height() ? cb->Height() : 17);
        else
            cb->SetBounds(8, n * 12, 180, cb->Height() ? cb->Height() : 17);
        cb->OnClick = [this](TObject*) { FModified = true; };
        FItems.push_back({cb, true});
    }
    cb->SetCaption(caption);
    cb->SetEnabled(!readOnly);
    cb->SetChecked(checked);
}

bool TFlagsPagePlug::GetCheckBox(const String& caption)
{
    for (auto& i : FItems)
        if (i.CheckBox->Caption() == caption) return i.CheckBox->Checked();
    return false;
}
