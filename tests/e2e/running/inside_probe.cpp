// A DLL whose hook the driver sets on tallimer.exe's user-interface thread, to send one message
// from inside the program, or to read a window's system menu there.
#include "inside_probe.h"

#include <algorithm>
#include <string>

namespace {

void ReadSystemMenu(e2e::InsideMessage& request)
{
    HMENU menu = ::GetSystemMenu(request.hwnd, FALSE);
    const int count = menu ? ::GetMenuItemCount(menu) : -1;
    std::wstring text;
    for (int i = 0; i < count; ++i) {
        wchar_t item[128] = {};
        ::GetMenuStringW(menu, static_cast<UINT>(i), item, 128, MF_BYPOSITION);
        text += item;
        text += L'\n';
    }
    const size_t room = sizeof(request.menuText) / sizeof(wchar_t) - 1;
    text.copy(request.menuText, room);
    request.menuText[std::min(text.size(), room)] = L'\0';
    request.answered = count >= 0;
}

void Answer()
{
    HANDLE memory = ::OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, e2e::kProbeMemory);
    if (!memory) {
        return;
    }
    if (auto* request = static_cast<e2e::InsideMessage*>(
            ::MapViewOfFile(memory, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(e2e::InsideMessage)))) {
        if (request->readSystemMenu) {
            ReadSystemMenu(*request);
        } else {
            DWORD_PTR result = 0;
            request->answered = ::SendMessageTimeoutA(request->hwnd, request->message, request->wParam,
                                                      request->lParam, SMTO_ABORTIFHUNG, 2000, &result) != 0;
            request->result = static_cast<LRESULT>(result);
        }
        ::InterlockedExchange(&request->done, 1);
        ::UnmapViewOfFile(request);
    }
    ::CloseHandle(memory);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK ProbeHook(int code, WPARAM wParam, LPARAM lParam)
{
    static const UINT trigger = ::RegisterWindowMessageW(e2e::kProbeTrigger);
    auto* message = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message && trigger && message->message == trigger) {
        // The program itself never sees the trigger.
        message->message = WM_NULL;
        Answer();
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
