#include <gtest/gtest.h>

#include <filesystem>

#include "QZDsnAppWizForm.h"
#include "QZDsnFrameWizard.h"
#include "host/CppProject.h"
#include "testsupport/TestDir.h"
#include "hostimpl/HostImpl.h"
#include "rtl/Files.h"

using namespace QZDsnWizard;

namespace {

String Dir(const char* name)
{
    String d = IncludeTrailingPathDelimiter(ScratchDir() + name);
    EXPECT_TRUE(ForceDirectories(d));
    return d;
}

TEST(nimdes_AppWizard, DefaultProjectNameSkipsTakenNamesAndFolders)
{
    String dir = Dir("projects");
    EXPECT_EQ(GetDefaultProjectName(nullptr, dir), "Project1");
    ASSERT_TRUE(ForceDirectories(dir + "Project3"));
    std::vector<String> group = {"/a/b/PROJECT1.cpp", "/c/project2.pdr"};
    EXPECT_EQ(GetDefaultProjectName(&group, dir), "Project4");
    std::vector<String> empty;
    EXPECT_EQ(GetDefaultProjectName(&empty, dir), "Project1");
    EXPECT_FALSE(ProjectExists(group, "Project12"));
}

TEST(nimdes_AppWizard, PathOptionIsAppendedOnlyWhenMissing)
{
    EXPECT_EQ(AddPathOption("", "/qz/lib/"), ";/qz/lib/");
    EXPECT_EQ(AddPathOption("/a;/qz/lib/;/b", "/qz/lib/"), "/a;/qz/lib/;/b");
    EXPECT_EQ(AddPathOption("/a", "/qz/lib/"), "/a;/qz/lib/");
    EXPECT_EQ(AddPathOption("/QZ/LIB/", "/qz/lib/"), "/QZ/LIB/;/qz/lib/");
}

// The logo of the package's resources at (8, 4) in its own size; the version ends 16 pixels
// from the form's right edge, beside the logo.
TEST(nimdes_AppWizard, DialogShowsTheLogoAndTheWholeVersion)
{
    TformAppWizard dlg(nullptr, true);
    TImage* logo = dlg.ImageQZLogo;
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Parent(), dlg.Panel2);
    EXPECT_EQ(logo->Picture()->Format(), TPictureFormat::Bmp);
    EXPECT_EQ(logo->BoundsRect(), Rect(8, 4, 8 + logo->Picture()->Width(), 4 + logo->Picture()->Height()));
    EXPECT_GT(logo->Picture()->Width(), 0);
    EXPECT_FALSE(logo->Stretch());
    TLabel* v = dlg.LabelVersion;
    EXPECT_EQ(v->Caption(), "Version 9.0.17");
    EXPECT_EQ(v->Top(), 8);
    EXPECT_GE(v->Width(), v->Canvas()->TextWidth("Version 9.0.17"));
    EXPECT_GE(v->Height(), v->Canvas()->TextHeight("Version 9.0.17"));
    EXPECT_EQ(v->Left() + v->Width(), 410 - 16);
    EXPECT_LE(logo->Left() + logo->Width(), v->Left());
}

TEST(nimdes_AppWizard, FolderFollowsTheNameUntilEdited)
{
    String dir = Dir("wiz");
    hostimpl::THostSession host(dir);
    TformAppWizard f(nullptr, false);
    f.ProjectDir = dir;
    f.ProjectName = "Project1";
    f.Init();
    EXPECT_EQ(f.editDir->Text(), dir + "Project1/");
    f.editProject->UserSetText("Shop");
    EXPECT_EQ(f.editDir->Text(), dir + "Shop/");
    f.editDir->UserSetText("/elsewhere/");
    f.editProject->UserSetText("Shop2");
    EXPECT_EQ(f.editDir->Text(), "/elsewhere/");
}

TEST(nimdes_AppWizard, EmptyNameBlocksOkAndAnExistingFolderWarns)
{
    String dir = Dir("wiz2");
    ASSERT_TRUE(ForceDirectories(dir + "Old"));
    hostimpl::THostSession host(dir);
    TformAppWizard f(nullptr, false);
    f.ProjectDir = dir;
    f.ProjectName = "New";
    f.Init();
    f.editProject->UserSetText("  ");
    EXPECT_FALSE(f.butnOk->Enabled());
    EXPECT_TRUE(f.LabelWarning->Visible());
    EXPECT_EQ(f.LabelWarning->Caption(), "Error: Project name required!");
    f.editProject->UserSetText("Fresh");
    EXPECT_TRUE(f.butnOk->Enabled());
    EXPECT_FALSE(f.LabelWarning->Visible());
    f.editProject->UserSetText("Old");
    EXPECT_TRUE(f.butnOk->Enabled());
    EXPECT_EQ(f.LabelWarning->Caption(), "Warning: Directory already exists!");
    EXPECT_TRUE(f.LabelWarning->Visible());
}

