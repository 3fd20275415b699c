// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/table_cache.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <system_error>

namespace {

// Keeps a large block of bytes in a cache file and builds it afresh when the file cannot be used.
// A load checks the file's size, its header and its checksum; if one of them fails, the caller's
// build function runs and its result is written under a temporary name, then renamed into place. A
// failed write loses only the stored copy: the built payload is still returned, with the reason
// beside it. Calls share no state in memory, only the files and the environment variables that
// name the default folder.
constexpr std::array<char, 8> magic{'G', 'L', 'B', 'S', 'H', 'O', 'R', 'T'};
// The layout: magic at 0, format version at 8, four zero bytes at 12, payload size at 16, checksum
// at 24, 32 bytes in all. The offsets in readPayloadInto must change together with the order in
// fileHeader.
constexpr std::size_t headerSize = 8 + 4 + 4 + 8 + 8;

std::string fileHeader(const std::string& payload, std::uint32_t formatVersion)
{
    std::string header(magic.begin(), magic.end());
    putNumber(header, formatVersion, 4);
    // Filler that keeps the size at offset 16 and the checksum at 24; the reader does not look at
    // it.
    putNumber(header, 0, 4);
    putNumber(header, payload.size(), 8);
    putNumber(header, tableChecksum(payload), 8);
    return header;
}

// The caller provides room for payloadSize bytes. The payload is read before the header is
// checked, so after false the buffer may already be overwritten and must not be used.
bool readPayloadInto(const std::filesystem::path& file, std::uint32_t formatVersion, char* payload,
                     std::size_t payloadSize, std::uint64_t expectedChecksum)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The size must match exactly, so a file cut short or with bytes added is refused before it is
    // opened.
    if (error || size != headerSize + payloadSize)
        return false;
    std::ifstream in(file, std::ios::binary);
    std::string header(headerSize, '\0');
    if (!in.read(header.data(), static_cast<std::streamsize>(headerSize))
        || !in.read(payload, static_cast<std::streamsize>(payloadSize)))
        return false;
    if (!std::equal(magic.begin(), magic.end(), header.begin()) || getNumber(header, 8, 4) != formatVersion
        || getNumber(header, 16, 8) != payloadSize)
        return false;
    // The checksum is taken over the bytes just read. Comparing it with the header finds damage;
    // comparing it with expectedChecksum finds an intact file that holds other tables.
    const std::uint64_t checksum = tableChecksum(std::string_view(payload, payloadSize));
    return getNumber(header, 24, 8) == checksum && (expectedChecksum == 0 || checksum == expectedChecksum);
}

std::optional<std::string> readPayload(const std::filesystem::path& file, std::uint32_t formatVersion,
                                       std::size_t payloadSize, std::uint64_t expectedChecksum)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Checked before the string is made, so that a missing or wrong file does not cost an
    // allocation of payloadSize bytes. readPayloadInto checks again for callers that bring their
    // own buffer.
    if (error || size != headerSize + payloadSize)
        return std::nullopt;
    std::string payload(payloadSize, '\0');
    if (!readPayloadInto(file, formatVersion, payload.data(), payloadSize, expectedChecksum))
        return std::nullopt;
    return payload;
}

// The temporary files of writers of file that ended before they finished.
void removeAbandonedWrites(const std::filesystem::path& folder, const std::filesystem::path& file)
{
    const std::string prefix = file.filename().string() + ".";
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    // If the folder cannot be opened, the iterator starts out at its end and the loop does
    // nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The name must be longer than prefix and ending together, so the two cannot overlap: for
        // short-tables.bin the prefix has 17 characters, and short-tables.bin.tmp, with 20, is
        // left alone.
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0
            || name.compare(name.size() - 4, 4, ".tmp") != 0)
            continue;
        std::error_code ignored;
        const auto written = std::filesystem::last_write_time(entry.path(), ignored);
        // A younger file may belong to a writer still at work. A file whose time cannot be read is
        // kept as well, and a failed removal does not stop the new write.
        if (!ignored && now - written > abandonedWriteAge)
            std::filesystem::remove(entry.path(), ignored);
    }
}

