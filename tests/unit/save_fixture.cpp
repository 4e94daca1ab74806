#include "save_fixture.h"

#include "save/file_io.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace fixture {

SaveBuffer makeSave(SaveEdition edition, std::uint32_t seed) {
    SaveBuffer file(edition == SaveEdition::CD ? kCdSize : kDiskSize);
    std::mt19937 random(seed);
    for (auto& byte : file) byte = static_cast<std::uint8_t>(random());
    if (edition == SaveEdition::Disk) {
        putText(file, 60, ".13");
    } else {
        putText(file, 60, "CD04");
        putText(file, 65, "V CD1.02 D");
    }
    const std::size_t shift = partyShift(edition);
    for (std::size_t slot = 0; slot < 3; ++slot) {
        const std::size_t base = shift + 130 * slot;
        putText(file, base + 67, std::string("Slot") + char('A' + slot) + std::string(1, '\0'));
        putWord(file, base + 79, static_cast<std::uint16_t>(slot + 2));
    }
    return file;
}

SaveBuffer gameFormSave(SaveEdition edition) {
    SaveBuffer file = makeSave(edition, 7);
    for (std::size_t slot = 0; slot < 3; ++slot) {
        const std::size_t base = partyShift(edition) + 130 * slot;
        putWord(file, base + 79, static_cast<std::uint16_t>(0xFF00 | (256 - (slot + 1))));
        putText(file, base + 67, "Unpadded" + std::string(3, static_cast<char>('x' + slot)));
    }
    return file;
}

void putByte(SaveBuffer& file, std::size_t offset, std::uint8_t value) {
    file.at(offset) = value;
}

void putWord(SaveBuffer& file, std::size_t offset, std::uint16_t value) {
    putByte(file, offset, static_cast<std::uint8_t>(value & 0xFF));
    putByte(file, offset + 1, static_cast<std::uint8_t>(value >> 8));
}

void putText(SaveBuffer& file, std::size_t offset, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) putByte(file, offset + i, static_cast<std::uint8_t>(text[i]));
}

std::uint16_t wordAt(std::span<const std::uint8_t> file, std::size_t offset) {
    return static_cast<std::uint16_t>(file[offset] | file[offset + 1] << 8);
}

std::vector<std::size_t> differingOffsets(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    if (a.size() != b.size()) throw std::logic_error("buffers of different length");
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) offsets.push_back(i);
    return offsets;
}

TempFolder::TempFolder() {
    // A folder is created whole or not at all: a name another test holds is skipped.
    std::random_device entropy;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = base / ("tevrin-test-" + std::to_string(entropy()));
        if (std::filesystem::create_directory(candidate)) {
            std::filesystem::permissions(candidate, std::filesystem::perms::owner_all);
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

void TempFolder::write(std::string_view name, std::span<const std::uint8_t> bytes) const {
    std::ofstream out(path_ / tevrin::pathFromUtf8(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write a test file");
}

std::vector<std::uint8_t> TempFolder::read(std::string_view name) const {
    std::ifstream in(path_ / tevrin::pathFromUtf8(name), std::ios::binary);
    if (!in) throw std::runtime_error("missing test file " + std::string(name));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempFolder::exists(std::string_view name) const {
    return std::filesystem::exists(path_ / tevrin::pathFromUtf8(name));
}

std::vector<std::string> TempFolder::names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(tevrin::utf8Of(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace fixture