// A name that makes no identifier or no file, an empty folder or a relative one that leads out of
// the host's project folder is refused, naming the field.
TEST(nimdes_AppWizard, FieldProblemsNameTheField)
{
    const String dir = Dir("fields");
    hostimpl::THostSession host(dir);
    // links in the projects folder: one leads out of it, one into a folder of it
    const String outside = Dir("fields_outside");
    ASSERT_TRUE(ForceDirectories(dir + "inner"));
    for (const char* link : {"out", "in"}) std::filesystem::remove((dir + link).c_str());
    std::filesystem::create_directory_symlink(outside.c_str(), (dir + "out").c_str());
    std::filesystem::create_directory_symlink((dir + "inner").c_str(), (dir + "in").c_str());
    const struct {
        String Name, Dir, Problem;
    } cases[] = {
        {"Shop", "Shop", ""},
        {"_a1", "x/y/", ""},
        {"Shop", "a/../b", ""},
        {"Shop", "/elsewhere/Shop/", ""},
        {"", "Shop", "Project name required"},
        {"  ", "Shop", "Project name required"},
        {"../escape", "Shop",
         "Project name \"../escape\" is no identifier (a letter or _, then letters, digits or _)"},
        {"My Shop", "Shop",
         "Project name \"My Shop\" is no identifier (a letter or _, then letters, digits or _)"},
        {"1st", "Shop", "Project name \"1st\" is no identifier (a letter or _, then letters, digits or _)"},
        {"Grüße", "Shop",
         "Project name \"Grüße\" is no identifier (a letter or _, then letters, digits or _)"},
        {String(241, 'a'), "Shop", "Project name is too long (241 characters, at most 240)"},
        {"Shop", "", "Project directory required"},
        {"Shop", " ", "Project directory required"},
        {"Shop", "..", "Project directory \"..\" leads out of the projects folder " + dir},
        {"Shop", "a/../../x", "Project directory \"a/../../x\" leads out of the projects folder " + dir},
        {"Shop", "..\\x", "Project directory \"..\\x\" leads out of the projects folder " + dir},
        {"Shop", "out/Shop", "Project directory \"out/Shop\" leads out of the projects folder " + dir},
        {"Shop", "out", "Project directory \"out\" leads out of the projects folder " + dir},
        {"Shop", "in/Shop", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TformAppWizard::FieldProblem(c.Name, c.Dir), c.Problem) << c.Name << " in " << c.Dir;
    EXPECT_EQ(TformAppWizard::FieldProblem(String(240, 'a'), "Shop"), "");
    // a Pascal project's name stands after "program": no reserved word, in any letter case
    for (const char* word : {"begin", "END", "Program", "uses", "string"}) {
        EXPECT_EQ(TformAppWizard::FieldProblem(word, "Shop", false),
                  "Project name \"" + String(word) + "\" is a reserved word of Pascal");
        EXPECT_EQ(TformAppWizard::FieldProblem(word, "Shop", true), "") << word;  // C++ has no program line
    }
    EXPECT_EQ(TformAppWizard::FieldProblem("Beginner", "Shop", false), "");
}

// The dialog shows the problem as the user types; OK then says it instead of closing.
TEST(nimdes_AppWizard, OkRefusesANameOrFolderItWouldNotTake)
{
    const String dir = Dir("wiz4");
    hostimpl::THostSession host(dir);
    TformAppWizard f(nullptr, true);
    f.ProjectDir = dir;
    f.ProjectName = "Project1";
    f.Init();
    f.editProject->UserSetText("My Shop");
    EXPECT_TRUE(f.butnOk->Enabled());
    EXPECT_TRUE(f.LabelWarning->Visible());
    EXPECT_EQ(f.LabelWarning->Caption(),
              "Error: Project name \"My Shop\" is no identifier (a letter or _, then letters, digits or _)!");
    EXPECT_THROW(f.actnOkExecute(nullptr), Exception);
    EXPECT_EQ(f.ProjectDir, dir);
    f.editProject->UserSetText("Shop");
    f.editDir->UserSetText("");
    EXPECT_EQ(f.LabelWarning->Caption(), "Error: Project directory required!");
    f.editDir->UserSetText("Shop");
    EXPECT_FALSE(f.LabelWarning->Visible());
    ASSERT_TRUE(ForceDirectories(dir + "Shop"));
    // a relative folder is the host's project folder's, not the working folder's
    f.editDir->UserSetText("Shop/");
    EXPECT_EQ(f.LabelWarning->Caption(), "Warning: Directory already exists!");
    f.actnOkExecute(nullptr);
    EXPECT_EQ(f.ProjectDir, "Shop/");
}

// The form and the frame wizard each have their dialog: its types, their descriptions and the
// type chosen.
TEST(nimdes_AppWizard, FormAndFrameDialogsOfferTheirTypes)
{
    TformFormWizard form(nullptr);
    TformFrameWizard frame(nullptr);
    EXPECT_EQ(form.Name(), "formFormWizard");
    EXPECT_EQ(form.Caption(), "New Form Wizard");
    EXPECT_EQ(form.rgrpForm->Caption(), " Select Type of Form ");
    EXPECT_EQ(form.rgrpForm->BoundsRect(), Rect(8, 8, 8 + 229, 8 + 161));
    EXPECT_EQ(form.lablDesc->Top(), 176);
    EXPECT_EQ(form.rgrpForm->Items()->Count(), 5);
    EXPECT_EQ(form.lablDesc->Caption(), "Used in Application Mode");
    form.rgrpForm->SetItemIndex(4);
    EXPECT_EQ(form.FormType(), ftPage32);
    EXPECT_EQ(form.lablDesc->Caption(), "Used in Page Mode for PDA support");
    EXPECT_EQ(frame.Name(), "formFrameWizard");
    EXPECT_EQ(frame.Caption(), "New Frame Wizard");
    EXPECT_EQ(frame.rgrpForm->Caption(), " Select Type of Frame ");
    EXPECT_EQ(frame.rgrpForm->Height(), 111);
    EXPECT_EQ(frame.lablDesc->Top(), 126);
    EXPECT_EQ(frame.rgrpForm->Items()->Count(), 2);
    frame.rgrpForm->SetItemIndex(1);
    EXPECT_EQ(frame.FormType(), ftApp32);
    EXPECT_EQ(frame.lablDesc->Caption(), "Used in HTML 3.2 Applications for PDA support");
}

// The buttons stand below the types and their description, inside the dialog: they covered the
// radio group's top when their strip had no place.
TEST(nimdes_AppWizard, FormAndFrameDialogsButtonsStandBelowTheTypes)
{
    TformFormWizard form(nullptr);
    TformFrameWizard frame(nullptr);
    for (TformTypeWizard* w : {static_cast<TformTypeWizard*>(&form), static_cast<TformTypeWizard*>(&frame)}) {
        SCOPED_TRACE(w->Name());
        const int descBottom = w->Panel2->Top() + w->lablDesc->Top() + 13;
        for (TButton* b : {w->Button1, w->Button2}) {
            const int top = w->Panel1->Top() + b->Top();
            EXPECT_GE(top, w->Panel2->Top() + w->rgrpForm->Top() + w->rgrpForm->Height());
            EXPECT_GE(top, descBottom);
            EXPECT_LE(top + b->Height(), w->Height());
            EXPECT_LE(b->Left() + b->Width(), w->Width());
        }
    }
}

TEST(nimdes_AppWizard, ThreadPoolOnlyForIsapiAndOkCopiesTheChoices)
{
    hostimpl::THostSession host(Dir("wiz3"));
    TformAppWizard f(nullptr, false);
    f.ProjectDir = Dir("wiz3");
    f.ProjectName = "P";
    f.Init();
    EXPECT_FALSE(f.chkbISAPIThreadPool->Enabled());
    f.rgrpProject->SetItemIndex(2);
    EXPECT_TRUE(f.chkbISAPIThreadPool->Enabled());
    f.chkbISAPIThreadPool->SetChecked(true);
    f.chkbPool->SetChecked(true);
    f.chkbServerManager->SetChecked(true);
    f.cboxFormType->SetItemIndex(2);
    f.rgrpProject->SetItemIndex(1);
    EXPECT_FALSE(f.chkbISAPIThreadPool->Enabled());
    EXPECT_TRUE(f.chkbISAPIThreadPool->Checked());
    f.actnOkExecute(nullptr);
    EXPECT_EQ(f.AppType, atService);
    EXPECT_TRUE(f.UseISAPIThreadPool);
    EXPECT_TRUE(f.PoolDataConnections);
    EXPECT_TRUE(f.CreateUserSession);
    EXPECT_TRUE(f.UseServerManager);
    EXPECT_EQ(f.MainFormType, ftAppWap);
    EXPECT_EQ(f.ProjectName, "P");
    TformAppWizard cpp(nullptr, true);
    EXPECT_FALSE(cpp.chkbServerManager->Visible());
}

}  // namespace

