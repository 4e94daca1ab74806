#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with the object; the unit, screen and benchmark helpers all use this one.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tevrin::support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A file of the folder by its UTF-8 name.
    void write(std::string_view name, std::span<const std::uint8_t> bytes) const;
    std::vector<std::uint8_t> read(std::string_view name) const;
    bool exists(std::string_view name) const;
    // The names of all files, sorted.
    std::vector<std::string> names() const;

private:
    std::filesystem::path path_;
};

} // namespace tevrin::support
