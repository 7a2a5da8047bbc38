#pragma once
// idehost in a process of its own, started in a folder of the test's choice with the COM packages'
// folder: its exit status and output.
#include "rtl/ConsoleProcess.h"
#include "rtl/SysUtils.h"

struct TRun {
    int Status;
    String Out, Err;
};

inline TRun RunIdeHost(const String& commandLine, const String& cwd)
{
    TConsoleProcess p;
    p.ApplicationName = IDEHOST;
    p.CommandLine = "idehost --packages " + String(PACKAGE_DIR) + " " + commandLine;
    p.CurrentDirectory = cwd;
    p.Execute();
    TRun r{p.ExitCode(), "", ""};
    for (int i = 0; i < p.Output().Count(); ++i) r.Out += p.Output()[i] + "\n";
    for (int i = 0; i < p.Errors().Count(); ++i) r.Err += p.Errors()[i] + "\n";
    return r;
}
