// A DLL whose hook the driver sets on tallimer.exe's user-interface thread, to send one message
// from inside the program.
#include "inside_probe.h"

namespace {

void Answer()
{
    HANDLE memory = ::OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, e2e::kProbeMemory);
    if (!memory) {
        return;
    }
    if (auto* request = static_cast<e2e::InsideMessage*>(
            ::MapViewOfFile(memory, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(e2e::InsideMessage)))) {
        DWORD_PTR result = 0;
        request->answered = ::SendMessageTimeoutA(request->hwnd, request->message, request->wParam,
                                                  request->lParam, SMTO_ABORTIFHUNG, 2000, &result) != 0;
        request->result = static_cast<LRESULT>(result);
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
