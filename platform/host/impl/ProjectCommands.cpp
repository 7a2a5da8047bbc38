// idehost's commands for C++ projects: create or open one, add files, set switches, build.
#include "hostimpl/HostImpl.h"

#include <ostream>
#include <sstream>

#include "host/BuildTools.h"
#include "host/CppPersonality.h"
#include "host/IDENotifiers.h"
#include "hostimpl/CppProjectModel.h"
#include "hostimpl/HostState.h"
#include "host/MakeFile.h"
#include "host/MessageServices.h"
#include "host/ProgressServices.h"
#include "host/ProjectManager.h"
#include "host/ProjectOptionsDialog.h"
#include "host/TypeLibrary.h"
#include "rtl/ScopeGuard.h"
#include "rtl/Files.h"

namespace hostimpl {

bool FireFileNotification(int code, const String& fileName);
bool FireBeforeCompile(IQProject* project);
void FireAfterCompileNotifiers(bool succeeded);

namespace {

TIntfPtr<IQCppProject> Active()
{
    // a project of any personality is kept in its project file
    auto m = ProjectModelOf(ActiveProject().get());
    if (!m) throw EHostError("No project is open (project new FILE or project open FILE)");
    return TIntfPtr<IQCppProject>(m.get());
}

String InFolder(const String& name, const String& folder)
{
    return name.empty() || name[0] == '/' ? name : folder + name;
}

// The words each subcommand takes after its name, and how its usage reads.
struct TProjectUsage {
    const char* Name;
    std::size_t Words;
    const char* Usage;
};
const TProjectUsage kUsages[] = {
    {"new", 1, "new FILE"},
    {"open", 1, "open FILE"},
    {"remove", 1, "remove FILE"},
    {"rename", 2, "rename OLD NEW"},
    {"switches", 2, "switches FILE|* SWITCHES"},
    {"set", 3, "set SET NAME VALUE"},
    {"option", 2, "option NAME VALUE"},
    {"compile", 1, "compile FILE"},
    {"build", 0, "build"},
    {"save", 0, "save"},
    {"show", 0, "show"},
};

const TProjectUsage* FindUsage(const String& sub)
{
    for (const TProjectUsage& u : kUsages)
        if (sub == u.Name) return &u;
    return nullptr;
}

void Need(const std::vector<String>& a, const char* sub)
{
    const TProjectUsage* u = FindUsage(sub);
    if (a.size() != u->Words) throw EHostError(String("usage: project ") + u->Usage);
}

void PrintMessages(std::ostream& out, std::size_t from)
{
    TIntfPtr<IQMessageServices> ms = RequireService<IQMessageServices>("message view");
    const auto list = ms->Messages();
    for (std::size_t i = from; i < list.size(); ++i) {
        const auto& m = list[i];
        const char* kind = m.Kind == 1 ? "warning" : m.Kind == 2 ? "error" : "info";
        out << kind << ": " << m.FileName << ":" << m.Line << ":" << m.Column << ": " << m.Text << "\n";
    }
}

// A file counts as compiled only when no error arrived between its report and the next one.
void PrintCompiled(std::ostream& out, const std::vector<TIDEProgress>& reports,
                   const std::vector<TIDEMessage>& messages)
{
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (reports[i].Kind != 1) continue;
        const std::size_t to = i + 1 < reports.size() ? reports[i + 1].MessagesBefore : messages.size();
        bool failed = false;
        for (std::size_t m = reports[i].MessagesBefore; m < to && m < messages.size(); ++m)
            failed = failed || messages[m].Kind == 2;
        if (!failed) out << "compiled " << reports[i].Text << "\n";
    }
}

void Save(IQCppProject* p, std::ostream& out)
{
    p->Save();
    out << "saved " << p->FileName() << "\n";
}

// Around a change of the project's IDL data: the generated files that no IDL file lists after it
// leave the project (and the IDE).
class TIdlChange {
public:
    explicit TIdlChange(IQCppProject* p)
        : FProject(p), FUpdater(IdlOptionsUpdaterClass ? IdlOptionsUpdaterClass(p) : nullptr)
    {
        if (FUpdater) FBefore = FUpdater->PrepareRemoveGenModules(p);
    }
    TIdlOptionsUpdaterBase* Updater() const { return FUpdater.get(); }
    // Saves the project, then once more: generated files that left it (told), or their other
    // entries in the project file (an XML project's "depend" entries).
    void Commit(std::ostream& out)
    {
        Save(FProject, out);
        if (!FUpdater) return;
        const std::size_t items = FProject->Items().size();
        FUpdater->RemoveGenModules(FProject, *FBefore);
        if (FProject->Items().size() != items)
            Save(FProject, out);
        else
            FProject->Save();
    }

private:
    IQCppProject* FProject;
    std::unique_ptr<TIdlOptionsUpdaterBase> FUpdater;
    std::unique_ptr<TRemoveGenModulesTransaction> FBefore;
};

// A build that leaves a generated file the project lists unwritten compiled less than it
// should: that is an error, reported in the message view.
bool GeneratedFilesExist(IQCppProject* p)
{
    if (!IdlOptionsUpdaterClass) return true;
    std::unique_ptr<TIdlOptionsUpdaterBase> u(IdlOptionsUpdaterClass(p));
    bool ok = true;
    for (const String& f : u->GetAllGenFiles(p))
        if (!FileExists(f)) {
            BMSG(2, 0, f, 0, 0, 0, "The build did not write this generated file");
            ok = false;
        }
    return ok;
}

void NewProject(const std::vector<String>& a, std::ostream& out)
{
    Need(a, "new");
    const String file = InFolder(a[0], ProjectFolder());
    if (FileExists(file)) throw EHostError("The project file " + file + " exists already");
    NewCppProject(file);
    Save(Active().get(), out);
}

void OpenProject(const std::vector<String>& a, std::ostream& out)
{
    Need(a, "open");
    const String file = InFolder(a[0], ProjectFolder());
    OpenCppProject(file);
    out << "opened " << file << "\n";
    FireFileNotification(ofnFileOpened, file);
}

bool HasUsesEntry(IQCppProject* p, const String& file)
{
    const auto uses = p->UsesEntries();
    return std::any_of(uses.begin(), uses.end(),
                       [&](const TUsesEntry& e) { return SameFileName(e.FileName, file); });
}

void AddFiles(IQCppProject* p, const std::vector<String>& a, std::ostream& out)
{
    if (a.empty()) throw EHostError("usage: project add FILE...");
    std::unique_ptr<TIdlProjectUpdaterBase> updater(IdlProjectUpdaterClass ? IdlProjectUpdaterClass(p)
                                                                           : nullptr);
    auto adding = updater ? updater->PrepareAddIdlFiles() : nullptr;
    const String dir = p->Directory();
    for (const String& f : a) {
        const String full = InFolder(f, dir);
        if (!FileExists(full)) throw EHostError("No file " + full);
        p->AddItem(full);
        // a C++ source is a unit the project uses (a CORBA object's implementation may be one)
        if (IsObjectSource(full)) {
            if (!HasUsesEntry(p, full)) p->AddUsesEntry(TUsesEntry(full, "CCompiler", 0));
        } else {
            AddToolUsesEntry(p, full);  // an IDL file's entry is its build tool's
        }
        out << "added " << full << "\n";
    }
    if (adding)
        for (const String& f : adding->Complete()) out << "included, not in the project: " << f << "\n";
    Save(p, out);
}

void RemoveFile(IQCppProject* p, const std::vector<String>& a, std::ostream& out)
{
    Need(a, "remove");
    TIdlChange change(p);
    if (!p->RemoveItem(InFolder(a[0], p->Directory()))) throw EHostError("The project holds no file " + a[0]);
    change.Commit(out);
}

void RenameProjectFile(IQCppProject* p, const std::vector<String>& a, std::ostream& out)
{
    Need(a, "rename");
    const String dir = p->Directory();
    const String from = InFolder(a[0], dir), to = InFolder(a[1], dir);
    if (!p->HasItem(from)) throw EHostError("The project holds no file " + a[0]);
    if (FileExists(from) && !RenameFile(from, to)) throw EHostError("Cannot rename " + from);
    TIdlChange change(p);
    TIdlOptionsUpdaterBase* u = change.Updater();
    if (!(u ? u->RenameModule(p, from, to) : p->RenameItem(from, to)))
        throw EHostError("Cannot rename " + a[0] + " in the project");
    out << "renamed " << from << " to " << to << "\n";
    change.Commit(out);
}

void SetSwitches(IQCppProject* p, const std::vector<String>& a, std::ostream& out)
{
    Need(a, "switches");
    TIdlChange change(p);
    if (a[0] == "*")
        p->SetMakeSym("IDLCFLAGS", a[1]);
    else
        p->SetOptionValue(InFolder(a[0], p->Directory()), "krotex", "switches", a[1]);
    change.Commit(out);
}

void SetNamedValue(IQCppProject* p, const std::vector<String>& a, std::ostream& out)
{
    Need(a, "set");
    TIdlChange change(p);
    p->SetOptionValue("", a[0], a[1], a[2]);
    change.Commit(out);
}

void SetOption(IQCppProject* p, const std::vector<String>& a, std::ostream& out)
{
    Need(a, "option");
    std::unique_ptr<TIdlProjectOptionsBase> corba(IdlProjectOptionsClass ? IdlProjectOptionsClass(p)
                                                                         : nullptr);
    if (!corba || !corba->SetOption(a[0], a[1])) p->SetOption(a[0], a[1]);
    Save(p, out);
}

bool CompileFile(IQCppProject* p, const std::vector<String>& a)
{
    Need(a, "compile");
    TStdFileContainer* node = ProjectManagerNode(p, InFolder(a[0], p->Directory()));
    if (!node) throw EHostError("The project holds no file " + a[0]);
    const auto cmds = node->GetStandardCommands();
    if (std::find(cmds.begin(), cmds.end(), int(cmCompile)) == cmds.end())
        throw EHostError("Nothing compiles " + a[0]);
    return node->CommandHandler(cmCompile);
}

bool BuildAll(IQCppProject* p, const std::vector<String>& a)
{
    Need(a, "build");
    if (!IdlCompilerHelperClass) return true;
    std::unique_ptr<TIdlCompilerHelperBase> h(IdlCompilerHelperClass(p));
    return h->IdlAll("", nullptr, 0, false);
}

// The compile between the IDE's before- and after-compile notifications, with what it compiled
// and said printed, then the project saved.
using TCompileStep = bool (*)(IQCppProject* p, const std::vector<String>& a);

void RunCompile(IQCppProject* p, const std::vector<String>& a, std::ostream& out, TCompileStep compile,
                bool build = false)
{
    TIntfPtr<IQMessageServices> ms = RequireService<IQMessageServices>("message view");
    TIntfPtr<IQProgressServices> ps = RequireService<IQProgressServices>("progress");
    ms->ClearMessages();
    ps->ClearReports();
    if (!FireBeforeCompile(ActiveProject().get())) throw EHostError("The compile was cancelled");
    // a stopped build still shows what its compiler said before it stopped
    TScopeGuard shown([&] {
        PrintCompiled(out, ps->Reports(), ms->Messages());
        PrintMessages(out, 0);
    });
    bool ok = compile(p, a);
    shown.Dismiss();
    FireAfterCompile(nullptr, p, ok);
    FireAfterCompileNotifiers(ok);
    PrintCompiled(out, ps->Reports(), ms->Messages());
    PrintMessages(out, 0);
    Save(p, out);
    // the saved project lists the generated files
    if (ok && build) {
        const std::size_t before = ms->Messages().size();
        ok = GeneratedFilesExist(p);
        PrintMessages(out, before);
    }
    if (!ok) throw EHostError("The build failed");
    out << "build done\n";
}

void Build(IQCppProject* p, const std::vector<String>& a, std::ostream& out)
{
    RunCompile(p, a, out, BuildAll, true);
}

void CompileOne(IQCppProject* p, const std::vector<String>& a, std::ostream& out)
{
    RunCompile(p, a, out, CompileFile);
}

// The project's type library first: a library that cannot be saved keeps the project file as it
// was.
void SaveWithLibrary(IQProject* project, IQCppProject* p, std::ostream& out)
{
    if (TIntfPtr<IQTypeLibModule> m = FindTypeLibModule(project)) {
        m->Save();
        out << "saved " << m->FileName() << "\n";
    }
    Save(p, out);
}

void SaveProject(IQCppProject* p, const std::vector<String>& a, std::ostream& out)
{
    Need(a, "save");
    SaveWithLibrary(ActiveProject().get(), p, out);
}

// What the host's close-all saves when the user says so.
void SaveOpenProject(THostModule& project)
{
    auto m = ProjectModelOf(&project);
    if (!m) throw EHostError("No project file to save " + project.FileName() + " in");
    std::ostringstream said;
    SaveWithLibrary(&project, m.get(), said);
}
const bool kSaveHook = (ProjectModelHooks.Save = SaveOpenProject, true);

void ShowProject(IQCppProject* p, const std::vector<String>& a, std::ostream& out)
{
    Need(a, "show");
    out << "project " << p->FileName() << "\n";
    for (const char* o : {"LibPath", "IncludePath", "Defines", "Libraries"})
        if (!p->GetOption(o).empty()) out << "  option " << o << " = " << p->GetOption(o) << "\n";
    for (const String& f : p->Items()) {
        out << "  " << ExtractRelativePath(p->FileName(), f);
        if (!p->ItemCompiler(f).empty()) out << "  [" << p->ItemCompiler(f) << "]";
        if (p->HasOptionValue(f, "krotex", "switches"))
            out << "  switches: " << p->OptionValue(f, "krotex", "switches");
        out << "\n";
    }
}

// The project-options dialog: PAGE.FIELD=VALUE sets a control; it closes with ok, which keeps
// the edits and saves the project, else it is cancelled. The pages are listed before it closes.
void ProjectOptions(IQCppProject* p, const std::vector<String>& a, std::ostream& out)
{
    TProjectOptionsDialog dialog(p);
    bool ok = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto eq = a[i].find('=');
        if (eq != String::npos)
            dialog.SetControl(a[i].substr(0, eq), a[i].substr(eq + 1));
        else if (i + 1 == a.size() && (SameText(a[i], "ok") || SameText(a[i], "cancel")))
            ok = SameText(a[i], "ok");
        else
            throw EHostError("usage: project options [PAGE.FIELD=VALUE...] [ok|cancel]");
    }
    for (TPropertySheet* page : dialog.Sheets()) {
        out << "page " << page->Caption << "\n";
        if (auto* idl = dynamic_cast<TIdlOptionsPage*>(page))
            for (const TIdlOptionsPage::TField& f : idl->Fields()) {
                if (f.Field.OnOff)
                    out << "  " << (f.Value == "True" ? "[x] " : "[ ] ") << f.Field.Name;
                else
                    out << "  " << f.Field.Name << " \"" << f.Value << "\"";
                out << "  (" << page->Caption << "." << f.Field.Name << ")\n";
            }
    }
    if (!ok) {
        dialog.Close(false);
        out << "project options cancelled\n";
        return;
    }
    TIdlChange change(p);
    dialog.Close(true);
    out << "project options saved\n";
    change.Commit(out);
}

