// The type browser view in idehost (`view ...`): what it shows, and the steps a user takes in it
// and in the search dialog open on its tree.
#include <ostream>

#include "Pluggablesearchdialog.h"
#include "Attributespageplug.h"
#include "Flagspageplug.h"
#include "Textpageplug.h"
#include "Usespageplug.h"
#include "Typebrowserview.h"
#include "host/ToolsAPI.h"
#include "zub/Forms.h"

namespace {

EHostError Bad(const String& what) { return EHostError("Type browser: " + what); }

std::vector<String> PathParts(const String& path)
{
    std::vector<String> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = path.find('/', from)) != String::npos; from = at + 1)
        parts.push_back(path.substr(from, at - from));
    parts.push_back(path.substr(from));
    return parts;
}

// The tree item at a path of captions ("Alpha/child1"); its ancestors open on the way, as a
// user would open them to reach it.
TTreeNode* ItemAt(TPluggableTreeView& tree, const String& path)
{
    TTreeNode* item = nullptr;
    for (const String& caption : PathParts(path)) {
        if (item && !item->Expanded()) item->Expand(false);
        TTreeNode* found = nullptr;
        const int n = item ? item->Count() : tree.TopCount();
        for (int i = 0; i < n && !found; ++i) {
            TTreeNode* c = item ? item->Item(i) : tree.TopItem(i);
            if (c->Text() == caption) found = c;
        }
        if (!found) throw Bad("no node " + path);
        item = found;
    }
    return item;
}

bool Holds(const TTreeNode* item, const TTreeNode* node)
{
    for (; node; node = node->Parent())
        if (node->Parent() == item) return true;
    return false;
}

// The tree as it shows, and the way to the selected item should a closed node hold it.
void ListItems(std::ostream& out, const TTreeView& tree, TTreeNode* parent)
{
    const int n = parent ? parent->Count() : tree.TopCount();
    for (int i = 0; i < n; ++i) {
        TTreeNode* item = parent ? parent->Item(i) : tree.TopItem(i);
        const bool open = item->Expanded() || Holds(item, tree.Selected());
        out << String(static_cast<std::size_t>(item->Level()) * 2, ' ') << (item->Selected() ? "> " : "  ")
            << item->Text() << (item->HasChildren() && !open ? " +" : "") << "\n";
        if (open) ListItems(out, tree, item);
    }
}

void ListUses(std::ostream& out, TUsesPagePlug& page, const char* indent)
{
    out << indent << "|";
    for (int c = 0; c < page.GetColCount(); ++c) out << " " << page.ListView()->Columns[c].Caption << " |";
    out << "\n";
    for (int r = 0; r < page.GetRowCount(); ++r) {
        out << indent << r + 1 << ".";
        for (int c = 0; c < page.GetColCount(); ++c)
            out << " " << page.Get(r, c) << (c + 1 < page.GetColCount() ? " |" : "");
        const TUsesRow& row = page.ListView()->Rows[static_cast<std::size_t>(r)];
        out << (row.Link ? "  (link)" : "") << "\n";
    }
}

void ListPage(std::ostream& out, IPluggablePropertyPage* page)
{
    if (auto* a = dynamic_cast<TAttributePagePlug*>(page)) {
        for (int i = 0; i < a->RowCount(); ++i) {
            const TNameValueItem& row = a->Row(i);
            if (!row.InUse) continue;
            out << "  " << row.Name << ": " << row.ValueEdit->Text();
            if (row.LinkLabel && row.LinkLabel->Visible()) out << "  (link)";
            if (row.Combo && row.Combo->Visible()) {
                out << "  (one of";
                for (int c = 0; c < row.Combo->Items()->Count(); ++c) out << " " << (*row.Combo->Items())[c];
                out << ")";
            }
            if (row.ValueEdit->ReadOnly()) out << "  (read-only)";
            out << "\n";
        }
    } else if (auto* f = dynamic_cast<TFlagsPagePlug*>(page)) {
        for (int i = 0; i < f->CheckBoxCount(); ++i) {
            TCheckBox* box = f->CheckBox(i);
            if (!box->Visible()) continue;
            out << "  " << (box->Checked() ? "[x] " : "[ ] ") << box->Caption()
                << (box->Enabled() ? "" : "  (read-only)") << "\n";
        }
    } else if (auto* u = dynamic_cast<TUsesPagePlug*>(page)) {
        ListUses(out, *u, "  ");
    } else if (auto* t = dynamic_cast<TTextPagePlug*>(page)) {
        for (int i = 0; i < t->GetLines()->Count(); ++i) out << "  " << (*t->GetLines())[i] << "\n";
    }
    out << (page->Modified() ? "  (modified)\n" : "");
}

