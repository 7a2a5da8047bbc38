#include <gtest/gtest.h>

#include <utility>

#include "Language.h"
#include "Pluggableregistry.h"
#include "Flagspageplug.h"
#include "Plugs.h"
#include "testsupport/TestDir.h"
#include "Typebrowserview.h"
#include "host/CurrentPersonality.h"
#include "hostimpl/HostImpl.h"
#include "host/Package.h"
#include "host/ToolsAPI.h"
#include "rtl/Files.h"

extern "C" const TPackageInfoTable* GetPackageInfoTable();

namespace {

// A source that knows one root and, if asked, can browse to symbols.
class TBrowsingSource : public TTestSource, public virtual IPluggableSymbolBrowser {
public:
    HRESULT QueryInterface(const TGUID& iid, void** obj) override
    {
        if (Browses && QueryAs<IPluggableSymbolBrowser>(this, iid, obj)) return S_OK;
        return TTestSource::QueryInterface(iid, obj);
    }
    int AddRef() override { return TTestSource::AddRef(); }
    int Release() override { return TTestSource::Release(); }
    bool BrowseToSymbol(const String& name) override
    {
        Browsed.push_back(name);
        return name == "System.Reflection.Assembly" || name == "Ärger";
    }
    void LoadFromFile(const String& f) override
    {
        if (Unreadable) throw EHostError("cannot read " + f);
        TTestSource::LoadFromFile(f);
    }
    bool Browses = false;
    bool Unreadable = false;
    std::vector<String> Browsed;
};

class TTestFactory : public TTestSourceFactoryBase {
public:
    void CreateSource(TIntfPtr<IPluggableSource>& s) override
    {
        Last = TIntfPtr<TBrowsingSource>(new TBrowsingSource);
        Last->Browses = Browses;
        Last->Unreadable = Unreadable;
        if (Tree.empty()) {
            Last->AddNode("A", 20);
            Last->AddNode("B", 20);
        }
        std::vector<TIntfPtr<TTestNode>> made;
        for (const auto& [caption, parent] : Tree)
            made.push_back(Last->AddNode(caption, 1, parent < 0 ? nullptr : made[parent]));
        s = TIntfPtr<IPluggableSource>(Last);
    }
    void GetFilter(String& f) override { f = "Assemblies (*.dll)|*.dll"; }
    bool CanLoad(const String&) override { return Loads; }
    bool Loads = true;
    bool Browses = false;
    bool Unreadable = false;
    // Nodes of the next source, each with the position of its parent (-1: a root); empty: A, B.
    std::vector<std::pair<String, int>> Tree;
    TIntfPtr<TBrowsingSource> Last;
};

class brannow_Browser : public ::testing::Test {
protected:
    String dir = IncludeTrailingPathDelimiter(ScratchDir() + "brannow_browser_" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<hostimpl::THostSession> host;
    TIntfPtr<TTestFactory> factory{new TTestFactory};
    std::unique_ptr<TPluggableModule> module;
    bool finalized = false;

    void SetUp() override
    {
        FreshDir(dir);
        host = std::make_unique<hostimpl::THostSession>(dir);
        InitializePackage(GetPackageInfoTable());
        module = std::make_unique<TPluggableModule>(
            TIntfPtr<IPluggableSourceFactory>(factory),
            [](const String& f, const TIntfPtr<IPluggableSourceFactory>&) { return f.ends_with(".dll"); });
    }
    void Finalize()
    {
        // Nodes hold their tree, which goes with its view: let go of them first.
        factory->Last.reset();
        module.reset();
        FinalizePackage(GetPackageInfoTable());
        finalized = true;
    }
    void TearDown() override
    {
        if (!finalized) Finalize();
        while (!EditWindowList().empty()) delete EditWindowList().back();
        host.reset();
    }
    String ExistingFile(const String& name)
    {
        const String path = dir + name;
        AtomicWriteFile(path, "MZ");
        return path;
    }
    TGenericModule* Open(const String& path)
    {
        EXPECT_TRUE(OpenFileWithHandlers(path));
        return dynamic_cast<TGenericModule*>(FindDocModule(path));
    }
    TIntfPtr<IQTAHistoryServices> History() { return RequireService<IQTAHistoryServices>("history"); }
};

}  // namespace

TEST_F(brannow_Browser, ModuleRegistersItsOpenHandlerAndFilter)
{
    EXPECT_EQ(OpenHandlerCount(), 1);
    TFilterList filters = OpenFileFilters();
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].Filter, "Assemblies (*.dll)|*.dll");
    EXPECT_FALSE(OpenFileWithHandlers(dir + "notes.txt"));
    module->SetCanOpenEvent(nullptr);
    EXPECT_FALSE(OpenFileWithHandlers(dir + "x.dll"));  // no function: cannot open
    module.reset();
    EXPECT_EQ(OpenHandlerCount(), 0);
}

