#pragma once
// A project file opened in a host of its own, as idehost opens it.
#include <cstdlib>
#include <functional>
#include <sstream>
#include <vector>

#include "host/CppProject.h"
#include "host/ModuleServices.h"
#include "hostimpl/HostImpl.h"

// What every project has, whatever its personality: its personality and its modules' files.
struct TProjektkopf {
    String art;
    std::vector<String> module;
    bool operator==(const TProjektkopf&) const = default;
};

inline TProjektkopf Projektkopf(IQProject& p)
{
    TProjektkopf k{p.Personality(), {}};
    for (int i = 0; i < p.ModuleCount(); ++i)
        if (auto m = p.Module(i)) k.module.push_back(m->FileName());
    return k;
}

// False when the host refuses the file; else `lesen` sees the open project of any personality
// (and its C++ model when it is a C++ project, else nullptr), which is saved afterwards when
// `speichern` says so.
inline bool oeffne_Projekt(const String& ordner, const String& datei,
                           const std::function<void(IQProject&, IQCppProject*)>& lesen, bool speichern)
{
    hostimpl::THostSession host(ordner);
    std::ostringstream aus;
    try {
        hostimpl::RunProjectCommand({"open", datei}, aus);
    } catch (const Exception&) {
        return false;
    }
    TIntfPtr<IQProject> p = ActiveProject();
    if (!p) std::abort();
    lesen(*p, CppProjectOf(p.get()).get());
    // as the user saves it: the host keeps a project of any personality in its file
    if (speichern) hostimpl::RunProjectCommand({"save"}, aus);
    return true;
}
