#include "zub/Menus.h"

#include "zub/ImgList.h"
#include "LayoutTable.h"

#include <algorithm>

// ---- TMenuItem

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem()
{
    {
        std::lock_guard g(TreeLock());
        for (TMenuItem* i : FItems) i->FParent = nullptr;
        FItems.clear();
        if (FParent) {
            auto& l = FParent->FItems;
            l.erase(std::remove(l.begin(), l.end(), this), l.end());
        }
    }
    Notices().Destroyed(this);
}

String TMenuItem::Caption() const { return Get(FCaption); }
void TMenuItem::SetCaption(const String& s) { Put(FCaption, s, TProp::Text); }
String TMenuItem::Hint() const { return Get(FHint); }
void TMenuItem::SetHint(const String& s) { Put(FHint, s, TProp::Hint); }
bool TMenuItem::Enabled() const { return Get(FEnabled); }
void TMenuItem::SetEnabled(bool v) { Put(FEnabled, v, TProp::Enabled); }
bool TMenuItem::Visible() const { return Get(FVisible); }
void TMenuItem::SetVisible(bool v) { Put(FVisible, v, TProp::Visible); }
bool TMenuItem::Checked() const { return Get(FChecked); }
void TMenuItem::SetChecked(bool v) { Put(FChecked, v, TProp::Checked); }
int TMenuItem::ImageIndex() const { return Get(FImageIndex); }
void TMenuItem::SetImageIndex(int i) { Put(FImageIndex, i, TProp::Style); }

void TMenuItem::Add(TMenuItem* item)
{
    if (!item || item == this) return;
    {
        std::lock_guard g(TreeLock());
        if (item->FParent) item->FParent->Remove(item);
        FItems.push_back(item);
        item->FParent = this;
    }
    Changed(TProp::Items);
}

void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (!item || item == this) return;
    {
        std::lock_guard g(TreeLock());
        if (item->FParent) item->FParent->Remove(item);
        if (index < 0 || index > static_cast<int>(FItems.size()))
            throw EListError("Menu index out of bounds (" + IntToStr(index) + ")");
        FItems.insert(FItems.begin() + index, item);
        item->FParent = this;
    }
    Changed(TProp::Items);
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    std::lock_guard g(TreeLock());
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TMenuItem::Remove(TMenuItem* item)
{
    {
        std::lock_guard g(TreeLock());
        if (!item || item->FParent != this) return;
        FItems.erase(std::remove(FItems.begin(), FItems.end(), item), FItems.end());
        item->FParent = nullptr;
    }
    Changed(TProp::Items);
}

int TMenuItem::Count() const
{
    std::lock_guard g(TreeLock());
    return static_cast<int>(FItems.size());
}

TMenuItem* TMenuItem::Items(int index) const
{
    std::lock_guard g(TreeLock());
    if (index < 0 || index >= static_cast<int>(FItems.size()))
        throw EListError("Menu index out of bounds (" + IntToStr(index) + ")");
    return FItems[static_cast<std::size_t>(index)];
}

TMenuItem* TMenuItem::ParentItem() const
{
    std::lock_guard g(TreeLock());
    return FParent;
}

void TMenuItem::Click()
{
    if (Enabled() && OnClick) OnClick(this);
}

void TMenuItem::Notification(TComponent* c, TOperation op) { TComponent::Notification(c, op); }

bool TMenuItem::SetLayoutProperty(const String& name, const TLayoutValue& v)
{
    static const TLayoutProperty<TMenuItem> properties[] = {
        {"Caption", [](TMenuItem& c, const TLayoutValue& v) { c.SetCaption(v.AsString()); }},
        {"Hint", [](TMenuItem& c, const TLayoutValue& v) { c.SetHint(v.AsString()); }},
        {"Enabled", [](TMenuItem& c, const TLayoutValue& v) { c.SetEnabled(v.AsBool()); }},
        {"Visible", [](TMenuItem& c, const TLayoutValue& v) { c.SetVisible(v.AsBool()); }},
        {"Checked", [](TMenuItem& c, const TLayoutValue& v) { c.SetChecked(v.AsBool()); }},
        {"Tag", [](TMenuItem& c, const TLayoutValue& v) { c.SetTag(v.AsInt()); }},
        {"ShortCut", nullptr},
        {"ImageIndex", nullptr},
        {"Default", nullptr},
    };
    return SetTableProperty(properties, *this, name, v);
}

int TMenuItem::SetLayoutEvent(const String& name, const std::any& h)
{
    if (SameText(name, "OnClick")) return AssignEvent(OnClick, h);
    return 0;
}

// ---- TPopupMenu

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}

TPopupMenu::~TPopupMenu() { Notices().Destroyed(this); }

TComponent* TPopupMenu::PopupComponent() const { return Get(FPopupComponent); }
TImageList* TPopupMenu::Images() const { return Get(FImages); }
void TPopupMenu::SetImages(TImageList* images) { SetReference(FImages, images); }

void TPopupMenu::SetPopupComponent(TComponent* c) { SetReference(FPopupComponent, c); }

void TPopupMenu::Notification(TComponent* c, TOperation op)
{
    TComponent::Notification(c, op);
    if (op == opRemove) {
        DropReference(FPopupComponent, c);
        DropReference(FImages, c);
    }
}

void TPopupMenu::Popup(int x, int y)
{
    if (OnPopup) OnPopup(this);
    std::lock_guard g(Lock());
    ++FPopupCount;
    FPopupPoint = {x, y};
    Notices().Post(TNotice{this, TProp::Visible, TNoticeKind::Property, x, y, "popup"});
}

int TPopupMenu::PopupCount() const { return Get(FPopupCount); }

TPoint TPopupMenu::PopupPoint() const { return Get(FPopupPoint); }

bool TPopupMenu::AutoPopup() const { return Get(FAutoPopup); }

void TPopupMenu::SetAutoPopup(bool v)
{
    std::lock_guard g(Lock());
    FAutoPopup = v;
}

bool TPopupMenu::SetLayoutProperty(const String& name, const TLayoutValue& v)
{
    static const TLayoutProperty<TPopupMenu> properties[] = {
        {"AutoPopup", [](TPopupMenu& c, const TLayoutValue& v) { c.SetAutoPopup(v.AsBool()); }},
        {"Tag", [](TPopupMenu& c, const TLayoutValue& v) { c.SetTag(v.AsInt()); }},
        {"Left", nullptr},
        {"Top", nullptr},
        {"Alignment", nullptr},
    };
    return SetTableProperty(properties, *this, name, v);
}

int TPopupMenu::SetLayoutEvent(const String& name, const std::any& h)
{
    if (SameText(name, "OnPopup")) return AssignEvent(OnPopup, h);
    return 0;
}
