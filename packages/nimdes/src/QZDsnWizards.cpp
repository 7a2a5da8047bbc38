#include "QZDsnWizards.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "QZDsnAppWizForm.h"
#include "QZDsnFormWizard.h"
#include "QZDsnFrameWizard.h"
#include "host/CppProject.h"
#include "host/CppProjectOptions.h"
#include "host/GalleryServices.h"
#include "host/HostStrings.h"
#include "host/Registry.h"
#include "rtl/Files.h"
#include "rtl/Resources.h"
#include "zub/Dialogs.h"

namespace QZDsnWizard {
namespace {
TIntfPtr<IQGalleryCategory> gCategory[2];  // Pascal, C++
TOwnGalleryCategories gOwnCategories;

// The identifiers of a Pascal source, outside its strings and comments.
std::vector<String> SourceIdentifiers(const String& source)
{
    auto identChar = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    std::vector<String> idents;
    for (std::size_t p = 0; p < source.size();) {
        const char c = source[p];
        if (c == '\'' || c == '{') {
            const std::size_t end = source.find(c == '{' ? '}' : '\'', p + 1);
            p = end == String::npos ? source.size() : end + 1;
        } else if (c == '/' && p + 1 < source.size() && source[p + 1] == '/') {
            p = std::min(source.find('\n', p), source.size());
        } else if (identChar(c)) {
            std::size_t q = p;
            while (q < source.size() && identChar(source[q])) ++q;
            idents.push_back(source.substr(p, q - p));
            p = q;
        } else {
            ++p;
        }
    }
    return idents;
}
}  // namespace

String GetIDEProjectPath()
{
    const char* env = std::getenv("ZEFPROJECTSDIR");
    if (env && *env) return IncludeTrailingPathDelimiter(ProjectsRelativePath(env));
    const String globals =
        TRegistry().ReadString("Software\\Quistor\\ZEF\\5.0\\Globals", "DefaultProjectsDirectory", "");
    if (!globals.empty()) return IncludeTrailingPathDelimiter(ProjectsRelativePath(globals));
    return ShellFolder("Personal") + "Ostrel Studio/";
}

TIntfPtr<IQProjectGroup> GetProjectGroup()
{
    // The host's module list begins with its one project group.
    TIntfPtr<IQModuleServices> ms;
    if (!Supports(QuistorIDEServices(), ms)) return nullptr;
    return ms->MainProjectGroup();
}

TIntfPtr<IQProject> GetCurrentProject()
{
    auto group = GetProjectGroup();
    return group ? group->ActiveProject() : nullptr;
}

std::vector<String> GroupProjectFiles()
{
    std::vector<String> files;
    auto group = GetProjectGroup();
    if (!group) return files;
    for (int i = 0; i < group->OpenModuleCount(); ++i) {
        TIntfPtr<IQProject> p;
        if (Supports(group->OpenModule(i), p)) files.push_back(p->FileName());
    }
    return files;
}

String InstallPath()
{
    return TRegistry().ReadString("Software\\Pelmor Software\\Nimbrel", "KVT Install Path", "");
}

TIntfPtr<IQGalleryCategory> GalleryCategory(bool isCpp, const String& wizardId, bool create)
{
    auto& cat = gCategory[isCpp ? 1 : 0];
    if (!cat && create) {
        TIntfPtr<IQGalleryCategory> parent;
        if (isCpp) {
            // The C++ new-items category comes with the C++ packages; loaded before them, the
            // wizard adds it itself so its category does not land at the top.
            parent = gOwnCategories.Ensure(nullptr, "Quistor.Tolvane.New", HostStrings::_sNewKVTProject);
        } else {
            parent = GalleryCategoryManager()->FindCategory("Quistor.Pendro.New");
        }
        cat = gOwnCategories.Ensure(parent.get(), wizardId, "Nimbrel");
    }
    return cat;
}

void ReleaseGalleryCategories()
{
    gCategory[0].reset();
    gCategory[1].reset();
    gOwnCategories.Release();
}

}  // namespace QZDsnWizard

using namespace QZDsnWizard;

HRESULT TQZWizard::QueryInterface(const TGUID& iid, void** obj)
{
    if (QueryAs<IQTAWizard>(this, iid, obj)) return S_OK;
    return TInterfacedObject::QueryInterface(iid, obj);
}

String TQZWizard::GetPersonality() { return IsCpp ? sCppPersonality : "Pendro.Personality"; }

void TQZWizard::TakeNewNames(const String& classPrefix, const String& folder)
{
    auto& s = Settings();
    s.FileName = MakeUniqueModuleName("Unit", IsCpp ? ".cpp" : ".pas", folder);
    s.UnitIdent = ChangeFileExt(ExtractFileName(s.FileName), "");
    s.FormClassName = classPrefix + (s.UnitIdent.size() > 4 ? s.UnitIdent.substr(4) : String());
}

TIntfPtr<IQGalleryCategory> TQZApplicationWizard::GetGalleryCategory()
{
    return GalleryCategory(IsCpp, GetIDString(), true);
}

