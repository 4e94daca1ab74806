#include "gamedata/program_info.h"

#include <cstdio>

int main() {
    std::printf("Tevrin %s\n", tevrin::kProgramVersion.data());
    return 0;
}
