// The design-time paint of a memo holding one long paragraph, in the real font's widths, with the
// memo tall enough for every row: the time grows about linearly with the text (500, 2,000 and
// 8,000 characters, prose and one word without a blank).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "QZDsnPaint.h"
#include "QZDsnPaintHandlers.h"
#include "raster/PixelCanvas.h"

namespace {

String Paragraph(std::size_t n, bool blanks)
{
    String s;
    while (s.size() < n) s += "Ein Memo bricht lange Zeilen um, damit der Text im Formular lesbar bleibt. ";
    s.resize(n);
    if (!blanks) std::replace(s.begin(), s.end(), ' ', 'x');
    return s;
}

void PaintMemo(benchmark::State& state, bool blanks)
{
    QZDsnPaint::Initialization();
    QZDsnPaintHandlers::Initialization();
    {
        const auto n = static_cast<std::size_t>(state.range(0));
        TComponent owner(nullptr);
        auto* memo = static_cast<TQZControl*>(QZCreate(&qzc::TQZMemo, &owner));
        // 200 pixels wide, high enough for 8,000 characters
        memo->SetBounds(0, 0, 200, 8000);
        QZCast(memo, &qzc::TQZCustomMemo).Lines.Add(Paragraph(n, blanks));
        TPixelImage image(200, 8000);
        for (auto _ : state) {
            TPixelCanvas canvas(image);
            memo->PaintTo(canvas);
        }
        state.SetComplexityN(state.range(0));
    }
    QZDsnPaintHandlers::Finalization();
    QZDsnPaint::Finalization();
}

void BM_PaintWrappedProse(benchmark::State& state) { PaintMemo(state, true); }
void BM_PaintWrappedWithoutBlanks(benchmark::State& state) { PaintMemo(state, false); }

BENCHMARK(BM_PaintWrappedProse)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_PaintWrappedWithoutBlanks)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
