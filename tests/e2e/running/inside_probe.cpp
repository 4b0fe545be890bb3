// A DLL whose hook the driver sets on tallimer.exe's user-interface thread, to carry out one
// request from inside the program.
#include "inside_probe.h"

#include <cstring>
#include <vector>

#include <usp10.h>

#include "icon_drawing.h"

namespace {

// The return value says only whether the message was answered; the window's answer goes into
// request.result. An answer of 0 therefore counts as success here, and Icon has to test the result
// itself.
bool Send(e2e::InsideMessage& request, LPARAM lParam)
{
    DWORD_PTR result = 0;
    const bool answered = ::SendMessageTimeoutW(request.hwnd, request.message, request.wParam, lParam, SMTO_ABORTIFHUNG,
                                                2000, &result) != 0;
    request.result = static_cast<LRESULT>(result);
    return answered;
}

bool Icon(e2e::InsideMessage& request)
{
    request.message = WM_GETICON;
    if (!Send(request, 0) || !request.result) {
        return false;
    }
    const auto icon = reinterpret_cast<HICON>(request.result);
    ICONINFO info{};
    if (!::GetIconInfo(icon, &info)) {
        return false;
    }
    BITMAP bitmap{};
    const bool sized = ::GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap) != 0;
    // GetIconInfo hands over copies of both bitmaps, which must be deleted here. The colour handle
    // is tested again below only to tell whether there was one.
    if (info.hbmColor) {
        ::DeleteObject(info.hbmColor);
    }
    ::DeleteObject(info.hbmMask);
    // A monochrome icon's mask holds the AND and the XOR bits, one above the other.
    const int height = info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2;
    // A 32 by 32 monochrome icon has a 32 by 64 mask, so height is 32 by now. A size above
    // kMaxInsideIcon is refused before anything is drawn into the request.
    if (!sized || bitmap.bmWidth <= 0 || height <= 0 || bitmap.bmWidth > e2e::kMaxInsideIcon ||
        height > e2e::kMaxInsideIcon) {
        return false;
    }
    request.iconWidth = bitmap.bmWidth;
    request.iconHeight = height;
    return e2e::DrawIconOnto(icon, bitmap.bmWidth, height, 0x00, request.onBlack) &&
           e2e::DrawIconOnto(icon, bitmap.bmWidth, height, 0xFF, request.onWhite);
}

// The outline GDI would draw for the character in the selected font, through the fonts the system
// links to it (GetGlyphOutlineW without GGO_GLYPH_INDEX follows the links; GetGlyphIndicesW does
// not); empty when the font has no outlines (a bitmap font).
std::vector<unsigned char> Outline(HDC dc, wchar_t character)
{
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    GLYPHMETRICS metrics{};
    const DWORD size = ::GetGlyphOutlineW(dc, character, GGO_NATIVE, &metrics, 0, nullptr, &identity);
    if (size == GDI_ERROR) {
        return {};
    }
    std::vector<unsigned char> outline(size + sizeof(metrics));
    if (size != 0 &&
        ::GetGlyphOutlineW(dc, character, GGO_NATIVE, &metrics, size, outline.data(), &identity) == GDI_ERROR) {
        return {};
    }
    std::memcpy(outline.data() + size, &metrics, sizeof(metrics));
    return outline;
}

// Whether an edit control draws the character as the missing glyph's box: it lays its text out
// through Uniscribe with the fonts that stand in for a script its font lacks, as measured here.
bool BoxInEdit(HDC dc, wchar_t character)
{
    SCRIPT_STRING_ANALYSIS analysis = nullptr;
    if (FAILED(::ScriptStringAnalyse(dc, &character, 1, 1 * 3 / 2 + 16, -1, SSA_GLYPHS | SSA_FALLBACK | SSA_LINK, 0,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, &analysis))) {
        return false;
    }
    const bool box = ::ScriptStringValidate(analysis) == S_FALSE;
    ::ScriptStringFree(&analysis);
    return box;
}

