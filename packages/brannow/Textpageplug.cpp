#include "Textpageplug.h"

#include "zub/Graphics.h"

TTextPageForm::TTextPageForm(TComponent* AOwner) : TControl(AOwner)
{
    SetName("TextPageForm");
    SetBounds(0, 0, 408, 327);
    Panel = Filling<TControl>(this, "Panel");
    Source = Filling<TMemo>(Panel, "Source");
    Source->Font()->SetName("Courier New");
    Source->Font()->SetStyle(fsBold);
    Source->Font()->SetHeight(-13);
    Source->SetScrollBars(ssBoth);
}

TTextPagePlug::TTextPagePlug() : TPagePlug(GUID_TextPagePlugID, new TTextPageForm(nullptr))
{
    FMemo = Frame<TTextPageForm>()->Source;
    // The memo tells of text changes through its lines.
    FMemo->Lines()->OnChange = [this](TObject*) { FModified = true; };
}

void TTextPagePlug::Clear()
{
    FMemo->Hide();
    FMemo->Clear();
}

void TTextPagePlug::OnEnd()
{
    FMemo->Show();
    FModified = false;
}

void TTextPagePlug::SetReadOnly(bool value)
{
    TPagePlug::SetReadOnly(value);
    FMemo->SetReadOnly(value);
    FMemo->SetColor(value ? clBtnFace : clWindow);
}

TStrings* TTextPagePlug::GetLines() { return FMemo->Lines(); }