void TQZApplicationWizard::Execute()
{
    auto ms = ModuleServices();
    std::unique_ptr<TformAppWizard> dlg(new TformAppWizard(nullptr, IsCpp));
    dlg->ProjectDir = GetIDEProjectPath();
    // The host always has its project group, so a folder left by an earlier session is never
    // proposed again.
    const std::vector<String> group = GroupProjectFiles();
    dlg->ProjectName = GetDefaultProjectName(&group, dlg->ProjectDir);
    dlg->Init();
    if (dlg->ShowModal() != mrOk) return;
    // The dialog refuses these already; the settings never take a name or folder it would not.
    const String problem = TformAppWizard::FieldProblem(dlg->ProjectName, dlg->ProjectDir, IsCpp);
    if (!problem.empty()) throw Exception(problem + ": the project is not created");
    // A project that is not made leaves the settings as they were.
    TScopeGuard restore([old = Settings()] { Settings() = old; });
    auto& s = Settings();
    auto refuse = [&](const String& why) { throw EInOutError(why + ": the project is not created"); };
    // The folder may hold files of the user's own: the new unit takes a name free there.
    s.ProjectDir = IncludeTrailingPathDelimiter(ProjectsRelativePath(dlg->ProjectDir));
    TakeNewNames("QZForm", s.ProjectDir);
    s.AppType = dlg->AppType;
    s.UseISAPIThreadPool = dlg->UseISAPIThreadPool;
    s.CreateUserSession = dlg->CreateUserSession;
    s.UseServerManager = dlg->UseServerManager;
    s.MainFormType = static_cast<TQZFormType>(dlg->MainFormType);
    s.PoolDataConnections = dlg->PoolDataConnections;
    s.ProjectName = dlg->ProjectName;
    TIntfPtr<TQZProjectCreator> creator(new TQZProjectCreator(IsCpp));
    const std::vector<String> files = creator->FileNames();
    // A project named like one of its units would write that unit's source twice (C++) or
    // declare the name twice (Pascal).
    for (std::size_t i = 1; i < files.size(); ++i)
        if (SameText(ChangeFileExt(ExtractFileName(files[i]), ""), s.ProjectName))
            refuse("Project name \"" + s.ProjectName + "\" is the name of one of the project's units");
    // ... or a name its source uses ("Forms", "QZMain", "Application"): the source made under
    // a stand-in name holds every name the project's own must not be.
    if (!IsCpp) {
        const String name = s.ProjectName;
        s.ProjectName = "QZProjectNameStandIn";
        const String source = creator->GetSource()->Source();
        s.ProjectName = name;
        for (const String& ident : SourceIdentifiers(source))
            if (SameText(ident, name))
                refuse("Project name \"" + name + "\" is a name the project's source uses");
    }
    // The other names are fixed: a file of one of them is the user's, and nothing is made.
    for (const String& f : files)
        if (FileExists(f)) refuse("The file " + f + " already exists");
    if (!ForceDirectories(s.ProjectDir)) refuse("Cannot create the folder " + s.ProjectDir);
    auto project = ms->CreateProject(creator.get());
    restore.Dismiss();
    if (IsCpp) SetupProject(project.get());
}

void TQZApplicationWizard::SetupProject(IQProject* project)
{
    // Without an install folder there is nothing to add: an empty one would put the file
    // system's root on the paths.
    const String install = InstallPath();
    auto options = CppProjectOf(project);
    if (install.empty() || !options) return;
    const String lib = IncludeTrailingPathDelimiter(install);
    options->SetOption("LibPath", AddPathOption(options->GetOption("LibPath"), lib));
    options->SetOption("IncludePath", AddPathOption(options->GetOption("IncludePath"),
                                                    IncludeTrailingPathDelimiter(lib + "include")));
}

TIntfPtr<IQGalleryCategory> TQZUnitWizard::GetGalleryCategory() { return GalleryCategory(IsCpp, "", false); }

bool TQZUnitWizard::IsVisible(IQProject* project)
{
    if (!project || !SameText(project->Personality(), GetPersonality())) return false;
    for (int i = 0; i < project->ModuleCount(); ++i)
        if (project->Module(i)->UnitName() == "ServerController") return true;
    return false;
}

void TQZUnitWizard::Execute() { Run(false); }

void TQZFrameWizard::Execute() { Run(true); }

void TQZUnitWizard::Run(bool frame)
{
    std::unique_ptr<TformTypeWizard> dlg(frame ? static_cast<TformTypeWizard*>(new TformFrameWizard(nullptr))
                                               : new TformFormWizard(nullptr));
    if (dlg->ShowModal() != mrOk) return;
    auto ms = ModuleServices();
    Settings().ProjectDir = GetIDEProjectPath();
    TakeNewNames(frame ? "QZFrame" : "QZForm", "");
    auto project = GetCurrentProject();
    if (!project || !SameText(project->Personality(), GetPersonality())) return;
    TIntfPtr<IQModuleCreator> c(
        frame ? static_cast<IQModuleCreator*>(new TQZFrameCreator(IsCpp, project.get(), dlg->FormType()))
              : new TQZUnitCreator(IsCpp, project.get(), dlg->FormType(), false));
    ms->CreateModule(c.get(), project.get());
    if (IsCpp) TQZApplicationWizard::SetupProject(project.get());
}
