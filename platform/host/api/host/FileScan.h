#pragma once
// Files of the personality's builds: the dates that decide what is out of date, and the files a
// tool wrote into a folder.
#include <vector>

#include "host/Export.h"
#include "rtl/DateUtils.h"
#include "rtl/SysUtils.h"

// The date of a file; a missing file's is earlier than every real date.
HOST_API TDateTime FileNameDate(const String& name);
// Every file below the folder, sub-folders walked (the folders themselves not listed), sorted.
HOST_API std::vector<String> ScanFiles(const String& dir);
