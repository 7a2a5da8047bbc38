// The new-version notice: any bytes as the saved results page (0.html) while a notice is
// pending. A notice with text is asked once and then no longer pending; a page with nothing to
// announce asks nothing and keeps it pending. A Yes opens the download page once.
#include "Hauptfenster.h"
#include "Tippdateien.h"
#include "rtl/IniFiles.h"
#include "zub/ShellApi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    THauptfensterFuzz& h = Hauptfenster();
    static const auto shell = [] {
        auto s = std::make_shared<THeadlessShell>();
        SetShell(s);
        return s;
    }();
    TIniFile(h.Datei("environment.ini")).WriteString("Allgemein", "Update", "true");
    h.schreibe(DATEI_SEITE, Fuzztext(data, size));
    const std::size_t geoeffnet = shell->Requests().size();
    const bool ja = size % 2 == 1;
    h.lies([&] {
        if (ja) h.dialoge().AddAnswer(mrYes);
        if (!h.form().version_pruefen()) std::abort();  // the page is there
        const auto gezeigt = h.dialoge().Shown();
        const bool offen =
            TIniFile(h.Datei("environment.ini")).ReadString("Allgemein", "Update", "") == "true";
        if (gezeigt.size() > 1) std::abort();
        if (gezeigt.empty()) {
            if (!offen || !update_hinweis || shell->Requests().size() != geoeffnet) std::abort();
            return;
        }
        // The block's lines are joined without a separator, so the end marker may form across
        // two of them ("<" and "/v3.3.7>"); only an empty notice is wrong.
        const String& text = gezeigt[0].Text;
        if (Trim(text).empty()) std::abort();
        if (offen || update_hinweis) std::abort();
        if (shell->Requests().size() != geoeffnet + (ja ? 1 : 0)) std::abort();
    });
    h.dialoge().Clear();
    return 0;
}
