#include "panel_frame.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "resource.h"

namespace e2e {

namespace {

// The panel's template, copied out of tallimer.exe (DWORD-aligned, as the dialog manager wants
// it); empty when the program or its template cannot be read.
std::vector<std::uint32_t> PanelTemplate()
{
    const std::string& path = TallimerPath();
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length > 0 ? length : 1), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, wide.data(), length);
    HMODULE program = ::LoadLibraryExW(wide.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!program) {
        return {};
    }
    std::vector<std::uint32_t> copy;
    if (HRSRC found = ::FindResourceW(program, MAKEINTRESOURCEW(IDD_PANEL), MAKEINTRESOURCEW(5) /* RT_DIALOG */)) {
        const DWORD size = ::SizeofResource(program, found);
        HGLOBAL loaded = ::LoadResource(program, found);
        if (const void* data = loaded ? ::LockResource(loaded) : nullptr) {
            copy.assign((size + 3) / 4, 0);
            std::memcpy(copy.data(), data, size);
        }
    }
    ::FreeLibrary(program);
    return copy;
}

INT_PTR CALLBACK QuietDialog(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

}  // namespace

std::optional<TemplateSize> MeasureTemplate()
{
    std::vector<std::uint32_t> bytes = PanelTemplate();
    // An extended template: version and signature, help id, extended style, then the style.
    if (bytes.size() < 4 || bytes[0] != 0xFFFF0001u) {
        return std::nullopt;
    }
    // Without WS_VISIBLE the size is the same and nothing shows.
    bytes[3] &= ~static_cast<std::uint32_t>(WS_VISIBLE);
    HWND dialog = ::CreateDialogIndirectParamW(
        ::GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(bytes.data()), nullptr, &QuietDialog, 0);
    if (!dialog) {
        return std::nullopt;
    }
    RECT window{};
    ::GetWindowRect(dialog, &window);
    RECT face{};
    ::GetWindowRect(::GetDlgItem(dialog, IDC_FACE_AREA), &face);
    ::DestroyWindow(dialog);
    return TemplateSize{window.right - window.left, window.bottom - window.top, face.right - face.left};
}

int PlacedWidth(const TemplateSize& size, bool narrowed)
{
    return narrowed ? size.width - size.faceWidth - size.width / 35 : size.width;
}

SIZE ScreenMetrics() { return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

RECT WorkArea()
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    ::GetMonitorInfoA(::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcWork;
}

HWND FaceWindow(HWND panel) { return ::FindWindowExA(panel, nullptr, "TallimerWnd", nullptr); }

}  // namespace e2e