// A click on the caption of a list row, which follows its link as a user's click does.
void ClickRow(TUsesListView& rows, const String& row)
{
    const int n = StrToIntDef(row, 0);
    if (n < 1 || n > static_cast<int>(rows.Rows.size())) throw Bad("the list shows no row " + row);
    const TRect r = rows.LabelRect(n - 1);
    const int x = r.Left + 1, y = (r.Top + r.Bottom) / 2;
    rows.MouseMove(0, x, y);
    rows.MouseDown(mbLeft, 0, x, y);
    rows.Click();
    rows.MouseLeave();
}

template <class P>
P* PageOf(TPluggableTreeView& tree, const char* kind)
{
    for (int i = 0; i < tree.CreatedPageCount(); ++i) {
        const TInternalPropertyNode& p = tree.CreatedPage(i);
        if (auto* page = dynamic_cast<P*>(p.Page.get()); page && p.Sheet && p.Sheet->TabVisible())
            return page;
    }
    throw Bad(String("no ") + kind + " page is shown");
}

void Need(bool ok, const String& usage)
{
    if (!ok) throw Bad("usage: view " + usage);
}

TSearchDialog& ShownSearch(TPluggableTreeView& tree)
{
    if (!SearchDialog || !SearchDialog->Visible() ||
        SearchDialog->GetTree().get() != static_cast<IPluggableTreeManager*>(&tree))
        throw Bad("no search dialog is open on this view");
    return *SearchDialog;
}

void ListSearch(std::ostream& out, TSearchDialog& d)
{
    String type = "(none)";
    for (int i = 0; i < d.PopupMenu->Items()->Count(); ++i)
        if (d.PopupMenu->Items()->Items(i)->Tag() == d.GetSearchType())
            type = d.PopupMenu->Items()->Items(i)->Caption();
    out << "search " << type << " for \"" << d.SearchEdit->Text() << "\""
        << (d.CaseCheckBox->Checked() ? ", case sensitive" : "") << ", " << d.CandidateCount()
        << " of the kind\n";
    ListUses(out, *d.ResultPage(), "  ");
}

void Search(std::ostream& out, TPluggableTreeView& tree, const std::vector<String>& a)
{
    TSearchDialog& d = ShownSearch(tree);
    const String step = a.size() > 1 ? LowerCase(a[1]) : "";
    auto press = [&](unsigned short key) { d.KeyDown(key, 0); };
    if (step.empty()) {
        ListSearch(out, d);
    } else if (step == "type" && a.size() == 3) {
        for (int i = 0; i < d.PopupMenu->Items()->Count(); ++i)
            if (d.PopupMenu->Items()->Items(i)->Caption() == a[2]) {
                d.SortButton->Click();
                d.PopupMenu->Items()->Items(i)->Click();
                return ListSearch(out, d);
            }
        throw Bad("the search has no type " + a[2]);
    } else if (step == "find" && (a.size() == 3 || (a.size() == 4 && LowerCase(a[3]) == "case"))) {
        d.SearchEdit->UserSetText(a[2]);
        if (d.CaseCheckBox->Checked() != (a.size() == 4)) d.CaseCheckBox->Click();
        press(VK_RETURN);
        ListSearch(out, d);
    } else if (step == "follow" && a.size() == 3) {
        ClickRow(*d.ResultPage()->ListView(), a[2]);
    } else if (step == "close" && a.size() == 2) {
        press(VK_ESCAPE);
        out << (d.Visible() ? "search still open\n" : "search closed\n");
    } else {
        Need(false, "search [type CAPTION | find TEXT [case] | follow ROW | close]");
    }
}

}  // namespace

