// Built on Windows only; desktop_posix.cpp is its twin elsewhere.
#ifdef _WIN32
#include "ui/desktop.h"

#include <filesystem>
#include <string>
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

namespace tevrin {

// The shell's "open" action, as Explorer's double-click does.
std::string openWithDesktop(const std::string& pathOrUrl, DesktopChildren&) {
    const std::wstring target = std::filesystem::path(std::u8string(pathOrUrl.begin(), pathOrUrl.end())).native();
    // Some shell extensions need COM on the calling thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const HINSTANCE result = ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (SUCCEEDED(com)) CoUninitialize();
    // Values above 32 mean success.
    const INT_PTR code = reinterpret_cast<INT_PTR>(result);
    if (code > 32) return {};
    if (code == SE_ERR_NOASSOC || code == SE_ERR_ASSOCINCOMPLETE) return "no program is set for this kind of file";
    return "Windows could not open it (error " + std::to_string(code) + ")";
}

void reapChildren(DesktopChildren&) {}

} // namespace tevrin
#endif
