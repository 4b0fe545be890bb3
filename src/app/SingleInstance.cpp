#include "SingleInstance.h"

#include <sddl.h>

#include <vector>

#include "ExePath.h"
#include "InstanceName.h"

namespace {

// How long a second start waits for one answer of the running panel; a panel that takes longer
// is busy or hung, and is asked again on the next round.
constexpr UINT kAnswerMs = 500;

// A marked panel that can take the front: it answers, and it still has the mark after answering.
// A closing panel takes its mark away as its close begins, before it lets go of the lock, so it is
// passed over; one hidden at its notification-area icon keeps it.
bool CanTakeTheFront(HWND hWnd, const wchar_t* pszMark)
{
    DWORD_PTR answer = 0;
    return ::SendMessageTimeoutW(hWnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &answer) != 0 &&
           ::GetPropW(hWnd, pszMark);
}

struct MarkSearch {
    const wchar_t* mark;
    HWND found;
};

BOOL CALLBACK MatchMark(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<MarkSearch*>(lParam);
    if (::GetPropW(hWnd, search->mark) && CanTakeTheFront(hWnd, search->mark)) {
        search->found = hWnd;
        return FALSE;
    }
    return TRUE;
}

HWND FindLivePanel(const std::wstring& markName)
{
    MarkSearch search{markName.c_str(), nullptr};
    ::EnumWindows(&MatchMark, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void BringToFront(HWND hPanel)
{
    // Posted, not sent: a running panel that hangs from now on must not hang this start too.
    if (::IsIconic(hPanel)) {
        ::ShowWindowAsync(hPanel, SW_RESTORE);
    } else if (!::IsWindowVisible(hPanel)) {
        // Hidden at its notification-area icon.
        ::ShowWindowAsync(hPanel, SW_SHOW);
    }
    // A panel with its options dialog open is disabled; the dialog is what takes the input.
    ::SetForegroundWindow(::GetLastActivePopup(hPanel));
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
    : m_mutex(name.empty() ? nullptr : ::CreateMutexW(nullptr, FALSE, name.c_str()))
{
}

CInstanceLock::~CInstanceLock()
{
    if (m_bOwned && m_mutex) {
        ::ReleaseMutex(m_mutex.Get());
    }
}

bool CInstanceLock::Take(int timeoutMs)
{
    if (!m_bOwned) {
        // An abandoned lock is one whose run crashed: it is this run's now.
        const DWORD result =
            m_mutex ? ::WaitForSingleObject(m_mutex.Get(), static_cast<DWORD>(timeoutMs)) : WAIT_OBJECT_0;
        m_bOwned = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
    }
    return m_bOwned;
}

StartTurn HandOverOrTakeLock(CInstanceLock& lock, const std::wstring& markName, int timeoutMs)
{
    // Each round looks for a panel to hand over to, then waits a little on the lock: a first start
    // may hold the lock before its panel exists, and a closing one holds it until it has stored
    // its place.
    constexpr int kRoundMs = 50;
    const DWORD start = ::GetTickCount();
    do {
        if (HWND hPanel = FindLivePanel(markName)) {
            BringToFront(hPanel);
            return StartTurn::HandedOver;
        }
        if (lock.Take(kRoundMs)) {
            return StartTurn::LockTaken;
        }
    } while (static_cast<int>(::GetTickCount() - start) < timeoutMs);
    return StartTurn::TimedOut;
}