// The characters of the text drawn as the missing glyph's box. A button or label draws with the
// font and the fonts the system links to it: a character the font itself lacks
// (GGI_MARK_NONEXISTING_GLYPHS) whose outline is the one drawn for a noncharacter is a box.
int MissingGlyphs(HDC dc, const wchar_t* text, bool bEdit)
{
    const int length = lstrlenW(text);
    std::vector<WORD> glyphs(static_cast<size_t>(length) + 1);
    if (length == 0 || ::GetGlyphIndicesW(dc, text, length, glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
        return 0;
    }
    const std::vector<unsigned char> box = Outline(dc, L'\uFFFF');
    int missing = 0;
    for (int i = 0; i < length; ++i) {
        if (glyphs[static_cast<size_t>(i)] != 0xFFFF) {
            continue;
        }
        if (bEdit ? BoxInEdit(dc, text[i]) : (box.empty() || Outline(dc, text[i]) == box)) {
            ++missing;
        }
    }
    return missing;
}

bool TextExtents(e2e::InsideMessage& request)
{
    HWND control = request.hwnd;
    HDC dc = ::GetDC(control);
    if (!dc) {
        return false;
    }
    wchar_t className[16] = {};
    ::GetClassNameW(control, className, 16);
    const bool bEdit = lstrcmpiW(className, L"Edit") == 0;
    const auto font = reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
    bool measured = true;
    for (int i = 0; i < request.textCount && i < e2e::kMaxInsideTexts; ++i) {
        wchar_t own[e2e::kMaxInsideText] = {};
        const wchar_t* text = request.texts[i];
        if (text[0] == L'\0') {
            ::GetWindowTextW(control, own, e2e::kMaxInsideText);
            text = own;
        }
        measured = ::GetTextExtentPoint32W(dc, text, lstrlenW(text), &request.extents[i]) != FALSE && measured;
        request.missingGlyphs[i] = MissingGlyphs(dc, text, bEdit);
    }
    if (old) {
        ::SelectObject(dc, old);
    }
    ::ReleaseDC(control, dc);
    if (bEdit) {
        ::SendMessageW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&request.rect));
    } else {
        ::GetClientRect(control, &request.rect);
    }
    return measured && font != nullptr;
}

// ---- High contrast

using SystemParametersFn = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT);
// Null until the program's import has been found. From then on it is the real function the
// replacement calls, and the sign that the redirection need not be done again.
SystemParametersFn g_realSystemParameters = nullptr;
LONG g_highContrastOn = 0;

// Stands in for SystemParametersInfoW in the program. The real call runs first, so other actions
// pass through unchanged, and a high contrast query keeps all its real values except the one flag
// bit that g_highContrastOn decides.
BOOL WINAPI HighContrastSystemParameters(UINT action, UINT param, PVOID data, UINT winIni)
{
    const BOOL answered = g_realSystemParameters(action, param, data, winIni);
    if (answered && action == SPI_GETHIGHCONTRAST && data) {
        auto* contrast = static_cast<HIGHCONTRASTW*>(data);
        if (::InterlockedCompareExchange(&g_highContrastOn, 0, 0) != 0) {
            contrast->dwFlags |= HCF_HIGHCONTRASTON;
        } else {
            contrast->dwFlags &= ~static_cast<DWORD>(HCF_HIGHCONTRASTON);
        }
    }
    return answered;
}

// Points the main module's import of user32's SystemParametersInfoW at the probe, once.
bool RedirectSystemParameters()
{
    if (g_realSystemParameters) {
        return true;
    }
    // A null name gives the program's own module, not this DLL; the offsets in its headers count
    // from this base.
    auto* base = reinterpret_cast<BYTE*>(::GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    const FARPROC real = ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "SystemParametersInfoW");
    if (!directory.VirtualAddress || !real) {
        return false;
    }
    // The loader has already written the resolved addresses to the table at FirstThunk, so the
    // entry is found by comparing addresses, without looking at names. A descriptor with no name
    // ends the outer loop, an empty thunk the inner one.
    for (auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress); import->Name;
         ++import) {
        for (auto* thunk = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk); thunk->u1.Function;
             ++thunk) {
            if (reinterpret_cast<FARPROC>(thunk->u1.Function) != real) {
                continue;
            }
            DWORD protection = 0;
            if (!::VirtualProtect(&thunk->u1.Function, sizeof(thunk->u1.Function), PAGE_READWRITE, &protection)) {
                return false;
            }
            // Stored before the import changes, since another thread may call the replacement at
            // once and it goes through this pointer.
            g_realSystemParameters = reinterpret_cast<SystemParametersFn>(reinterpret_cast<void*>(real));
            thunk->u1.Function = reinterpret_cast<decltype(thunk->u1.Function)>(&HighContrastSystemParameters);
            ::VirtualProtect(&thunk->u1.Function, sizeof(thunk->u1.Function), protection, &protection);
            // The program calls into the probe from now on: it must outlive the driver's hook.
            HMODULE self = nullptr;
            return ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                                        reinterpret_cast<LPCWSTR>(&HighContrastSystemParameters), &self) != FALSE;
        }
    }
    return false;
}

