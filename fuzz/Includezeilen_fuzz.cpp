// The include lines kvtcompro100 rewrites when a project it opens moves its type library: any
// bytes as a unit's text. Only the first line that is exactly the old include line changes,
// and changing it back gives the text as it was.
#include <cstdlib>

#include "Cppproopen.h"
#include "Fuzzordner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const String text = Fuzztext(data, size);
    const String alt = "#include \"Bank_TLB.h\"", neu = "#include \"Kasse_TLB.h\"";
    const String geaendert = ReplacedIncludeLine(text, alt, neu);
    if (geaendert == text) {
        // no line was the old one: nothing of the text that is a line of its own names it
        if (text == alt || text.rfind(alt + "\n", 0) == 0 || text.rfind(alt + "\r\n", 0) == 0) std::abort();
        return 0;
    }
    if (geaendert.size() != text.size() - alt.size() + neu.size()) std::abort();
    // a text without the new line: the changed line is its only one and changes back
    if (ReplacedIncludeLine(text, neu, alt) == text && ReplacedIncludeLine(geaendert, neu, alt) != text)
        std::abort();
    return 0;
}