TEST_F(brannow_Browser, OpeningAFileShowsItsSourceInANumberedFrame)
{
    TGenericModule* m = Open(ExistingFile("System.dll"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->ModuleFlag(), 2);
    TTypeBrowserView* v = m->View();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetTabText(), "System.dll");
    EXPECT_EQ(v->GetCaption(), "Browser");
    ASSERT_NE(v->Frame(), nullptr);
    EXPECT_EQ(v->Frame()->Name(), "browser0");
    // the frame is of the kind the view names
    ASSERT_NE(v->GetFrameClass(), nullptr);
    EXPECT_STREQ(v->GetFrameClass()->ClassName, "TTypeBrowserFrame");
    // Search>Find on the frame leaves the tree as it was
    v->Frame()->Find();
    EXPECT_EQ(v->GetTreeView()->Selected()->Text(), "A");
    EXPECT_TRUE(v->EditWindow()->Visible());
    EXPECT_EQ(v->EditWindow()->CurrentEditor(), v->Frame());
    EXPECT_EQ(factory->Last->Loaded, (std::vector<String>{dir + "System.dll"}));
    EXPECT_EQ(v->GetTreeView()->GetRootNodesCount(), 2);
    EXPECT_EQ(v->GetTreeView()->Selected()->Text(), "A");
    // a second file: same window, next frame number
    TGenericModule* m2 = Open(ExistingFile("Other.dll"));
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(m2->View()->Frame()->Name(), "browser1");
    EXPECT_EQ(m2->View()->EditWindow(), v->EditWindow());
}

TEST_F(brannow_Browser, NothingIsLoadedWhenTheFactorySaysNoOrTheFileIsMissing)
{
    factory->Loads = false;
    TGenericModule* m = Open(ExistingFile("a.dll"));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(factory->Last->Loaded.empty());
    EXPECT_EQ(m->View()->GetTreeView()->GetSourceItemsCount(), 1);
    factory->Loads = true;
    TGenericModule* m2 = Open(dir + "missing.dll");
    ASSERT_NE(m2, nullptr);
    EXPECT_TRUE(factory->Last->Loaded.empty());
    EXPECT_EQ(m2->View()->GetTreeView()->GetRootNodesCount(), 2);
}

TEST_F(brannow_Browser, OpeningAnOpenFileAgainBringsItsModuleUp)
{
    const String a = ExistingFile("a.dll");
    TGenericModule* m = Open(a);
    ASSERT_NE(m, nullptr);
    TGenericModule* other = Open(ExistingFile("b.dll"));
    ASSERT_NE(other, nullptr);
    TEditWindow* window = m->View()->EditWindow();
    ASSERT_EQ(window->CurrentView(), other->View());
    EXPECT_EQ(Open(a), m);
    EXPECT_EQ(window->CurrentView(), m->View());
    EXPECT_EQ(DocModuleCount(), 2);
    EXPECT_EQ(Typebrowserview::OpenViewCount(), 2);
}

// Two modules of one file (a package may make its own): a view that goes closes its own module and
// leaves the other browsing.
TEST_F(brannow_Browser, AViewOfAFileOpenTwiceClosesOnlyItsOwnModule)
{
    for (const bool closeFirst : {false, true}) {
        SCOPED_TRACE(closeFirst ? "the first view closed" : "the second view closed");
        factory->Browses = true;
        const String path = ExistingFile("a.dll");
        TGenericModule* first = Open(path);
        ASSERT_NE(first, nullptr);
        TIntfPtr<TBrowsingSource> firstSource = std::exchange(factory->Last, nullptr);
        auto* second = new TGenericModule(path, TIntfPtr<IPluggableSourceFactory>(factory), "");
        ASSERT_EQ(DocModuleCount(), 2);
        TGenericModule* closing = closeFirst ? first : second;
        TGenericModule* staying = closeFirst ? second : first;
        // nodes hold their tree: the closing view's source goes first
        (closeFirst ? firstSource : factory->Last).reset();
        closing->View()->EditWindow()->CloseView(closing->View());

        EXPECT_EQ(DocModuleCount(), 1);
        EXPECT_EQ(FindDocModule(path), staying);
        ASSERT_NE(staying->View(), nullptr);
        EXPECT_TRUE(staying->BrowseToSymbol("Ärger"));
        TIntfPtr<IQTABrowserModule> bm;
        ASSERT_TRUE(Supports(staying->GetModuleIntf(), bm));
        EXPECT_TRUE(bm->BrowseToSymbol(u"\u00C4rger"));
        EXPECT_EQ(staying->View()->GetTreeView()->GetRootNodesCount(), 2);

        firstSource.reset();
        factory->Last.reset();
        staying->View()->EditWindow()->CloseView(staying->View());
        EXPECT_EQ(DocModuleCount(), 0);
    }
}

