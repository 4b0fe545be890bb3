#pragma once

#include "Win32.h"

// Owns one kernel handle (a mutex, a token) and closes it. Copying is deleted.
class COwnedHandle {
public:
    explicit COwnedHandle(HANDLE hHandle = nullptr) : m_hHandle(hHandle) {}
    ~COwnedHandle()
    {
        if (m_hHandle) {
            ::CloseHandle(m_hHandle);
        }
    }
    COwnedHandle(const COwnedHandle&) = delete;
    COwnedHandle& operator=(const COwnedHandle&) = delete;

    HANDLE Get() const { return m_hHandle; }
    explicit operator bool() const { return m_hHandle != nullptr; }

private:
    HANDLE m_hHandle;
};
