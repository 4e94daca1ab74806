#pragma once
// The page that holds the program in a browser keeps the files the program
// writes in its own storage and offers them for download: each file written
// in full is told to it. Built for the browser only (page_files_web.cpp).

#include <filesystem>

namespace tevrin {

void announceWrittenFile(const std::filesystem::path& file);

} // namespace tevrin