// A file its source cannot read: the error reaches the user and no view is left naming a module
// that was never made (unloading it then freed that module).
TEST_F(brannow_Browser, AFileTheSourceCannotReadLeavesNoView)
{
    factory->Unreadable = true;
    const String path = ExistingFile("a.dll");
    EXPECT_THROW(OpenFileWithHandlers(path), EHostError);
    EXPECT_EQ(DocModuleCount(), 0);
    EXPECT_EQ(Typebrowserview::OpenViewCount(), 0);
    factory->Last.reset();
    Finalize();
}

TEST_F(brannow_Browser, LanguageFollowsTheCurrentPersonality)
{
    auto ps = RequireService<IQTAPersonalityServices>("personalities");
    ps->SetCurrentPersonality("Tolvane.Personality");
    Open(ExistingFile("a.dll"));
    EXPECT_EQ(GetLanguage(), ltCPP);
    EXPECT_EQ(GetLanguageQuotation(), "");
    ps->SetCurrentPersonality("Pendro.Personality");
    Open(ExistingFile("b.dll"));
    EXPECT_EQ(GetLanguageQuotation(), "'");
}

TEST_F(brannow_Browser, SymbolBrowsingSourcesAreAskedForTheAssembly)
{
    factory->Browses = true;
    TGenericModule* m = Open(ExistingFile("a.dll"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(factory->Last->Browsed, (std::vector<String>{"System.Reflection.Assembly"}));
    TIntfPtr<IQTABrowserModule> bm;
    ASSERT_TRUE(Supports(m->GetModuleIntf(), bm));
    EXPECT_TRUE(bm->BrowseToSymbol(u"\u00C4rger"));  // reaches the source as UTF-8
    EXPECT_EQ(factory->Last->Browsed.back(), "Ärger");
    EXPECT_FALSE(bm->BrowseToSymbol(u"Nothing"));
    // the interface outlives its module harmlessly
    m->Close();
    EXPECT_FALSE(bm->BrowseToSymbol(u"\u00C4rger"));
}

TEST_F(brannow_Browser, SelectionsGoIntoTheHostHistoryAndLeaveWithTheView)
{
    TGenericModule* m = Open(ExistingFile("a.dll"));
    ASSERT_NE(m, nullptr);
    TTypeBrowserView* v = m->View();
    TPluggableTreeView* tree = v->GetTreeView();
    auto hs = History();
    EXPECT_EQ(hs->GetBackCount() + hs->GetForwardCount() + 1, 1);  // A, selected by the source's Add
    tree->Select(tree->GetItem(1), false);  // B
    EXPECT_EQ(hs->GetBackCount(), 1);
    EXPECT_EQ(hs->GetItem(1)->GetCaption(), "B");
    EXPECT_TRUE(hs->GetItem(0)->IsEqual(hs->GetItem(0)));
    EXPECT_FALSE(hs->GetItem(0)->IsEqual(hs->GetItem(1)));
    // the host goes back: the view shows A again
    ASSERT_TRUE(hs->GoBack());
    EXPECT_EQ(tree->Selected()->Text(), "A");
    // closing the view closes its module and takes its items out of the history
    factory->Last.reset();  // nodes must not outlive their tree
    v->EditWindow()->CloseView(v);
    EXPECT_EQ(FindDocModule(dir + "a.dll"), nullptr);
    EXPECT_THROW(hs->GetItem(0), EHostError);
}

TEST_F(brannow_Browser, HistoryKeepsItsPlaceWhenTheHostMovesBack)
{
    factory->Last.reset();
    TGenericModule* m = Open(ExistingFile("a.dll"));
    ASSERT_NE(m, nullptr);
    TPluggableTreeView* tree = m->View()->GetTreeView();
    tree->Select(tree->GetItem(1), false);  // B
    tree->Select(tree->GetItem(0), false);  // A
    auto hs = History();
    ASSERT_EQ(hs->GetBackCount(), 2);  // A, B, A
    // the host steps back to B: the current item is of another node than the one left
    ASSERT_TRUE(hs->GoBack());
    EXPECT_EQ(tree->Selected()->Text(), "B");
    EXPECT_EQ(hs->GetBackCount(), 1);
    EXPECT_EQ(hs->GetForwardCount(), 1);  // nothing added, nothing dropped
    // choosing a node from the current place adds after it and drops what lay ahead
    tree->Select(tree->GetItem(0), false);
    EXPECT_EQ(hs->GetBackCount(), 2);
    EXPECT_EQ(hs->GetForwardCount(), 0);
    EXPECT_EQ(hs->GetItem(2)->GetCaption(), "A");
    EXPECT_EQ(m->View()->HistoryItemCount(), 5);  // every selection made an item
}

// The host steps back to its first entry: every entry stays and only the position moves.
TEST_F(brannow_Browser, GoingBackToTheFirstEntryKeepsTheEntriesAhead)
{
    factory->Tree = {{"Alpha", -1}, {"child1", 0}, {"child2", 0}, {"grandchild", 2}};
    TGenericModule* m = Open(ExistingFile("a.dll"));
    ASSERT_NE(m, nullptr);
    TPluggableTreeView* tree = m->View()->GetTreeView();
    for (int i = 1; i <= 3; ++i) tree->Select(tree->GetItem(i), false);
    auto hs = History();
    auto entries = [&] {
        String s;
        for (int i = 0; i <= hs->GetBackCount() + hs->GetForwardCount(); ++i)
            s += "[" + hs->GetItem(i)->GetCaption() + "]";
        return s + " at " + std::to_string(hs->GetBackCount());
    };
    ASSERT_EQ(entries(), "[Alpha][child1][child2][grandchild] at 3");
    while (hs->GoBack()) {}
    EXPECT_EQ(tree->Selected()->Text(), "Alpha");
    EXPECT_EQ(entries(), "[Alpha][child1][child2][grandchild] at 0");
    ASSERT_TRUE(hs->GoForward());
    EXPECT_EQ(tree->Selected()->Text(), "child1");
    EXPECT_EQ(entries(), "[Alpha][child1][child2][grandchild] at 1");
    factory->Last.reset();
}

TEST_F(brannow_Browser, FrameTakesTheRegisteredPageFactories)
{
    RegisterPluggablePropertyPage(TIntfPtr<IPluggablePropertyPageFactory>(new TFlagsPageFactory));
    TGenericModule* m = Open(ExistingFile("a.dll"));
    ASSERT_NE(m, nullptr);
    TTypeBrowserFrame* f = m->View()->Frame();
    auto page = f->TreeView->GetPropertyPage(GUID_FlagsPagePlugID, "Flags");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(f->PageControl->PageCount(), 1);
    EXPECT_EQ(f->TreeView->GetPropertyPage(GUID_TextPagePlugID, "Text"), nullptr);
    // the frame's buttons drive the tree's history
    f->TreeView->Select(f->TreeView->GetItem(1), false);
    EXPECT_TRUE(f->BackButton->Enabled());
    f->BackButton->Click();
    EXPECT_EQ(f->TreeView->Selected()->Text(), "A");
    EXPECT_TRUE(f->ForewardButton->Enabled());
}

TEST_F(brannow_Browser, UnloadClosesTheViewsStillOpen)
{
    Open(ExistingFile("a.dll"));
    EXPECT_EQ(Typebrowserview::OpenViewCount(), 1);
    EXPECT_TRUE(EditViewManager()->IsRegistered("TTypeBrowserView"));
    Finalize();
    EXPECT_EQ(Typebrowserview::OpenViewCount(), 0);
    EXPECT_EQ(DocModuleCount(), 0);
    EXPECT_FALSE(EditViewManager()->IsRegistered("TTypeBrowserView"));
    EXPECT_EQ(History()->GetForwardCount() + History()->GetBackCount(), 0);
}
