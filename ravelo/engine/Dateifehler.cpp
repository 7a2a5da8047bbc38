#include "Dateifehler.h"

#include <cerrno>
#include <cstring>

#include "rtl/Files.h"

namespace {

// The system's texts of a cause, in the desktop's language (the view sets the locale) and in
// English, as the runtime writes them without one.
bool nennt(const String& text, int fehler, const char* englisch)
{
    return text.find(std::strerror(fehler)) != String::npos || text.find(englisch) != String::npos;
}

}  // namespace

String Grund_auf_Deutsch(const String& systemtext)
{
    if (nennt(systemtext, EROFS, "Read-only file system")) return "Der Programmordner ist schreibgeschützt.";
    if (nennt(systemtext, ENOSPC, "No space left on device") ||
        nennt(systemtext, EDQUOT, "Disk quota exceeded"))
        return "Der Datenträger ist voll.";
    if (nennt(systemtext, EACCES, "Permission denied") || nennt(systemtext, EPERM, "Operation not permitted"))
        return "Das Programm darf im Programmordner nicht schreiben.";
    if (nennt(systemtext, ENOMEM, "Cannot allocate memory")) return "Der Arbeitsspeicher reicht nicht aus.";
    return String();
}

String Dateifehler_Satz(const String& satz, const String& systemtext)
{
    const String grund = Grund_auf_Deutsch(systemtext);
    return satz + " " + (grund.empty() ? String("Ist der Datenträger voll oder schreibgeschützt?") : grund);
}

String Fehlerzeile(const String& kopf, const String& satz, const String& systemtext)
{
    const String grund = Grund_auf_Deutsch(systemtext);
    return kopf + (grund.empty() ? String() : grund + " ") + satz;
}

String Dateifehler_Text(const String& satz, const Exception& e)
{
    return Dateifehler_Satz(satz, e.Message()) + "\n\nMeldung des Systems: " + e.Message();
}

String Fehler_auf_Deutsch(const std::exception& e)
{
    const String text = e.what();
    if (!dynamic_cast<const EFOpenError*>(&e) && !dynamic_cast<const EInOutError*>(&e)) return text;
    // The runtime's file errors: what it did, the name in quotes, then the system's cause.
    struct Art {
        const char* englisch;
        const char* deutsch;
        bool ordner, schreibend;
    };
    static const Art ARTEN[] = {
        {"Cannot open file \"", " kann nicht geöffnet werden!", false, false},
        {"Cannot read file \"", " kann nicht gelesen werden!", false, false},
        {"Cannot write file \"", " kann nicht gespeichert werden!", false, true},
        {"Cannot replace file \"", " kann nicht gespeichert werden!", false, true},
        {"Cannot create file \"", " kann nicht angelegt werden!", false, true},
        {"Cannot create folder \"", " kann nicht angelegt werden!", true, true},
    };
    const std::size_t ende = text.rfind('"');
    for (const Art& art : ARTEN) {
        const std::size_t anfang = std::strlen(art.englisch);
        if (text.compare(0, anfang, art.englisch) != 0 || ende == String::npos || ende < anfang) continue;
        const String pfad = text.substr(anfang, ende - anfang);
        const String name = art.ordner ? pfad : ExtractFileName(pfad);
        String grund = Grund_auf_Deutsch(text);
        if (grund.empty() && nennt(text, ENOENT, "No such file or directory"))
            grund = art.ordner ? "Ein Ordner darüber fehlt." : "Die Datei oder ihr Ordner fehlt.";
        if (grund.empty() && art.schreibend) grund = "Ist der Datenträger voll oder schreibgeschützt?";
        return String(art.ordner ? "Der Ordner " : "Die Datei ") +
               (name.empty() ? String("ohne Namen") : name) + art.deutsch +
               (grund.empty() ? String() : " " + grund) + "\n\nMeldung des Systems: " + text;
    }
    return text;
}
