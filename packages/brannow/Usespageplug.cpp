#include "Usespageplug.h"

#include <algorithm>

#include "zub/Graphics.h"
#include "zub/ImgList.h"

TUsesListView::TUsesListView(TComponent* AOwner) : TControl(AOwner) {}

int TUsesListView::RowAt(int y) const
{
    if (y < HeaderHeight) return -1;
    const int row = (y - HeaderHeight) / RowHeight;
    return row < static_cast<int>(Rows.size()) ? row : -1;
}

TRect TUsesListView::LabelRect(int row) const
{
    const int top = HeaderHeight + row * RowHeight;
    const int left = SmallImages ? SmallImages->Width() + TextMargin : 0;
    const int right = Columns.empty() ? Width() : Columns.front().Width;
    return Rect(left, top, std::max(left, right), top + RowHeight);
}

bool TUsesListView::OverLink(int x, int y)
{
    const int row = RowAt(y);
    if (row < 0 || !Rows[static_cast<std::size_t>(row)].Link) return false;
    const TRect r = LabelRect(row);
    const int textWidth = Canvas()->TextWidth(Rows[static_cast<std::size_t>(row)].Caption);
    return x >= r.Left && x < r.Left + textWidth && y >= r.Top && y < r.Bottom;
}

void TUsesListView::FollowSelected()
{
    if (ItemIndex < 0 || ItemIndex >= static_cast<int>(Rows.size())) return;
    const auto& link = Rows[static_cast<std::size_t>(ItemIndex)].Link;
    if (!link) return;
    TIntfPtr<IPluggableTreeNode> node = link->Node;
    TIntfPtr<IPluggableTreeManager> tree;
    node->GetTreeManager(tree);
    if (tree) tree->Select(node, true);
}

void TUsesListView::Click()
{
    TControl::Click();
    // a click elsewhere on a row only selects it
    if (Enabled() && Cursor() == crHandPoint) FollowSelected();
}

void TUsesListView::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TControl::MouseDown(button, shift, x, y);
    if (!Enabled()) return;
    if (const int row = RowAt(y); row >= 0) ItemIndex = row;
    SetCursor(OverLink(x, y) ? crHandPoint : crDefault);
}

void TUsesListView::MouseMove(TShiftState shift, int x, int y)
{
    TControl::MouseMove(shift, x, y);
    SetCursor(OverLink(x, y) ? crHandPoint : crDefault);
}

void TUsesListView::MouseLeave()
{
    TControl::MouseLeave();
    SetCursor(crDefault);
}

void TUsesListView::Paint(TCanvas& canvas)
{
    int x = 0;
    canvas.Font().SetStyle(0);
    canvas.Font().SetColor(clBlack);
    for (const auto& c : Columns) {
        canvas.TextRect(Rect(x, 0, x + c.Width, HeaderHeight), x + TextMargin, 0, c.Caption);
        x += c.Width;
    }
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const TUsesRow& r = Rows[i];
        const TRect label = LabelRect(static_cast<int>(i));
        if (SmallImages && r.ImageIndex >= 0)
            canvas.DrawImage(0, label.Top, *SmallImages, r.ImageIndex, true);
        canvas.Font().SetStyle(r.Link ? TFontStyles(fsUnderline) : TFontStyles(0));
        canvas.Font().SetColor(r.Link ? clBlue : clBlack);
        canvas.TextRect(label, label.Left, label.Top, r.Caption);
        canvas.Font().SetStyle(0);
        canvas.Font().SetColor(clBlack);
        int left = label.Right;
        for (std::size_t c = 0; c < r.SubItems.size() && c + 1 < Columns.size(); ++c) {
            const int w = Columns[c + 1].Width;
            canvas.TextRect(Rect(left, label.Top, left + w, label.Bottom), left + TextMargin, label.Top,
                            r.SubItems[c]);
            left += w;
        }
    }
}

void TUsesListView::KeyDown(unsigned short& key, TShiftState shift)
{
    TControl::KeyDown(key, shift);
    if (key == VK_RETURN) FollowSelected();
}

TUsesForm::TUsesForm(TComponent* AOwner) : TControl(AOwner)
{
    SetName("UsesForm");
    SetBounds(0, 0, 400, 300);
    ListView = Filling<TUsesListView>(this, "ListView");
}

TUsesPagePlug::TUsesPagePlug() : TPagePlug(GUID_UsesPagePlugID, new TUsesForm(nullptr))
{
    FList = Frame<TUsesForm>()->ListView;
}

void TUsesPagePlug::Clear()
{
    FList->Rows.clear();
    FList->ItemIndex = -1;
    for (auto& c : FList->Columns) c.InUse = false;
    FList->Invalidate();
}

void TUsesPagePlug::OnEnd()
{
    auto& cols = FList->Columns;
    cols.erase(std::remove_if(cols.begin(), cols.end(), [](const TUsesColumn& c) { return !c.InUse; }),
               cols.end());
    FList->Invalidate();
}

void TUsesPagePlug::AddColumn(const String& caption, int width)
{
    auto& cols = FList->Columns;
    auto it = std::find_if(cols.begin(), cols.end(), [](const TUsesColumn& c) { return !c.InUse; });
    if (it == cols.end()) it = cols.insert(cols.end(), TUsesColumn{});
    it->Caption = caption;
    it->Width = width;
    it->InUse = true;
}

void TUsesPagePlug::AddRow(const std::vector<String>& values, int imageIndex,
                           const TIntfPtr<IPluggableTreeNode>& node)
{
    TUsesRow row;
    row.Caption = values.empty() ? String() : values[0];
    row.ImageIndex = imageIndex;
    for (std::size_t i = 1; i < FList->Columns.size(); ++i)
        row.SubItems.push_back(i < values.size() ? values[i] : String());
    if (node) row.Link.emplace(node);
    FList->Rows.push_back(std::move(row));
    if (!FList->UpdateCount) FList->Invalidate();
}

void TUsesPagePlug::BeginUpdate() { ++FList->UpdateCount; }

void TUsesPagePlug::EndUpdate()
{
    if (FList->UpdateCount > 0 && --FList->UpdateCount == 0) FList->Invalidate();
}

String TUsesPagePlug::Get(int row, int column)
{
    if (row < 0 || row >= GetRowCount() || column < 0) throw EListError("List row or column out of bounds");
    const TUsesRow& r = FList->Rows[static_cast<std::size_t>(row)];
    if (column == 0) return r.Caption;
    if (column - 1 >= static_cast<int>(r.SubItems.size()))
        throw EListError("List row or column out of bounds");
    return r.SubItems[static_cast<std::size_t>(column - 1)];
}

int TUsesPagePlug::GetRowCount() { return static_cast<int>(FList->Rows.size()); }

int TUsesPagePlug::GetColCount() { return static_cast<int>(FList->Columns.size()); }

void TUsesPagePlug::SetImages(TImageList* images) { FList->SmallImages = images; }

TImageList* TUsesPagePlug::GetImages() { return FList->SmallImages; }

void TUsesPagePlug::RemoveRow(int row)
{
    if (row < 0 || row >= GetRowCount()) throw EListError("List row out of bounds");
    FList->Rows.erase(FList->Rows.begin() + row);
    if (FList->ItemIndex >= GetRowCount()) FList->ItemIndex = GetRowCount() - 1;
    FList->Invalidate();
}
