// What a one-click run costs the disk, on the main window built without a view in a program
// folder laid out from the built assets, with the shipped archive:
//   GrauUndZurueck  one grey-out and restore of the window (grau.ini and the picture backups);
//   EinKlickLauf    the one-click run from its button: grey-out, the real driver with its three
//                   steps, restore.
// Counters per run: the flushes (fsync) and file replaces, and the most replaces of one file.
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>

#include "Auslegen.h"
#include "Programmordner.h"
#include "Threadzahlenvergleichen.h"
#include "Unit1.h"
#include "Update_zahlen.h"
#include "rtl/Clock.h"
#include "rtl/Files.h"
#include "rtl/MainThread.h"
#include "zub/Dialogs.h"

namespace {

std::atomic<long> flushes{0};

}  // namespace

// Every flush of the process passes here on its way to the C library's.
extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const Fsync echt = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    flushes.fetch_add(1);
    return echt(fd);
}

namespace {

// The file replaces, per file (the temporary name without its ".~PID-N.tmp").
class Ersetzungen {
public:
    Ersetzungen()
    {
        FAlt = SetAtomicWriteHook([this](const String& temp) {
            std::lock_guard g(FLock);
            ++FJe[temp.substr(0, temp.rfind(".~"))];
        });
    }
    ~Ersetzungen() { SetAtomicWriteHook(FAlt); }
    long gesamt() const
    {
        long n = 0;
        for (const auto& [datei, k] : FJe) n += k;
        return n;
    }
    long hoechstens_je_Datei() const
    {
        long n = 0;
        for (const auto& [datei, k] : FJe) n = std::max(n, k);
        return n;
    }

private:
    std::mutex FLock;
    std::map<String, long> FJe;
    std::function<void(const String&)> FAlt;
};

// A program folder of this process, laid out as the program lays out one nobody laid out.
String Ordner()
{
    static const String ordner = [] {
        char muster[] = "/tmp/grau_bench.XXXXXX";
        if (!::mkdtemp(muster)) std::abort();
        const String o = String(muster) + "/";
        const std::vector<String> fehlt = Programmordner_auslegen(o, RAVELO_ASSETS, RAVELO_ASSETS_BUILT);
        if (!fehlt.empty()) {
            std::fprintf(stderr, "%s\n", Meldung_fehlende_Dateien(o, fehlt).c_str());
            std::abort();
        }
        return o;
    }();
    return ordner;
}

// The main window, built as the program builds it (start-up's wait on virtual time).
std::unique_ptr<TForm1> Fenster()
{
    SetMainThread();
    setze_ProgrammOrdner(Ordner());
    std::unique_ptr<TForm1> f;
    {
        TVirtualClockGuard uhr(Now());
        f = std::make_unique<TForm1>(nullptr);
        if (f->t_Update) f->t_Update->WaitFor();
        if (f->t_Vergleich) f->t_Vergleich->WaitFor();
    }
    return f;
}

// Every key of grau.ini new, as at the first grey-out or after the states changed: a key that
// keeps its value costs no write.
void neue_Aufzeichnung() { (void)DeleteFile(Ordner() + "grau.ini"); }

// Runs lauf once per iteration, counting its flushes and replaces.
template <class F>
void messe(benchmark::State& state, const F& lauf)
{
    long f_gesamt = 0, e_gesamt = 0, e_max = 0;
    for (auto _ : state) {
        Ersetzungen e;
        const long vorher = flushes.load();
        lauf();
        f_gesamt += flushes.load() - vorher;
        e_gesamt += e.gesamt();
        e_max = std::max(e_max, e.hoechstens_je_Datei());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["flushes"] = static_cast<double>(f_gesamt) / n;
    state.counters["ersetzt"] = static_cast<double>(e_gesamt) / n;
    state.counters["ersetzt_je_Datei_max"] = static_cast<double>(e_max);
}

void BM_GrauUndZurueck(benchmark::State& state)
{
    const std::unique_ptr<TForm1> f = Fenster();
    messe(state, [&] {
        neue_Aufzeichnung();
        f->grau_schalten();
        if (!f->grau_aufheben()) state.SkipWithError("Fenster nicht ganz wiederhergestellt");
    });
}

void BM_EinKlickLauf(benchmark::State& state)
{
    const std::unique_ptr<TForm1> f = Fenster();
    f->Sarnik_click_(nullptr);
    messe(state, [&] {
        neue_Aufzeichnung();
        f->start_sw(nullptr);
        if (f->Label1->Caption().find("ERROR") != String::npos)
            state.SkipWithError(f->Label1->Caption().c_str());
    });
}

}  // namespace

BENCHMARK(BM_GrauUndZurueck)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EinKlickLauf)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SetDialogs(std::make_shared<THeadlessDialogs>());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code fehler;
    std::filesystem::remove_all(Ordner(), fehler);
    return 0;
}
