// A package outside the product that uses Brannow100 as other packages would. It browses test
// trees (*.ttree: one node a line, "KIND Caption", two blanks of indent per level; KIND is unit,
// class or method) in the type browser, filling the four kinds of page for each node; its
// commands open the search dialog on the browser's tree and let the user choose a file with the
// open-browser dialog. It reports what happened to the host's message view.
#include "Browserdialogs.h"
#include "Plugs.h"
#include "Pluggablesearchdialog.h"
#include "Attributespageplug.h"
#include "Flagspageplug.h"
#include "Textpageplug.h"
#include "Usespageplug.h"
#include "Typebrowserview.h"
#include "host/Actions.h"
#include "host/IDEControl.h"
#include "host/MessageServices.h"
#include "host/Package.h"
#include "rtl/Files.h"

#include <algorithm>

namespace {

void Report(const String& fileName, const String& text) { BMSG(0, 0, fileName, 0, 0, 0, text); }

// Takes the files of one extension.
class TTestSourceFactory : public TTestSourceFactoryBase {
public:
    TTestSourceFactory(String caption, String ext) : FCaption(std::move(caption)), FExt(std::move(ext)) {}
    void GetFilter(String& f) override { f = FCaption + " (*" + FExt + ")|*" + FExt; }
    bool CanLoad(const String& name) override
    {
        const bool can = SameText(ExtractFileExt(name), FExt);
        Report(name, FCaption + (can ? " can load it" : " cannot load it"));
        return can;
    }

private:
    String FCaption, FExt;
};

const char* const kKinds[] = {"unit", "class", "method"};
int KindOf(const String& word)
{
    if (word == "unit") return 20;  // units come first among the roots
    return word == "class" ? 1 : word == "method" ? 2 : -1;
}
String KindName(int kind) { return kind == 20 ? "unit" : kind == 1 ? "class" : "method"; }

class TFileNode : public TTestNode {
public:
    TFileNode(const String& caption, int kind, String line) : TTestNode(caption, kind), Line(std::move(line))
    {
    }
    // A name is one word: the browser refuses others.
    bool CanRename(const String& n) override { return !n.empty() && n.find(' ') == String::npos; }
    void Selected() override;
    void PageModified(const TGUID& id) override;
    int GetImageIndex() override { return Kind == 20 ? 0 : Kind; }
    int GetSelectedIndex() override { return GetImageIndex(); }
    String Line;
    bool Favourite = false;
    std::vector<TFileNode*> Children;  // the source holds them; a child holds its parent
    TIntfPtr<IAttributePagePlug> Attributes;
    TIntfPtr<IFlagsPagePlug> Flags;
};

template <class P>
TIntfPtr<P> Page(const TIntfPtr<IPropertyPageManager>& pages, const TGUID& id, const char* caption)
{
    // the page kinds share the page's identity: a cast tells them apart
    TIntfPtr<IPluggablePropertyPage> page = pages ? pages->GetPropertyPage(id, caption) : nullptr;
    return TIntfPtr<P>(dynamic_cast<P*>(page.get()));
}

void TFileNode::Selected()
{
    Attributes = Page<IAttributePagePlug>(Pages, GUID_AttributePagePlugID, "Attributes");
    if (Attributes) {
        Attributes->AddAttribute("Name", Caption, false);
        TStringList kinds;
        for (const char* k : kKinds) kinds.Add(k);
        Attributes->AddAttribute("Kind", KindName(Kind), kinds, true);
        if (Parent) Attributes->AddAttribute("Parent", NodeCaption(Parent.get()), Tree, Parent, true);
        Attributes->SetVisible(true);
    }
    Flags = Page<IFlagsPagePlug>(Pages, GUID_FlagsPagePlugID, "Flags");
    if (Flags) {
        Flags->AddCheckBox("Leaf", Children.empty(), true);
        Flags->AddCheckBox("Favourite", Favourite, false);
        Flags->SetVisible(true);
    }
    if (!Children.empty())
        if (auto uses = Page<IUsesPagePlug>(Pages, GUID_UsesPagePlugID, "Members")) {
            uses->AddColumn("Name", 150);
            uses->AddColumn("Kind", 80);
            for (auto& c : Children)
                uses->AddRow({c->Caption, KindName(c->Kind)}, c->GetImageIndex(),
                             TIntfPtr<IPluggableTreeNode>(c));
            uses->SetVisible(true);
        }
    // the text page is there only when the host's settings ask for it
    if (auto text = Page<ITextPagePlug>(Pages, GUID_TextPagePlugID, "Source")) {
        text->GetLines()->Add(Line);
        text->SetVisible(true);
    }
}

void TFileNode::PageModified(const TGUID& id)
{
    if (id == GUID_AttributePagePlugID && Attributes)
        Report(Caption, "Name edited to " + Attributes->GetAttribute("Name"));
    else if (id == GUID_FlagsPagePlugID && Flags)
        Report(Caption,
               String("Favourite ") + ((Favourite = Flags->GetCheckBox("Favourite")) ? "on" : "off"));
}

class TTreeFileSource;
std::vector<TTreeFileSource*> gSources;  // alive now

class TTreeFileSource : public TTestSource {
public:
    TTreeFileSource() { gSources.push_back(this); }
    ~TTreeFileSource() override { std::erase(gSources, this); }
    // Names of test trees may be edited in the browser.
    void SetTreeManager(const TIntfPtr<IPluggableTreeManager>& m) override
    {
        TTestSource::SetTreeManager(m);
        if (auto* tree = dynamic_cast<TPluggableTreeView*>(m.get())) tree->SetReadOnly(false);
    }
    void LoadFromFile(const String& fileName) override
    {
        TTestSource::LoadFromFile(fileName);
        std::vector<TIntfPtr<TFileNode>> open;  // the last node of each level
        TStringList lines;
        lines.SetText(ReadFileBytes(fileName));
        for (int i = 0; i < lines.Count(); ++i) {
            const String& line = lines[i];
            const std::size_t indent = line.find_first_not_of(' ');
            if (indent == String::npos) continue;
            const std::size_t level = indent / 2, blank = line.find(' ', indent);
            const int kind = blank == String::npos ? -1 : KindOf(line.substr(indent, blank - indent));
            if (kind < 0 || level > open.size() || indent % 2)
                throw EHostError(fileName + ":" + std::to_string(i + 1) + ": not a node line: " + line);
            TIntfPtr<TFileNode> node(new TFileNode(line.substr(blank + 1), kind, line.substr(indent)));
            open.resize(level);
            if (!open.empty()) {
                node->Parent = TIntfPtr<IPluggableTreeNode>(open.back());
                open.back()->Children.push_back(node.get());
            }
            Nodes.push_back({TIntfPtr<IPluggableTreeNode>(node), node->Parent});
            open.push_back(node);
        }
    }
};

class TTreeFileFactory : public TTestSourceFactoryBase {
public:
    void CreateSource(TIntfPtr<IPluggableSource>& s) override
    {
        s = TIntfPtr<IPluggableSource>(new TTreeFileSource);
    }
    void GetFilter(String& f) override { f = "Test trees (*.ttree)|*.ttree"; }
    bool CanLoad(const String& name) override { return SameText(ExtractFileExt(name), ".ttree"); }
};

TDataModule* gCommands = nullptr;
int gCookie = 0;
TPluggableModule* gModule = nullptr;
TSearchDialog* gSearch = nullptr;

void MethodColumns(IPluggableSearch* search)
{
    search->AddColumn("Method", 200);
    search->AddColumn("Class", 150);
}

void MethodRow(IPluggableSearch* search, IPluggableTreeNode* node)
{
    TIntfPtr<IPluggableTreeNode> parent;
    node->GetParent(parent);
    search->AddRow({NodeCaption(node), parent ? NodeCaption(parent.get()) : String()}, node->GetImageIndex(),
                   TIntfPtr<IPluggableTreeNode>(node));
}

// The search dialog on the tree of the browser in front: classes by name, methods with their class.
void SearchTestSources(TObject*)
{
    auto* view = dynamic_cast<TTypeBrowserView*>(CurrentEditView());
    if (!view || !view->GetTreeView()) throw EHostError("No type browser is in front");
    if (!gSearch) gSearch = new TSearchDialog(nullptr);
    SearchDialog = gSearch;
    gSearch->Clear();
    gSearch->SetTree(TIntfPtr<IPluggableTreeManager>(view->GetTreeView()));
    gSearch->AddSearchType("Classes", 1, nullptr, nullptr);
    gSearch->AddSearchType("Methods", 2, MethodColumns, MethodRow);
    gSearch->SetVisible(true);
}

void BrowseTestSources(TObject*)
{
    TOpenBrowserDialog dialog(nullptr);
    dialog.AddType(TIntfPtr<IPluggableSourceFactory>(new TTestSourceFactory("Test sources", ".tsrc")));
    dialog.AddType(TIntfPtr<IPluggableSourceFactory>(new TTestSourceFactory("Test trees", ".ttree")));
    const bool chosen = dialog.Execute();
    Report(dialog.FileName, chosen ? "chosen with filter " + IntToStr(dialog.FilterIndex) + ", preview " +
                                         dialog.PictureLabel->Caption()
                                   : String("cancelled"));
}

void MakeCommands(TObject*)
{
    if (gCommands) return;
    gCommands = NewDataModule<TDataModule>(IDEApplication());
    gCommands->SetName("BrannowTestCommands");
    auto* a = new TAction(gCommands);
    a->SetName("BrowseTestSourcesCmd");
    a->Caption = "Browse test sources...";
    a->OnExecute = BrowseTestSources;
    auto* search = new TAction(gCommands);
    search->SetName("SearchTestSourcesCmd");
    search->Caption = "Search test trees...";
    search->OnExecute = SearchTestSources;
}

}  // namespace

