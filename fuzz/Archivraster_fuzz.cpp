// dorov_zahlen.txt as the archive grid reads it (lade_Archiv): any bytes fill the grid, a row a
// line, its date and seven numbers, or are refused with a message that empties the grid.
#include "Hauptfenster.h"
#include "Tippdateien.h"
#include "zub/Grids.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    THauptfensterFuzz& h = Hauptfenster();
    h.schreibe(DATEI_DOROV_ZAHLEN, Fuzztext(data, size));
    h.lies([&] {
        const bool gelesen = h.form().lade_Archiv();
        TStringGrid& raster = *h.form().Tabelle;
        if (raster.ColCount() != 8 || raster.RowCount() < 1) std::abort();
        if (!gelesen && raster.RowCount() != 1) std::abort();
        // every cell of a number is one, or empty where its line had fewer fields
        for (int r = 0; r < raster.RowCount(); ++r)
            for (int c = 1; c < 8; ++c) {
                const String zelle = raster.Cells(c, r);
                const std::size_t ab = !zelle.empty() && zelle[0] == '-' ? 1 : 0;
                if (!zelle.empty() &&
                    (zelle.size() == ab || zelle.find_first_not_of("0123456789", ab) != String::npos))
                    std::abort();
            }
    });
    return 0;
}
