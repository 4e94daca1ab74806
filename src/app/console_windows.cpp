// Windows: both programs print UTF-8 to a console switched to UTF-8 for their
// run. The windowed Tevrin.exe (TEVRIN_WINDOWED) borrows the console of the
// program that started it (cmd.exe, PowerShell) when its standard streams lead
// nowhere, and otherwise answers in a message box.
#include "app/console.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <windows.h>

namespace tevrin {

namespace {

UINT originalOutputPage = 0;

void restoreOutputPage() {
    SetConsoleOutputCP(originalOutputPage);
}

// While the program runs the console shows its UTF-8 as letters; the console's
// own code page comes back at exit.
void useUtf8Console() {
    DWORD mode = 0;
    if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) == 0) return;
    originalOutputPage = GetConsoleOutputCP();
    if (originalOutputPage == CP_UTF8 || SetConsoleOutputCP(CP_UTF8) == 0) return;
    std::atexit(restoreOutputPage);
}

#ifdef TEVRIN_WINDOWED
bool leadsSomewhere(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}
#endif

std::wstring wideOf(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

// A box shows a screenful: longer answers end with a pointer to the console program.
constexpr int kBoxLines = 30;

std::string boxText(std::string_view text) {
    std::string shown;
    int lines = 0;
    for (std::size_t at = 0; at < text.size() && lines < kBoxLines; ++lines) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        shown.append(text, at, end - at).append("\n");
        at = end + 1;
    }
    if (shown.size() < text.size()) shown += "...\n(tevrin-cli.exe in a Command Prompt prints it all)\n";
    return shown;
}

} // namespace

bool connectConsole() {
#ifdef TEVRIN_WINDOWED
    const bool output = leadsSomewhere(STD_OUTPUT_HANDLE);
    const bool error = leadsSomewhere(STD_ERROR_HANDLE);
    if (!output || !error) {
        if (AttachConsole(ATTACH_PARENT_PROCESS) == 0) return output;
        if (!output) (void)std::freopen("CONOUT$", "w", stdout);
        if (!error) (void)std::freopen("CONOUT$", "w", stderr);
        if (!leadsSomewhere(STD_INPUT_HANDLE)) (void)std::freopen("CONIN$", "r", stdin);
    }
#endif
    useUtf8Console();
    return true;
}

void showAnswerBox(std::string_view utf8, bool failed) {
    if (utf8.empty()) return;
    MessageBoxW(nullptr, wideOf(boxText(utf8)).c_str(), L"Tevrin",
                MB_OK | MB_SETFOREGROUND | (failed ? MB_ICONERROR : MB_ICONINFORMATION));
}

} // namespace tevrin
