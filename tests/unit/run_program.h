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

ProgramRun runTevrin(const std::vector<std::string>& arguments);

} // namespace fixture
