#include "panel_frame.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace e2e {

namespace {

// An extended dialog template with no controls, written field by field as the dialog manager
// reads it.
class TemplateWriter {
public:
    void Word(std::uint16_t value) { m_words.push_back(value); }
    void Dword(std::uint32_t value)
    {
        Word(static_cast<std::uint16_t>(value));
        Word(static_cast<std::uint16_t>(value >> 16));
    }
    void Text(const wchar_t* text)
    {
        for (; *text; ++text) {
            Word(static_cast<std::uint16_t>(*text));
        }
        Word(0);
    }
    // DWORD-aligned, as the dialog manager wants a template.
    const DLGTEMPLATE* Get()
    {
        m_aligned.assign((m_words.size() + 1) / 2, 0);
        std::copy(m_words.begin(), m_words.end(), reinterpret_cast<std::uint16_t*>(m_aligned.data()));
        return reinterpret_cast<const DLGTEMPLATE*>(m_aligned.data());
    }

private:
    std::vector<std::uint16_t> m_words;
    std::vector<std::uint32_t> m_aligned;
};

INT_PTR CALLBACK QuietDialog(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

}  // namespace

std::optional<TemplateSize> MeasureTemplate()
{
    TemplateWriter writer;
    writer.Word(1);       // dlgVer
    writer.Word(0xFFFF);  // signature: extended
    writer.Dword(0);      // helpID
    writer.Dword(WS_EX_TOOLWINDOW | WS_EX_APPWINDOW | WS_EX_STATICEDGE);
    // The panel's styles without WS_VISIBLE: the size is the same and nothing shows.
    writer.Dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_ABSALIGN);
    writer.Word(0);  // no controls
    writer.Word(0);  // x
    writer.Word(0);  // y
    writer.Word(165);
    writer.Word(67);
    writer.Word(0);  // no menu
    writer.Word(0);  // the dialog class
    writer.Word(0);  // no title
    writer.Word(8);  // point size
    writer.Word(0);  // weight
    writer.Word(0x0100);  // italic 0, character set 1 (DEFAULT_CHARSET)
    writer.Text(L"MS Sans Serif");

    HWND dialog = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr), writer.Get(), nullptr, &QuietDialog, 0);
    if (!dialog) {
        return std::nullopt;
    }
    RECT window{};
    ::GetWindowRect(dialog, &window);
    // The face area: 91, 6 and 68 x 56 units. Its width in pixels is that of its two edges mapped.
    RECT face{91, 6, 91 + 68, 6 + 56};
    ::MapDialogRect(dialog, &face);
    ::DestroyWindow(dialog);
    return TemplateSize{window.right - window.left, window.bottom - window.top, face.right - face.left};
}

SIZE ScreenSize() { return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

RECT WorkArea()
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    ::GetMonitorInfoA(::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcWork;
}

HWND FaceWindow(HWND panel) { return ::FindWindowExA(panel, nullptr, "TallimerWnd", nullptr); }

}  // namespace e2e

std::ostream& operator<<(std::ostream& out, const RECT& rect)
{
    return out << '(' << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ") "
               << rect.right - rect.left << 'x' << rect.bottom - rect.top;
}

bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
