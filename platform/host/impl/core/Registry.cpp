#include "host/EnvironmentOptions.h"
#include "host/Registry.h"

#include <algorithm>

#include "host/ModuleServices.h"
#include "rtl/Files.h"

const char* const rkBaseRegKey = "Software\\Quistor\\IDE\\1.0";

TRegistry::TRegistry() : FIni("registry.ini") {}

bool TRegistry::KeyExists(const String& key) const { return FIni.SectionExists(key); }
bool TRegistry::ValueExists(const String& key, const String& name) const
{
    return FIni.ValueExists(key, name);
}
String TRegistry::ReadString(const String& key, const String& name, const String& def) const
{
    return FIni.ReadString(key, name, def);
}
int TRegistry::ReadInteger(const String& key, const String& name, int def) const
{
    return FIni.ReadInteger(key, name, def);
}
bool TRegistry::ReadBool(const String& key, const String& name, bool def) const
{
    bool value = def;
    BooleanText(FIni.ReadString(key, name, ""), value);
    return value;
}
void TRegistry::WriteString(const String& key, const String& name, const String& value)
{
    FIni.WriteString(key, name, value);
}
void TRegistry::WriteInteger(const String& key, const String& name, int value)
{
    FIni.WriteInteger(key, name, value);
}
void TRegistry::WriteBool(const String& key, const String& name, bool value)
{
    FIni.WriteBool(key, name, value);
}
void TRegistry::DeleteKey(const String& key) { FIni.EraseSection(key); }

String ProjectsRelativePath(const String& path)
{
    if (path.empty()) return path;
    String p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    return ExpandFileName(p[0] == '/' ? p : DefaultProjectsFolder() + p);
}

String ShellFolder(const String& name)
{
    const String value = TRegistry().ReadString(
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", name, "");
    if (!value.empty()) return IncludeTrailingPathDelimiter(ProjectsRelativePath(value));
    return SameText(name, "Personal") ? DefaultProjectsFolder() : String();
}
