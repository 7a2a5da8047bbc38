#include <gtest/gtest.h>

#include <sstream>

#include "RegisteredHost.h"
#include "host/AppIniFile.h"
#include "host/PersonalityServices.h"
#include "hostimpl/HostImpl.h"
#include "rtl/Files.h"

using namespace hostimpl;

namespace {

// A library with two CoClasses and an interface, as the type-library module saves it.
const char* const kShopLibrary = "[uuid(AF9BC6C7-4A6C-4D44-BE1A-B79BD4F31712), version(1.0)]\n"
                                 "library Shop\n"
                                 "{\n"
                                 "  [uuid(F7EACD62-93D3-4F0E-A87F-B792E7C0C407), version(1.0)]\n"
                                 "  interface IOrders: IUnknown\n"
                                 "  {\n"
                                 "  };\n"
                                 "  [uuid(470EE744-9B0F-4681-AAE6-CF7F7FCEC880), version(1.0)]\n"
                                 "  coclass Orders\n"
                                 "  {\n"
                                 "    [default] interface IOrders;\n"
                                 "  };\n"
                                 "  [uuid(470EE744-9B0F-4681-AAE6-CF7F7FCEC881), version(1.0)]\n"
                                 "  coclass Basket\n"
                                 "  {\n"
                                 "  };\n"
                                 "};\n";

class kvtcompro_Import : public RegisteredHost {
protected:
    kvtcompro_Import() : RegisteredHost("kvtcompro_import_") {}
    void SetUp() override
    {
        RegisteredHost::SetUp();
        Register();
    }
    static TIntfPtr<IQPersonalityServices> Personalities()
    {
        return RequireService<IQPersonalityServices>("personality services");
    }
    template <class I>
    TIntfPtr<I> Trait()
    {
        TIntfPtr<I> r;
        TIntfPtr<IInterface> t = Personalities()->GetTrait(sCppPersonality, I::IID);
        if (t) Supports(t.get(), r);
        return r;
    }
    String Write(const String& name, const String& text)
    {
        AtomicWriteFile(dir + name, text);
        return dir + name;
    }
};

TEST_F(kvtcompro_Import, TraitAnswersForTheCppPersonalityUnderAllThreeInterfaces)
{
    auto t1 = Trait<IQImportComponentTrait>();
    auto t2 = Trait<IQImportComponentTrait2>();
    auto t3 = Trait<IQImportComponentTrait3>();
    ASSERT_TRUE(t1 && t2 && t3);
    EXPECT_EQ(t1->GetCaption(), "ZUB for &C++ Win32");
    EXPECT_EQ(t1->GetPersonality(), 3);
    EXPECT_EQ(t1->GetProjectExtension(), ".tvproj");
    EXPECT_EQ(t1->GetProjectFilter(), String(sCppProjectFilter));
    EXPECT_EQ(t1->GetMrWizard()->Personality, sCppPersonality);
    EXPECT_STREQ(t3->GetDTLWriter().ClassName, "TCPPDTLWriter");
}

TEST_F(kvtcompro_Import, ImportTLBWritesTheWrapperUnitAndHeader)
{
    const String file = Write("Shop.tlb", kShopLibrary);
    EXPECT_EQ(Trait<IQImportComponentTrait2>()->ImportTLB(file, dir, "Servers"), dir + "Shop_OCX.cpp");
    auto files = ReceivedFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].FileName, dir + "Shop_OCX.cpp");
    EXPECT_EQ(files[0].Text, "// Shop_OCX.cpp: component wrappers of the type library Shop 1.0\r\n"
                             "#include \"Shop_OCX.h\"\r\n"
                             "\r\n"
                             "__fastcall TOrders::TOrders(TComponent* owner) : TOleServer(owner)\r\n"
                             "{\r\n"
                             "}\r\n"
                             "\r\n"
                             "__fastcall TBasket::TBasket(TComponent* owner) : TOleServer(owner)\r\n"
                             "{\r\n"
                             "}\r\n"
                             "\r\n"
                             "namespace Shop_OCX\r\n"
                             "{\r\n"
                             "  void __fastcall PACKAGE Register()\r\n"
                             "  {\r\n"
                             "    TComponentClass classes[] = {__classid(TOrders), __classid(TBasket)};\r\n"
                             "    RegisterComponents(\"Servers\", classes, 1);\r\n"
                             "  }\r\n"
                             "}\r\n");
    EXPECT_EQ(files[1].FileName, dir + "Shop_OCX.h");
    EXPECT_EQ(files[1].Text, "// Shop_OCX.h: component wrappers of the type library Shop 1.0\r\n"
                             "#ifndef Shop_OCXH\r\n"
                             "#define Shop_OCXH\r\n"
                             "\r\n"
                             "#include <zub.h>\r\n"
                             "\r\n"
                             "// CoClass Orders, default interface IOrders\r\n"
                             "class TOrders : public TOleServer\r\n"
                             "{\r\n"
                             "public:\r\n"
                             "  __fastcall TOrders(TComponent* owner);\r\n"
                             "};\r\n"
                             "\r\n"
                             "// CoClass Basket, default interface none\r\n"
                             "class TBasket : public TOleServer\r\n"
                             "{\r\n"
                             "public:\r\n"
                             "  __fastcall TBasket(TComponent* owner);\r\n"
                             "};\r\n"
                             "\r\n"
                             "#endif\r\n");
    // no palette page given: the ActiveX page
    ClearReceivedFiles();
    Trait<IQImportComponentTrait2>()->ImportTLB(file, dir, "");
    EXPECT_NE(ReceivedFiles()[0].Text.find("RegisterComponents(\"ActiveX\", classes, 1);"), String::npos);
}