BOOL CALLBACK AnnounceLookChange(HWND hwnd, LPARAM)
{
    ::SendMessageW(hwnd, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    ::SendMessageW(hwnd, WM_SYSCOLORCHANGE, 0, 0);
    // TRUE carries the enumeration on to the thread's next window.
    return TRUE;
}

// The switch is set before the windows are told, because they may ask for the high contrast state
// while handling the messages. These are sent, not posted, so they have been handled before the
// driver gets its answer.
bool HighContrast(e2e::InsideMessage& request)
{
    if (!RedirectSystemParameters()) {
        return false;
    }
    ::InterlockedExchange(&g_highContrastOn, request.wParam ? 1 : 0);
    ::EnumThreadWindows(::GetCurrentThreadId(), &AnnounceLookChange, 0);
    return true;
}

// Asks as a tooltip of the program asks when it is about to show over the tool's window.
bool TipText(e2e::InsideMessage& request)
{
    NMTTDISPINFOW info{};
    info.hdr.hwndFrom = nullptr;
    // TTF_IDISHWND below marks this as the tool's window handle, not an identifier the program
    // chose.
    info.hdr.idFrom = static_cast<UINT_PTR>(request.wParam);
    info.hdr.code = TTN_GETDISPINFOW;
    info.uFlags = TTF_IDISHWND;
    ::SendMessageW(request.hwnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    const wchar_t* text = info.lpszText ? info.lpszText : info.szText;
    if (text == LPSTR_TEXTCALLBACKW) {
        return false;
    }
    lstrcpynW(request.tipText, text, e2e::kMaxInsideTip);
    return true;
}

bool ToolText(e2e::InsideMessage& request)
{
    const auto count = static_cast<UINT>(::SendMessageW(request.hwnd, TTM_GETTOOLCOUNT, 0, 0));
    for (UINT i = 0; i < count; ++i) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        if (!::SendMessageW(request.hwnd, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool))) {
            continue;
        }
        if (request.wParam && tool.hwnd != reinterpret_cast<HWND>(request.wParam)) {
            continue;
        }
        request.tipText[0] = L'\0';
        tool.lpszText = request.tipText;
        ::SendMessageW(request.hwnd, TTM_GETTEXTW, e2e::kMaxInsideTip, reinterpret_cast<LPARAM>(&tool));
        return true;
    }
    return false;
}

// ---- The user's region

BOOL CALLBACK AnnounceRegionChange(HWND hwnd, LPARAM)
{
    ::SendMessageW(hwnd, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    return TRUE;
}

bool RegionChange(e2e::InsideMessage& request)
{
    static constexpr LCTYPE kTypes[e2e::kInsidePictures] = {LOCALE_STIMEFORMAT, LOCALE_SSHORTTIME, LOCALE_SSHORTDATE};
    bool changed = true;
    for (int i = 0; i < e2e::kInsidePictures; ++i) {
        wchar_t old[e2e::kMaxInsidePicture] = {};
        wchar_t now[e2e::kMaxInsidePicture] = {};
        // Read back, so that a value the process does not see changed fails here, not in the panel.
        changed = ::GetLocaleInfoW(LOCALE_USER_DEFAULT, kTypes[i], old, e2e::kMaxInsidePicture) > 0 &&
                  ::SetLocaleInfoW(LOCALE_USER_DEFAULT, kTypes[i], request.pictures[i]) != FALSE &&
                  ::GetLocaleInfoW(LOCALE_USER_DEFAULT, kTypes[i], now, e2e::kMaxInsidePicture) > 0 &&
                  lstrcmpW(now, request.pictures[i]) == 0 && changed;
        lstrcpynW(request.pictures[i], old, e2e::kMaxInsidePicture);
    }
    ::EnumThreadWindows(::GetCurrentThreadId(), &AnnounceRegionChange, 0);
    return changed;
}

bool CarryOut(e2e::InsideMessage& request)
{
    switch (request.request) {
    case e2e::InsideRequest::kSend:
        return Send(request, request.lParam);
    case e2e::InsideRequest::kSendRect: {
        RECT rect = request.rect;
        const bool answered = Send(request, reinterpret_cast<LPARAM>(&rect));
        request.rect = rect;
        return answered;
    }
    case e2e::InsideRequest::kIcon:
        return Icon(request);
    case e2e::InsideRequest::kTextExtents:
        return TextExtents(request);
    case e2e::InsideRequest::kHighContrast:
        return HighContrast(request);
    case e2e::InsideRequest::kTipText:
        return TipText(request);
    case e2e::InsideRequest::kRegionChange:
        return RegionChange(request);
    case e2e::InsideRequest::kToolText:
        return ToolText(request);
    }
    return false;
}

void Answer()
{
    // Without the memory there is nowhere to put an answer, and the driver's wait runs out.
    HANDLE memory = ::OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, e2e::kProbeMemory);
    if (!memory) {
        return;
    }
    if (auto* request = static_cast<e2e::InsideMessage*>(
            ::MapViewOfFile(memory, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(e2e::InsideMessage)))) {
        // The answer is written first and done last, by an interlocked exchange, because the
        // driver copies the whole request as soon as it sees done.
        request->answered = CarryOut(*request);
        ::InterlockedExchange(&request->done, 1);
        ::UnmapViewOfFile(request);
    }
    ::CloseHandle(memory);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK ProbeHook(int code, WPARAM wParam, LPARAM lParam)
{
    // Registering the same string gives the same number in both processes. The hook runs for each
    // message the thread fetches, so the number is looked up once.
    static const UINT trigger = ::RegisterWindowMessageW(e2e::kProbeTrigger);
    auto* message = reinterpret_cast<MSG*>(lParam);
    // The hook also sees messages that are only peeked at and stay in the queue. Without the
    // PM_REMOVE test one trigger could be answered twice.
    if (code == HC_ACTION && wParam == PM_REMOVE && message && trigger && message->message == trigger) {
        // The program itself never sees the trigger.
        message->message = WM_NULL;
        Answer();
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
