#pragma once
// A scratch folder of the fuzz process (on tmpfs where there is one), removed when the process
// ends, and the input as text. A crash or an abort skips that removal: the folder's name holds
// the process id, and the next start removes the folders of its target whose process is gone.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "rtl/ConsoleProcess.h"
#include "rtl/SysUtils.h"

class TFuzzordner {
public:
    explicit TFuzzordner(const char* name)
    {
        const String wurzel = ::access("/dev/shm", W_OK) == 0 ? String("/dev/shm/") : String("/tmp/");
        raeume_auf(wurzel, name);
        String vorlage = wurzel + name + "-" + IntToStr(::getpid()) + "-XXXXXX";
        if (!::mkdtemp(vorlage.data())) std::abort();
        FPfad = vorlage + "/";
    }
    ~TFuzzordner()
    {
        std::error_code egal;
        std::filesystem::remove_all(FPfad, egal);
    }
    const String& Pfad() const { return FPfad; }

private:
    // "<name>-<pid>-XXXXXX" folders of processes that are gone.
    static void raeume_auf(const String& wurzel, const String& name)
    {
        namespace fs = std::filesystem;
        std::error_code egal;
        const String anfang = name + "-";
        for (auto it = fs::directory_iterator(wurzel, egal); !egal && it != fs::directory_iterator();
             it.increment(egal)) {
            const String n = it->path().filename().string();
            if (n.compare(0, anfang.size(), anfang) != 0 || it->is_symlink(egal) || !it->is_directory(egal))
                continue;
            const String rest = n.substr(anfang.size());
            const auto strich = rest.find('-');
            if (strich == String::npos || strich == 0 || rest.size() - strich != 7 ||
                rest.find_first_not_of("0123456789") != strich)
                continue;
            std::error_code fehler;
            if (ProcessGone(StrToIntDef(rest.substr(0, strich), 0))) fs::remove_all(it->path(), fehler);
        }
    }
    String FPfad;
};

inline String Fuzztext(const std::uint8_t* data, std::size_t size)
{
    return String(reinterpret_cast<const char*>(data), size);
}
