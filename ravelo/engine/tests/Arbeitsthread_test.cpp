#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

#include "Thread_Sarnik.h"
#include "Thread_hompage_holen.h"
#include "Threadcheckzwischenablage.h"
#include "Threadschritt1.h"
#include "Threadschritt2.h"
#include "Threadschritt3.h"
#include "Threadstriphompage.h"
#include "Threadzahlenvergleichen.h"
#include "Update_zahlen.h"
#include "SpaeterStart.h"
#include "rtl/Debug.h"

namespace {

struct Threadfall {
    const char* name;
    std::function<std::unique_ptr<TArbeitsThread>(bool)> erzeuge;
    bool meldet_Start;
    bool sofort_aus;  // its running flag is off from the first instruction
};

void PrintTo(const Threadfall& f, std::ostream* os) { *os << f.name; }

// A worker made without a window.
template <class T>
std::unique_ptr<T> ohne_Fenster(bool angehalten)
{
    if constexpr (std::is_same_v<T, Thread_Sarnik>)
        return std::make_unique<T>(angehalten, nullptr, nullptr, nullptr);
    else
        return std::make_unique<T>(angehalten, nullptr);
}

template <class T>
std::function<std::unique_ptr<TArbeitsThread>(bool)> fabrik()
{
    return [](bool angehalten) { return ohne_Fenster<T>(angehalten); };
}

class ThreadformTest : public ::testing::TestWithParam<Threadfall> {};

TEST_P(ThreadformTest, CreatedSuspendedTracesAndClearsItsFlag)
{
    const Threadfall& f = GetParam();
    TDebugCapture spur;
    auto t = f.erzeuge(true);
    EXPECT_TRUE(spur.Contains(String(f.name) + " angelegt..."));
    EXPECT_FALSE(t->laeuft());
    EXPECT_TRUE(t->Suspended());
    EXPECT_FALSE(spur.Contains(String(f.name) + " gestartet..."));

    t->Resume();
    t->WaitFor();
    EXPECT_EQ(spur.Contains(String(f.name) + " gestartet..."), f.meldet_Start);
    EXPECT_FALSE(t->laeuft());
    EXPECT_EQ(t->FatalException(), nullptr);
}

TEST_P(ThreadformTest, CreatedRunningStartsOnlyWhenComplete)
{
    const Threadfall& f = GetParam();
    TDebugCapture spur;
    auto t = f.erzeuge(false);
    EXPECT_FALSE(t->Suspended());
    t->WaitFor();
    EXPECT_EQ(spur.Contains(String(f.name) + " gestartet..."), f.meldet_Start);
    EXPECT_EQ(t->FatalException(), nullptr);
}

TEST_P(ThreadformTest, CreatorsPollCountsAThreadNotYetBegunAsRunning)
{
    const Threadfall& f = GetParam();
    // Starts 1 s after Resume: the creator looks before the work has set the running flag.
    TSpaeterStart uhr(EncodeDate(2009, 8, 10), 1000);
    auto t = f.erzeuge(true);
    t->Resume();
    EXPECT_FALSE(t->laeuft());
    // A flag off from the first instruction ends the poll at once by design.
    EXPECT_EQ(t->noch_nicht_fertig(), !f.sofort_aus);
    t->WaitFor();
    EXPECT_FALSE(t->noch_nicht_fertig());
    EXPECT_EQ(uhr.clock().ElapsedMs(), 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Klassen, ThreadformTest,
    ::testing::Values(Threadfall{"ThreadSchritt1", fabrik<ThreadSchritt1>(), true, false},
                      Threadfall{"ThreadSchritt2", fabrik<ThreadSchritt2>(), true, true},
                      Threadfall{"ThreadSchritt3", fabrik<ThreadSchritt3>(), true, true},
                      Threadfall{"Thread_Sarnik", fabrik<Thread_Sarnik>(), true, false},
                      Threadfall{"ThreadZahlenVergleichen", fabrik<ThreadZahlenVergleichen>(), true, false},
                      Threadfall{"ThreadCheckZwischenablage", fabrik<ThreadCheckZwischenablage>(), false,
                                 false},
                      Threadfall{"Update_Zahlen", fabrik<Update_Zahlen>(), true, false},
                      Threadfall{"Thread_Hompage_holen", fabrik<Thread_Hompage_holen>(), true, false},
                      Threadfall{"ThreadStripHompage", fabrik<ThreadStripHompage>(), true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KinderBeenden, DriverTerminatesEachChildThatIsSet)
{
    auto treiber = ohne_Fenster<Thread_Sarnik>(true);
    treiber->t_Schritt[1] = ohne_Fenster<ThreadSchritt1>(true);
    treiber->t_Schritt[3] = ohne_Fenster<ThreadSchritt3>(true);
    treiber->Kinder_beenden(treiber.get());
    EXPECT_TRUE(treiber->t_Schritt[1]->Terminated());
    EXPECT_TRUE(treiber->t_Schritt[3]->Terminated());
    EXPECT_FALSE(treiber->t_Schritt[2]);
    EXPECT_FALSE(treiber->Terminated());
}

TEST(KinderBeenden, UpdateJobTerminatesEachChildThatIsSet)
{
    auto job = ohne_Fenster<Update_Zahlen>(true);
    job->Kinder_beenden(nullptr);  // no child yet: nothing to do
    job->t_StripHompage = ohne_Fenster<ThreadStripHompage>(true);
    job->Kinder_beenden(nullptr);
    EXPECT_TRUE(job->t_StripHompage->Terminated());

    job->t_Hompage_holen = ohne_Fenster<Thread_Hompage_holen>(true);
    job->Kinder_beenden(nullptr);
    EXPECT_TRUE(job->t_Hompage_holen->Terminated());
}

TEST(KinderBeenden, RunsAsAChildsTerminationHandler)
{
    // A handler set before the child ends runs on the user-interface thread once it has ended;
    // the test's thread is that thread and WaitFor runs the queued handler.
    auto treiber = ohne_Fenster<Thread_Sarnik>(true);
    treiber->t_Schritt[1] = ohne_Fenster<ThreadSchritt1>(true);
    treiber->t_Schritt[2] = ohne_Fenster<ThreadSchritt2>(true);
    Thread_Sarnik* t = treiber.get();
    treiber->t_Schritt[1]->OnTerminate = [t](TObject* Sender) { t->Kinder_beenden(Sender); };
    treiber->t_Schritt[1]->Resume();
    treiber->t_Schritt[1]->WaitFor();
    EXPECT_TRUE(treiber->t_Schritt[2]->Terminated());
}

}  // namespace
