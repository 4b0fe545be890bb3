#pragma once

#include <ctime>
#include <string>

#include "CliRun.h"

// Writes the text of each instant from 'from' to 'to' inclusive, every 'step' seconds, gathered
// into chunks of about 64 KiB. appendAt(chunk, t) adds instant t's text and returns false when it
// cannot (a row's zone has no offset then): what came before stays written, nothing after it.
template <class AppendAt>
WriteEnd WriteInChunks(time_t from, time_t to, long long step, const TextSink& out, AppendAt appendAt)
{
    constexpr size_t CHUNK_SIZE = 1 << 16;
    std::string chunk;
    chunk.reserve(CHUNK_SIZE + 256);
    for (time_t t = from;; t += step) {
        if (!appendAt(chunk, t)) {
            return chunk.empty() || out(chunk) ? WriteEnd::kUnreadableZone : WriteEnd::kWriteFailed;
        }
        if (chunk.size() >= CHUNK_SIZE) {
            // A closed pipe or a full disk: the rest of a range could take a day to write to nowhere.
            if (!out(chunk)) {
                return WriteEnd::kWriteFailed;
            }
            chunk.clear();
        }
        // Tested before the step, so that t never runs past the end of time_t.
        if (to - t < step) {
            break;
        }
    }
    return chunk.empty() || out(chunk) ? WriteEnd::kWritten : WriteEnd::kWriteFailed;
}
