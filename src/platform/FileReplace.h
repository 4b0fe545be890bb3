#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Whole files, read in one piece and replaced in one step, so that a crash, a full disk or a
// folder that cannot be written leaves the old file whole. Paths are UTF-16 and of any length.

// Whether a file (not a folder) is at path.
bool FileExists(const std::wstring& path);

// The largest file ReadWholeFile reads.
inline constexpr long long kMaxWholeFileBytes = 16ll << 20;

// The whole file; nothing when it cannot be opened or read, or is larger than kMaxWholeFileBytes.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::wstring& path);

// How a complete temporary file takes the target's place. Tests put a fake here to stop a write
// between the two steps.
using ReplaceStep = bool (*)(const std::wstring& temporary, const std::wstring& target);
// MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH: one rename on the same
// volume, the old file or the new one and never a mixture.
bool MoveIntoPlace(const std::wstring& temporary, const std::wstring& target);

// Writes the bytes to a new temporary file in the target's folder, flushes it to the disk and
// hands it to `replace`; a target marked read-only is left alone. True only when the new bytes stand at path; on false
// the temporary file is gone and the target is as it was.
bool ReplaceWholeFile(const std::wstring& path, std::span<const std::uint8_t> bytes,
                      ReplaceStep replace = &MoveIntoPlace);