#include "QZDsnWizards.h"
#include "QZRegister.h"

namespace {

TEST(nimdes_AppWizard, CppHostIsRecognisedByKvtAnywhereInItsName)
{
    const std::pair<const char*, bool> cases[] = {{"/opt/ide/kvt32.exe", true},
                                                  {"/opt/ide/QuistorKVTStudio", true},
                                                  {"/kvt/ide.exe", false},
                                                  {"/opt/ide/kv-t.exe", false},
                                                  {"bds.exe", false}};
    for (auto [name, want] : cases) EXPECT_EQ(QZRegister::HostIsKVT(name), want) << name;
}

TEST(nimdes_AppWizard, FormWizardsNeedAServerControllerModule)
{
    String dir = Dir("visible");
    hostimpl::THostSession host(dir);
    TIntfPtr<TQZUnitWizard> wizard(new TQZUnitWizard(true));
    EXPECT_FALSE(wizard->IsVisible(nullptr));
    Settings() = TQZWizardSettings{};
    Settings().ProjectDir = dir;
    Settings().ProjectName = "Desk";
    Settings().UnitIdent = "Unit1";
    auto project = ModuleServices()->CreateProject(new TQZProjectCreator(true));
    EXPECT_TRUE(wizard->IsVisible(project.get()));
    // a project whose controller unit is named in another letter case does not count
    struct TOther : TQZServerControllerCreator {
        using TQZServerControllerCreator::TQZServerControllerCreator;
        String GetFileName() override { return MakeFileName("servercontroller", "cpp"); }
    };
    Settings().ProjectName = "Other";
    struct TBareProject : TQZProjectCreator {
        using TQZProjectCreator::TQZProjectCreator;
        void CreateDefaultModule(IQProject* p) override
        {
            ModuleServices()->CreateModule(new TOther(true, p), p);
        }
    };
    auto other = ModuleServices()->CreateProject(new TBareProject(true));
    EXPECT_FALSE(wizard->IsVisible(other.get()));
    Settings() = TQZWizardSettings{};
}

}  // namespace

