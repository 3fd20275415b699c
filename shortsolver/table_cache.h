// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// The cache folder: $XDG_CACHE_HOME/globulon, else $HOME/.cache/globulon. A variable that
// is unset, empty or not an absolute path is passed over; empty when neither serves.
std::filesystem::path defaultTableCacheFolder();
// The value of XDG_CACHE_HOME when it is set but passed over for being a relative path;
// else empty.
std::string relativeCacheHome();

enum class TableSource {
    cache,  // read from a good cache file
    built,  // built and stored in the cache file
    memory, // built, but not stored: no folder, or the file could not be written
};

// Where loaded tables came from, and what kept them from the cache file.
struct TableOrigin {
    TableSource source = TableSource::built;
    std::filesystem::path file; // the cache file, empty without a folder
    std::string problem;        // why the file could not be written (system text)
    bool replaced = false;      // a file was there, but damaged, foreign or of other tables
};

struct CachedPayload : TableOrigin {
    std::string payload;
};

// Reads a payload of exactly size bytes from folder/fileName, or builds it and writes the
// file under a name of its own that is then renamed into place, so that readers and other
// builders only ever see whole files. A file of another size, format version or checksum is
// never trusted, nor one whose checksum is not expectedChecksum (unless that is 0).
// Temporary files that a killed writer left are removed before the write. Standard library
// only: callers say what they want to the user.
CachedPayload loadCachedPayload(const std::filesystem::path& folder, const std::string& fileName,
                                std::uint32_t formatVersion, std::size_t size,
                                const std::function<std::string()>& build, std::uint64_t expectedChecksum = 0);

// Reads the payload of file straight into payload (size bytes) when loadCachedPayload would
// trust the file; false otherwise. For payloads too large to hold twice.
bool readCachedPayload(const std::filesystem::path& file, std::uint32_t formatVersion, char* payload, std::size_t size,
                       std::uint64_t expectedChecksum);

// Writes payload to folder/fileName as loadCachedPayload writes a payload it built; empty
// on success, else what went wrong.
std::string writeCachedPayload(const std::filesystem::path& folder, const std::string& fileName,
                               const std::string& payload, std::uint32_t formatVersion);

// A temporary file of a writer that has not written to it for this long was left by a
// writer that ended before it finished.
inline constexpr std::chrono::seconds abandonedWriteAge{10};

// Numbers as files hold them: bytes of them, the low byte first.
void putNumber(std::string& out, std::uint64_t value, int bytes);
std::uint64_t getNumber(const std::string& in, std::size_t at, int bytes);

// The checksum stored in the file, over the payload.
std::uint64_t tableChecksum(std::string_view bytes);
