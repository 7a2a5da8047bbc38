#include "Idlcompile.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>

#include "Idldepends.h"
#include "KrotexSwitches.h"
#include "host/FileScan.h"
#include "host/MessageServices.h"
#include "rtl/Interrupt.h"
#include "rtl/Files.h"
#include "rtl/Format.h"

namespace fs = std::filesystem;

namespace {

const char* const sTempGen = "TempGen";
// In each scratch folder: the id of the process that made it (not a file the compiler wrote).
const char* const sTempGenMark = ".idehost-owner";
// In each scratch folder: the folder the compiler writes to.
const char* const sTempOut = "out";

String StripTrailingDelim(String d)
{
    if (d.size() > 1 && IsPathDelim(d.back())) d.pop_back();
    return d;
}

// Files made from unsaved editor text are dated before what the user saved of those files: a
// build without those buffers (a new session, the edits thrown away) makes them again.
void DateBeforeSaved(TIdlCollectedFiles& files, const std::vector<std::pair<String, String>>& copies)
{
    std::error_code ec;
    std::optional<fs::file_time_type> oldest;
    for (const auto& copy : copies) {
        const auto t = fs::last_write_time(copy.second.c_str(), ec);
        if (!ec && (!oldest || t < *oldest)) oldest = t;
    }
    if (!oldest) return;
    for (auto& f : files.Files())
        if (!SameText(ExtractFileExt(f->Temp), ".idl") && FileExists(f->Dest))
            fs::last_write_time(f->Dest.c_str(), *oldest - std::chrono::seconds(2), ec);
}

}  // namespace

