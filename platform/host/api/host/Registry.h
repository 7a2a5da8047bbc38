#pragma once
// The host's registry, kept in the INI file "registry.ini" of the folder that stands for the
// Windows directory: one section per key path (below HKEY_CURRENT_USER), one line per value.
#include "host/Export.h"
#include "rtl/IniFiles.h"

// The host's own key; packages keep their keys below it.
extern HOST_API const char* const rkBaseRegKey;

// The shell's folders as the registry key "Software\Microsoft\Windows\CurrentVersion\Explorer\Shell
// Folders" names them, with a trailing delimiter. Without a value there, "Personal" (the user's
// documents) is the host's project folder; other names give "". A relative value is taken from
// the host's project folder.
HOST_API String ShellFolder(const String& name);
// A folder the user typed or a setting gave: a relative one is taken from the host's project
// folder (idehost: its --dir), never from the working folder; "." and ".." are folded.
HOST_API String ProjectsRelativePath(const String& path);

class HOST_API TRegistry : public TObject {
public:
    TRegistry();
    bool KeyExists(const String& key) const;
    bool ValueExists(const String& key, const String& name) const;
    String ReadString(const String& key, const String& name, const String& def) const;
    int ReadInteger(const String& key, const String& name, int def) const;
    bool ReadBool(const String& key, const String& name, bool def) const;
    void WriteString(const String& key, const String& name, const String& value);
    void WriteInteger(const String& key, const String& name, int value);
    void WriteBool(const String& key, const String& name, bool value);
    void DeleteKey(const String& key);

private:
    TIniFile FIni;
};
