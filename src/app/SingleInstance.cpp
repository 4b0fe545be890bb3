#include "SingleInstance.h"

#include <sddl.h>

#include <vector>

#include "ExePath.h"
#include "InstanceName.h"

namespace {

struct MarkSearch {
    const wchar_t* mark;
    HWND found;
};

BOOL CALLBACK MatchMark(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<MarkSearch*>(lParam);
    if (::GetPropW(hWnd, search->mark)) {
        search->found = hWnd;
        return FALSE;
    }
    return TRUE;
}

HWND FindMarkedWindow(const std::wstring& markName)
{
    MarkSearch search{markName.c_str(), nullptr};
    ::EnumWindows(&MatchMark, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The running user's SID as text ("S-1-5-21-..."); empty when it cannot be read.
std::wstring CurrentUserSid()
{
    HANDLE hToken = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &hToken)) {
        return {};
    }
    const COwnedHandle token(hToken);
    DWORD size = 0;
    ::GetTokenInformation(token.Get(), TokenUser, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (size == 0 || !::GetTokenInformation(token.Get(), TokenUser, buffer.data(), size, &size)) {
        return {};
    }
    wchar_t* text = nullptr;
    if (!::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) {
        return {};
    }
    std::wstring sid(text);
    ::LocalFree(text);
    return sid;
}

}  // namespace

InstanceNames InstanceNamesFor(const std::wstring& exePath, const std::wstring& userSid)
{
    std::wstring exeName(ExeBaseName(exePath));
    if (exeName.empty() || userSid.empty()) {
        return {};
    }
    ::CharUpperBuffW(exeName.data(), static_cast<DWORD>(exeName.size()));
    return {InstanceLockName(exeName, userSid), PanelMarkName(exeName, userSid)};
}

InstanceNames InstanceNamesOfThisRun() { return InstanceNamesFor(RunningExePath(), CurrentUserSid()); }

CInstanceLock::CInstanceLock(const std::wstring& name)
    : m_mutex(name.empty() ? nullptr : ::CreateMutexW(nullptr, FALSE, name.c_str())),
      m_bHeldElsewhere(m_mutex && ::GetLastError() == ERROR_ALREADY_EXISTS)
{
}

bool BringMarkedPanelToFront(const std::wstring& markName, int timeoutMs)
{
    constexpr int kPollMs = 50;
    HWND hPanel = FindMarkedWindow(markName);
    for (int waited = 0; !hPanel && waited < timeoutMs; waited += kPollMs) {
        ::Sleep(kPollMs);
        hPanel = FindMarkedWindow(markName);
    }
    if (!hPanel) {
        return false;
    }
    // Posted, not sent: a running panel that hangs must not hang this start too.
    if (::IsIconic(hPanel)) {
        ::ShowWindowAsync(hPanel, SW_RESTORE);
    }
    // A panel with its options dialog open is disabled; the dialog is what takes the input.
    ::SetForegroundWindow(::GetLastActivePopup(hPanel));
    return true;
}
