#include "Attributespageplug.h"

#include <algorithm>

#include "zub/Graphics.h"

TAttributePagePlug::TAttributePagePlug() : TPagePlug(GUID_AttributePagePlugID, new TPlugForm(nullptr))
{
    FPanel = Frame<TPlugForm>()->Panel;
}

TAttributePagePlug::~TAttributePagePlug() = default;

void TAttributePagePlug::Clear()
{
    FModified = false;
    // A cleared row leads nowhere: its node may hold this page, and the two would keep each other.
    for (auto& i : FItems) {
        i->InUse = false;
        i->Tree.reset();
        i->Node.reset();
    }
}

void TAttributePagePlug::OnEnd()
{
    int w = 0;
    for (auto& i : FItems) {
        if (!i->InUse) {
            for (TControl* c : {static_cast<TControl*>(i->NameLabel), static_cast<TControl*>(i->ValueEdit),
                                static_cast<TControl*>(i->Combo), static_cast<TControl*>(i->LinkLabel)})
                if (c) c->Hide();
        } else {
            w = std::max(w, i->NameLabel->Width());
        }
    }
    for (auto& i : FItems) {
        if (!i->InUse) continue;
        i->ValueEdit->SetLeft(w + 20);
        i->ValueEdit->SetWidth(FPanel->Width() - w - 40);
        if (i->LinkLabel) i->LinkLabel->SetLeft(i->ValueEdit->Left());
        if (i->Combo) {
            i->Combo->SetLeft(i->ValueEdit->Left());
            i->Combo->SetWidth(i->ValueEdit->Width());
        }
    }
    FModified = false;
}

TNameValueItem* TAttributePagePlug::Find(const String& name)
{
    for (auto& i : FItems)
        if (i->Name == name) return i.get();
    return nullptr;
}

TNameValueItem* TAttributePagePlug::PlainRow(const String& name, const String& value, bool readOnly)
{
    auto it = std::find_if(FItems.begin(), FItems.end(), [](const auto& i) { return !i->InUse; });
    TNameValueItem* row;
    if (it != FItems.end()) {
        row = it->get();
        row->InUse = true;
        row->NameLabel->Show();
        row->ValueEdit->Show();
        // what the row showed for its former attribute goes; the other forms bring their own
        if (row->Combo) {
            row->Combo->Hide();
            row->Combo->Items()->Clear();
        }
        if (row->LinkLabel) row->LinkLabel->Hide();
        row->Tree.reset();
        row->Node.reset();
    } else {
        const int n = static_cast<int>(FItems.size()) + 1;
        auto item = std::make_unique<TNameValueItem>();
        item->ScrollBox = FPanel;
        item->NameLabel = new TLabel(FFrame);
        item->NameLabel->SetParent(FPanel);
        item->NameLabel->SetLeft(8);
        item->NameLabel->SetTop(32 * n + 3);
        item->ValueEdit = new TEdit(FFrame);
        item->ValueEdit->SetParent(FPanel);
        item->ValueEdit->SetTop(32 * n);
        // the value column widens with the page
        item->ValueEdit->SetAnchors(akLeft | akTop | akRight);
        item->ValueEdit->OnChange = [this](TObject*) { FModified = true; };
        item->InUse = true;
        row = item.get();
        FItems.push_back(std::move(item));
    }
    row->ValueEdit->SetReadOnly(readOnly);
    row->ValueEdit->SetColor(readOnly ? clBtnFace : clWindow);
    if (row->Combo) row->Combo->SetColor(row->ValueEdit->Color());
    row->Name = name;
    row->NameLabel->SetCaption(name + ":");
    row->ValueEdit->SetText(value);
    if (row->Combo) row->Combo->SetText(value);
    return row;
}

void TAttributePagePlug::AddAttribute(const String& name, const String& value, bool readOnly)
{
    PlainRow(name, value, readOnly);
}

void TAttributePagePlug::AddAttribute(const String& name, const String& value, const TStrings& choices,
                                      bool readOnly)
{
    TNameValueItem* row = PlainRow(name, value, readOnly);
    if (!row->Combo) {
        row->Combo = new TComboBox(FFrame);
        row->Combo->SetParent(FPanel);
        row->Combo->SetBounds(row->ValueEdit->Left(), row->ValueEdit->Top(), row->ValueEdit->Width(),
                              row->ValueEdit->Height());
        row->Combo->SetColor(row->ValueEdit->Color());
        row->Combo->SetAnchors(akLeft | akTop | akRight);
    }
    row->Combo->Show();
    row->Combo->SetText(row->ValueEdit->Text());
    for (int i = 0; i < choices.Count(); ++i) row->Combo->Items()->Add(choices.Get(i));
}

void TAttributePagePlug::AddAttribute(const String& name, const String& value,
                                      const TIntfPtr<IPluggableTreeManager>& tree,
                                      const TIntfPtr<IPluggableTreeNode>& node, bool readOnly)
{
    TNameValueItem* row = PlainRow(name, value, readOnly);
    row->Tree = tree;
    row->Node = node;
    if (!row->LinkLabel) {
        auto* l = new TLabel(FFrame);
        l->SetParent(FPanel);
        l->Font()->SetStyle(fsUnderline);
        l->Font()->SetColor(clBlue);
        l->SetBounds(row->ValueEdit->Left(), row->ValueEdit->Top() + 3, row->ValueEdit->Width(), l->Height());
        l->SetAnchors(akLeft | akTop | akRight);
        l->OnMouseMove = [l](TObject*, TShiftState, int, int) { l->SetCursor(crHandPoint); };
        l->OnMouseLeave = [l](TObject*) { l->SetCursor(crDefault); };
        l->OnClick = [row](TObject*) {
            if (row->Tree && row->Node) row->Tree->Select(row->Node, true);
        };
        row->LinkLabel = l;
    }
    row->ValueEdit->Hide();
    row->LinkLabel->Show();
    row->LinkLabel->SetCaption(row->ValueEdit->Text());
}

String TAttributePagePlug::GetAttribute(const String& name)
{
    TNameValueItem* row = Find(name);
    return row ? row->ValueEdit->Text() : String();
}
