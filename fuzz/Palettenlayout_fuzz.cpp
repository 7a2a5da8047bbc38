// Layouts with the palette's classes: any bytes as a layout file, made the designed form as
// idehost's `design` makes it and painted as `render` paints it, with the web-form package loaded
// (its components fill the palette). A layout is read or refused with a message; a refused
// render writes no picture, and a written picture reads back.
#include <sstream>

#include "Fuzzordner.h"
#include "hostimpl/DesignSession.h"
#include "hostimpl/HostImpl.h"
#include "hostimpl/PackageLoader.h"
#include "media/Png.h"
#include "rtl/Files.h"

namespace {

// Made before the host and removed at exit: the host itself is never torn down.
const TFuzzordner& Ordner()
{
    static const TFuzzordner ordner("fuzz_palette_layout");
    return ordner;
}

struct TPalettenHost {
    hostimpl::THostSession Host{Ordner().Pfad()};
    TPackageLoader Pakete{PALETTE_PACKAGE_DIR};
    hostimpl::TDesignSession Entwurf;
    TPalettenHost()
    {
        Pakete.Load("nimdes");
        Pakete.EndLoading();
    }
};

TPalettenHost& Palettenhost()
{
    static auto* host = new TPalettenHost;  // the designed form's classes live in the package
    return *host;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TPalettenHost& h = Palettenhost();
    const String layout = Ordner().Pfad() + "layout.txt", bild = Ordner().Pfad() + "layout.png";
    AtomicWriteFileNoSync(layout, Fuzztext(data, size));
    std::ostringstream aus;
    try {
        h.Entwurf.Run("design", {layout}, aus);
    } catch (const Exception&) {
    }
    if (!DeleteFile(bild) && FileExists(bild)) std::abort();
    try {
        hostimpl::RenderLayout(layout, bild);
    } catch (const Exception&) {
        if (FileExists(bild)) std::abort();  // a refused layout leaves no picture
        return 0;
    }
    const String png = ReadFileBytes(bild);
    const media::Image img = media::DecodePng(reinterpret_cast<const std::uint8_t*>(png.data()), png.size());
    if (img.width <= 0 || img.height <= 0) std::abort();
    return 0;
}
