#include "inside_calls.h"

#include <memory>

#include "inside_probe.h"

namespace e2e {

namespace {

// Carries out the request on the window's thread; false when the hook could not be set, the
// request was not carried out in time or it failed. The answer is in `request`.
bool AskInside(HWND hwnd, InsideMessage& request)
{
    const DWORD thread = ::GetWindowThreadProcessId(hwnd, nullptr);
    const UINT trigger = ::RegisterWindowMessageW(kProbeTrigger);
    // Loaded once for the driver's life: each load of the probe takes a TLS slot (its C++ runtime's
    // thread-local data) that unloading it never gives back, and a process has 1088; the driver
    // aborted after about a thousand loads, in its thirteenth panel of the format looks.
    static const HMODULE probe = ::LoadLibraryA(ToWindowsPath(TALLIMER_INSIDE_PROBE).c_str());
    if (!thread || !trigger || !probe) {
        return false;
    }
    const auto hookProc = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(::GetProcAddress(probe, kProbeHook)));
    HANDLE memory =
        ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(InsideMessage), kProbeMemory);
    auto* shared =
        memory ? static_cast<InsideMessage*>(::MapViewOfFile(memory, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(InsideMessage)))
               : nullptr;
    bool answered = false;
    if (hookProc && shared) {
        request.answered = FALSE;
        request.done = 0;
        *shared = request;
        // The system loads the probe into the program when the hook first runs there.
        if (HHOOK hook = ::SetWindowsHookExW(WH_GETMESSAGE, hookProc, probe, thread)) {
            if (::PostMessageW(hwnd, trigger, 0, 0) &&
                WaitUntil([&] { return ::InterlockedCompareExchange(&shared->done, 0, 0) != 0; }, 5000, 5)) {
                request = *shared;
                answered = request.answered != FALSE;
            }
            ::UnhookWindowsHookEx(hook);
        }
    }
    if (shared) {
        ::UnmapViewOfFile(shared);
    }
    if (memory) {
        ::CloseHandle(memory);
    }
    return answered;
}

// The request is large (two icon pictures): on the heap.
std::unique_ptr<InsideMessage> NewRequest(InsideRequest kind, HWND hwnd)
{
    auto request = std::make_unique<InsideMessage>();
    *request = InsideMessage{};
    request->request = kind;
    request->hwnd = hwnd;
    return request;
}

// Fails on an empty text and on one longer than kMaxInsidePicture - 1 units, so a picture is not
// cut short.
bool ToPicture(const std::string& text, wchar_t (&picture)[kMaxInsidePicture])
{
    // The rest of the array is zero: the picture keeps its terminator.
    return !text.empty() && ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), picture,
                                                  kMaxInsidePicture - 1) != 0;
}

}  // namespace

std::optional<LRESULT> SendFromInside(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const std::unique_ptr<InsideMessage> request = NewRequest(InsideRequest::kSend, hwnd);
    request->message = message;
    request->wParam = wParam;
    request->lParam = lParam;
    // Failure is kept apart from the window's own answer: a window that answers 0 gives an
    // optional holding 0.
    if (!AskInside(hwnd, *request)) {
        return std::nullopt;
    }
    return request->result;
}

std::optional<LRESULT> SendRectFromInside(HWND hwnd, UINT message, WPARAM wParam, RECT& rect)
{
    // No lParam is set: an address in this process means nothing in the program, so the probe
    // points lParam to a copy of its own. On failure the caller's rect stays as it was.
    const std::unique_ptr<InsideMessage> request = NewRequest(InsideRequest::kSendRect, hwnd);
    request->message = message;
    request->wParam = wParam;
    request->rect = rect;
    if (!AskInside(hwnd, *request)) {
        return std::nullopt;
    }
    rect = request->rect;
    return request->result;
}

