/*
 * Starts the built program with posix_spawn, passing its words directly with no shell. Standard
 * input comes from a file holding settings.input. Standard output and error go to files in a
 * temporary folder, which are read back after the program exits.
 */
#include "run_program.h"
#include "save_fixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

extern char** environ;

namespace fixture {

ProgramRun runTevrin(const std::vector<std::string>& arguments, const RunSettings& settings) {
    const TempFolder output;
    const std::string inPath = (output.path() / "in").string();
    const std::string outPath = settings.outputPath.empty() ? (output.path() / "out").string() : settings.outputPath;
    const std::string errPath = (output.path() / "err").string();
    output.write("in", std::span(reinterpret_cast<const std::uint8_t*>(settings.input.data()), settings.input.size()));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 0, 1 and 2 are reopened in the child before it runs, so it never writes to the
    // test's own streams.
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> words = {TEVRIN_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (auto& word : words) argv.push_back(word.data());
    // argv must end with a null pointer, and its entries point into words, which outlives the
    // spawn.
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, TEVRIN_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + std::string(TEVRIN_BINARY));

    int status = 0;
    waitpid(pid, &status, 0);
    ProgramRun run;
    // A program ended by a signal has no exit status and is reported as -1.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto out = settings.outputPath.empty() ? output.read("out") : std::vector<std::uint8_t>();
    const auto err = output.read("err");
    run.out.assign(out.begin(), out.end());
    run.err.assign(err.begin(), err.end());
    return run;
}

} // namespace fixture
