// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include <filesystem>
#include <functional>
#include <string>

// The cache folder: $XDG_CACHE_HOME/globulon, else $HOME/.cache/globulon. A variable that
// is unset, empty or not an absolute path is passed over; empty when neither serves.
std::filesystem::path defaultTableCacheFolder();

enum class TableSource {
    cache,   // read from a good cache file
    built,   // built and stored in the cache file
    memory,  // built, but not stored: no folder, or the file could not be written
};

struct CachedPayload {
    std::string payload;
    TableSource source = TableSource::built;
    std::filesystem::path file;  // the cache file, empty without a folder
    std::string problem;         // why the file could not be written (system text)
};

// Reads a payload of exactly size bytes from folder/fileName, or builds it and writes the
// file under a name of its own that is then renamed into place, so that readers and other
// builders only ever see whole files. A file of another size, format version or checksum is
// never trusted. Standard library only: callers say what they want to the user.
CachedPayload loadCachedPayload(const std::filesystem::path& folder, const std::string& fileName,
                                std::uint32_t formatVersion, std::size_t size,
                                const std::function<std::string()>& build);

// The checksum stored in the file, over the payload.
std::uint64_t tableChecksum(const std::string& bytes);
