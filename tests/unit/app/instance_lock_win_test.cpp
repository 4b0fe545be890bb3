// The instance lock: owned by one run at a time, free again once its owner lets go or ends.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "SingleInstance.h"

namespace {

// A name of this test process alone, so that runs beside it cannot meet it.
std::wstring LockName(const wchar_t* what)
{
    return L"Local\\Corvanta.LockTest." + std::to_wstring(::GetCurrentProcessId()) + L"." + what;
}

// Ownership is per thread, as each run is its own process: a second run is played by a thread.
bool TakenOnAnotherThread(const std::wstring& name, int timeoutMs)
{
    bool taken = false;
    std::thread other([&] {
        CInstanceLock lock(name);
        taken = lock.Take(timeoutMs);
    });
    other.join();
    return taken;
}

TEST(InstanceLock, OneOwnerAtATimeAndFreeOnceItLetsGo)
{
    const std::wstring name = LockName(L"One");
    {
        CInstanceLock first(name);
        ASSERT_TRUE(first.Take(0));
        EXPECT_TRUE(first.Take(0)) << "the owner keeps it";
        EXPECT_FALSE(TakenOnAnotherThread(name, 0));
        EXPECT_FALSE(TakenOnAnotherThread(name, 100)) << "a wait that runs out";
    }
    EXPECT_TRUE(TakenOnAnotherThread(name, 0)) << "free once its owner let go";
}

TEST(InstanceLock, AWaitEndsWhenTheOwnerLetsGo)
{
    const std::wstring name = LockName(L"Wait");
    std::atomic<bool> owned{false};
    std::atomic<bool> release{false};
    std::thread owner([&] {
        CInstanceLock lock(name);
        owned = lock.Take(0);
        while (!release) {
            ::Sleep(5);
        }
    });
    while (!owned) {
        ::Sleep(5);
    }
    CInstanceLock second(name);
    EXPECT_FALSE(second.Take(0));
    release = true;
    const DWORD start = ::GetTickCount();
    EXPECT_TRUE(second.Take(5000));
    EXPECT_LT(::GetTickCount() - start, 4000u);
    owner.join();
}

// An owner that ends without letting go, as a crashed run does, leaves the lock to the next.
TEST(InstanceLock, AnAbandonedLockIsTaken)
{
    const std::wstring name = LockName(L"Abandoned");
    HANDLE kept = nullptr;
    std::thread crashed([&] {
        kept = ::CreateMutexW(nullptr, FALSE, name.c_str());
        ::WaitForSingleObject(kept, 0);  // owned, and never released
    });
    crashed.join();
    CInstanceLock next(name);
    EXPECT_TRUE(next.Take(1000));
    ::CloseHandle(kept);
}

TEST(InstanceLock, ALockWithoutANameIsAlwaysHad)
{
    CInstanceLock unnamed(L"");
    EXPECT_TRUE(unnamed.Take(0));
}

}  // namespace
