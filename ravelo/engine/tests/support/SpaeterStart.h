#pragma once
// Virtual time on a busy machine: every thread started while it is installed begins its work
// the given time late, after its creator's first look at it.
#include <memory>

#include "rtl/Clock.h"

class TSpaeterStartUhr : public TVirtualClock {
public:
    TSpaeterStartUhr(TDateTime start, unsigned verspaetung_ms)
        : TVirtualClock(start), FVerspaetung(verspaetung_ms)
    {
    }
    // Called on the new thread just before its Execute.
    void ThreadStarted() override
    {
        TVirtualClock::ThreadStarted();
        if (FVerspaetung > 0) Sleep(FVerspaetung);
    }

private:
    unsigned FVerspaetung;
};

// Installs a TSpaeterStartUhr for its lifetime.
class TSpaeterStart {
public:
    TSpaeterStart(TDateTime start, unsigned verspaetung_ms)
        : FUhr(std::make_shared<TSpaeterStartUhr>(start, verspaetung_ms)), FVorher(SetClock(FUhr))
    {
    }
    ~TSpaeterStart() { SetClock(FVorher); }
    TSpaeterStart(const TSpaeterStart&) = delete;
    TSpaeterStart& operator=(const TSpaeterStart&) = delete;
    TVirtualClock& clock() { return *FUhr; }

private:
    std::shared_ptr<TSpaeterStartUhr> FUhr;
    std::shared_ptr<IClock> FVorher;
};