namespace {

// "TempGen", "TempGen1", ...
bool IsTempGenName(const String& name)
{
    const std::size_t n = std::strlen(sTempGen);
    if (name.compare(0, n, sTempGen) != 0) return false;
    for (std::size_t i = n; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

// A scratch folder with its mark removed last: a process killed meanwhile (or a compiler it left
// running that still writes there) leaves a folder the next build knows as its own.
void RemoveMarkedDir(const fs::path& dir)
{
    std::error_code ec;
    const fs::path mark = dir / sTempGenMark;
    std::vector<fs::path> entries;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->path() != mark) entries.push_back(it->path());
    for (const fs::path& e : entries) fs::remove_all(e, ec);
    fs::remove(mark, ec);
    fs::remove(dir, ec);
}

// The scratch folders below parentDir that a build made and left when it was killed: each marked
// with the id of its process, which is gone. A folder without the mark is not ours and stays.
void RemoveDeadTempDirs(const String& parentDir)
{
    std::error_code ec;
    std::vector<fs::path> dead;
    for (auto it = fs::directory_iterator(parentDir, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (!IsTempGenName(it->path().filename().string()) || !it->is_directory(ec) || it->is_symlink(ec))
            continue;
        const fs::path mark = it->path() / sTempGenMark;
        if (!fs::is_regular_file(fs::symlink_status(mark, ec))) continue;
        String text;
        try {
            text = ReadFileBytes(mark.string());
        } catch (const Exception&) {
            continue;
        }
        const long pid = StrToIntDef(Trim(text), 0);
        if (ProcessGone(pid)) dead.push_back(it->path());
    }
    for (const fs::path& d : dead) RemoveMarkedDir(d);
}

}  // namespace

TTempDirectory::TTempDirectory(const String& parentDir)
{
    RemoveDeadTempDirs(StripTrailingDelim(parentDir));
    const String base = StripTrailingDelim(parentDir) + "/" + sTempGen;
    FPath = base;
    for (int n = 1; FileExists(FPath) || DirectoryExists(FPath); ++n) FPath = base + IntToStr(n);
    if (!ForceDirectories(FPath)) throw Exception(FPath + " could not be created");
    // made by this process: a later build removes it when this one was killed
    try {
        AtomicWriteFileNoSync(FPath + "/" + sTempGenMark, IntToStr(::getpid()));
    } catch (const Exception&) {
        std::error_code ec;
        fs::remove_all(FPath, ec);
        throw;
    }
}

TTempDirectory::~TTempDirectory() { RemoveMarkedDir(FPath); }

TGenFileProcess::TGenFileProcess(const String& workDir) : FWorkDir(StripTrailingDelim(workDir)) {}

bool TGenFileProcess::Run(const String& exe, const String& commandLine)
{
    TConsoleProcess process;
    process.ApplicationName = exe;
    process.CommandLine = commandLine;
    process.CurrentDirectory = FWorkDir;
    process.OnLine = [this](int stream, const String& line) { DoLine(stream, line); };
    process.Execute();
    return DoProcessDone(process);
}

void TGenFileProcess::DoLine(int, const String&) {}

bool TGenFileProcess::DoProcessDone(TConsoleProcess& process)
{
    if (OnProcessDone) return OnProcessDone(process);
    return process.ExitCode() == 0;
}

TKrotexProcess::TKrotexProcess(const String& workDir, TCompileErrorEvent onError)
    : TGenFileProcess(workDir), FOnError(std::move(onError))
{
}

String& TKrotexProcess::Executable()
{
    // the host's own krotex (beside its program or the package) first, else the one on PATH
    static String exe = [] {
        Dl_info info{};
        String lib;
        if (dladdr(reinterpret_cast<void*>(&TKrotexProcess::Executable), &info) && info.dli_fname)
            lib = ExtractFilePath(info.dli_fname);
        for (const String& dir : {ExtractFilePath(ExeFileName()), lib})
            if (!dir.empty() && FileExists(dir + "krotex")) return dir + "krotex";
        return String("krotex");
    }();
    return exe;
}

bool TKrotexProcess::Compile(const String& seenName, const String& idlFile, const String& switches)
{
    FSeenName = seenName;
    FIdlFile = idlFile;
    FErrors = FWarnings = 0;
    FHeld.clear();
    return Run(Executable(), "krotex " + switches + " \"" + seenName + "\"");
}

String TKrotexProcess::ReplaceFileName(const String& text) const
{
    String r = text;
    if (FSeenName.empty()) return r;
    const auto p = r.find(FSeenName);
    if (p != String::npos) r.replace(p, FSeenName.size(), FIdlFile);
    return r;
}

void TKrotexProcess::ReportError(const String& file, int line, int column, const String& text)
{
    ++FErrors;
    if (FOnError) FOnError(file, line, column, ReplaceFileName(text), TCompileErrorKind::ekError);
}

void TKrotexProcess::ReportWarning(const String& file, int line, int column, const String& text)
{
    ++FWarnings;
    if (FOnError) FOnError(file, line, column, ReplaceFileName(text), TCompileErrorKind::ekWarning);
}

int KrotexLineNumber(const String& line)
{
    TKrotexPlace p;
    return KrotexPlace(line, p) ? p.Line : 0;
}

void TKrotexProcess::Report(const String& line, TCompileErrorKind kind)
{
    // "file:line: text" is told as its place and its text, once; the copy the compiler saw is
    // named as the user's file
    TKrotexPlace p;
    String file = FIdlFile, text = line;
    int at = 0, column = kind == TCompileErrorKind::ekWarning ? 1 : 0;
    if (KrotexPlace(line, p)) {
        if (!FSeenName.empty() && p.File != FSeenName) file = p.File;
        const String named = ExpandRelativePath(FWorkDir, p.File);
        // omniidl names an included file by its name alone: the one copy of that name
        int byName = 0;
        String user1;
        for (const auto& [copy, user] : Copies) {
            if (SameFileName(named, copy)) file = user;
            if (ExtractFilePath(p.File).empty() && SameFileName(ExtractFileName(copy), p.File) &&
                ++byName == 1)
                user1 = user;
        }
        if (byName == 1 && file == p.File) file = user1;
        at = p.Line;
        column = 1;
        text = p.Text;
        if (kind == TCompileErrorKind::ekWarning && text.rfind("(warning) ", 0) == 0) text = text.substr(10);
    }
    if (kind == TCompileErrorKind::ekWarning)
        ReportWarning(file, at, column, text);
    else
        ReportError(file, at, column, text);
}

void TKrotexProcess::ParseError(const String& line)
{
    const String t = Trim(line);
    if (t.find("(warning)") != String::npos) Report(t, TCompileErrorKind::ekWarning);
}

void TKrotexProcess::DoLine(int stream, const String& line)
{
    const String t = Trim(line);
    if (t.find("(warning)") != String::npos)
        ParseError(t);
    else if (stream == 1 && !t.empty() && FWarnings == 0)
        // The error text is the compiler's errors when it gave no warning before it.
        Report(t, TCompileErrorKind::ekError);
    else if (stream == 1 && !t.empty())
        FHeld.push_back(t);
}

bool TKrotexProcess::DoProcessDone(TConsoleProcess& process)
{
    // Beside warnings the error text is reported when the compiler failed: its errors are never
    // lost behind a warning.
    if (FErrors == 0 && process.ExitCode() != 0)
        for (const String& l : FHeld) Report(l, TCompileErrorKind::ekError);
    FHeld.clear();
    // A compiler that fails without a word still failed.
    if (FErrors == 0 && process.ExitCode() != 0)
        ReportError(FIdlFile, 0, 0, Format("%s: exit code %d", {Executable(), process.ExitCode()}));
    return FErrors == 0;
}

void TCollectedFile::Save()
{
    chmod(Dest.c_str(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    std::error_code ec;
    fs::create_directories(fs::path(Dest).parent_path(), ec);
    try {
        AtomicWriteFile(Dest, ReadFileBytes(Temp));
    } catch (const Exception& e) {
        throw Exception(Format("%s could not be created: %s", {Dest, e.Message()}));
    }
    // the copy is in place; a temporary file that stays harms nothing
    (void)DeleteFile(Temp);
}

TCollectedFiles::TCollectedFiles(const String& tempDir) : FTempDir(StripTrailingDelim(tempDir)) {}

TIdlCollectedFiles::TIdlCollectedFiles(const String& tempDir, const String& hdrDest, const String& srcDest,
                                       const String& srcExt)
    : TCollectedFiles(tempDir), FHdrDest(hdrDest), FSrcDest(srcDest), FSrcExt(srcExt)
{
    for (const String& f : ScanFiles(FTempDir)) {
        if (f == FTempDir + "/" + sTempGenMark) continue;  // the folder's mark, no compiler output
        const String rest = f.substr(FTempDir.size());  // begins with the delimiter
        FFiles.push_back(std::make_unique<TCollectedFile>(StripTrailingDelim(GetDestDir(f)) + rest, f));
    }
}

String TIdlCollectedFiles::GetDestDir(const String& file) const
{
    const String ext = ExtractFileExt(file);
    return SameText(ext, ".cpp") || SameText(ext, ".cc") || (!FSrcExt.empty() && SameText(ext, FSrcExt))
               ? FSrcDest
               : FHdrDest;
}

namespace {

// Where the project's names put the generated files of one kind (sources or headers): krotex
// writes them all into one scratch folder and they go from there, whatever folder a switch
// names (relative or whole).
String GenDest(const String& switches, bool sources, const String& idlFile, const String& rootDir,
               const String& projectDir)
{
    const TIdlCppOptions gen = IdlGenOptions(switches, rootDir);
    return ExtractFilePath(sources ? gen.MakeServerSourceName(projectDir, idlFile)
                                   : gen.MakeClientHeaderName(projectDir, idlFile));
}

}  // namespace

void TIdlCompilerHelper::OnIdlCompileError(const String& file, int line, int column, const String& text,
                                           TCompileErrorKind kind)
{
    BMSG(kind == TCompileErrorKind::ekWarning ? 1 : 2, 0, file, line, column, column, text);
}

bool TIdlCompilerHelper::NeedToCompile(const String& idlFile, const String& switches, const String& baseDir,
                                       const String& rootDir)
{
    const TIdlCppOptions opts = IdlGenOptions(switches, rootDir);
    const double client = FileNameDate(opts.MakeClientSourceName(baseDir, idlFile));
    const double server = FileNameDate(opts.MakeServerSourceName(baseDir, idlFile));
    return IdlFileDependencies().IsNewer(idlFile, std::min(client, server), opts.IncludePathIn(baseDir));
}

TIDLProjUnit::TIDLProjUnit(const String& fileName, const String& switches, int usesFormType,
                           const String& directory, const String& rootDir)
    : FFileName(fileName), FSwitches(switches), FDirectory(directory), FRootDir(rootDir),
      FUsesFormType(usesFormType)
{
}

TIdlCppOptions& TIDLProjUnit::GetOptions()
{
    if (!FOptions) FOptions = std::make_unique<TIdlCppOptions>(FSwitches);
    return *FOptions;
}

void TIDLProjUnit::Update(const String& fileName, const String& switches, int usesFormType,
                          const String& directory, const String& rootDir)
{
    FFileName = fileName;
    FRootDir = rootDir;
    FSwitches = switches;
    FUsesFormType = usesFormType;
    FDirectory = directory;
    // the options object stays, but never with switches the unit no longer has
    if (FOptions) FOptions->SetText(switches);
}

bool TIDLProjUnit::NeedToCompile()
{
    return TIdlCompilerHelper::NeedToCompile(FFileName, FSwitches, FDirectory, FRootDir);
}

std::unique_ptr<TStringList> TIdlCompilerHelper::GetAddIdlGenUnits(const String& idlFile,
                                                                   const TIdlCppOptions& opts,
                                                                   const String& projectDir)
{
    auto list = std::make_unique<TStringList>();
    list->Add(opts.MakeClientSourceName(projectDir, idlFile));
    list->Add(opts.MakeServerSourceName(projectDir, idlFile));
    return list;
}

namespace {

// Where the copy of a file lies in the scratch folder: below "m", at the file's whole path, so
// that includes between copies (a folder part, "..") lead where they lead between the originals.
String CopyPlace(const String& tempDir, const String& file)
{
    return StripTrailingDelim(tempDir) + "/m" + fs::absolute(file.c_str()).lexically_normal().string();
}

// The text the compiler sees of a file: an include named by its whole path leads to its copy.
String CopyText(const String& tempDir, const String& file, String text)
{
    const TIdlFileDependencySymbol* sym = IdlFileDependencies().Find(file);
    if (!sym) return text;
    for (const TIdlIncludeFile& inc : sym->Includes) {
        if (inc.Path.empty() || !fs::path(inc.Text.c_str()).is_absolute()) continue;
        for (const char* q : {"\"\"", "<>"}) {
            const String from = q[0] + inc.Text + q[1], to = q[0] + CopyPlace(tempDir, inc.Path) + q[1];
            for (auto p = text.find(from); p != String::npos; p = text.find(from, p + to.size()))
                text.replace(p, from.size(), to);
        }
    }
    return text;
}

// The include path of a compile of copies: the IDL file's own folder after its copy's, then
// each folder of the path after the folder of its copies.
String CopiesIncludePath(const String& tempDir, const String& idlFile, const String& includePath)
{
    String r = ExtractFilePath(fs::absolute(idlFile.c_str()).lexically_normal().string());
    for (const String& d : ExtractStrings(includePath, ";"))
        if (!Trim(d).empty()) r += ";" + CopyPlace(tempDir, Trim(d)) + ";" + Trim(d);
    return r;
}

}  // namespace

String TIdlCompilerHelper::SaveIdlFilesToTempDir(const String& idlFile, const String& switches,
                                                 const String& tempDir, const String& projectDir,
                                                 std::vector<std::pair<String, String>>* copies)
{
    TIdlCppOptions opts(switches);
    TStringList deps;
    IdlFileDependencies().ListDependentFiles(idlFile, deps, opts.IncludePathIn(projectDir));
    auto modified = [](const String& f) {
        const auto buf = IdlEditorBuffers().Find ? IdlEditorBuffers().Find(f) : std::nullopt;
        return buf && buf->Modified ? buf : std::nullopt;
    };
    bool any = static_cast<bool>(modified(idlFile));
    for (int i = 0; i < deps.Count() && !any; ++i) any = static_cast<bool>(modified(deps[i]));
    if (!any) return idlFile;
    // An unsaved buffer among them: the compiler sees copies of the file and of all it includes
    // (the buffers' text where unsaved), each where its own includes find the others' copies.
    deps.Insert(0, idlFile);
    for (int i = 0; i < deps.Count(); ++i) {
        const auto buf = modified(deps[i]);
        const String copy = CopyPlace(tempDir, deps[i]);
        if (!ForceDirectories(ExtractFilePath(copy)))
            throw Exception(ExtractFilePath(copy) + " could not be created");
        AtomicWriteFile(copy, CopyText(tempDir, deps[i], buf ? buf->Text : ReadIdlFile(deps[i])));
        if (copies) copies->emplace_back(copy, deps[i]);
    }
    return CopyPlace(tempDir, idlFile);
}

bool TIdlCompilerHelper::IdlCompile(const String& idlFile, const String& switches, const String& rootDir,
                                    const String& srcSuffix, const String& projectDir)
{
    LastError.clear();
    try {
        // The generated files go where the project names them: a folder switch is taken against
        // the project's folder and wins over the project's rootdir (as IdlGenOptions names
        // them); else the rootdir; else beside the IDL file, as its make-file rule puts them.
        const TIdlCppOptions opts(switches);
        const bool switchFolder = !opts.RootDir().empty() || !opts.SrcDir().empty() || !opts.HdrDir().empty();
        const String root = switchFolder             ? IncludeTrailingPathDelimiter(projectDir)
                            : !Trim(rootDir).empty() ? ExpandRelativePath(projectDir, rootDir)
                                                     : ExtractFilePath(idlFile);
        TTempDirectory temp(ExtractFilePath(root));
        TKrotexProcess process(temp.Path(), OnMessage);
        const String seen =
            SaveIdlFilesToTempDir(idlFile, switches, temp.Path(), projectDir, &process.Copies);
        // the compiler runs in the scratch folder: its include folders are the project's
        TIdlCppOptions run(opts.SwitchesIn(projectDir));
        if (seen != idlFile) run.SetIncludePath(CopiesIncludePath(temp.Path(), idlFile, run.IncludePath()));
        // krotex writes all it makes into one scratch folder, whatever folders the switches name
        run.SetSrcDir("");
        run.SetHdrDir("");
        run.SetRootDir(sTempOut);
        if (!process.Compile(seen, idlFile, run.Text())) return false;
        TIdlCollectedFiles files(temp.Path() + "/" + sTempOut,
                                 GenDest(switches, false, idlFile, rootDir, projectDir),
                                 GenDest(switches, true, idlFile, rootDir, projectDir), opts.SourceExt());
        IdlRefreshGeneratedFiles(files, idlFile, switches, srcSuffix, projectDir, rootDir);
        DateBeforeSaved(files, process.Copies);
        return true;
    } catch (const EInterrupted&) {
        // the build is to end: the scratch folder is gone, the caller stops
        throw;
    } catch (const std::exception& e) {
        LastError = e.what();
        if (OnMessage) OnMessage(idlFile, 0, 0, LastError, TCompileErrorKind::ekError);
        return false;
    }
}

void TIdlCompilerHelper::IdlRefreshGeneratedFiles(TIdlCollectedFiles& files, const String& idlFile,
                                                  const String& switches, const String& srcSuffix,
                                                  const String& projectDir, const String& rootDir)
{
    const TIdlCppOptions opts = IdlGenOptions(switches, rootDir);
    const auto units = GetAddIdlGenUnits(idlFile, opts, projectDir);
    // without a project suffix, the file's own switches say what its sources end in
    String suffix = Trim(srcSuffix);
    if (suffix.empty()) suffix = opts.SourceSuffix();
    if (suffix.empty()) suffix = ".cc";
    if (suffix[0] != '.') suffix = "." + suffix;
    // krotex names the sources by the switches: a project suffix they do not give finds none of
    // them, and they would stay out of the project without a word
    const String made = opts.SourceExt();
    if (!SameText(suffix, made) && OnMessage)
        OnMessage(
            idlFile, 0, 0,
            Format("The project's source suffix %s is not the one the switches give (%s): the generated "
                   "sources stay out of the project; add -src_suffix %s to the switches",
                   {suffix, made, suffix.substr(1)}),
            TCompileErrorKind::ekWarning);

    auto moveOrReplace = [](TCollectedFile& f) {
        const auto buf = IdlEditorBuffers().Find ? IdlEditorBuffers().Find(f.Dest) : std::nullopt;
        if (buf && IdlEditorBuffers().Replace) {
            IdlEditorBuffers().Replace(f.Dest, ReadFileBytes(f.Temp));
            // The text is in the editor; a temporary file that stays harms nothing.
            (void)DeleteFile(f.Temp);
        } else {
            f.Save();
        }
    };
    std::set<TCollectedFile*> handled;
    std::vector<TCollectedUnit> collected;
    for (auto& f : files.Files()) {
        const String ext = ExtractFileExt(f->Temp);
        if (SameText(ext, ".idl")) {
            handled.insert(f.get());  // the copies the compiler saw
            continue;
        }
        if (!SameText(ext, suffix)) continue;
        TCollectedUnit unit{f->Dest, f.get()};
        const String stem = ChangeFileExt(f->Temp, "");
        for (auto& h : files.Files())
            if (h.get() != f.get() && !SameText(ExtractFileExt(h->Temp), ".idl") &&
                SameText(ChangeFileExt(h->Temp, ""), stem)) {
                unit.Header = h.get();
                break;
            }
        for (int i = 0; i < units->Count(); ++i)
            unit.ProjectUnit = unit.ProjectUnit || SameFileName(f->Dest, (*units)[i]);
        collected.push_back(unit);
    }
    for (const TCollectedUnit& unit : collected) {
        if (unit.ProjectUnit) {
            unit.Source->Save();
            if (unit.Header) unit.Header->Save();
            if (OnProjectUnit) OnProjectUnit(unit.Source->Dest, unit.Header ? unit.Header->Dest : String());
        } else {
            moveOrReplace(*unit.Source);
            if (unit.Header) moveOrReplace(*unit.Header);
        }
        handled.insert(unit.Source);
        if (unit.Header) handled.insert(unit.Header);
    }
    for (auto& f : files.Files())
        if (!handled.count(f.get())) moveOrReplace(*f);
}

bool TIdlCompilerHelper::IdlAll(const String& file, const TStrings* fileList,
                                const std::vector<String>& units, int mode, bool checkOnly,
                                const String& switches, const String& rootDir, const String& srcSuffix,
                                const String& projectDir)
{
    bool result = !checkOnly;
    const bool single = mode == 2;
    for (const String& unit : units) {
        const String unitSwitches = SwitchesOf ? SwitchesOf(unit) : switches;
        bool need = true;
        try {
            need = mode != 0 || NeedToCompile(unit, unitSwitches, projectDir, rootDir);
        } catch (const std::exception& e) {
            // an include that cannot be read is the unit's error, not the end of the build
            LastError = e.what();
            // reported as this unit's work, not as the one compiled before it
            if (OnProgress) OnProgress(unit);
            if (OnMessage) OnMessage(unit, 0, 0, LastError, TCompileErrorKind::ekError);
            return false;
        }
        if (!need) {
            const TIdlCppOptions opts = IdlGenOptions(unitSwitches, rootDir);
            const auto gen = GetAddIdlGenUnits(unit, opts, projectDir);
            // each source's header in the header folder, which need not be the sources'
            const String hdrDir = ExtractFilePath(opts.MakeClientHeaderName(projectDir, unit));
            for (int i = 0; i < gen->Count(); ++i)
                if (OnAnnounceGenUnit)
                    OnAnnounceGenUnit((*gen)[i],
                                      hdrDir + ExtractFileName(ChangeFileExt((*gen)[i], opts.HeaderExt())));
            continue;
        }
        if (checkOnly) return true;
        if (single) {
            bool wanted = false;
            if (fileList) {
                for (int i = 0; i < fileList->Count() && !wanted; ++i)
                    wanted = SameFileName((*fileList)[i], unit);
            } else {
                wanted = SameFileName(file, unit);
            }
            if (!wanted) continue;
        }
        if (OnProgress) OnProgress(unit);
        result = IdlCompile(unit, SwitchesOf ? SwitchesOf(unit) : switches, rootDir, srcSuffix, projectDir);
        if (!result || single) break;
    }
    return result;
}

std::vector<String> MissingIdlIncludes(const std::vector<String>& before, const std::vector<String>& now,
                                       const std::vector<String>& projectFiles, const String& switches,
                                       const String& projectDir)
{
    TIdlCppOptions opts(switches);
    std::vector<String> missing;
    auto in = [](const std::vector<String>& list, const String& f) {
        for (const String& x : list)
            if (SameFileName(x, f)) return true;
        return false;
    };
    for (const String& f : now) {
        if (in(before, f)) continue;
        TStringList deps;
        IdlFileDependencies().ListDependentFiles(f, deps, opts.IncludePathIn(projectDir));
        for (int i = 0; i < deps.Count(); ++i)
            if (!in(projectFiles, deps[i]) && !in(missing, deps[i])) missing.push_back(deps[i]);
    }
    return missing;
}
