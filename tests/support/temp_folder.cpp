/*
 * TempFolder makes a randomly named folder under the system's temporary folder when built and
 * removes it, with everything in it, when destroyed. Each file helper turns a UTF-8 name into a
 * path inside it with pathFromUtf8 and reads or writes the whole file in binary.
 */
#include "support/temp_folder.h"

#include "save/file_io.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace tevrin::support {

TempFolder::TempFolder() {
    // A folder is created whole or not at all: a name another test holds is skipped.
    std::random_device entropy;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    // create_directory returns false when the name already exists, so only a folder made by this
    // call is taken; after 100 clashes the constructor throws.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = base / ("tevrin-test-" + std::to_string(entropy()));
        if (std::filesystem::create_directory(candidate)) {
            // Replaces the folder's permissions with the owner's read, write and execute only.
            std::filesystem::permissions(candidate, std::filesystem::perms::owner_all);
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, error);
}

void TempFolder::write(std::string_view name, std::span<const std::uint8_t> bytes) const {
    std::ofstream out(path_ / pathFromUtf8(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so a file that failed to open and a write that failed both throw.
    if (!out) throw std::runtime_error("cannot write a test file");
}

std::vector<std::uint8_t> TempFolder::read(std::string_view name) const {
    std::ifstream in(path_ / pathFromUtf8(name), std::ios::binary);
    if (!in) throw std::runtime_error("missing test file " + std::string(name));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempFolder::exists(std::string_view name) const {
    return std::filesystem::exists(path_ / pathFromUtf8(name));
}

std::vector<std::string> TempFolder::names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(utf8Of(entry.path().filename()));
    // Sorted so tests can compare with a fixed list whatever order the directory gives.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace tevrin::support
