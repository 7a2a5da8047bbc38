#include "zub/ImgList.h"
#include "LayoutTable.h"

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner) {}

int TImageList::Width() const { return Get(FWidth); }

int TImageList::Height() const { return Get(FHeight); }

void TImageList::SetWidth(int w)
{
    std::lock_guard g(Lock());
    FWidth = w;
}

void TImageList::SetHeight(int h)
{
    std::lock_guard g(Lock());
    FHeight = h;
}

int TImageList::Count() const
{
    std::lock_guard g(Lock());
    return static_cast<int>(FImages.size());
}

int TImageList::Add(const TPicture& picture)
{
    std::lock_guard g(Lock());
    FImages.push_back(picture);
    return static_cast<int>(FImages.size()) - 1;
}

int TImageList::AddIcon(const void* module, const String& name)
{
    TPicture icon;
    icon.LoadFromIconResource(module, name);
    return Add(icon);
}

TPicture TImageList::Picture(int index) const
{
    std::lock_guard g(Lock());
    if (index < 0 || index >= static_cast<int>(FImages.size()))
        throw EListError("Image index out of bounds (" + IntToStr(index) + ")");
    return FImages[static_cast<std::size_t>(index)];
}

void TImageList::Clear()
{
    std::lock_guard g(Lock());
    FImages.clear();
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const
{
    if (index < 0 || index >= Count()) return;
    canvas.DrawImage(x, y, *this, index, enabled);
}

bool TImageList::SetLayoutProperty(const String& name, const TLayoutValue& v)
{
    // Icons come from picture files at run time; designer positions and stored bitmaps are not
    // the model's business.
    static const TLayoutProperty<TImageList> properties[] = {
        {"Width", [](TImageList& c, const TLayoutValue& v) { c.SetWidth(v.AsInt()); }},
        {"Height", [](TImageList& c, const TLayoutValue& v) { c.SetHeight(v.AsInt()); }},
        {"Tag", [](TImageList& c, const TLayoutValue& v) { c.SetTag(v.AsInt()); }},
        {"Left", nullptr},
        {"Top", nullptr},
        {"Bitmap", nullptr},
        {"DrawingStyle", nullptr},
        {"ImageType", nullptr},
        {"Masked", nullptr},
    };
    return SetTableProperty(properties, *this, name, v);
}