namespace BrannowTestSources {
int UseCount = 0;
void Initialization() {}
void Finalization()
{
    if (gCookie) MainFormCreated().Remove(gCookie);
    gCookie = 0;
    delete gSearch;
    gSearch = nullptr;
    delete gModule;
    gModule = nullptr;
    // Our nodes' code goes with this library: the browsers that show them close first.
    for (TEditWindow* w : EditWindowList())
        for (int i = w->ViewCount() - 1; i >= 0; --i)
            if (auto* v = dynamic_cast<TTypeBrowserView*>(w->Views(i)); v && v->GetTreeView())
                for (int s = 0; s < v->GetTreeView()->GetSourceItemsCount(); ++s)
                    if (auto* ours =
                            dynamic_cast<TTreeFileSource*>(v->GetTreeView()->GetSourceItems(s).get());
                        ours && std::find(gSources.begin(), gSources.end(), ours) != gSources.end()) {
                        w->CloseView(v);
                        break;
                    }
    delete gCommands;
    gCommands = nullptr;
}
}  // namespace BrannowTestSources

extern "C" void BrannowTestSources_IDERegister()
{
    gCookie = MainFormCreated().Add(MakeCommands);
    // File>Open takes test trees and shows them in a type browser
    gModule = new TPluggableModule(TIntfPtr<IPluggableSourceFactory>(new TTreeFileFactory),
                                   [](const String& f, const TIntfPtr<IPluggableSourceFactory>& factory) {
                                       return factory && factory->CanLoad(f);
                                   });
}

namespace {
const char* const kRequires[] = {"Brannow100"};
const TPackageUnitEntry kUnits[] = {HOST_UNIT_ENTRY(BrannowTestSources)};
const char* const kProcs[] = {"BrannowTestSources_IDERegister"};
const TPackageInfoTable kTable = {"BrannowTestSources", kRequires, 1, kUnits, 1, kProcs, 1};
}  // namespace
HOST_PACKAGE_ENTRY(kTable)
