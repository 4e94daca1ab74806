// Built for the browser only: the page's script (packaging/web/tevrin-page.js)
// receives the written file's path.
#ifdef __EMSCRIPTEN__
#include "save/page_files.h"

#include <emscripten.h>

namespace tevrin {

namespace {

// The page's handler runs after the program next yields, when a file written
// under a temporary name has its final one. The body is JavaScript.
// clang-format off
EM_JS(void, tellPageWritten, (const char* path), {
    const file = UTF8ToString(path);
    if (Module["fileWritten"]) setTimeout(function() { Module["fileWritten"](file); }, 0);
});
// clang-format on

} // namespace

void announceWrittenFile(const std::filesystem::path& file) {
    tellPageWritten(file.c_str());
}

} // namespace tevrin
#endif
