#pragma once
// Runs the built tevrin program with arguments (no shell) and collects what it printed.

#include <string>
#include <vector>

namespace fixture {

struct ProgramRun {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

struct RunSettings {
    std::string input;      // what the program reads on standard input
    std::string outputPath; // when set, standard output goes to this file and is not collected
};

ProgramRun runTevrin(const std::vector<std::string>& arguments, const RunSettings& settings = {});

} // namespace fixture