// The CORBA side of a project, which the personality's CORBA wizards and menus reach: KVTIDL100
// fills the hooks.
template <class T, class Proc>
std::unique_ptr<T> CorbaHook(Proc proc, IQCppProject* p)
{
    if (!proc) throw EHostError("No package gives C++ projects CORBA support (load KVTIDL100)");
    return std::unique_ptr<T>(proc(p));
}

String IdlItem(IQCppProject* p, const String& name)
{
    const String full = InFolder(name, p->Directory());
    if (!p->HasItem(full) || !SameText(ExtractFileExt(full), ".idl"))
        throw EHostError("The project holds no IDL file " + name);
    return full;
}

bool CompileCorba(IQCppProject* p, const std::vector<String>& a)
{
    std::vector<String> files;
    for (const String& f : a) files.push_back(IdlItem(p, f));
    return CorbaHook<TIdlProjectUpdaterBase>(IdlProjectUpdaterClass, p)->CompileIdlFiles(files);
}

// "a.idl: server.cpp ..." (the units that implement its interfaces).
void ImplementationUnits(IQCppProject* p, TIdlProjectUpdaterBase& u, const String& idl, const char* lead,
                         std::ostream& out)
{
    out << lead << ExtractRelativePath(p->FileName(), idl) << ":";
    const auto entries = u.ListUsesEntries(idl);
    if (entries.empty()) out << " no implementation unit";
    for (const TUsesEntry& e : entries) out << " " << ExtractRelativePath(p->FileName(), e.FileName);
    out << "\n";
}