// The type-library options' wrapper suffix names the unit while "Change suffix" is on.
TEST_F(kvtcompro_Import, WrapperSuffixOfTheOptionsNamesTheUnit)
{
    const String file = Write("Shop.tlb", kShopLibrary);
    const struct {
        const char *change, *suffix, *unit;
    } cases[] = {{"Yes", "_Wrap", "Shop_Wrap.cpp"},
                 {"False", "_Wrap", "Shop_OCX.cpp"},
                 {"True", "", "Shop_OCX.cpp"},
                 {"True", "-x", "Shop_OCX.cpp"}};
    for (const auto& c : cases) {
        AppIniFile().WriteString("Type Library", "CppChangeSuffixInCompWrap", c.change);
        AppIniFile().WriteString("Type Library", "CppOcxSuffix", c.suffix);
        EXPECT_EQ(Trait<IQImportComponentTrait2>()->ImportTLB(file, dir, "Servers"), dir + c.unit)
            << c.change;
    }
    AppIniFile().EraseSection("Type Library");
}

// A server with a dual interface of a method and a property, and one with a dispatch interface.
const char* const kServerLibrary = "[uuid(AF9BC6C7-4A6C-4D44-BE1A-B79BD4F31714), version(1.0)]\n"
                                   "library Store\n"
                                   "{\n"
                                   "  [uuid(F7EACD62-93D3-4F0E-A87F-B792E7C0C408), version(1.0), dual]\n"
                                   "  interface IStock: IDispatch\n"
                                   "  {\n"
                                   "    [id(0x00000001)] HRESULT Ship([in] long Count);\n"
                                   "    [propget, id(0x00000002)] HRESULT Name([out, retval] BSTR* Value);\n"
                                   "    [propput, id(0x00000002)] HRESULT Name([in] BSTR Value);\n"
                                   "  };\n"
                                   "  [uuid(F7EACD62-93D3-4F0E-A87F-B792E7C0C409), version(1.0)]\n"
                                   "  dispinterface ILedger\n"
                                   "  {\n"
                                   "    [id(0x00000007)] HRESULT Close();\n"
                                   "  };\n"
                                   "  [uuid(470EE744-9B0F-4681-AAE6-CF7F7FCEC882), version(1.0)]\n"
                                   "  coclass Stock\n"
                                   "  {\n"
                                   "    [default] interface IStock;\n"
                                   "  };\n"
                                   "  [uuid(470EE744-9B0F-4681-AAE6-CF7F7FCEC883), version(1.0)]\n"
                                   "  coclass Ledger\n"
                                   "  {\n"
                                   "    [default] dispinterface ILedger;\n"
                                   "  };\n"
                                   "};\n";

