#include "app/command_line.h"

#include "gamedata/item_catalogue.h"
#include "save/exe_patcher.h"
#include "save/file_io.h"
#include "save/save_layout.h"
#include "save/text_dump.h"

#include <ostream>
#include <string_view>
#include <system_error>

namespace tevrin {

CommandLine parseCommandLine(std::span<char* const> arguments) {
    CommandLine result;
    auto invalid = [&](std::string message) {
        result.action = CommandAction::Invalid;
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--help" || argument == "-h") {
            result.action = CommandAction::Help;
            return result;
        }
        if (argument == "--version") {
            result.action = CommandAction::Version;
            return result;
        }
        if (argument == "--scale") {
            const std::string_view value = hasValue ? std::string_view(arguments[++i]) : std::string_view();
            if (value.size() != 1 || value[0] < '1' || value[0] > '4')
                return invalid("--scale needs a number from 1 to 4");
            result.scale = value[0] - '0';
            continue;
        }
        if (argument == "--dump" || argument == "--game-dir") {
            if (!hasValue) return invalid(std::string(argument) + " needs a path");
            const std::filesystem::path value = arguments[++i];
            if (argument == "--dump") {
                result.action = CommandAction::Dump;
                result.dumpPath = value;
            } else {
                if (result.folder) return invalid("give one game folder or save file, not two");
                std::error_code error;
                if (!std::filesystem::exists(value, error))
                    return invalid("--game-dir " + value.string() + ": the folder does not exist");
                if (!std::filesystem::is_directory(value, error))
                    return invalid("--game-dir " + value.string() + ": it is not a folder");
                result.folder = value;
            }
            continue;
        }
        if (argument.starts_with("-")) return invalid("unknown option " + std::string(argument));
        if (result.folder) return invalid("give one game folder or save file, not two");
        result.folder = std::filesystem::path(argument);
    }
    return result;
}

std::string usageText() {
    return "Usage: tevrin [--scale N] [DIR | SAVEFILE]\n"
           "       tevrin --dump SAVEFILE\n"
           "\n"
           "Editor and trainer for the saved games of Lands of Lore.\n"
           "\n"
           "  DIR              the game folder, with the saves and MAIN.EXE\n"
           "  SAVEFILE         a save (_SAVEnnn.DAT): opened at once, its folder is the game folder\n"
           "  --game-dir DIR   the same as DIR\n"
           "  --scale N        show the window N times larger (1 to 4, default 1)\n"
           "  --dump SAVEFILE  write the text dump of SAVEFILE to standard output\n"
           "  --help           show this help\n"
           "  --version        show the version\n"
           "\n"
           "Without DIR the game folder is the program's own folder when it holds saves\n"
           "or MAIN.EXE, else the current folder when that does.\n";
}

int dumpToStream(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
    FileError error;
    const auto file = readWholeFile(path, &error);
    if (!file) {
        err << "tevrin: cannot dump " << path.string() << ": " << reasonText(error) << "\n";
        return 2;
    }
    const auto edition = detectEdition(*file);
    if (!edition) {
        err << "tevrin: cannot dump " << path.string() << ": the save file format is unknown (not Disk nor CD)\n";
        return 2;
    }
    ExeOptions options;
    SaveEdition editionInUse = *edition; // the probe's edition does not matter for a dump
    probeGameExecutable(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."), options,
                        editionInUse);
    out << textDump(decodeSave(*file, *edition), loadCatalogue(), options);
    out.flush();
    return 0;
}

} // namespace tevrin
