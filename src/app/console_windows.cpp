// Windows: both programs print UTF-8 to a console switched to UTF-8 for their
// run. The windowed Tevrin.exe (TEVRIN_WINDOWED) borrows the console of the
// program that started it (cmd.exe, PowerShell) when its standard streams lead
// nowhere, and otherwise answers in a message box.
#include "app/console.h"

#include <array>
#include <cstdlib>
#include <iostream>
#include <streambuf>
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

// Writes the program's UTF-8 straight into a borrowed console. The C runtime's
// streams of a windowed program lead nowhere from the start, and it refuses to
// reopen them (freopen of CONOUT$ fails), so std::cout and std::cerr are
// pointed here instead.
class ConsoleBuffer final : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    ConsoleBuffer(const ConsoleBuffer&) = delete;
    ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;
    ~ConsoleBuffer() override { (void)ConsoleBuffer::sync(); }

protected:
    int_type overflow(int_type next) override {
        if (sync() != 0) return traits_type::eof();
        if (traits_type::eq_int_type(next, traits_type::eof())) return traits_type::not_eof(next);
        *pptr() = traits_type::to_char_type(next);
        pbump(1);
        return next;
    }

    int sync() override {
        for (const char* at = pbase(); at < pptr();) {
            DWORD written = 0;
            if (WriteFile(console_, at, static_cast<DWORD>(pptr() - at), &written, nullptr) == 0 || written == 0)
                return -1;
            at += written;
        }
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return 0;
    }

private:
    HANDLE console_;
    std::array<char, 4096> buffer_{};
};

// The borrowed console's output for the streams that led nowhere, given back
// to the C++ streams at exit (before they flush for the last time).
class BorrowedConsole {
public:
    BorrowedConsole(HANDLE console, bool output, bool error)
        : out_(console), err_(console), oldOut_(output ? nullptr : std::cout.rdbuf(&out_)),
          oldErr_(error ? nullptr : std::cerr.rdbuf(&err_)) {}
    BorrowedConsole(const BorrowedConsole&) = delete;
    BorrowedConsole& operator=(const BorrowedConsole&) = delete;
    ~BorrowedConsole() {
        if (oldOut_ != nullptr) std::cout.flush().rdbuf(oldOut_);
        if (oldErr_ != nullptr) std::cerr.flush().rdbuf(oldErr_);
    }

private:
    ConsoleBuffer out_;
    ConsoleBuffer err_;
    std::streambuf* oldOut_;
    std::streambuf* oldErr_;
};

// Points the streams that lead nowhere at the console of the program that
// started this one; false when that program has none.
bool borrowParentConsole(bool output, bool error) {
    if (AttachConsole(ATTACH_PARENT_PROCESS) == 0) return false;
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return false;
    if (!output) SetStdHandle(STD_OUTPUT_HANDLE, console);
    if (!error) SetStdHandle(STD_ERROR_HANDLE, console);
    static const BorrowedConsole borrowed(console, output, error);
    return true;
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
    if (!(output && error) && !borrowParentConsole(output, error)) return output;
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
