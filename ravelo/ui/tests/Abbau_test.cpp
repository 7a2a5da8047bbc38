// The main window goes while a worker still runs: the worker is neither stopped nor waited for,
// and its next call on the window ends it instead of reaching freed memory.
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <memory>

#include "FormTestbasis.h"
#include "Schritt1Fenster.h"
#include "Schrittfenster.h"
#include "Threadzahlenvergleichen.h"
#include "Update_zahlen.h"
#include "Updatefenster.h"
#include "rtl/Clock.h"

namespace {

// Is given the window's views when it is made, as the program's workers are, then sleeps and
// calls the view chosen by the test.
class SpaeterArbeiter : public TThread {
public:
    SpaeterArbeiter(TForm1& form, int welcher)
        : TThread(true), s1(form.schritt1_fenster.get()), s(form.schritt_fenster.get()),
          v(form.vergleich_fenster.get()), u(form.update_fenster.get()), z(form.zwischenablage_fenster.get()),
          FWelcher(welcher)
    {
    }
    std::atomic<bool> geholt{false};
    std::atomic<bool> fertig{false};

protected:
    void Execute() override
    {
        geholt = true;
        Sleep(1000);
        switch (FWelcher) {
        case 0: s1->Label(3, "spaet"); break;
        case 1: s->Eingabe_setzen(TEingabe::zehner, "spaet"); break;
        case 2: v->ListBox1({"spaet"}, "1", "0", "0"); break;
        case 3: u->Label1("spaet"); break;
        case 4: (void)z->Zwischenablage_beobachten(); break;
        }
        fertig = true;
    }

private:
    ISchritt1Fenster* s1;
    ISchrittFenster* s;
    IVergleichFenster* v;
    IUpdateFenster* u;
    IZwischenablageFenster* z;
    int FWelcher;
};

class AbbauTest : public ProgrammordnerTest {
protected:
    // A comparison started while start-up runs: it waits, asking the window every 100 ms.
    // Virtual time moves only once it sleeps in that wait, so on return it has taken the window
    // and asked it at least once (its running flag alone is set before that); time stands again
    // while the test's thread runs.
    static ThreadZahlenVergleichen* wartender_Vergleich(TForm1& form, TVirtualClockGuard& uhr)
    {
        form.start_laeuft = true;
        form.t_Vergleich.reset(new ThreadZahlenVergleichen(false, form.vergleich_fenster.get()));
        ThreadZahlenVergleichen* vergleich = form.t_Vergleich.get();
        EXPECT_TRUE(
            Clock().WaitUntil([&] { return vergleich->laeuft() && uhr.clock().ElapsedMs() >= 100; }, 10000));
        return vergleich;
    }
};

}  // namespace

TEST_F(AbbauTest, ComparisonStillWaitingForStartUpEndsWhenTheWindowGoes)
{
    TVirtualClockGuard uhr(EncodeDate(2009, 8, 12) + EncodeTime(10, 0, 0, 0));
    auto form = Hauptfenster_bauen();
    ThreadZahlenVergleichen* vergleich = wartender_Vergleich(*form, uhr);

    form.reset();  // leaves the running comparison alone

    std::unique_ptr<ThreadZahlenVergleichen> frei(vergleich);  // the window gave it up
    vergleich->WaitFor();
    ASSERT_TRUE(vergleich->FatalException());
    EXPECT_THROW(std::rethrow_exception(vergleich->FatalException()), EFensterGeschlossen);
}

// The update job's view of a window whose results page never finishes loading; it outlives the
// window, as the page wait left running calls it.
class SeiteKommtNie : public IUpdateFenster {
public:
    bool start_laeuft() override { return false; }
    TDispVariant Browser(int dispid) override
    {
        return dispid == DISPID_BUSY ? TDispVariant(true) : TDispVariant(TIntfPtr<IInterface>());
    }
    std::size_t Browser_zu_gross() override { return 0; }
    void Label1(const String&) override {}
    void TrayIcon2_sichtbar(bool) override {}
    void TrayIcon2_Sprechblase(const String&, const String&) override {}
    bool lade_Archiv() override { return true; }
    int Tabelle_Zeilen() override { return 0; }
    void Tabelle_oberste_Zeile(int) override {}
    void zahlen_aktualisiert() override {}
    void Image24_freigeben() override {}
};

