#pragma once
// Reading a file that a test made or checks.
#include <string>
#include <vector>

// The file's bytes; empty when it cannot be read.
std::string FileText(const std::string& path);
// The file's lines split at "\n" (a "\r" before it stays); none when it cannot be read.
std::vector<std::string> FileLines(const std::string& path);
