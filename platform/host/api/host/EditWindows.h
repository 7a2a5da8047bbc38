#pragma once
// The editor windows and the views they show (one view current at a time), the frames views put
// into a window, and the registry of view kinds.
#include "host/Export.h"
#include <iosfwd>
#include <vector>

#include "rtl/Classes.h"
#include "zub/Controls.h"

class TEditWindow;
class TViewFrame;
class TCustomEditView;

// A kind of frame (the class a view names for its frame): its class name and how one is made
// for a view, owned by owner.
struct TViewFrameClass {
    const char* ClassName;
    TViewFrame* (*Create)(TComponent* owner, TCustomEditView* view);
};

// A view inside an editor window. The window owns its views and frees them when it goes.
class HOST_API TCustomEditView : public TObject {
public:
    TCustomEditView(TEditWindow* window, const String& tabText);
    ~TCustomEditView() override;
    TEditWindow* EditWindow() const { return FWindow; }
    // Called by the window when it makes this view current.
    virtual void SelectView() {}
    virtual void Show() {}
    virtual String GetCaption() { return FTabText; }
    virtual void GetViewTabNames(TStrings& names) { names.Add(GetCaption()); }
    virtual String GetTabText() { return FTabText; }
    // The kind of frame the view shows in its window, nullptr for a view without one.
    virtual const TViewFrameClass* GetFrameClass() { return nullptr; }
    // A second view of the same thing, nullptr when the view cannot be cloned.
    virtual TCustomEditView* CloneEditView() { return nullptr; }
    // The host keeps the position of the view's child tab.
    virtual void SaveChildIndex(int index) { FChildIndex = index; }
    int HostChildIndex() const { return FChildIndex; }
    // idehost's `view` command on the current view: without words it lists what the view shows,
    // with words it acts as a user would. EHostError for a view without commands or a bad one.
    virtual void RunCommand(const std::vector<String>& args, std::ostream& out);

private:
    friend class TEditWindow;
    TEditWindow* FWindow;
    String FTabText;
    int FChildIndex = -1;
};

// A frame that a view shows in the window's view area.
class HOST_API TViewFrame : public TControl {
public:
    using TControl::TControl;
    // Search>Find while the frame is the window's current editor.
    virtual void Find() = 0;
};

class HOST_API TEditWindow : public TControl {
public:
    explicit TEditWindow(TComponent* AOwner);
    ~TEditWindow() override;
    // Where views put their frames.
    TControl* ViewArea() const { return FViewArea; }
    // Adds the view if it is new, makes it current and lets it select itself.
    void SelectView(TCustomEditView* view);
    TCustomEditView* CurrentView() const { return FCurrent; }
    int ViewCount() const { return static_cast<int>(FViews.size()); }
    TCustomEditView* Views(int index) const { return FViews.at(static_cast<std::size_t>(index)); }
    // Closes (frees) a view of this window.
    void CloseView(TCustomEditView* view);
    TControl* CurrentEditor() const { return FCurrentEditor; }
    void SetCurrentEditor(TControl* editor) { FCurrentEditor = editor; }
    // Code of the library whose view opened the window (its first view, or the window's maker
    // until a view came; the host's when that library went while others' views stayed): the
    // window is that package's to close, and the unload check and sweep tell by it whose it is.
    const void* Opener() const { return FOpener; }

private:
    friend class TCustomEditView;
    friend struct TEditWindowSweep;  // the host's unload sweep
    TControl* FViewArea;
    const void* FOpener;
    std::vector<TCustomEditView*> FViews;
    TCustomEditView* FCurrent = nullptr;
    TControl* FCurrentEditor = nullptr;
};

// Every editor window, oldest first.
HOST_API const std::vector<TEditWindow*>& EditWindowList();
// The current view of the first visible editor window, nullptr when none shows one.
HOST_API TCustomEditView* CurrentEditView();

// The kinds of view packages added to the editor.
class HOST_API TEditViewManager {
public:
    void RegisterViewClass(const String& name);
    void UnregisterViewClass(const String& name);
    bool IsRegistered(const String& name) const;
    int Count() const { return static_cast<int>(FNames.size()); }

private:
    std::vector<String> FNames;
};
HOST_API TEditViewManager* EditViewManager();