// Empty on success, else what went wrong.
std::string writePayload(const std::filesystem::path& folder, const std::filesystem::path& file,
                         const std::string& payload, std::uint32_t formatVersion)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return error.message();
    removeAbandonedWrites(folder, file);
    // A name of its own for every writer, so that two builders never write one file.
    std::random_device entropy;
    char suffix[32];
    // A full stop, sixteen hex digits, four characters of ending and the closing zero take 22 of
    // the 32 bytes.
    std::snprintf(suffix, sizeof suffix, ".%08x%08x.tmp", entropy(), entropy());
    const std::filesystem::path temporary = file.string() + suffix;
    // The x makes fopen fail when the name already exists, so a clash of random names ends in an
    // error instead of two writers in one file.
    std::FILE* out = std::fopen(temporary.c_str(), "wbx");
    if (!out)
        return std::strerror(errno);
    // Header and payload apart: a copy of a payload of half a gigabyte is memory to spare.
    const std::string header = fileHeader(payload, formatVersion);
    const bool written = std::fwrite(header.data(), 1, header.size(), out) == header.size()
        && std::fwrite(payload.data(), 1, payload.size(), out) == payload.size();
    // Kept before fclose, which may set errno itself and hide why fwrite failed.
    const int savedErrno = errno;
    // fclose writes out what is still buffered, so a full disk may show only here; its result
    // counts as much as that of fwrite.
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        std::filesystem::remove(temporary, error);
        return std::strerror(written ? errno : savedErrno);
    }
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // replaces an older file in one step.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // A separate code, so that the clean-up does not overwrite the reason the rename failed.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return error.message();
    }
    return {};
}

std::filesystem::path absoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return {};
    const std::filesystem::path path(value);
    // A relative path would make the cache folder depend on the directory the program was started
    // in.
    return path.is_absolute() ? path : std::filesystem::path();
}

} // namespace

void putNumber(std::string& out, std::uint64_t value, int bytes)
{
    // bytes may be at most 8, the width of value. Higher bytes that do not fit are dropped: 0x1234
    // in one byte leaves 0x34.
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

std::uint64_t getNumber(const std::string& in, std::size_t at, int bytes)
{
    std::uint64_t value = 0;
    // The cast to unsigned char comes first: a signed char of 0xF0 would widen to a negative
    // number and set all the higher bits. The caller makes sure that at + bytes lies within the
    // string.
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]))
            << (8 * i);
    return value;
}

std::uint64_t tableChecksum(std::string_view bytes)
{
    // FNV-1a over eight bytes at a time, with the high bits folded back in, then the rest.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        // Copied because the bytes need not be aligned for a 64-bit read.
        std::memcpy(&word, bytes.data() + at, 8);
        hash = (hash ^ word) * 0x100000001b3ull;
        // A multiplication carries changes only towards higher bits; without this shift the top
        // bits of a word would never affect the low bits of the hash.
        hash ^= hash >> 29;
    }
    // The last 0 to 7 bytes: of 20 bytes, 16 go in as two words and four singly.
    for (; at < bytes.size(); ++at)
        hash = (hash ^ static_cast<unsigned char>(bytes[at])) * 0x100000001b3ull;
    return hash;
}

std::string relativeCacheHome()
{
    const char* value = std::getenv("XDG_CACHE_HOME");
    if (!value || !*value || std::filesystem::path(value).is_absolute())
        return {};
    return value;
}

std::filesystem::path defaultTableCacheFolder()
{
    if (std::filesystem::path cache = absoluteFromEnvironment("XDG_CACHE_HOME"); !cache.empty())
        return cache / "globulon";
    if (std::filesystem::path home = absoluteFromEnvironment("HOME"); !home.empty())
        return home / ".cache" / "globulon";
    // With an empty folder loadCachedPayload neither reads nor stores a file.
    return {};
}

bool readCachedPayload(const std::filesystem::path& file, std::uint32_t formatVersion, char* payload, std::size_t size,
                       std::uint64_t expectedChecksum)
{
    return readPayloadInto(file, formatVersion, payload, size, expectedChecksum);
}

std::string writeCachedPayload(const std::filesystem::path& folder, const std::string& fileName,
                               const std::string& payload, std::uint32_t formatVersion)
{
    return writePayload(folder, folder / fileName, payload, formatVersion);
}

CachedPayload loadCachedPayload(const std::filesystem::path& folder, const std::string& fileName,
                                std::uint32_t formatVersion, std::size_t size,
                                const std::function<std::string()>& build, std::uint64_t expectedChecksum)
{
    CachedPayload cached;
    if (!folder.empty()) {
        cached.file = folder / fileName;
        if (std::optional<std::string> payload = readPayload(cached.file, formatVersion, size, expectedChecksum)) {
            cached.payload = std::move(*payload);
            cached.source = TableSource::cache;
            return cached;
        }
        std::error_code ignored;
        // Asked before the build, while the file that was refused is still there: this tells it
        // from a file that never existed.
        cached.replaced = std::filesystem::exists(cached.file, ignored);
    }
    // build must return size bytes with the expected checksum; neither is checked here, and a
    // stored file that breaks this is refused at the next load. If build throws, nothing has been
    // written and an older file stays as it was.
    cached.payload = build();
    if (folder.empty()) {
        cached.source = TableSource::memory;
        return cached;
    }
    cached.problem = writePayload(folder, cached.file, cached.payload, formatVersion);
    // After a failed write the payload is still good to use, so the source becomes memory and
    // problem says why.
    cached.source = cached.problem.empty() ? TableSource::built : TableSource::memory;
    return cached;
}
