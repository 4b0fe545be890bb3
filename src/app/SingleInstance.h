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

// Owns the named lock that says a panel of this user and program name runs; the system drops it
// when the last handle closes, so a crash cannot leave it behind. Copying is deleted.
class CInstanceLock {
public:
    explicit CInstanceLock(const std::wstring& name);
    CInstanceLock(const CInstanceLock&) = delete;
    CInstanceLock& operator=(const CInstanceLock&) = delete;

    // True when another process had made the lock already. A lock without a name, or one that
    // could not be made, says false: the clock then runs rather than not at all.
    bool HeldElsewhere() const { return m_bHeldElsewhere; }

private:
    COwnedHandle m_mutex;
    bool m_bHeldElsewhere = false;
};

// Waits up to timeoutMs for the top-level window that carries the mark (a first start may hold
// the lock before its panel exists), restores it when minimised and brings it, or the dialog it
// has open, to the front. False when no such window came.
bool BringMarkedPanelToFront(const std::wstring& markName, int timeoutMs);
