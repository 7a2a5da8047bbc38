#pragma once
// What the four kinds of property page share: the plug's common state, the factory that makes a
// kind of plug, and the plain frame of the check-box and name/value pages.
#include "PluggableIntf.h"
#include "zub/Controls.h"

// What every plug shares: caption, manager, read-only and modified flags, and its frame.
class TPagePlug : public TInterfacedObject, public virtual IPluggablePropertyPage {
public:
    TPagePlug(const TGUID& id, TControl* frame) : FID(id), FFrame(frame) {}
    ~TPagePlug() override;
    HRESULT QueryInterface(const TGUID& iid, void** obj) override;
    int AddRef() override { return TInterfacedObject::AddRef(); }
    int Release() override { return TInterfacedObject::Release(); }

    String GetCaption() override { return FCaption; }
    void SetCaption(const String& caption) override { FCaption = caption; }
    void OnSelect() override {}
    void OnBegin() override {}
    bool GetVisible() override;
    void SetVisible(bool) override;
    TGUID GetID() override { return FID; }
    bool Modified() override { return FModified; }
    TControl* GetPage() override { return FFrame; }
    TIntfPtr<IPropertyPageManager> GetPageManager() override { return FManager; }
    void SetPageManager(const TIntfPtr<IPropertyPageManager>& manager) override { FManager = manager; }
    bool GetReadOnly() override { return FReadOnly; }
    void SetReadOnly(bool value) override { FReadOnly = value; }

protected:
    // The frame as the kind the plug made.
    template <class F>
    F* Frame() const
    {
        return static_cast<F*>(FFrame);
    }
    TGUID FID;
    TControl* FFrame;  // owned
    String FCaption;
    TIntfPtr<IPropertyPageManager> FManager;
    bool FReadOnly = false;
    bool FModified = false;
};

// A factory for the plug kind P with page ID id.
template <class P>
class TPageFactory : public TInterfacedObject, public virtual IPluggablePropertyPageFactory {
public:
    explicit TPageFactory(const TGUID& id) : FID(id) {}
    HRESULT QueryInterface(const TGUID& iid, void** obj) override
    {
        if (QueryAs<IPluggablePropertyPageFactory>(this, iid, obj)) return S_OK;
        return TInterfacedObject::QueryInterface(iid, obj);
    }
    int AddRef() override { return TInterfacedObject::AddRef(); }
    int Release() override { return TInterfacedObject::Release(); }
    TIntfPtr<IPluggablePropertyPage> CreateInstance(const String&) override
    {
        return TIntfPtr<IPluggablePropertyPage>(new P);
    }
    TGUID GetID() override { return FID; }

private:
    TGUID FID;
};

// A child named name that fills the frame, also as the frame grows (the stand-in has no
// alignment).
template <class C>
C* Filling(TControl* frame, const char* name)
{
    auto* c = new C(frame);
    c->SetName(name);
    c->SetParent(frame);
    c->SetBounds(0, 0, frame->Width(), frame->Height());
    c->SetAnchors(akLeft | akTop | akRight | akBottom);
    return c;
}

// The plain frame "PlugForm" of the check-box and name/value pages: their controls sit on the
// scroll box Panel, which fills it.
class TPlugForm : public TControl {
public:
    explicit TPlugForm(TComponent* AOwner);
    TControl* Panel;
};