void TTypeBrowserView::RunCommand(const std::vector<String>& a, std::ostream& out)
{
    TPluggableTreeView* tree = GetTreeView();
    if (!tree) throw Bad("the view shows nothing yet");
    const String step = a.empty() ? "" : LowerCase(a[0]);
    if (step.empty()) {
        out << GetCaption() << " " << FTabText << " (" << FFrame->Name() << ")\n";
        ListItems(out, *tree, nullptr);
        TPageControl* pages = FFrame->PageControl;
        for (int i = 0; i < tree->CreatedPageCount(); ++i) {
            const TInternalPropertyNode& p = tree->CreatedPage(i);
            if (!p.Sheet || !p.Sheet->TabVisible()) continue;
            out << "page " << p.Page->GetCaption() << (pages->ActivePage() == p.Sheet ? " (active)" : "")
                << "\n";
            ListPage(out, p.Page.get());
        }
        out << "back " << (FFrame->BackButton->Enabled() ? "enabled" : "disabled") << ", forward "
            << (FFrame->ForewardButton->Enabled() ? "enabled" : "disabled") << "\n";
    } else if (step == "select" && a.size() == 2) {
        tree->SetSelected(ItemAt(*tree, a[1]));
    } else if (step == "rename" && a.size() == 3) {
        if (tree->ReadOnly()) throw Bad("the tree is read-only");
        TTreeNode* item = ItemAt(*tree, a[1]);
        tree->EndLabelEdit(item, a[2]);
        out << "renamed " << a[1] << ": " << item->Text() << "\n";
    } else if ((step == "back" || step == "forward") && a.size() == 1) {
        TSpeedButton* button = step == "back" ? FFrame->BackButton : FFrame->ForewardButton;
        if (!button->Enabled()) throw Bad("there is no way " + step);
        button->Click();
    } else if (step == "page" && a.size() == 2) {
        for (int i = 0; i < tree->CreatedPageCount(); ++i) {
            const TInternalPropertyNode& p = tree->CreatedPage(i);
            if (p.Sheet && p.Sheet->TabVisible() && p.Page->GetCaption() == a[1])
                return FFrame->PageControl->SelectTab(p.Sheet->TabIndex());
        }
        throw Bad("no page " + a[1] + " is shown");
    } else if (step == "check" && a.size() == 2) {
        TFlagsPagePlug* page = PageOf<TFlagsPagePlug>(*tree, "check-box");
        for (int i = 0; i < page->CheckBoxCount(); ++i)
            if (TCheckBox* box = page->CheckBox(i); box->Visible() && box->Caption() == a[1]) {
                if (!box->Enabled()) throw Bad(a[1] + " is read-only");
                return box->Click();
            }
        throw Bad("no check box " + a[1]);
    } else if ((step == "set" && a.size() == 3) || (step == "link" && a.size() == 2)) {
        TAttributePagePlug* page = PageOf<TAttributePagePlug>(*tree, "name/value");
        for (int i = 0; i < page->RowCount(); ++i) {
            const TNameValueItem& row = page->Row(i);
            if (!row.InUse || row.Name != a[1]) continue;
            if (step == "link") {
                if (!row.LinkLabel || !row.LinkLabel->Visible()) throw Bad(a[1] + " is no link");
                return row.LinkLabel->Click();
            }
            if (row.ValueEdit->ReadOnly() || !row.ValueEdit->Visible()) throw Bad(a[1] + " is read-only");
            return row.ValueEdit->UserSetText(a[2]);
        }
        throw Bad("no value " + a[1]);
    } else if (step == "follow" && a.size() == 2) {
        ClickRow(*PageOf<TUsesPagePlug>(*tree, "list")->ListView(), a[1]);
    } else if (step == "search") {
        Search(out, *tree, a);
    } else {
        Need(false,
             "[select PATH | rename PATH NAME | back | forward | page CAPTION | check CAPTION | set NAME "
             "VALUE | link NAME | follow ROW | search ...]");
    }
}