const char* const kCorbaUsage =
    "usage: project corba support [library] [include] [libpath] | nozub | show | option NAME | "
    "implements UNIT IDLFILE | refresh IDLFILE | compile IDLFILE... | inclpath PATH | defines TEXT | "
    "idlfiles IDLFILE...";

void Corba(IQCppProject* p, const std::vector<String>& args, std::ostream& out)
{
    if (args.empty()) throw EHostError(kCorbaUsage);
    const String sub = LowerCase(args[0]);
    const std::vector<String> a(args.begin() + 1, args.end());
    auto need = [&](std::size_t n) {
        if (n == 0 ? a.empty() : a.size() != n) throw EHostError(kCorbaUsage);
    };
    auto options = [&] { return CorbaHook<TIdlProjectOptionsBase>(IdlProjectOptionsClass, p); };
    auto updater = [&] { return CorbaHook<TIdlProjectUpdaterBase>(IdlProjectUpdaterClass, p); };
    auto helper = [&] { return CorbaHook<TIdlProjOptsManagerHelperBase>(IdlProjOptsManagerHelperClass, p); };
    if (sub == "support") {
        unsigned flags = 0;
        for (const String& w : a) {
            const String f = LowerCase(w);
            flags |= f == "library" ? 1u : f == "include" ? 2u : f == "libpath" ? 4u : 0u;
            if (f != "library" && f != "include" && f != "libpath") throw EHostError(kCorbaUsage);
        }
        options()->AddCORBASupport(flags);
        Save(p, out);
    } else if (sub == "nozub" && a.empty()) {
        options()->RemoveZUB();
        Save(p, out);
    } else if (sub == "show" && a.empty()) {
        out << (options()->IsCORBAProject() ? "a CORBA project (it links the ORB's library)"
                                            : "not a CORBA project (it does not link the ORB's library)")
            << "\n";
        auto u = updater();
        for (const String& item : p->Items())
            if (SameText(ExtractFileExt(item), ".idl")) ImplementationUnits(p, *u, item, "  ", out);
    } else if (sub == "option") {
        need(1);
        String value;
        if (!options()->GetOption(a[0], value)) throw EHostError("No CORBA option " + a[0]);
        out << a[0] << " = " << value << "\n";
    } else if (sub == "implements") {
        need(2);
        const String idl = IdlItem(p, a[1]);
        const String unit = ChangeFileExt(ExtractFileName(a[0]), "");
        auto u = updater();
        u->AddIdlReference(unit, idl);
        const auto entries = u->ListUsesEntries(idl);
        if (std::none_of(entries.begin(), entries.end(),
                         [&](const TUsesEntry& e) { return SameText(e.UnitName(), unit); }))
            throw EHostError("The project uses no unit " + unit + " (project add " + unit + ".cpp)");
        out << unit << " implements " << a[1] << "\n";
        Save(p, out);
    } else if (sub == "refresh") {
        need(1);
        const String idl = IdlItem(p, a[0]);
        auto u = updater();
        if (!u->CanRefreshIdlImpl())
            out << "The project has no CORBA implementation unit to refresh\n";
        else if (!u->RefreshIdlImpl(idl))
            out << "refresh cancelled\n";
        else
            ImplementationUnits(p, *u, idl, "refresh ", out);
    } else if (sub == "compile") {
        need(0);
        RunCompile(p, a, out, CompileCorba);
    } else if (sub == "inclpath" || sub == "defines" || sub == "idlfiles") {
        if (sub == "idlfiles")
            need(0);
        else
            need(1);
        TIdlChange change(p);
        auto h = helper();
        if (sub == "inclpath")
            h->SetInclPath(a[0]);
        else if (sub == "defines")
            h->SetDefines(a[0]);
        else {
            String text;
            for (const String& f : a) text += (text.empty() ? "" : " ") + FixFileSpaces(f);
            h->UpdateIdlFilesList(text);
        }
        change.Commit(out);
    } else {
        throw EHostError(kCorbaUsage);
    }
}

