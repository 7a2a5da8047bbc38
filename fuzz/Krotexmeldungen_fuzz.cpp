// krotex's output lines as the IDL package reads them while the compiler runs: each line of the
// input, on standard output or standard error by its first byte, becomes a warning, an error,
// or is held; a message never names the compiler's copy of the IDL file (it names the user's
// file), and its place is a line of that file or none, never a negative one.
#include <algorithm>
#include <cstdlib>

#include "Fuzzordner.h"
#include "Idlcompile.h"
#include "Idlcppopts.h"

namespace {

class TLeser : public TKrotexProcess {
public:
    using TKrotexProcess::DoLine;
    using TKrotexProcess::TKrotexProcess;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TFuzzordner ordner("fuzz_krotex_messages");
    // a compiler that says nothing: the run only names the files, the input's lines follow
    static const bool still = (TKrotexProcess::Executable() = "/bin/true", true);
    (void)still;
    const String kopie = ordner.Pfad() + "bank.idl", datei = "/projekt/bank.idl";
    int meldungen = 0;
    TLeser leser(ordner.Pfad(),
                 [&](const String& file, int line, int column, const String&, TCompileErrorKind kind) {
                     ++meldungen;
                     if (line < 0 || column < 0 || column > 1 || kind == TCompileErrorKind::ekInfo)
                         std::abort();
                     if (file == "bank.idl" || SameFileName(ExpandRelativePath(ordner.Pfad(), file), kopie))
                         std::abort();
                 });
    leser.Copies.emplace_back(kopie, datei);
    if (!leser.Compile("bank.idl", datei, "") || meldungen != 0) std::abort();
    const String text = Fuzztext(data, size);
    std::size_t zeilen = 0;
    for (std::size_t ab = 0; ab < text.size();) {
        const std::size_t ende = std::min(text.find('\n', ab), text.size());
        const String zeile = text.substr(ab, ende - ab);
        leser.DoLine(!zeile.empty() && (zeile[0] & 1) ? 1 : 0, zeile);
        ++zeilen;
        ab = ende + 1;
    }
    if (meldungen > static_cast<int>(zeilen) || leser.ErrorCount() + leser.WarningCount() != meldungen)
        std::abort();
    return 0;
}