// The wrapper offers the default interface's members and calls the server through the v-table
// or, with "Use dispinterfaces in control wrappers", through IDispatch::Invoke; "MS-style
// property getter/setter prefixes" names the setter put_.
TEST_F(kvtcompro_Import, WrappersFollowTheCodeGenerationOptions)
{
    const String file = Write("Store.tlb", kServerLibrary);
    struct Case {
        const char *dispinterfaces, *msStyle;
        std::vector<const char*> unitHas, headerHas;  // of the Stock wrapper, CRLF lines
    };
    const Case cases[] = {
        {"False",
         "False",
         {"HRESULT __fastcall TStock::Ship(long Count)\r\n{\r\n  return FServer->Ship(Count);\r\n}\r\n",
          "HRESULT __fastcall TStock::get_Name(BSTR* Value)\r\n{\r\n  return "
          "FServer->get_Name(Value);\r\n}\r\n",
          "HRESULT __fastcall TStock::set_Name(BSTR Value)\r\n{\r\n  return "
          "FServer->set_Name(Value);\r\n}\r\n"},
         {"  HRESULT __fastcall set_Name(BSTR Value);\r\nprivate:\r\n  IStock* FServer;\r\n"}},
        {"Yes",
         "False",
         {"  return OleInvoke(FServer, 1, DISPATCH_METHOD, Count);\r\n",
          "  return OleInvoke(FServer, 2, DISPATCH_PROPERTYGET, Value);\r\n",
          "HRESULT __fastcall TStock::set_Name(BSTR Value)\r\n{\r\n  return OleInvoke(FServer, 2, "
          "DISPATCH_PROPERTYPUT, Value);\r\n}\r\n"},
         {"  IDispatch* FServer;\r\n"}},
        {"False",
         "1",
         {"HRESULT __fastcall TStock::put_Name(BSTR Value)\r\n{\r\n  return "
          "FServer->set_Name(Value);\r\n}\r\n",
          "HRESULT __fastcall TStock::get_Name(BSTR* Value)\r\n"},
         {"  HRESULT __fastcall get_Name(BSTR* Value);\r\n  HRESULT __fastcall put_Name(BSTR Value);\r\n"}},
        {"True",
         "True",
         {"HRESULT __fastcall TStock::put_Name(BSTR Value)\r\n{\r\n  return OleInvoke(FServer, 2, "
          "DISPATCH_PROPERTYPUT, Value);\r\n}\r\n"},
         {"  IDispatch* FServer;\r\n"}},
    };
    for (const Case& c : cases) {
        AppIniFile().WriteString("Type Library", "DispInterfInControlWrap", c.dispinterfaces);
        AppIniFile().WriteString("Type Library", "MSStylePropGetSet", c.msStyle);
        ClearReceivedFiles();
        Trait<IQImportComponentTrait2>()->ImportTLB(file, dir, "Servers");
        const auto files = ReceivedFiles();
        ASSERT_EQ(files.size(), 2u);
        const String& unit = files[0].Text;
        const String& header = files[1].Text;
        const String name = String(c.dispinterfaces) + "/" + c.msStyle;
        for (const char* part : c.unitHas) EXPECT_NE(unit.find(part), String::npos) << name << "\n" << unit;
        for (const char* part : c.headerHas)
            EXPECT_NE(header.find(part), String::npos) << name << "\n" << header;
        EXPECT_NE(unit.find("  ConnectTo(CLSID_Stock, IID_IStock, (void**)&FServer);\r\n"), String::npos)
            << name;
        EXPECT_NE(header.find("#include <zub.h>\r\n#include \"Store_TLB.h\"\r\n"), String::npos) << name;
        // a dispatch interface has no v-table to call: always Invoke
        EXPECT_NE(unit.find("HRESULT __fastcall TLedger::Close()\r\n{\r\n  return OleInvoke(FServer, 7, "
                            "DISPATCH_METHOD);\r\n}\r\n"),
                  String::npos)
            << name << "\n"
            << unit;
        EXPECT_NE(unit.find("  ConnectTo(CLSID_Ledger, DIID_ILedger, (void**)&FServer);\r\n"), String::npos)
            << name;
        // one setter, of the prefix the option names
        EXPECT_EQ(unit.find(c.msStyle[0] == 'F' ? "TStock::put_Name" : "TStock::set_Name"), String::npos)
            << name;
    }
    AppIniFile().EraseSection("Type Library");
}

TEST_F(kvtcompro_Import, BadInputIsRefusedAndWritesNothing)
{
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
    };
    const Case cases[] = {
        {"Missing.tlb", nullptr},
        {"Garbage.tlb", "this is no type library\n"},
        {"Empty.tlb", "[uuid(AF9BC6C7-4A6C-4D44-BE1A-B79BD4F31713), version(1.0)]\nlibrary "
                      "Empty\n{\n};\n"},  // nothing to wrap
    };
    for (const auto& c : cases) {
        const String file = c.text ? Write(c.name, c.text) : dir + c.name;
        EXPECT_THROW(Trait<IQImportComponentTrait2>()->ImportTLB(file, dir, "ActiveX"), EHostError) << c.name;
        EXPECT_TRUE(ReceivedFiles().empty()) << c.name;
    }
    // this host reads no assemblies: an error, never a success
    EXPECT_THROW(Trait<IQImportComponentTrait2>()->ImportAssembly(dir + "Shop.dll", dir, "ActiveX"),
                 EHostError);
}

TEST_F(kvtcompro_Import, TypelibImportCommandReadsNamesInTheHostsFolder)
{
    Write("Shop.tlb", kShopLibrary);
    SetProjectFolder(dir);
    const auto run = [](std::vector<String> args) {
        std::ostringstream out;
        RunTypeLibCommand(std::move(args), out);
        return String(out.str());
    };
    EXPECT_EQ(run({"import", "Shop.tlb", "Servers"}), "imported " + dir + "Shop_OCX.cpp\n");
    EXPECT_NE(ReceivedFiles()[0].Text.find("RegisterComponents(\"Servers\", classes, 1);"), String::npos);
    for (const auto& bad :
         {std::vector<String>{"import"}, std::vector<String>{"import", "Shop.tlb", "A", "B"}})
        EXPECT_THROW(run(bad), EHostError) << bad.size();
}

TEST_F(kvtcompro_Import, FinalizationTakesTheTraitsBack)
{
    Cppproreg::Finalization();
    for (const TGUID& iid :
         {IQImportComponentTrait::IID, IQImportComponentTrait2::IID, IQImportComponentTrait3::IID})
        EXPECT_FALSE(Personalities()->SupportsTrait(sCppPersonality, iid));
    EXPECT_THROW(ImportTLB(Write("Shop.tlb", kShopLibrary), dir, "", ".cpp", sCppPersonality), EHostError);
}

}  // namespace
