// runTevrin on Windows: the program is started with CreateProcessW, its words
// quoted the way the C runtime splits a command line, its standard output and
// error going to files.
#include "run_program.h"
#include "save_fixture.h"

#include <stdexcept>
#include <windows.h>

namespace fixture {
namespace {

// Converts UTF-8 to UTF-16 in two calls. The first, with no buffer, returns the length needed, and
// the second fills a string of that length.
std::wstring wide(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size);
    return result;
}

// One word of a command line: quoted when it holds blanks or quotes, with the
// backslashes before a quote (or the closing quote) doubled.
std::wstring quoted(const std::wstring& word) {
    // An empty word falls through to be quoted as "", so it still counts as an argument.
    if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) return word;
    std::wstring result = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote. There each one is doubled and one more escapes
        // the quote, so a\"b becomes "a\\\"b". Elsewhere they are copied as counted.
        result.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        result += c;
        backslashes = 0;
    }
    result.append(backslashes * 2, L'\\');
    return result + L'"';
}

HANDLE inheritableFile(const std::filesystem::path& path, bool forReading = false) {
    // The handle is inheritable, so the child, started with inheritance on, gets it as a standard
    // stream. Input must already exist, while output and error are created or emptied.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE file = CreateFileW(path.c_str(), forReading ? GENERIC_READ : GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                    forReading ? OPEN_EXISTING : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create " + path.string());
    return file;
}

} // namespace

ProgramRun runTevrin(const std::vector<std::string>& arguments, const RunSettings& settings) {
    const TempFolder output;
    output.write("in", std::span(reinterpret_cast<const std::uint8_t*>(settings.input.data()), settings.input.size()));
    const std::filesystem::path outPath =
        settings.outputPath.empty() ? output.path() / "out" : std::filesystem::path(settings.outputPath);
    // make_preferred turns forward slashes into backslashes before the path is quoted as the first
    // word.
    const std::wstring program = std::filesystem::path(TEVRIN_BINARY).make_preferred().native();
    std::wstring commandLine = quoted(program);
    for (const std::string& argument : arguments) commandLine += L' ' + quoted(wide(argument));

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inheritableFile(output.path() / "in", true);
    startup.hStdOutput = inheritableFile(outPath);
    startup.hStdError = inheritableFile(output.path() / "err");
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, so it gets the string's own buffer.
    const bool started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    // The test's copies are closed whether or not the start succeeded, leaving the child's
    // inherited ones as the only open handles.
    CloseHandle(startup.hStdInput);
    CloseHandle(startup.hStdOutput);
    CloseHandle(startup.hStdError);
    if (!started) throw std::runtime_error("cannot start " + std::string(TEVRIN_BINARY));

    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    ProgramRun run;
    // exitStatus stays -1 if the exit code cannot be read.
    if (GetExitCodeProcess(process.hProcess, &exitCode)) run.exitStatus = static_cast<int>(exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const auto out = settings.outputPath.empty() ? output.read("out") : std::vector<std::uint8_t>();
    const auto err = output.read("err");
    run.out.assign(out.begin(), out.end());
    run.err.assign(err.begin(), err.end());
    return run;
}

} // namespace fixture
