#include "zub/Buttons.h"
#include "LayoutTable.h"

TSpeedButton::TSpeedButton(TComponent* AOwner) : TControl(AOwner)
{
    SetBounds(0, 0, 23, 22);
    FGlyph.OnChange = [this] { Changed(TProp::Picture); };
}

TSpeedButton::~TSpeedButton() { FGlyph.OnChange = nullptr; }

bool TSpeedButton::Flat() const { return Get(FFlat); }
void TSpeedButton::SetFlat(bool v) { Put(FFlat, v, TProp::Style); }
int TSpeedButton::GroupIndex() const { return Get(FGroupIndex); }
void TSpeedButton::SetGroupIndex(int g) { Put(FGroupIndex, g, TProp::Style); }
bool TSpeedButton::Down() const { return Get(FDown); }
bool TSpeedButton::AllowAllUp() const { return Get(FAllowAllUp); }
void TSpeedButton::SetAllowAllUp(bool v) { Put(FAllowAllUp, v, TProp::Style); }

void TSpeedButton::SetDown(bool v)
{
    if (!Put(FDown, v, TProp::Checked) || !v || GroupIndex() == 0) return;
    if (TControl* p = Parent())
        for (int i = 0, n = p->ControlCount(); i < n; ++i) {
            auto* b = dynamic_cast<TSpeedButton*>(p->Controls(i));
            if (b && b != this && b->GroupIndex() == GroupIndex()) b->SetDown(false);
        }
}

void TSpeedButton::Click()
{
    if (!Enabled()) return;
    if (GroupIndex() != 0) SetDown(AllowAllUp() ? !Down() : true);
    Fire(OnClick, this);
}

bool TSpeedButton::SetLayoutProperty(const String& name, const TLayoutValue& v)
{
    static const TLayoutProperty<TSpeedButton> properties[] = {
        {"Flat", [](TSpeedButton& c, const TLayoutValue& v) { c.SetFlat(v.AsBool()); }},
        {"GroupIndex", [](TSpeedButton& c, const TLayoutValue& v) { c.SetGroupIndex(v.AsInt()); }},
        {"Down", [](TSpeedButton& c, const TLayoutValue& v) { c.SetDown(v.AsBool()); }},
        {"AllowAllUp", [](TSpeedButton& c, const TLayoutValue& v) { c.SetAllowAllUp(v.AsBool()); }},
        {"Glyph.Data", [](TSpeedButton& c, const TLayoutValue& v) { LoadLayoutPicture(c.FGlyph, v); }},
        {"NumGlyphs", nullptr},
        {"Layout", nullptr},
        {"Spacing", nullptr},
        {"Margin", nullptr},
    };
    return SetTableProperty(properties, *this, name, v) || TControl::SetLayoutProperty(name, v);
}
