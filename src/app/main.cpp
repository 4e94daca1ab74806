#include "gamedata/program_info.h"
#include "save/file_io.h"
#include "ui/startup.h"

int main(int argc, char**) {
    if (argc <= 1) return tevrin::runTevrin({tevrin::programFolder(), 1});
    return 2;
}
