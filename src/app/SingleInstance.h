#pragma once

#include <string>

#include "OwnedHandle.h"

// The names of a run's lock and panel mark (see InstanceName.h); both empty when the user or the
// executable cannot be named, and the clock then runs without the lock.
struct InstanceNames {
    std::wstring strLock;
    std::wstring strMark;
    bool operator==(const InstanceNames&) const = default;
};
// The exe name goes in upper case, as the file system and the registry fold it: "TALLIMER.EXE"
// and "tallimer.exe" are one program with one store, and must share one lock.
InstanceNames InstanceNamesFor(const std::wstring& exePath, const std::wstring& userSid);
InstanceNames InstanceNamesOfThisRun();

// The named lock that says a panel of this user and program name runs. The run that shows a panel
// owns it until it has stored what an exit stores; the system frees it when the owner ends, so a
// crash cannot leave it behind. Copying is deleted.
class CInstanceLock {
public:
    explicit CInstanceLock(const std::wstring& name);
    ~CInstanceLock();
    CInstanceLock(const CInstanceLock&) = delete;
    CInstanceLock& operator=(const CInstanceLock&) = delete;

    // Waits up to timeoutMs for the lock; true once this run owns it. A lock without a name, or
    // one that could not be made, is always had: the clock then runs rather than not at all.
    bool Take(int timeoutMs);

private:
    COwnedHandle m_mutex;
    bool m_bOwned = false;
};

enum class StartTurn {
    HandedOver,  // a running panel answered and was brought to the front
    LockTaken,   // the running one has ended (or was closing): this run shows its panel
    TimedOut,    // neither within the time: the running one neither answers nor ends
};

// For a start that found the lock held: until timeoutMs have passed, either hands over to the
// running panel, once it answers (SendMessageTimeout) and is visible (a closing panel is hidden
// at once; a minimised one stays visible), or takes the lock once the running run lets it go.
// A handover restores a minimised panel and brings it, or the dialog it has open, to the front.
StartTurn HandOverOrTakeLock(CInstanceLock& lock, const std::wstring& markName, int timeoutMs);