TEST_F(AbbauTest, UpdateJobWhosePageWaitStillRunsIsLeftAloneWhenTheWindowGoes)
{
    TVirtualClockGuard uhr(EncodeDate(2009, 8, 12) + EncodeTime(10, 0, 0, 0));
    SeiteKommtNie seitenlos;
    auto form = Hauptfenster_bauen();
    form->t_Update = std::make_unique<Update_Zahlen>(true, &seitenlos);
    Update_Zahlen* job = form->t_Update.get();
    job->Resume();
    job->WaitFor();  // the job gave up on its page; its page wait polls on
    ASSERT_FALSE(job->t_Hompage_holen->Finished());

    const long long vorher = uhr.clock().ElapsedMs();
    form.reset();
    ASSERT_LT(uhr.clock().ElapsedMs() - vorher, 100);  // nothing waited for the page wait

    std::unique_ptr<Update_Zahlen> frei(job);  // the window gave it up
    job->t_Hompage_holen->WaitFor();
}

TEST_F(AbbauTest, AtTheProgramsEndTheWorkersAreDetachedNotStoppedNorWaitedFor)
{
    TVirtualClockGuard uhr(EncodeDate(2009, 8, 12) + EncodeTime(10, 0, 0, 0));
    auto form = Hauptfenster_bauen();
    ThreadZahlenVergleichen* vergleich = wartender_Vergleich(*form, uhr);  // still in its wait
    auto abgekoppelt = [&] {
        pthread_attr_t attr;
        if (pthread_getattr_np(static_cast<pthread_t>(vergleich->ThreadID()), &attr) != 0) return false;
        int zustand = 0;
        pthread_attr_getdetachstate(&attr, &zustand);
        pthread_attr_destroy(&attr);
        return zustand == PTHREAD_CREATE_DETACHED;
    };
    EXPECT_FALSE(abgekoppelt());

    form->lauf.abkoppeln();

    EXPECT_TRUE(abgekoppelt());
    EXPECT_FALSE(vergleich->Finished());
    EXPECT_FALSE(vergleich->Terminated());
    EXPECT_EQ(form->t_Vergleich.get(), vergleich);
    form->start_laeuft = false;
    vergleich->WaitFor();  // waits for the end, without joining the detached thread
    EXPECT_TRUE(vergleich->Finished());
}

TEST_F(AbbauTest, WorkerCallingAViewAfterTheWindowWentEndsWithoutTouchingIt)
{
    for (int welcher = 0; welcher < 5; ++welcher) {
        SCOPED_TRACE(welcher);
        TVirtualClockGuard uhr(EncodeDate(2009, 8, 12) + EncodeTime(10, 0, 0, 0));
        auto form = Hauptfenster_bauen();
        SpaeterArbeiter arbeiter(*form, welcher);
        arbeiter.Resume();
        ASSERT_TRUE(Clock().WaitUntil([&] { return arbeiter.geholt.load(); }, 10000));

        form.reset();  // the worker sleeps meanwhile

        arbeiter.WaitFor();
        EXPECT_FALSE(arbeiter.fertig);
        ASSERT_TRUE(arbeiter.FatalException());
        EXPECT_THROW(std::rethrow_exception(arbeiter.FatalException()), EFensterGeschlossen);
    }
}

TEST_F(AbbauTest, ViewsOnALiveWindowStillReachIt)
{
    TVirtualClockGuard uhr(EncodeDate(2009, 8, 12) + EncodeTime(10, 0, 0, 0));
    auto form = Hauptfenster_bauen();
    SpaeterArbeiter arbeiter(*form, 3);
    arbeiter.Resume();
    arbeiter.WaitFor();
    EXPECT_TRUE(arbeiter.fertig);
    EXPECT_FALSE(arbeiter.FatalException());
    EXPECT_EQ(form->Label1->Caption(), "spaet");
}
