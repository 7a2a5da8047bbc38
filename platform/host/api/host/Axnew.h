#pragma once
// The host's COM wizard gallery items: a personality's items derive from these and supply the
// gallery identity, the dialog, the creators and their end of the wizard; what the host does for
// a kind of object (its CoClass's place in the type library) is here.
#include "host/ComWizards.h"
#include "host/Gallery.h"

// A new type library; no unit.
class HOST_API TNewTypeLibrary : public TGalleryItem {};
// A new project whose objects are COM objects (an ActiveX library).
class HOST_API TNewComProjectGalleryItem : public TGalleryItem {};

class HOST_API TNewComObject : public TComWizardItem {};

class HOST_API TNewAutoObject : public TComWizardItem {
protected:
    // The interface the CoClass's default interface derives from; "" keeps the library's
    // (IDispatch for a dual interface).
    virtual String GetParentInterface() { return ""; }
    void CreateObject() override;
};

class HOST_API TNewActiveControl : public TComWizardItem {};
class HOST_API TNewActiveForm : public TComWizardItem {};
class HOST_API TNewPropertyPage : public TComWizardItem {};
class HOST_API TNewASPObject : public TNewAutoObject {};

// COM+ implements an event class itself: its CoClass is marked a stub (custom(COMPlusStub)), so
// that the members added later get stub bodies.
class HOST_API TNewComPlusEventBase : public TNewAutoObject {
protected:
    void CreateObject() override;
};

class HOST_API TNewSubscriptionObject : public TComWizardItem {};
class HOST_API TNewRemoteDataModule : public TNewAutoObject {};
class HOST_API TNewMTSRemoteDataModule : public TNewRemoteDataModule {};
class HOST_API TNewMTSAutoObject : public TNewAutoObject {};

// The host's automation object and Active Server object dialogs: the COM object dialog under
// their captions, which a personality's forms inherit.
class HOST_API TAutoObjectExpert : public TComObjectExpert {
public:
    explicit TAutoObjectExpert(const String& caption = "New Automation Object") : TComObjectExpert(caption) {}
};
class HOST_API TActiveServerObjectExpert : public TAutoObjectExpert {
public:
    explicit TActiveServerObjectExpert(const String& caption = "New Active Server Object")
        : TAutoObjectExpert(caption)
    {
    }
};
