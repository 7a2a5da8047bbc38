#include "host/EditWindows.h"

#include <algorithm>
#include <functional>

#include "host/ToolsAPI.h"
#include "hostimpl/StateListing.h"

namespace {
std::vector<TEditWindow*>& Windows()
{
    static std::vector<TEditWindow*> list;
    return list;
}

const void* CodeOf(const TCustomEditView* view) { return *reinterpret_cast<const void* const*>(view); }

void ListEditWindows(std::vector<String>& out)
{
    for (TEditWindow* w : Windows()) out.push_back("edit window " + w->Name() + hostimpl::At(w->Opener()));
}
const hostimpl::TStateSource kEditWindows("edit windows", ListEditWindows);
}  // namespace

// A window whose opener goes while views of other libraries stay in it is the host's from then
// on: no other package is blamed for it, nor loses its views with it.
struct TEditWindowSweep {
    static void HandOver(TEditWindow* w) { w->FOpener = reinterpret_cast<const void*>(&HandOver); }
};

namespace hostimpl {
void RemoveEditWindowResidue(const std::function<bool(const void*)>& inModule, std::vector<String>& found)
{
    const std::vector<TEditWindow*> windows = Windows();
    for (TEditWindow* w : windows) {
        for (int i = w->ViewCount() - 1; i >= 0; --i)
            if (inModule(CodeOf(w->Views(i)))) {
                found.push_back("edit view " + w->Views(i)->GetTabText());
                w->CloseView(w->Views(i));
            }
        if (!inModule(w->Opener())) continue;
        if (w->ViewCount()) {
            TEditWindowSweep::HandOver(w);
        } else {
            found.push_back("edit window " + w->Name());
            delete w;
        }
    }
}
}  // namespace hostimpl

const std::vector<TEditWindow*>& EditWindowList() { return Windows(); }

TCustomEditView::TCustomEditView(TEditWindow* window, const String& tabText)
    : FWindow(window), FTabText(tabText)
{
}

void TCustomEditView::RunCommand(const std::vector<String>&, std::ostream&)
{
    throw EHostError("The view " + GetTabText() + " takes no commands");
}

TCustomEditView* CurrentEditView()
{
    for (TEditWindow* w : Windows())
        if (w->Visible() && w->CurrentView()) return w->CurrentView();
    return nullptr;
}

TCustomEditView::~TCustomEditView()
{
    if (!FWindow) return;
    std::erase(FWindow->FViews, this);
    if (FWindow->FCurrent == this) FWindow->FCurrent = nullptr;
}

TEditWindow::TEditWindow(TComponent* AOwner) : TControl(AOwner), FOpener(__builtin_return_address(0))
{
    SetName("EditWindow" + std::to_string(Windows().size() + 1));
    SetVisible(false);
    FViewArea = new TControl(this);
    FViewArea->SetName("ViewArea");
    FViewArea->SetParent(this);
    Windows().push_back(this);
}

TEditWindow::~TEditWindow()
{
    std::erase(Windows(), this);
    while (!FViews.empty()) delete FViews.back();  // each view leaves the list
    FCurrent = nullptr;
}

void TEditWindow::SelectView(TCustomEditView* view)
{
    if (!view || view->FWindow != this) return;
    if (std::find(FViews.begin(), FViews.end(), view) == FViews.end()) {
        if (FViews.empty()) FOpener = CodeOf(view);
        FViews.push_back(view);
    }
    FCurrent = view;
    view->SelectView();
}

void TEditWindow::CloseView(TCustomEditView* view)
{
    if (view && view->FWindow == this) delete view;
}

void TEditViewManager::RegisterViewClass(const String& name)
{
    if (!IsRegistered(name)) FNames.push_back(name);
}

void TEditViewManager::UnregisterViewClass(const String& name) { std::erase(FNames, name); }

bool TEditViewManager::IsRegistered(const String& name) const
{
    return std::find(FNames.begin(), FNames.end(), name) != FNames.end();
}

TEditViewManager* EditViewManager()
{
    static TEditViewManager manager;
    return &manager;
}
