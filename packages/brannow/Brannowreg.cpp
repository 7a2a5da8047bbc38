#include "host/EnvironmentOptions.h"
#include "Brannowreg.h"

#include "Pluggableregistry.h"
#include "Pluggableviewer.h"
#include "Attributespageplug.h"
#include "Flagspageplug.h"
#include "Textpageplug.h"
#include "Usespageplug.h"
#include "host/AppIniFile.h"
#include "host/DeskMenus.h"
#include "host/IDEControl.h"

#include <memory>

namespace {
std::unique_ptr<TProductStartup> gStartup;

// read as every boolean of the host's settings (True;Yes;1, any case)
bool ShowILDisassembly() { return TrueText(AppIniFile().ReadString(sShowILSection, sShowILKey, "")); }
}  // namespace

TProductStartup::TProductStartup()
{
    FCookie = MainFormCreated().Add([this](TObject* sender) { ProductStartup(sender); });
}

TProductStartup::~TProductStartup()
{
    MainFormCreated().Remove(FCookie);
    Pluggableviewer::RegisterMenu = nullptr;
    Pluggableviewer::UnRegisterMenu = nullptr;
    if (!FStarted) return;
    UnregisterPluggablePropertyPage(GUID_AttributePagePlugID);
    UnregisterPluggablePropertyPage(GUID_FlagsPagePlugID);
    UnregisterPluggablePropertyPage(GUID_UsesPagePlugID);
    // What was registered goes, whatever the setting says by now.
    if (FTextPage) UnregisterPluggablePropertyPage(GUID_TextPagePlugID);
}

void TProductStartup::ProductStartup(TObject*)
{
    if (FStarted) return;
    FStarted = true;
    RegisterPluggablePropertyPage(TIntfPtr<IPluggablePropertyPageFactory>(new TAttributePageFactory));
    RegisterPluggablePropertyPage(TIntfPtr<IPluggablePropertyPageFactory>(new TFlagsPageFactory));
    RegisterPluggablePropertyPage(TIntfPtr<IPluggablePropertyPageFactory>(new TUsesPageFactory));
    if (Deskform::RegisterMenu) Pluggableviewer::RegisterMenu = Deskform::RegisterMenu;
    if (Deskform::UnregisterMenu) Pluggableviewer::UnRegisterMenu = Deskform::UnregisterMenu;
    if (ShowILDisassembly()) {
        RegisterPluggablePropertyPage(TIntfPtr<IPluggablePropertyPageFactory>(new TTextPageFactory));
        FTextPage = true;
    }
}

extern "C" void Brannowreg_IDERegister()
{
    if (!gStartup) gStartup = std::make_unique<TProductStartup>();
}

namespace Brannowreg {
int UseCount = 0;

void Finalization() { gStartup.reset(); }

TProductStartup* ProductStartupObject() { return gStartup.get(); }
}  // namespace Brannowreg
