#include "app/command_line.h"

#include "gamedata/item_catalogue.h"
#include "save/exe_patcher.h"
#include "save/file_io.h"
#include "save/save_layout.h"
#include "save/text_dump.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace tevrin {

namespace {

// CLI11's messages in the program's own words, for the options that were
// there before the sub-commands.
std::string errorText(const CLI::ParseError& error, const std::vector<std::string>& arguments) {
    const std::string what = error.what();
    for (const char* option : {"--dump", "--game-dir"})
        if (what.starts_with(option) || what.find(std::string(option) + ":") != std::string::npos)
            return std::string(option) + " needs a path";
    if (what.find("--scale") != std::string::npos) return "--scale needs a number from 1 to 4";
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        for (const std::string& argument : arguments)
            if (what.find(argument) != std::string::npos && argument.starts_with("-"))
                return "unknown option " + argument;
        return "give one game folder or save file, not two";
    }
    return what;
}

} // namespace

CommandLine parseCommandLine(std::span<char* const> arguments) {
    CommandLine result;
    CLI::App app("Editor and trainer for the saved games of Lands of Lore.", "tevrin");
    app.set_help_flag();                    // the program's own usage text, below
    app.allow_windows_style_options(false); // "/games/lol" is a folder on every system
    bool help = false;
    bool version = false;
    std::optional<std::string> dump;
    std::optional<std::string> gameDir;
    std::optional<std::string> place;
    app.add_flag("-h,--help", help);
    app.add_flag("--version", version);
    app.add_option("--dump", dump);
    app.add_option("--game-dir", gameDir);
    app.add_option("--scale", result.scale)->check(CLI::Range(1, 4));
    app.add_option("place", place);

    std::string save;
    std::string other;
    CLI::App* exportCommand = app.add_subcommand("export", "Print the whole record of a save as JSON.");
    exportCommand->add_option("SAVE", save, "the save file")->required();
    CLI::App* importCommand =
        app.add_subcommand("import", "Apply the fields of a JSON document to a save and print the changes.");
    importCommand->add_option("EDITS", other, "the JSON document (the export's form; only what it holds changes)")
        ->required();
    importCommand->add_option("SAVE", save, "the save file")->required();
    importCommand->add_flag("--dry-run", result.dryRun, "print the changes only, write nothing");
    CLI::App* diffCommand =
        app.add_subcommand("diff", "Print the fields that differ between two saves; exit 1 when they differ.");
    diffCommand->add_option("A", save, "the first save")->required();
    diffCommand->add_option("B", other, "the second save")->required();
    CLI::App* dumpCommand = app.add_subcommand("dump", "Print the text dump of a save (as --dump).");
    dumpCommand->add_option("SAVE", save, "the save file")->required();
    for (CLI::App* command : {exportCommand, importCommand, diffCommand, dumpCommand})
        command->set_help_flag("-h,--help", "show this help");

    std::vector<std::string> texts(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end());
    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        result.action = CommandAction::Help;
        for (CLI::App* command : app.get_subcommands()) result.help = command->help();
        return result;
    } catch (const CLI::ParseError& error) {
        if (help) {
            result.action = CommandAction::Help;
            result.help = usageText();
            return result;
        }
        result.action = CommandAction::Invalid;
        result.error = errorText(error, texts);
        return result;
    }
    if (help || version) {
        result.action = help ? CommandAction::Help : CommandAction::Version;
        result.help = usageText();
        return result;
    }
    if (gameDir && place) {
        result.action = CommandAction::Invalid;
        result.error = "give one game folder or save file, not two";
        return result;
    }
    if (gameDir) {
        std::error_code error;
        const std::filesystem::path value = pathFromUtf8(*gameDir);
        result.action = CommandAction::Invalid;
        if (!std::filesystem::exists(value, error)) {
            result.error = "--game-dir " + *gameDir + ": the folder does not exist";
            return result;
        }
        if (!std::filesystem::is_directory(value, error)) {
            result.error = "--game-dir " + *gameDir + ": it is not a folder";
            return result;
        }
        result.action = CommandAction::Window;
    }
    if (gameDir || place) result.folder = pathFromUtf8(gameDir ? *gameDir : *place);
    const std::pair<CLI::App*, CommandAction> commands[] = {{exportCommand, CommandAction::Export},
                                                            {importCommand, CommandAction::Import},
                                                            {diffCommand, CommandAction::Diff},
                                                            {dumpCommand, CommandAction::Dump}};
    for (const auto& [command, action] : commands) {
        if (!command->parsed()) continue;
        result.action = action;
        result.dumpPath = pathFromUtf8(save);
        result.otherPath = pathFromUtf8(other);
    }
    if (dump) {
        result.action = CommandAction::Dump;
        result.dumpPath = pathFromUtf8(*dump);
    }
    return result;
}

std::string usageText() {
    return "Usage: tevrin [--scale N] [DIR | SAVEFILE]\n"
           "       tevrin export SAVE\n"
           "       tevrin import [--dry-run] EDITS.json SAVE\n"
           "       tevrin diff A B\n"
           "       tevrin dump SAVE\n"
           "\n"
           "Editor and trainer for the saved games of Lands of Lore.\n"
           "\n"
           "Sub-commands (each has its own --help):\n"
           "  export SAVE      print the whole record of SAVE as JSON, with the cheats of MAIN.EXE beside it\n"
           "  import EDITS SAVE  apply the fields of the JSON document EDITS to SAVE and print the changes\n"
           "  diff A B         print the fields that differ between two saves (exit 1 when they differ)\n"
           "  dump SAVE        write the text dump of SAVE to standard output\n"
           "\n"
           "Options:\n"
           "  DIR              the game folder, with the saves and MAIN.EXE\n"
           "  SAVEFILE         a save (_SAVEnnn.DAT): opened at once, its folder is the game folder\n"
           "  --game-dir DIR   the same as DIR\n"
           "  --scale N        show the window N times larger (1 to 4, default 1)\n"
           "  --dump SAVEFILE  the same as dump SAVEFILE\n"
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
        err << "tevrin: cannot dump " << utf8Of(path) << ": " << reasonText(error) << "\n";
        return 2;
    }
    const auto edition = detectEdition(*file);
    if (!edition) {
        err << "tevrin: cannot dump " << utf8Of(path) << ": the save file format is unknown (not Disk nor CD)\n";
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
