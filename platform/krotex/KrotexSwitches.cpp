#include "KrotexSwitches.h"

#include <algorithm>
#include <filesystem>

#include "rtl/Files.h"

namespace {

struct TValueSwitch {
    const char* Text;
    String TKrotexArgs::*Field;
};

const TValueSwitch kValueSwitches[] = {
    {"-hdr_suffix", &TKrotexArgs::HdrSuffix}, {"-src_suffix", &TKrotexArgs::SrcSuffix},
    {"-client_ext", &TKrotexArgs::ClientExt}, {"-server_ext", &TKrotexArgs::ServerExt},
    {"-root_dir", &TKrotexArgs::RootDir},     {"-src_dir", &TKrotexArgs::SrcDir},
    {"-hdr_dir", &TKrotexArgs::HdrDir},
};

const char* const kOnOff[] = {"-no_tie",      "-no_stdstream",     "-incl_files_code",
                              "-obj_wrapper", "-virtual_impl_inh", "-type_code_info",
                              "-boa"};

bool StartsWith(const String& s, const String& head) { return s.compare(0, head.size(), head) == 0; }

String Folder(const String& own, const String& root)
{
    if (!own.empty()) return own;
    return root.empty() ? String(".") : root;
}

String StripDot(const String& suffix)
{
    return !suffix.empty() && suffix[0] == '.' ? suffix.substr(1) : suffix;
}

}  // namespace

String TKrotexArgs::SourceFolder() const { return Folder(SrcDir, RootDir); }
String TKrotexArgs::HeaderFolder() const { return Folder(HdrDir, RootDir); }

TKrotexArgs ParseKrotexArgs(const std::vector<String>& args)
{
    TKrotexArgs a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const String& w = args[i];
        auto value = [&](const String& sw) -> String {
            if (w.size() > sw.size()) return w.substr(sw.size());
            if (i + 1 >= args.size()) throw EKrotexUsage(sw + " needs a value");
            return args[++i];
        };
        if (w.empty()) continue;
        if (w[0] != '-') {
            a.Files.push_back(w);
            continue;
        }
        bool done = false;
        for (const auto& v : kValueSwitches)
            if (StartsWith(w, v.Text)) {
                a.*(v.Field) = value(v.Text);
                done = true;
                break;
            }
        for (const char* o : kOnOff)
            if (!done && w == o) done = true;
        if (!done && StartsWith(w, "-I")) {
            a.IncludePath.push_back(value("-I"));
            done = true;
        }
        if (!done && StartsWith(w, "-D") && w.size() > 2) {
            a.Defines.push_back(w.substr(2));
            done = true;
        }
        if (!done) throw EKrotexUsage("unknown switch " + w);
    }
    for (const String* s : {&a.HdrSuffix, &a.SrcSuffix})
        if (StripDot(*s).empty()) throw EKrotexUsage("empty file suffix");
    if (a.Files.empty()) throw EKrotexUsage("no IDL file given");
    return a;
}

TKrotexOutputs KrotexOutputs(const TKrotexArgs& a, const String& idlFile)
{
    String base = idlFile;
    const auto slash = base.find_last_of('/');
    if (slash != String::npos) base = base.substr(slash + 1);
    const auto dot = base.rfind('.');
    if (dot != String::npos && dot > 0) base = base.substr(0, dot);
    const String src = IncludeTrailingPathDelimiter(a.SourceFolder()),
                 hdr = IncludeTrailingPathDelimiter(a.HeaderFolder());
    const String hs = "." + StripDot(a.HdrSuffix), ss = "." + StripDot(a.SrcSuffix);
    return {hdr + base + a.ClientExt + hs, src + base + a.ClientExt + ss, hdr + base + a.ServerExt + hs,
            src + base + a.ServerExt + ss};
}

namespace {

// What a shell expands inside double quotes.
const char* const kShellSpecials = "$`\\\"";

void RefuseQuote(const String& what, const String& text)
{
    if (text.find('"') != String::npos) throw EKrotexUsage(what + " " + text + " holds a double quote");
}

}  // namespace

