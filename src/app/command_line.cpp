/*
 * Turns the program's arguments into a CommandLine. A first word that names a sub-command hands
 * the rest to parseSubCommand; otherwise a help word anywhere before "--" wins, then the window's
 * options and places are read and checked in a fixed order: version, then dump, then the folder.
 * Every error comes back as an Invalid action with a message and a hint, often a "did you mean"
 * found by edit distance against the command or option names. usageText builds the help from the
 * same two tables, and dumpToStream reads, unpacks and prints a save's text dump, returning 2 on
 * any failure.
 */
#include "app/command_line.h"

#include "gamedata/item_catalogue.h"
#include "save/exe_patcher.h"
#include "save/file_io.h"
#include "save/save_layout.h"
#include "save/text_dump.h"
#include "save/unpacked_save.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>
#include <string_view>
#include <system_error>
#include <vector>

namespace tevrin {

namespace {

// One row per sub-command. parseSubCommand splits `arguments` at single spaces to learn how many
// words are required, skipping any word that starts with '[', so that spacing is part of the
// parsing.
struct SubCommand {
    std::string_view name;
    CommandAction action;
    std::string_view arguments; // as the usage line names them
    std::string_view summary;   // one line for the table of commands
    std::string_view help;      // the rest of its own --help
};

// The first argument must equal a name exactly to select a row; the order here is the order of the
// usage lines and of the command table.
constexpr std::array<SubCommand, 4> kSubCommands{{
    {"export", CommandAction::Export, "SAVE", "print the whole record of SAVE as JSON",
     "Print the whole record of a save as JSON, every field with its offset in the file,\n"
     "with the cheats of MAIN.EXE beside it.\n"
     "\n"
     "  SAVE        the save file\n"
     "  -h, --help  show this help\n"},
    {"import", CommandAction::Import, "[--dry-run] EDITS SAVE",
     "apply the JSON document EDITS to SAVE and print the changes",
     "Apply the fields of the JSON document EDITS (the export's form; only what it holds\n"
     "changes) to SAVE and print the changes. Nothing is written when any value is refused.\n"
     "\n"
     "  EDITS       the JSON document, or - for standard input\n"
     "  SAVE        the save file\n"
     "  --dry-run   print the changes only, write nothing\n"
     "  -h, --help  show this help\n"
     "\n"
     "Use -- before a file name that starts with -.\n"},
    {"diff", CommandAction::Diff, "A B", "print the fields that differ between the saves A and B",
     "Print the fields that differ between two saves, of either edition.\n"
     "The exit status is 0 when they are equal, 1 when they differ, 2 on an error.\n"
     "\n"
     "  A           the first save\n"
     "  B           the second save\n"
     "  -h, --help  show this help\n"},
    {"dump", CommandAction::Dump, "SAVE", "print the text dump of SAVE",
     "Write the text dump of a save to standard output (the same as --dump SAVE).\n"
     "\n"
     "  SAVE        the save file\n"
     "  -h, --help  show this help\n"},
}};

// The options of the window, for the table and for suggestions.
struct OptionRow {
    std::string_view name;
    std::string_view text;
};
constexpr std::array<OptionRow, 7> kOptions{{
    {"DIR", "the game folder, with the saves and MAIN.EXE"},
    {"SAVEFILE", "a save (_SAVEnnn.DAT): opened at once, its folder is the game folder"},
    {"--game-dir DIR", "the same as DIR"},
    {"--scale N", "show the window N times larger (1 to 4; default: the largest that fits)"},
    {"--dump SAVEFILE", "the same as dump SAVEFILE"},
    {"-h, --help", "show this help"},
    {"--version", "show the version"},
}};
// The names offered as suggestions for a mistyped window option. "-h" is absent because help words
// are taken before options are parsed.
constexpr std::array<std::string_view, 5> kOptionNames = {"--game-dir", "--scale", "--dump", "--help", "--version"};

constexpr std::string_view kDashHint = "use -- before a file name that starts with -";
constexpr std::string_view kHelpHint = "see 'tevrin --help'";

std::string usageLine(const SubCommand& command) {
    return "tevrin " + std::string(command.name) + " " + std::string(command.arguments);
}

// Edits between two words (insert, delete or replace one letter), for "did you mean".
std::size_t distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The closest of `words` when it is a slip of at most two letters.
std::optional<std::string_view> closest(std::string_view word, std::span<const std::string_view> words) {
    std::optional<std::string_view> best;
    // Starting at 3 accepts only distances of 0 to 2. The strict < keeps the earlier word of the
    // list on a tie, so "dum" gives "dump" (distance 1).
    std::size_t bestDistance = 3;
    for (std::string_view candidate : words) {
        const std::size_t d = distance(word, candidate);
        if (d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

CommandLine invalid(std::string error, std::string_view hint) {
    CommandLine result;
    result.action = CommandAction::Invalid;
    result.error = std::move(error);
    result.hint = hint;
    return result;
}

std::string unknownOptionHint(std::string_view option, std::span<const std::string_view> options) {
    // Drops any "=value" before comparing, so "--scal=2" is matched as "--scal" and suggests
    // "--scale".
    const std::string_view name = option.substr(0, option.find('='));
    if (const auto near = closest(name, options)) return "did you mean " + std::string(*near) + "?";
    // With no close name, an option starting with "--" gets the help hint; a single-dash word gets
    // the dash hint, since it may be a file name.
    return std::string(option.starts_with("--") ? kHelpHint : kDashHint);
}

bool isHelp(std::string_view argument) {
    return argument == "-h" || argument == "--help";
}

// "--name value" or "--name=value": the value, taking the next argument when needed.
std::optional<std::string> optionValue(std::string_view argument, std::string_view name,
                                       std::span<char* const> arguments, std::size_t& at) {
    // "--scale=3" gives "3"; "--dump=" gives an empty string, which the caller refuses.
    if (argument.size() > name.size() && argument[name.size()] == '=')
        return std::string(argument.substr(name.size() + 1));
    // A missing next argument gives nullopt. Otherwise the next argument is consumed by advancing
    // the caller's index, even when it starts with '-'.
    if (at + 1 >= arguments.size()) return std::nullopt;
    return std::string(arguments[++at]);
}

CommandLine parseSubCommand(const SubCommand& command, std::span<char* const> arguments) {
    CommandLine result;
    std::vector<std::string> words;
    bool optionsEnd = false;
    for (const char* text : arguments) {
        const std::string_view argument = text;
        // A lone "-" is a word rather than an option, so EDITS can name standard input.
        if (optionsEnd || argument == "-" || !argument.starts_with("-")) {
            words.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnd = true;
        } else if (isHelp(argument)) {
            // Help returns at once, but an unknown option that comes earlier has already returned
            // Invalid.
            result.action = CommandAction::Help;
            result.help = "Usage: " + usageLine(command) + "\n\n" + std::string(command.help);
            return result;
        } else if (argument == "--dry-run" && command.action == CommandAction::Import) {
            result.dryRun = true;
        } else {
            // Only import accepts "--dry-run"; the other commands suggest from "--help" alone,
            // through last(1).
            const std::array<std::string_view, 2> known = {"--dry-run", "--help"};
            return invalid(std::string(command.name) + ": unknown option " + std::string(argument),
                           unknownOptionHint(argument, command.action == CommandAction::Import
                                                           ? std::span<const std::string_view>(known)
                                                           : std::span<const std::string_view>(known).last(1)));
        }
    }
    // The names of the arguments, from the usage line.
    std::vector<std::string> names;
    // "[--dry-run] EDITS SAVE" gives the names EDITS and SAVE; "A B" gives A and B.
    for (std::size_t from = 0; from < command.arguments.size();) {
        std::size_t to = command.arguments.find(' ', from);
        if (to == std::string_view::npos) to = command.arguments.size();
        if (command.arguments[from] != '[') names.emplace_back(command.arguments.substr(from, to - from));
        from = to + 1;
    }
    const std::string usage = "Usage: " + usageLine(command);
    // For example, import given one word reports "SAVE is missing", the name at index
    // words.size().
    if (words.size() < names.size())
        return invalid(std::string(command.name) + ": " + names[words.size()] + " is missing", usage);
    if (words.size() > names.size())
        return invalid(std::string(command.name) + ": one argument too many: " + words[names.size()], usage);
    result.action = command.action;
    // The counts are equal here and every row names at least one argument, so back() is defined.
    result.dumpPath = pathFromUtf8(words.back());
    if (words.size() == 2) {
        // import EDITS SAVE, diff A B: the save written or compared first is dumpPath.
        const bool editsFirst = command.action == CommandAction::Import;
        // For import, words[1] (SAVE) becomes dumpPath and EDITS becomes otherPath; for diff, A
        // becomes dumpPath and B becomes otherPath.
        result.dumpPath = pathFromUtf8(editsFirst ? words[1] : words[0]);
        result.otherPath = pathFromUtf8(editsFirst ? words[0] : words[1]);
    }
    return result;
}

bool isThere(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload reports a failure other than absence as file_type::none, so such a
    // path still counts as there and is left to be opened later.
    return std::filesystem::status(path, error).type() != std::filesystem::file_type::not_found;
}

// A first word that names no file: a misspelt command, or a path that is not there.
CommandLine missingPlace(const std::string& place) {
    // A word holding a slash, backslash or dot is taken as a path, so it gets no command
    // suggestion.
    if (place.find_first_of("/\\.") != std::string::npos) return invalid(place + ": no such file or folder", {});
    std::array<std::string_view, kSubCommands.size()> names{};
    std::transform(kSubCommands.begin(), kSubCommands.end(), names.begin(),
                   [](const SubCommand& command) { return command.name; });
    if (const auto near = closest(place, names))
        return invalid("unknown command '" + place + "'", "did you mean '" + std::string(*near) + "'?");
    return invalid("unknown command '" + place + "', and no file or folder of that name", kHelpHint);
}

} // namespace

CommandLine parseCommandLine(std::span<char* const> arguments) {
    // arguments[0] is the program name and is skipped; an empty span stays empty.
    const std::span<char* const> given = arguments.empty() ? arguments : arguments.subspan(1);
    if (!given.empty())
        for (const SubCommand& command : kSubCommands)
            if (command.name == given.front()) return parseSubCommand(command, given.subspan(1));

    // Help wins over every other word, as before the sub-commands.
    for (std::string_view argument : given) {
        // A help word after "--" is a file name, not a request for help.
        if (argument == "--") break;
        if (isHelp(argument)) {
            CommandLine result;
            result.action = CommandAction::Help;
            result.help = usageText();
            return result;
        }
    }
    CommandLine result;
    std::vector<std::string> places;
    std::optional<std::string> gameDir;
    std::optional<std::string> dump;
    bool version = false;
    bool optionsEnd = false;
    for (std::size_t at = 0; at < given.size(); ++at) {
        const std::string_view argument = given[at];
        const auto is = [&](std::string_view name) {
            // Matches "--dump" itself or "--dump=…"; "--dumpx" matches nothing and falls through
            // to the unknown-option branch.
            return argument == name || (argument.starts_with(name) && argument[name.size()] == '=');
        };
        if (optionsEnd || argument == "-" || !argument.starts_with("-")) {
            places.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnd = true;
        } else if (argument == "--version") {
            version = true;
        } else if (is("--dump") || is("--game-dir")) {
            const std::string_view name = argument.substr(0, argument.find('='));
            auto value = optionValue(argument, name, given, at);
            // Refuses a missing value and an empty one. A repeated option replaces the earlier
            // value.
            if (!value || value->empty()) return invalid(std::string(name) + " needs a path", {});
            (name == "--dump" ? dump : gameDir) = std::move(value);
        } else if (is("--scale")) {
            const auto value = optionValue(argument, "--scale", given, at);
            int scale = 0;
            const char* end = value ? value->data() + value->size() : nullptr;
            // from_chars must consume the whole value, so "2x" is refused; "0" and "5" fail the
            // range check. When there is no value, the !value test short-circuits before the null
            // `end` is used.
            if (!value || std::from_chars(value->data(), end, scale).ptr != end || scale < 1 || scale > 4)
                return invalid("--scale needs a number from 1 to 4", {});
            result.scale = scale;
        } else {
            return invalid("unknown option " + std::string(argument), unknownOptionHint(argument, kOptionNames));
        }
    }
    // Precedence: --version beats --dump, which beats the folder. With either of them the places
    // and --game-dir are never checked.
    if (version) {
        result.action = CommandAction::Version;
        return result;
    }
    if (dump) {
        result.action = CommandAction::Dump;
        result.dumpPath = pathFromUtf8(*dump);
        return result;
    }
    // Only the first place is tested for existence, and before the count, so a misspelt command
    // gets a suggestion rather than the "not two" error.
    if (!places.empty() && !isThere(pathFromUtf8(places.front()))) return missingPlace(places.front());
    if (places.size() + (gameDir ? 1 : 0) > 1) return invalid("give one game folder or save file, not two", {});
    if (gameDir) {
        std::error_code error;
        const std::filesystem::path value = pathFromUtf8(*gameDir);
        // --game-dir must be an existing folder. A place, by contrast, may be a save file and is
        // stored in `folder` as given.
        if (!std::filesystem::exists(value, error))
            return invalid("--game-dir " + *gameDir + ": the folder does not exist", {});
        if (!std::filesystem::is_directory(value, error))
            return invalid("--game-dir " + *gameDir + ": it is not a folder", {});
        result.folder = value;
    }
    if (!places.empty()) result.folder = pathFromUtf8(places.front());
    return result;
}

std::string usageText() {
    std::string text = "Usage: tevrin [--scale N] [DIR | SAVEFILE]\n";
    for (const SubCommand& command : kSubCommands) text += "       " + usageLine(command) + "\n";
    text += "\nEditor and trainer for the saved games of Lands of Lore.\n";

    // The left column's width is the longest of "name arguments" and the option names; each row
    // pads its left text to that width plus two spaces.
    std::size_t width = 0;
    for (const SubCommand& command : kSubCommands)
        width = std::max(width, command.name.size() + 1 + command.arguments.size());
    for (const OptionRow& option : kOptions) width = std::max(width, option.name.size());
    const auto row = [&](std::string left, std::string_view right) {
        left.resize(width + 2, ' ');
        text += "  " + left + std::string(right) + "\n";
    };
    text += "\nCommands (each has its own --help):\n";
    for (const SubCommand& command : kSubCommands)
        row(std::string(command.name) + " " + std::string(command.arguments), command.summary);
    text += "\nOptions:\n";
    for (const OptionRow& option : kOptions) row(std::string(option.name), option.text);
    text += "\nWithout DIR the game folder is the program's own folder when it holds saves\n"
            "or MAIN.EXE, else the current folder when that does.\n";
    return text;
}

// Writes the dump to `out` and any refusal to `err`, returning 0 or 2.
int dumpToStream(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
    const auto file = readWholeFile(path);
    if (!file.ok()) {
        err << "tevrin: cannot dump " << utf8Of(path) << ": " << reasonText(file.error()) << "\n";
        return 2;
    }
    const auto unpacked = unpackSave(*file, path);
    if (const auto* refused = std::get_if<FileError>(&unpacked)) {
        err << "tevrin: cannot dump " << utf8Of(path) << ": " << reasonText(*refused) << "\n";
        return 2;
    }
    const UnpackedSave& save = std::get<UnpackedSave>(unpacked);
    // ScummVM saves take fixed executable options. A DOS save probes MAIN.EXE in its own folder,
    // or in "." when the path has no parent.
    ExeOptions options = scummvmExeOptions();
    if (!save.isScummvm()) {
        options = {};
        SaveEdition editionInUse = save.maskEdition(); // the probe's edition does not matter for a dump
        probeGameExecutable(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."), options,
                            editionInUse);
    }
    out << textDump(decodeSave(save.bytes, save.layout), loadCatalogue(), options);
    return 0;
}

} // namespace tevrin