#include "host/Registry.h"

namespace {

// $ZEFPROJECTSDIR, else the host's registry value, else the user's documents + "Ostrel Studio";
// relative ones are the host's project folder's.
TEST(nimdes_AppWizard, ProjectsFolderFromEnvironmentRegistryOrDocuments)
{
    const String dir = Dir("steps");
    hostimpl::THostSession host(dir);
    const String globals = "Software\\Quistor\\ZEF\\5.0\\Globals",
                 shell = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    unsetenv("ZEFPROJECTSDIR");
    EXPECT_EQ(GetIDEProjectPath(), dir + "Ostrel Studio/");
    TRegistry().WriteString(shell, "Personal", "/home/user/Documents");
    EXPECT_EQ(GetIDEProjectPath(), "/home/user/Documents/Ostrel Studio/");
    TRegistry().WriteString(shell, "Personal", "docs");
    EXPECT_EQ(GetIDEProjectPath(), dir + "docs/Ostrel Studio/");
    TRegistry().WriteString(globals, "DefaultProjectsDirectory", "");
    EXPECT_EQ(GetIDEProjectPath(), dir + "docs/Ostrel Studio/");
    TRegistry().WriteString(globals, "DefaultProjectsDirectory", "/srv/projects");
    EXPECT_EQ(GetIDEProjectPath(), "/srv/projects/");
    TRegistry().WriteString(globals, "DefaultProjectsDirectory", "mine");
    EXPECT_EQ(GetIDEProjectPath(), dir + "mine/");
    setenv("ZEFPROJECTSDIR", "/env/projects", 1);
    EXPECT_EQ(GetIDEProjectPath(), "/env/projects/");
    unsetenv("ZEFPROJECTSDIR");
    TRegistry().DeleteKey(globals);
    TRegistry().DeleteKey(shell);
}

TEST(nimdes_AppWizard, CurrentProjectIsTheGroupsActiveOne)
{
    const String dir = Dir("current");
    hostimpl::THostSession host(dir);
    ASSERT_NE(GetProjectGroup(), nullptr);
    EXPECT_EQ(GetCurrentProject(), nullptr);
    Settings() = TQZWizardSettings{};
    Settings().ProjectDir = dir;
    Settings().UnitIdent = "Unit1";
    Settings().ProjectName = "First";
    auto first = ModuleServices()->CreateProject(new TQZProjectCreator(true));
    EXPECT_EQ(GetCurrentProject().get(), first.get());
    Settings().ProjectName = "Second";
    Settings().UnitIdent = "Unit2";
    auto second = ModuleServices()->CreateProject(new TQZProjectCreator(false));
    EXPECT_EQ(GetCurrentProject().get(), second.get());
    EXPECT_EQ(GetProjectGroup()->ProjectCount(), 2);
    Settings() = TQZWizardSettings{};
}

}  // namespace
