#pragma once

#include <utility>

#include "Win32.h"

// Owns one handle and gives it back through CloseFn when it ends or is replaced; a null handle is
// never given back. Copying is deleted; moving hands the handle over. CloseFn is the system's
// release call for the kind (through a wrapper: an imported function is no template argument);
// tests put a fake in its place.
template <typename Handle, auto CloseFn> class BasicOwned {
public:
    BasicOwned() = default;
    explicit BasicOwned(Handle handle) : m_handle(handle) {}
    ~BasicOwned() { Reset(); }
    BasicOwned(const BasicOwned&) = delete;
    BasicOwned& operator=(const BasicOwned&) = delete;
    BasicOwned(BasicOwned&& other) noexcept : m_handle(other.Release()) {}
    BasicOwned& operator=(BasicOwned&& other) noexcept
    {
        Reset(other.Release());
        return *this;
    }

    Handle Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

    // Gives back the held handle and holds handle instead.
    void Reset(Handle handle = nullptr)
    {
        if (const Handle old = std::exchange(m_handle, handle)) {
            CloseFn(old);
        }
    }
    // The held handle, no longer held.
    Handle Release() { return std::exchange(m_handle, nullptr); }

private:
    Handle m_handle = nullptr;
};

inline void CloseKernelHandle(HANDLE hHandle) { ::CloseHandle(hHandle); }
inline void CloseRegistryKey(HKEY hKey) { ::RegCloseKey(hKey); }

// A kernel handle (a mutex, a token).
using COwnedHandle = BasicOwned<HANDLE, &CloseKernelHandle>;
// An open registry key.
using COwnedKey = BasicOwned<HKEY, &CloseRegistryKey>;
