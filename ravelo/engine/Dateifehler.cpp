#include "Dateifehler.h"

#include <cerrno>
#include <cstring>

#include "rtl/Files.h"

namespace {

// The system's texts of a cause, in the desktop's language (the view sets the locale) and in
// English, as the runtime writes them without one. Only for errors that carry no error code.
bool nennt(const String& text, int fehler, const char* englisch)
{
    return text.find(std::strerror(fehler)) != String::npos || text.find(englisch) != String::npos;
}

// A refused right is one to write unless the error came from opening or reading the file.
String Grund_zum_Code(int fehler, bool schreibend = true)
{
    switch (fehler) {
    case EROFS: return "Der Programmordner ist schreibgeschützt.";
    case ENOSPC:
    case EDQUOT: return "Der Datenträger ist voll.";
    case EACCES:
    case EPERM:
        return schreibend ? "Das Programm darf im Programmordner nicht schreiben."
                          : "Das Programm darf die Datei nicht lesen.";
    case ENOMEM: return "Der Arbeitsspeicher reicht nicht aus.";
    case EISDIR: return "An Stelle der Datei steht ein Ordner.";
    default: return String();
    }
}

// The runtime's file error that says what failed, on which file, with which code; null for
// any other error and for one raised with a text alone (by a caller or a test's hook).
const EFileError* mit_Feldern(const std::exception& e)
{
    const auto* f = dynamic_cast<const EFileError*>(&e);
    return f && f->Operation() != TFileOperation::None ? f : nullptr;
}

bool schreibt(TFileOperation operation)
{
    return operation != TFileOperation::Open && operation != TFileOperation::Read;
}

// What the program asks when the system names no cause it knows.
const char* const FRAGE = "Ist der Datenträger voll oder schreibgeschützt?";

// The reason told: the known cause, else the missing file or folder, else for a write the
// question; a read with no known cause has none.
String Grund_oder_Frage(String grund, bool fehlt, bool ordner, bool schreibend)
{
    if (grund.empty() && fehlt)
        grund = ordner ? "Ein Ordner darüber fehlt." : "Die Datei oder ihr Ordner fehlt.";
    if (grund.empty() && schreibend) grund = FRAGE;
    return grund;
}

}  // namespace

String Grund_auf_Deutsch(const String& systemtext)
{
    if (nennt(systemtext, EROFS, "Read-only file system")) return Grund_zum_Code(EROFS);
    if (nennt(systemtext, ENOSPC, "No space left on device") ||
        nennt(systemtext, EDQUOT, "Disk quota exceeded"))
        return Grund_zum_Code(ENOSPC);
    if (nennt(systemtext, EACCES, "Permission denied") || nennt(systemtext, EPERM, "Operation not permitted"))
        return Grund_zum_Code(EACCES);
    if (nennt(systemtext, ENOMEM, "Cannot allocate memory")) return Grund_zum_Code(ENOMEM);
    if (nennt(systemtext, EISDIR, "Is a directory")) return Grund_zum_Code(EISDIR);
    return String();
}

String Grund_auf_Deutsch(const Exception& e)
{
    const EFileError* f = mit_Feldern(e);
    return f ? Grund_zum_Code(f->ErrorCode(), schreibt(f->Operation())) : Grund_auf_Deutsch(e.Message());
}

String Dateifehler_Satz(const String& satz, const Exception& e)
{
    // An error raised with a text alone is taken for a failed write.
    const EFileError* f = mit_Feldern(e);
    const String grund =
        Grund_oder_Frage(Grund_auf_Deutsch(e), f && f->ErrorCode() == ENOENT,
                         f && f->Operation() == TFileOperation::CreateFolder, !f || schreibt(f->Operation()));
    return grund.empty() ? satz : satz + " " + grund;
}

String Fehlerzeile(const String& kopf, const String& satz, const Exception& e)
{
    const String grund = Grund_auf_Deutsch(e);
    return kopf + (grund.empty() ? String() : grund + " ") + satz;
}

EFileError als_Dateifehler(const Exception& e)
{
    const auto* f = dynamic_cast<const EFileError*>(&e);
    return f ? *f : EFileError(e.Message());
}

String Dateifehler_Text(const String& satz, const Exception& e)
{
    return Dateifehler_Satz(satz, e) + "\n\nMeldung des Systems: " + e.Message();
}

String Fehler_auf_Deutsch(const std::exception& e)
{
    const String text = e.what();
    if (!dynamic_cast<const EFileError*>(&e)) return text;
    // What the runtime did, in German; the English beginning of its message is read only for an
    // error raised with a text alone.
    struct Art {
        TFileOperation operation;
        const char* englisch;
        const char* deutsch;
        bool ordner;
    };
    static const Art ARTEN[] = {
        {TFileOperation::Open, "Cannot open file \"", " kann nicht geöffnet werden!", false},
        {TFileOperation::Read, "Cannot read file \"", " kann nicht gelesen werden!", false},
        {TFileOperation::Write, "Cannot write file \"", " kann nicht gespeichert werden!", false},
        {TFileOperation::Replace, "Cannot replace file \"", " kann nicht gespeichert werden!", false},
        {TFileOperation::CreateFile, "Cannot create file \"", " kann nicht angelegt werden!", false},
        {TFileOperation::CreateFolder, "Cannot create folder \"", " kann nicht angelegt werden!", true},
    };
    const EFileError* f = mit_Feldern(e);
    const std::size_t ende = text.rfind('"');
    for (const Art& art : ARTEN) {
        String pfad, grund;
        bool fehlt = false;
        if (f) {
            if (f->Operation() != art.operation) continue;
            pfad = f->FileName();
            grund = Grund_zum_Code(f->ErrorCode(), schreibt(art.operation));
            fehlt = f->ErrorCode() == ENOENT;
        } else {
            // The name in quotes, then the system's cause.
            const std::size_t anfang = std::strlen(art.englisch);
            if (text.compare(0, anfang, art.englisch) != 0 || ende == String::npos || ende < anfang) continue;
            pfad = text.substr(anfang, ende - anfang);
            grund = Grund_auf_Deutsch(text);
            fehlt = nennt(text, ENOENT, "No such file or directory");
        }
        const String name = art.ordner ? pfad : ExtractFileName(pfad);
        grund = Grund_oder_Frage(grund, fehlt, art.ordner, schreibt(art.operation));
        return String(art.ordner ? "Der Ordner " : "Die Datei ") +
               (name.empty() ? String("ohne Namen") : name) + art.deutsch +
               (grund.empty() ? String() : " " + grund) + "\n\nMeldung des Systems: " + text;
    }
    return text;
}