// The subcommands that work on the open project.
struct TProjectSubcommand {
    const char* Name;
    void (*Run)(IQCppProject* p, const std::vector<String>& a, std::ostream& out);
};

const TProjectSubcommand kProjectSubcommands[] = {
    {"add", AddFiles},         {"remove", RemoveFile},      {"rename", RenameProjectFile},
    {"switches", SetSwitches}, {"set", SetNamedValue},      {"option", SetOption},
    {"build", Build},          {"compile", CompileOne},     {"save", SaveProject},
    {"show", ShowProject},     {"options", ProjectOptions}, {"corba", Corba},
};

}  // namespace

void RunProjectCommand(std::vector<String> a, std::ostream& out)
{
    if (a.empty()) throw EHostError("project needs a subcommand");
    const String sub = LowerCase(a[0]);
    a.erase(a.begin());
    if (sub == "new") return NewProject(a, out);
    if (sub == "open") return OpenProject(a, out);
    TIntfPtr<IQCppProject> p = Active();
    for (const TProjectSubcommand& c : kProjectSubcommands)
        if (sub == c.Name) return c.Run(p.get(), a, out);
    throw EHostError("Unknown project command " + sub);
}

int ProjectSubcommandWords(const String& sub)
{
    const TProjectUsage* u = FindUsage(LowerCase(sub));
    return u ? static_cast<int>(u->Words) : -1;
}

void RunMessagesCommand(std::ostream& out) { PrintMessages(out, 0); }

}  // namespace hostimpl
