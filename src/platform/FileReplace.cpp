#include "FileReplace.h"

#include <algorithm>

#include "OwnedHandle.h"
#include "Win32.h"

namespace {

// CreateFileW's failure is INVALID_HANDLE_VALUE, which the owner would take for a handle.
COwnedHandle OwnFile(HANDLE hFile) { return COwnedHandle(hFile == INVALID_HANDLE_VALUE ? nullptr : hFile); }

bool WriteAll(HANDLE hFile, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const auto chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        if (!::WriteFile(hFile, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes = bytes.subspan(written);
    }
    return true;
}

}  // namespace

bool FileExists(const std::wstring& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::wstring& path)
{
    const COwnedHandle file = OwnFile(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    // A settings file of more than 16 MiB is none; read whole, a 32-bit process might not hold it.
    if (!file || !::GetFileSizeEx(file.Get(), &size) || size.QuadPart > kMaxWholeFileBytes) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<size_t>(size.QuadPart));
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD read = 0;
        const auto chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
        if (!::ReadFile(file.Get(), bytes.data() + done, chunk, &read, nullptr)) {
            return std::nullopt;
        }
        if (read == 0) {
            bytes.resize(done);  // shorter than it was a moment ago
            break;
        }
        done += read;
    }
    return bytes;
}

bool MoveIntoPlace(const std::wstring& temporary, const std::wstring& target)
{
    return ::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool ReplaceWholeFile(const std::wstring& path, std::span<const std::uint8_t> bytes, ReplaceStep replace)
{
    // A file marked read-only keeps what it holds: Windows refuses the rename over it, and Wine,
    // which would not, is held to the same rule.
    if (const DWORD attributes = ::GetFileAttributesW(path.c_str());
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return false;
    }
    // Beside the target, so that the replacement is a rename on one volume; a name of this run's
    // own, so that two programs writing at once never share a temporary file.
    std::wstring temporary;
    COwnedHandle file;
    for (unsigned attempt = 0; attempt < 16 && !file; ++attempt) {
        temporary = path + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(attempt) + L".tmp";
        file = OwnFile(
            ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file && ::GetLastError() != ERROR_FILE_EXISTS) {
            return false;
        }
    }
    if (!file) {
        return false;
    }
    const bool bWritten = WriteAll(file.Get(), bytes) && ::FlushFileBuffers(file.Get());
    file.Reset();
    if (bWritten && replace(temporary, path)) {
        return true;
    }
    ::DeleteFileW(temporary.c_str());
    return false;
}
