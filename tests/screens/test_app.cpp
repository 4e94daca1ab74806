/*
 * Gives each test a folder of its own. mkdtemp creates it under the system temp directory with a
 * unique name; the destructor deletes it with everything inside.
 */
#include "test_app.h"

#include <cstdlib>
#include <string>

namespace tevrin::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tevrin-test-XXXXXX").string();
    // Tests cannot go on without the folder, so a failed mkdtemp stops the process.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
}

TempFolder::~TempFolder() {
    // Removal errors go into `ignored`, so a destructor that fails to delete the folder does not
    // throw.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace tevrin::testing
