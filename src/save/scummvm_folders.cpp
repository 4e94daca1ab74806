/*
 * Finds the folders that may hold ScummVM saves and lists the Lands of Lore saves in one of them.
 * scummvmSaveFolders collects candidate paths in priority order (the SCUMMVM_SAVEPATH variable,
 * then the savepath entries that scummvmIniSavePaths pulls from each readable ini file, then the
 * default folders), and keeps each existing folder once. The environment comes in as a lookup
 * function, so processEnvironment is only one possible source. scummvmSaveList unpacks every file
 * in the folder with a ScummVM save name and turns each Lands of Lore header into a sorted list
 * entry with text, file name and thumbnail.
 */
#include "save/scummvm_folders.h"

#include "save/file_io.h"
#include "save/save_names.h"
#include "save/unpacked_save.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace tevrin {
namespace {

// Strips spaces, tabs and carriage returns from both ends, so lines of a CRLF file split at '\n'
// compare cleanly; an all-blank line gives an empty view.
std::string_view iniTrimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The error_code overload makes a missing or unreadable path give false instead of throwing.
bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// An unreadable file gives nothing, and the caller then skips that ini file.
std::optional<std::string> readText(const std::filesystem::path& path) {
    const auto bytes = readWholeFile(path);
    if (!bytes.ok()) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// The entry's text after the slot: the description and what the header tells.
std::string entryText(const ScummvmHeader& header, int slot) {
    // Slot 999 is ScummVM's autosave slot, so its entry is marked as such.
    std::string text = slot == kScummvmAutosaveSlot ? "Autosave: " : "";
    text += header.description + " (ScummVM " + std::string(scummvmEditionName(header.editionFlags));
    // Date and play time appear only when the header holds them, which the reader sets from
    // version 21.
    if (header.date) text += ", " + dateText(*header.date);
    if (header.playSeconds) text += ", played " + playTimeText(*header.playSeconds);
    return text + ")";
}

// The save's picture, shrunk when it is larger than a listed one may be.
std::optional<ThumbnailPicture> listedThumbnail(const UnpackedSave& save) {
    // Only called for saves whose isScummvm() held, so the header is there; a picture is shrunk
    // only when one side is larger than the listed limit.
    auto picture = thumbnailPicture(save.bytes, *save.scummvm);
    if (picture && (picture->width > kListedThumbnailWidth || picture->height > kListedThumbnailHeight))
        picture = fitThumbnail(*picture, kListedThumbnailWidth, kListedThumbnailHeight);
    return picture;
}

} // namespace

std::optional<std::string> processEnvironment(const char* name) {
#ifdef _WIN32
    // The wide environment holds every letter of a user's folder; the narrow
    // one only those of the code page.
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = _wgetenv(wideName.c_str());
    // An empty value counts as unset, as EnvironmentLookup requires.
    if (value == nullptr || *value == L'\0') return std::nullopt;
    return utf8Of(std::filesystem::path(value));
#else
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
#endif
}

std::vector<std::string> scummvmIniSavePaths(std::string_view iniText) {
    struct Section {
        std::string name, gameId, savePath;
    };
    std::vector<Section> sections;
    while (!iniText.empty()) {
        const auto end = iniText.find('\n');
        const std::string_view line = iniTrimmed(iniText.substr(0, end));
        // A last line without a newline is taken whole and ends the loop.
        iniText = end == std::string_view::npos ? std::string_view{} : iniText.substr(end + 1);
        if (line.starts_with('[') && line.ends_with(']')) {
            sections.push_back({std::string(line.substr(1, line.size() - 2)), {}, {}});
            continue;
        }
        const auto equals = line.find('=');
        // Keys before any section, lines starting with '#' and lines without '=' are ignored.
        if (sections.empty() || line.starts_with('#') || equals == std::string_view::npos) continue;
        const std::string_view key = iniTrimmed(line.substr(0, equals));
        const std::string value(iniTrimmed(line.substr(equals + 1)));
        // A later key in the same section overwrites an earlier one.
        if (key == "gameid") sections.back().gameId = value;
        if (key == "savepath") sections.back().savePath = value;
    }
    std::vector<std::string> paths;
    // For "[scummvm]\nsavepath=/a\n[lol-cd]\ngameid=lol\nsavepath=/b" this gives /a then /b; a
    // section without savepath adds nothing.
    for (const Section& section : sections)
        if (!section.savePath.empty() && (section.name == "scummvm" || section.gameId == "lol"))
            paths.push_back(section.savePath);
    return paths;
}

std::vector<std::filesystem::path> scummvmSaveFolders(const EnvironmentLookup& environment) {
    std::vector<std::filesystem::path> candidates;
    if (auto path = environment("SCUMMVM_SAVEPATH")) candidates.push_back(pathFromUtf8(*path));
    std::vector<std::filesystem::path> iniFiles;
    std::vector<std::filesystem::path> defaults;
#ifdef _WIN32
    if (auto appData = environment("APPDATA")) {
        const std::filesystem::path base = pathFromUtf8(*appData) / "ScummVM";
        iniFiles.push_back(base / "scummvm.ini");
        defaults.push_back(base / "Saved games");
    }
#else
    // Without HOME, no ini file or default folder under the home folder is tried.
    const auto home = environment("HOME");
    const std::filesystem::path homePath = home ? pathFromUtf8(*home) : std::filesystem::path();
    if (auto config = environment("XDG_CONFIG_HOME"))
        iniFiles.push_back(pathFromUtf8(*config) / "scummvm" / "scummvm.ini");
    else if (home)
        iniFiles.push_back(homePath / ".config" / "scummvm" / "scummvm.ini");
    if (home) iniFiles.push_back(homePath / ".scummvmrc");
    // Only one default folder is added: ~/.scummvm when it exists, else the XDG data folder.
    if (home && isFolder(homePath / ".scummvm"))
        defaults.push_back(homePath / ".scummvm");
    else if (auto data = environment("XDG_DATA_HOME"))
        defaults.push_back(pathFromUtf8(*data) / "scummvm" / "saves");
    else if (home)
        defaults.push_back(homePath / ".local" / "share" / "scummvm" / "saves");
#endif
    // Ini savepaths follow the environment variable and come before the defaults, keeping the most
    // specific first.
    for (const std::filesystem::path& ini : iniFiles)
        if (const auto text = readText(ini))
            for (const std::string& path : scummvmIniSavePaths(*text)) candidates.push_back(pathFromUtf8(path));
    candidates.insert(candidates.end(), defaults.begin(), defaults.end());

    std::vector<std::filesystem::path> folders;
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code error;
        // Canonical paths make one folder written two ways compare equal; a path that cannot be
        // resolved is dropped.
        const std::filesystem::path folder = std::filesystem::weakly_canonical(candidate, error);
        // The first occurrence wins, so the priority order survives de-duplication.
        if (!error && isFolder(folder) && std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    return folders;
}

SaveList scummvmSaveList(const std::filesystem::path& folder, bool absoluteNames) {
    SaveList list;
    for (const std::string& name : regularFileNames(folder)) {
        if (!isScummvmSaveName(name)) continue;
        const auto bytes = readWholeFile(folder / name);
        if (!bytes.ok()) continue;
        const auto unpacked = unpackSave(*bytes, folder / name);
        const auto* save = std::get_if<UnpackedSave>(&unpacked);
        // Files that cannot be read, do not unpack or are not ScummVM saves are skipped without a
        // message.
        if (save == nullptr || !save->isScummvm()) continue;
        const int slot = slotOfFileName(name);
        // The text begins with the file name's last three characters, the slot, then '|' and the
        // description.
        list.push_back({name.substr(name.size() - 3) + "|" + entryText(*save->scummvm, slot),
                        absoluteNames ? utf8Of(folder / pathFromUtf8(name)) : name, true, listedThumbnail(*save)});
    }
    // Sorting by text orders entries by their three-character slot; equal texts from different
    // targets fall back to the file name.
    std::sort(list.begin(), list.end(), [](const SaveListEntry& a, const SaveListEntry& b) {
        return a.text != b.text ? a.text < b.text : a.fileName < b.fileName;
    });
    return list;
}

} // namespace tevrin
