#include "host/FileScan.h"

#include <algorithm>
#include <filesystem>

#include "rtl/Files.h"

TDateTime FileNameDate(const String& name)
{
    const TDateTime age = FileAge(name);
    return age < 0 ? TDateTime(-1e6) : age;
}

std::vector<String> ScanFiles(const String& dir)
{
    std::vector<String> found;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) found.push_back(it->path().string());
    std::sort(found.begin(), found.end());
    return found;
}
