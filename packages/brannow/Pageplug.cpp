#include "Pageplug.h"

TPagePlug::~TPagePlug() { delete FFrame; }

HRESULT TPagePlug::QueryInterface(const TGUID& iid, void** obj)
{
    if (QueryAs<IPluggablePropertyPage>(this, iid, obj)) return S_OK;
    return TInterfacedObject::QueryInterface(iid, obj);
}

bool TPagePlug::GetVisible() { return FManager && FManager->GetVisible(this); }

void TPagePlug::SetVisible(bool)
{
    if (FManager) FManager->SetVisible(this);
}

TPlugForm::TPlugForm(TComponent* AOwner) : TControl(AOwner)
{
    SetName("PlugForm");
    SetBounds(0, 0, 400, 300);
    Panel = Filling<TControl>(this, "Panel");
}