std::optional<IconDrawing> IconFromInside(HWND hwnd, WPARAM which)
{
    const std::unique_ptr<InsideMessage> request = NewRequest(InsideRequest::kIcon, hwnd);
    request->wParam = which;
    if (!AskInside(hwnd, *request)) {
        return std::nullopt;
    }
    IconDrawing drawing;
    drawing.width = request->iconWidth;
    drawing.height = request->iconHeight;
    // The pixels fill the front of the fixed arrays: a 32 by 32 icon uses the first 1024 entries.
    const size_t count = static_cast<size_t>(drawing.width) * static_cast<size_t>(drawing.height);
    drawing.onBlack.assign(request->onBlack, request->onBlack + count);
    drawing.onWhite.assign(request->onWhite, request->onWhite + count);
    return drawing;
}

std::optional<TextMeasure> MeasureFromInside(HWND control, const std::vector<std::string>& texts)
{
    if (texts.size() > kMaxTextsMeasured) {
        return std::nullopt;
    }
    const std::unique_ptr<InsideMessage> request = NewRequest(InsideRequest::kTextExtents, control);
    request->textCount = static_cast<int>(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        // The rest of the array is zero: each text keeps its terminator.
        if (!texts[i].empty() && ::MultiByteToWideChar(CP_UTF8, 0, texts[i].data(), static_cast<int>(texts[i].size()),
                                                       request->texts[i], kMaxInsideText - 1) == 0) {
            return std::nullopt;
        }
    }
    if (!AskInside(control, *request)) {
        return std::nullopt;
    }
    TextMeasure measure;
    measure.extents.assign(request->extents, request->extents + texts.size());
    measure.missingGlyphs.assign(request->missingGlyphs, request->missingGlyphs + texts.size());
    measure.room = request->rect;
    return measure;
}

bool SetHighContrastInside(HWND hwnd, bool bOn)
{
    const std::unique_ptr<InsideMessage> request = NewRequest(InsideRequest::kHighContrast, hwnd);
    request->wParam = bOn ? 1 : 0;
    return AskInside(hwnd, *request);
}

std::optional<std::string> TipTextFromInside(HWND hwnd, HWND tool)
{
    const std::unique_ptr<InsideMessage> request = NewRequest(InsideRequest::kTipText, hwnd);
    request->wParam = reinterpret_cast<WPARAM>(tool);
    if (!AskInside(hwnd, *request)) {
        return std::nullopt;
    }
    return Narrow(request->tipText);
}

bool ChangeDpiFromInside(HWND hwnd, int nFromDpi, int nToDpi)
{
    const RECT before = WindowRect(hwnd);
    RECT suggested{before.left, before.top, before.left + ::MulDiv(before.right - before.left, nToDpi, nFromDpi),
                   before.top + ::MulDiv(before.bottom - before.top, nToDpi, nFromDpi)};
    return SendRectFromInside(hwnd, WM_DPICHANGED, MAKEWPARAM(nToDpi, nToDpi), suggested).has_value();
}

std::optional<std::string> ToolTextFromInside(HWND tooltip, HWND tool)
{
    const std::unique_ptr<InsideMessage> request = NewRequest(InsideRequest::kToolText, tooltip);
    request->wParam = reinterpret_cast<WPARAM>(tool);
    if (!AskInside(tooltip, *request)) {
        return std::nullopt;
    }
    return Narrow(request->tipText);
}

std::optional<RegionPictures> ChangeRegionInside(HWND hwnd, const RegionPictures& pictures)
{
    const std::unique_ptr<InsideMessage> request = NewRequest(InsideRequest::kRegionChange, hwnd);
    // The three texts are converted before AskInside runs, so one that is empty or too long
    // changes nothing in the program.
    if (!ToPicture(pictures.time, request->pictures[0]) || !ToPicture(pictures.shortTime, request->pictures[1]) ||
        !ToPicture(pictures.shortDate, request->pictures[2]) || !AskInside(hwnd, *request)) {
        return std::nullopt;
    }
    // The probe has overwritten the requested pictures with the ones they replaced, so the same
    // slots now hold the old values.
    return RegionPictures{Narrow(request->pictures[0]), Narrow(request->pictures[1]), Narrow(request->pictures[2])};
}

}  // namespace e2e
