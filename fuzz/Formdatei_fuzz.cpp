// A unit's form file as the host reads it with its root: any bytes as Unit1.zfm of a project's
// form unit give the root's name and the components, and renaming the root (as the COM wizards
// do) and renaming it back leaves the form file and the unit's files as they were, or is refused
// with a message and changes nothing.
#include <cstdlib>
#include <sstream>

#include "Fuzzordner.h"
#include "host/ModuleServices.h"
#include "hostimpl/HostImpl.h"
#include "rtl/Files.h"

namespace {

const char* const kProjekt =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PROJECT>\n"
    "  <MACROS><MACRO name=\"PROJECT\" value=\"app.exe\"/></MACROS>\n"
    "  <FILELIST><FILE FILENAME=\"Unit1.cpp\" COMPILER=\"CCompiler\"/></FILELIST>\n"
    "  <USES><ENTRY FILENAME=\"Unit1.cpp\" COMPILER=\"CCompiler\" KIND=\"0\" FORMNAME=\"Form1\"/></USES>\n"
    "</PROJECT>\n";
const char* const kUnit =
    "#include \"Unit1.h\"\r\nTForm1 *Form1;\r\n__fastcall TForm1::TForm1(TComponent* Owner)\r\n"
    "  : TForm(Owner)\r\n{\r\n}\r\n";
const char* const kHeader =
    "class TForm1 : public TForm\r\n{\r\n__published:\r\n  TButton *Button1;\r\n"
    "public:\r\n  __fastcall TForm1(TComponent* Owner);\r\n};\r\nextern TForm1 *Form1;\r\n";
const char* const kNeu = "Umbenannt";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TFuzzordner ordner("fuzz_form_file");
    const String o = ordner.Pfad(), form = Fuzztext(data, size);
    AtomicWriteFileNoSync(o + "app.cbproj", kProjekt);
    AtomicWriteFileNoSync(o + "Unit1.cpp", kUnit);
    AtomicWriteFileNoSync(o + "Unit1.h", kHeader);
    AtomicWriteFileNoSync(o + "Unit1.zfm", form);
    hostimpl::THostSession host(o);
    std::ostringstream aus;
    hostimpl::RunProjectCommand({"open", o + "app.cbproj"}, aus);
    TIntfPtr<IQProject> p = ActiveProject();
    TIntfPtr<IQFormModule> f;
    for (int i = 0; p && i < p->ModuleCount(); ++i)
        if (auto m = p->Module(i); m && SameText(ExtractFileName(m->FileName()), "Unit1.cpp"))
            Supports(m.get(), f);
    if (!f) std::abort();  // the project names the form unit
    const String wurzel = f->RootName();
    const std::vector<String> teile = f->ComponentNames();
    if (wurzel.empty()) std::abort();  // the form's name stands in for a file without a root
    try {
        f->RenameRoot(kNeu);
    } catch (const EHostError&) {
        // refused: nothing changed
        if (ReadFileBytes(o + "Unit1.zfm") != form || ReadFileBytes(o + "Unit1.cpp") != kUnit) std::abort();
        return 0;
    }
    if (f->ComponentNames() != teile) std::abort();
    f->RenameRoot("Form1");
    // Back where it was, unless the new name stood in the form file already (a rename cannot
    // tell the names apart then)
    // (a root whose name differs from the unit's form only in case takes the unit's spelling).
    if (form.find(kNeu) == String::npos && (wurzel == "Form1" || !SameText(wurzel, "Form1")) &&
        (ReadFileBytes(o + "Unit1.zfm") != form || ReadFileBytes(o + "Unit1.cpp") != kUnit ||
         ReadFileBytes(o + "Unit1.h") != kHeader || f->RootName() != wurzel))
        std::abort();
    return 0;
}