String OmniidlCommandLine(const TKrotexArgs& a, const String& idlFile, const String& outDir, const String& hs,
                          const String& ss)
{
    const auto special = idlFile.find_first_of(kShellSpecials);
    if (special != String::npos)
        throw EKrotexUsage("the file name " + idlFile + " holds " + String(1, idlFile[special]) +
                           ", which the preprocessor's shell would expand: rename the file");
    RefuseQuote("the folder", outDir);
    String cmd = "omniidl -bcxx -Wbh=" + hs + " -Wbs=" + ss + " \"-C" + outDir + "\"";
    for (const String& i : a.IncludePath) {
        RefuseQuote("the include folder", i);
        String escaped;
        for (char c : i) {
            if (c == '$' || c == '`' || c == '\\') escaped += '\\';
            escaped += c;
        }
        cmd += " \"-I" + escaped + "\"";
    }
    for (const String& d : a.Defines) {
        RefuseQuote("the define", d);
        String quoted = "'";
        for (char c : d) quoted += c == '\'' ? String("'\\''") : String(1, c);
        cmd += " \"-D" + quoted + "'\"";
    }
    return cmd + " \"" + idlFile + "\"";
}

bool KrotexPlace(const String& line, TKrotexPlace& place)
{
    for (std::size_t p = line.rfind(": "); p != String::npos && p > 0; p = line.rfind(": ", p - 1)) {
        std::size_t d = p;
        while (d > 0 && line[d - 1] >= '0' && line[d - 1] <= '9') --d;
        if (d == p || d == 0 || line[d - 1] != ':') continue;
        if (p - d > 9) return false;
        place.File = line.substr(0, d - 1);
        place.Line = std::stoi(line.substr(d, p - d));
        place.Text = line.substr(p + 2);
        return true;
    }
    return false;
}

String KrotexDiagnostic(const String& line)
{
    const String t = TrimRight(line);
    if (t.empty()) return "";
    if (StartsWith(t, "omniidl: ")) {
        // its closing count: "omniidl: 1 error and 1 warning."
        std::size_t d = 9;
        while (d < t.size() && t[d] >= '0' && t[d] <= '9') ++d;
        if (d > 9 && (t.compare(d, 6, " error") == 0 || t.compare(d, 8, " warning") == 0)) return "";
    }
    TKrotexPlace p;
    if (KrotexPlace(t, p)) {
        const bool warning = StartsWith(p.Text, "Warning: ");
        return p.File + ":" + IntToStr(p.Line) + ": " + (warning ? "(warning) " + p.Text.substr(9) : p.Text);
    }
    if (StartsWith(t, "omniidl: ")) return "krotex: " + t.substr(9);
    return t;
}

namespace {

// "sub/../sub/b.idl" is "sub/b.idl": the preprocessor spells a file by the way it reached it.
String Normal(const String& file) { return std::filesystem::path(file).lexically_normal().string(); }

}  // namespace

std::vector<String> TKrotexDiagnostics::Take(const String& line)
{
    if (FCycle) return {};
    const String t = Trim(line);
    String place;
    if (StartsWith(t, "In file included from ")) {
        FChain.clear();
        place = t.substr(22);
    } else if (StartsWith(t, "from ") && !FChain.empty()) {
        place = t.substr(5);
    }
    if (!place.empty()) {
        place.pop_back();  // the "," or ":" after the place
        const auto colon = place.rfind(':');
        FChain.push_back(Normal(colon == String::npos ? place : place.substr(0, colon)));
        FHeld.push_back(line);
        return {};
    }
    TKrotexPlace p;
    if (t.find("#include' recursion too deep") != String::npos && KrotexPlace(t, p)) {
        // outermost first, up to the first file met again
        std::vector<String> order(FChain.rbegin(), FChain.rend()), cycle;
        order.push_back(Normal(p.File));
        for (const String& f : order) {
            const bool again = std::find(cycle.begin(), cycle.end(), f) != cycle.end();
            cycle.push_back(f);
            if (again) break;
        }
        String names;
        for (const String& f : cycle) names += (names.empty() ? "" : " -> ") + f;
        FCycle = true;
        FHeld.clear();
        return {Normal(p.File) + ":" + IntToStr(p.Line) + ": #include cycle " + names +
                ": the files include each other without an include guard"};
    }
    std::vector<String> out = Finish();
    if (const String d = KrotexDiagnostic(line); !d.empty()) out.push_back(d);
    return out;
}

std::vector<String> TKrotexDiagnostics::Finish()
{
    std::vector<String> out;
    for (const String& l : FHeld)
        if (const String d = KrotexDiagnostic(l); !d.empty()) out.push_back(d);
    FHeld.clear();
    FChain.clear();
    return out;
}

std::vector<String> KrotexDiagnostics(const std::vector<String>& lines)
{
    TKrotexDiagnostics d;
    std::vector<String> out;
    for (const String& line : lines)
        for (String& l : d.Take(line)) out.push_back(std::move(l));
    for (String& l : d.Finish()) out.push_back(std::move(l));
    return out;
}
