// SPDX-License-Identifier: GPL-3.0-or-later
// The cache file of the short solver's tables, with a small payload: every damaged or
// foreign file is rebuilt, an unwritable folder keeps the payload in memory, and two
// builders at once leave one good file.
#include "child_process.h"
#include "shortsolver/table_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Temporary files carry this name too, followed by a hexadecimal part and ".tmp".
constexpr char fileName[] = "test-tables.bin";
constexpr std::uint32_t version = 3;
// Must match what the cache writes before the payload: the file is 32 + 5000 = 5032 bytes long.
// The damage tests use it to aim at the header or at the tables.
constexpr std::size_t headerSize = 32;

// The same 5000 bytes at every call, so results can be compared with a fresh copy. The values run
// from 0 to 250 and repeat after 251 bytes.
std::string samplePayload()
{
    std::string payload;
    for (int i = 0; i < 5000; ++i)
        payload += static_cast<char>(i * 7 % 251);
    return payload;
}

// Gives each test a folder of its own, named after process and test, so that runs side by side
// don't meet. The folder is removed but not created at the start; the loader has to make it.
class TableCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path()
            / ("globulon-cache-test-" + std::to_string(getpid()) + "-"
               + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        // A test may leave the folder read-only, which would keep its files from being deleted.
        // The error codes keep a missing folder from throwing here.
        fs::permissions(folder, fs::perms::owner_all, ignored);
        fs::remove_all(folder, ignored);
    }

    // The usual load, counting in builds how often the payload had to be made. An unchanged count
    // means that the file was used.
    CachedPayload load(std::uint32_t formatVersion = version)
    {
        return loadCachedPayload(folder, fileName, formatVersion, samplePayload().size(), [this] {
            ++builds;
            return samplePayload();
        });
    }

    // Gives an empty string if there is no file.
    std::string fileBytes() const
    {
        std::ifstream in(folder / fileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void writeFile(const std::string& bytes) const
    {
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before the next load. The folder must exist already.
        std::ofstream(folder / fileName, std::ios::binary | std::ios::trunc) << bytes;
    }

    // The folder holds the cache file and nothing else, and it reads back as written.
    void expectOneGoodFile()
    {
        // A temporary file left behind would make this 2.
        int entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
            ++entries;
        EXPECT_EQ(entries, 1);
        // The source alone could be misreported; the unchanged count shows that nothing was built.
        // The load uses the default version, so the file must have been written with it.
        const int before = builds;
        const CachedPayload again = load();
        EXPECT_EQ(again.source, TableSource::cache);
        EXPECT_EQ(again.payload, samplePayload());
        EXPECT_EQ(builds, before);
    }

    fs::path folder;
    // Atomic because two threads may build at the same time.
    std::atomic<int> builds{0};
};

TEST_F(TableCacheTest, BuiltOnceThenRead)
{
    const CachedPayload first = load();
    EXPECT_EQ(first.source, TableSource::built);
    EXPECT_EQ(first.payload, samplePayload());
    EXPECT_EQ(first.file, folder / fileName);
    EXPECT_EQ(fileBytes().size(), headerSize + samplePayload().size());
    EXPECT_EQ(builds, 1);
    expectOneGoodFile();
}

// Each damaged file must be rebuilt to exactly the bytes of the first one, so every case starts
// from the same state. This also means that the header may hold nothing that varies between
// writes, such as a time.
TEST_F(TableCacheTest, DamagedOrForeignFilesAreRebuilt)
{
    load();
    const std::string good = fileBytes();
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string flippedPayload = good;
    // Byte 32 + 1234 = 1266 of the file. The length stays right, so only a check of the contents
    // can notice.
    flippedPayload[headerSize + 1234] ^= 0x10;
    std::string flippedHeader = good;
    flippedHeader[2] ^= 0x01;
    std::string longer = good + "x";
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() - 100)},
        {"header only", good.substr(0, headerSize)},
        {"empty", ""},
        {"one flipped byte in the tables", flippedPayload},
        {"one flipped byte in the header", flippedHeader},
        {"one byte too many", longer},
        {"foreign", std::string(good.size(), 'A')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.bytes);
        const int before = builds;
        const CachedPayload loaded = load();
        EXPECT_EQ(loaded.source, TableSource::built);
        EXPECT_EQ(loaded.payload, samplePayload());
        EXPECT_EQ(builds, before + 1);
        EXPECT_EQ(fileBytes(), good);
    }
}

// A file that is whole and has its own checksum right, but holds other tables than the
// ones every build makes (a forged or outdated one), is not trusted either.
TEST_F(TableCacheTest, OtherTablesThanThePinnedOnesAreRebuilt)
{
    const std::uint64_t pinned = tableChecksum(samplePayload());
    std::string other = samplePayload();
    // Byte 100 changes from 198 to 199 and the size stays the same.
    other[100] ^= 1;
    // Written without a pinned checksum, so the file is valid in itself and only the pinned value
    // passed next can reject it.
    loadCachedPayload(folder, fileName, version, other.size(), [&] { return other; });
    const CachedPayload loaded = loadCachedPayload(
        folder, fileName, version, samplePayload().size(),
        [this] {
            ++builds;
            return samplePayload();
        },
        pinned);
    EXPECT_EQ(loaded.source, TableSource::built);
    // Tells that a file was there and was rejected, unlike a first build in an empty folder.
    EXPECT_TRUE(loaded.replaced);
    EXPECT_EQ(loaded.payload, samplePayload());
    EXPECT_EQ(builds, 1);
    const CachedPayload again = loadCachedPayload(folder, fileName, version, samplePayload().size(), samplePayload,
                                                  pinned);
    EXPECT_EQ(again.source, TableSource::cache);
    EXPECT_FALSE(again.replaced);
}

// The temporary file of a writer that was killed is removed by the next writer; one that
// is being written now stays.
TEST_F(TableCacheTest, AbandonedWritesAreRemoved)
{
    fs::create_directories(folder);
    const fs::path abandoned = folder / "test-tables.bin.0123456789abcdef.tmp";
    const fs::path current = folder / "test-tables.bin.fedcba9876543210.tmp";
    const fs::path unrelated = folder / "other.bin.0123456789abcdef.tmp";
    for (const fs::path& file : {abandoned, current, unrelated})
        std::ofstream(file) << "part of a file";
    // The name and the age both count: the current file has the right name but is fresh, the
    // unrelated one is an hour old but belongs to another cache file.
    fs::last_write_time(abandoned, fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::last_write_time(unrelated, fs::file_time_type::clock::now() - std::chrono::hours(1));
    // No cache file exists yet, so this load has to write one, and the writer does the clearing.
    load();
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(current));
    EXPECT_TRUE(fs::exists(unrelated));
}

TEST_F(TableCacheTest, AnotherFormatVersionIsRebuilt)
{
    // Leaves a whole file of version 4, which the load for version 3 must not use. The second
    // build then overwrites it.
    load(version + 1);
    const CachedPayload loaded = load();
    EXPECT_EQ(loaded.source, TableSource::built);
    EXPECT_EQ(builds, 2);
    expectOneGoodFile();
}

TEST_F(TableCacheTest, UnwritableFolderKeepsThePayloadInMemory)
{
    // A folder below a plain file cannot be made, not even by root.
    fs::create_directories(folder);
    std::ofstream(folder / "plain") << "x";
    const fs::path below = folder / "plain" / "globulon";
    const CachedPayload loaded = loadCachedPayload(below, fileName, version, samplePayload().size(), samplePayload);
    EXPECT_EQ(loaded.source, TableSource::memory);
    EXPECT_EQ(loaded.payload, samplePayload());
    EXPECT_FALSE(loaded.problem.empty());

    if (geteuid() != 0) { // permissions do not bind root
        // Without write permission the folder can still be searched and read, but no file can be
        // made in it.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        const CachedPayload readOnly = load();
        EXPECT_EQ(readOnly.source, TableSource::memory);
        EXPECT_EQ(readOnly.payload, samplePayload());
        EXPECT_FALSE(readOnly.replaced);
        EXPECT_FALSE(fs::exists(folder / fileName));

        // A damaged file that cannot be replaced: said so, and the payload is built.
        fs::permissions(folder, fs::perms::owner_all);
        writeFile("damaged");
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        const CachedPayload damaged = load();
        EXPECT_EQ(damaged.source, TableSource::memory);
        // True although the damaged file is still there: the flag reports a rejected file, not a
        // successful write. Without any file, as above, it stays false.
        EXPECT_TRUE(damaged.replaced);
        EXPECT_EQ(damaged.payload, samplePayload());
        EXPECT_FALSE(damaged.problem.empty());
    }
}

TEST_F(TableCacheTest, NoFolderKeepsThePayloadInMemory)
{
    const CachedPayload loaded = loadCachedPayload({}, fileName, version, 10, [] { return std::string(10, 'z'); });
    EXPECT_EQ(loaded.source, TableSource::memory);
    EXPECT_TRUE(loaded.file.empty());
    // Having no folder is no error, so no problem is reported, unlike for a folder that can't be
    // written.
    EXPECT_TRUE(loaded.problem.empty());
}

TEST_F(TableCacheTest, TwoBuildersAtOnceLeaveOneGoodFile)
{
    const auto slowBuild = [this] {
        ++builds;
        // The pause keeps both builds open at once, so that neither thread finds the other's file.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return samplePayload();
    };
    CachedPayload first, second;
    std::thread a([&] { first = loadCachedPayload(folder, fileName, version, samplePayload().size(), slowBuild); });
    std::thread b([&] { second = loadCachedPayload(folder, fileName, version, samplePayload().size(), slowBuild); });
    a.join();
    b.join();
    EXPECT_EQ(first.payload, samplePayload());
    EXPECT_EQ(second.payload, samplePayload());
    // Neither builder waits for the other: both build, and both get a full payload.
    EXPECT_EQ(builds, 2);
    expectOneGoodFile();
}

// Two processes: this test program run twice more, each doing only the case below.
TEST_F(TableCacheTest, TwoProcessesBuildingAtOnceLeaveOneGoodFile)
{
    // The path of the running program itself, wherever it was started from.
    const std::string self = fs::read_symlink("/proc/self/exe");
    const auto child = [&] {
        // env sets the variable for the child alone. The folder is this test's, since a child
        // would derive another name from its own process number.
        return runChild("/usr/bin/env",
                        {"GLOBULON_CACHE_TEST_FOLDER=" + folder.string(), self, "--gtest_filter=TableCacheChild.*"});
    };
    ChildResult a, b;
    std::thread one([&] { a = child(); });
    std::thread two([&] { b = child(); });
    one.join();
    two.join();
    EXPECT_EQ(a.exitStatus, 0) << a.out;
    EXPECT_EQ(b.exitStatus, 0) << b.out;
    // A filter that matches nothing would also exit with 0, so the output must show that the case
    // ran.
    EXPECT_NE(a.out.find("[  PASSED  ] 1 test"), std::string::npos) << a.out;
    expectOneGoodFile();
}

// Does nothing unless a parent test names the folder.
TEST(TableCacheChild, BuildsSlowly)
{
    // A plain TEST, because the fixture would set up and remove a folder of its own. In a normal
    // run the variable is unset and the case passes at once.
    const char* folder = std::getenv("GLOBULON_CACHE_TEST_FOLDER");
    if (!folder)
        return;
    const CachedPayload loaded = loadCachedPayload(folder, fileName, version, samplePayload().size(), [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return samplePayload();
    });
    EXPECT_EQ(loaded.payload, samplePayload());
    // Built or read are both right, depending on whether the other process finished first.
    EXPECT_NE(loaded.source, TableSource::memory);
}

TEST(TableCacheFolderTest, FromTheEnvironment)
{
    // A null value removes the variable, which is a different case from setting it to an empty
    // string.
    const auto set = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    const char* savedXdg = std::getenv("XDG_CACHE_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied, because changing the environment may invalidate the pointers from getenv. The
    // pointers still tell at the end whether a variable was set at all.
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
    struct Case {
        const char* xdg;
        const char* home;
        fs::path folder;
    };
    // An absolute XDG_CACHE_HOME wins; unset, empty or relative, it gives way to .cache below
    // HOME. If HOME isn't absolute either, the folder is empty, and a load with an empty folder
    // keeps its payload in memory.
    const Case cases[] = {
        {"/x/cache", "/home/u", "/x/cache/globulon"},
        {nullptr, "/home/u", "/home/u/.cache/globulon"},
        {"", "/home/u", "/home/u/.cache/globulon"},
        {"relative/cache", "/home/u", "/home/u/.cache/globulon"},
        {nullptr, "relative", ""},
        {nullptr, nullptr, ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        set("XDG_CACHE_HOME", c.xdg);
        set("HOME", c.home);
        EXPECT_EQ(defaultTableCacheFolder(), c.folder)
            << (c.xdg ? c.xdg : "(unset)") << ' ' << (c.home ? c.home : "(unset)");
    }
    set("XDG_CACHE_HOME", "relative/cache");
    // Returns the setting only when it is ignored for being relative. Absolute, empty and unset
    // values give an empty string.
    EXPECT_EQ(relativeCacheHome(), "relative/cache");
    // The cast gives the list one element type; a bare nullptr would not compile beside the
    // strings.
    for (const char* named : {"/x/cache", "", static_cast<const char*>(nullptr)}) {
        set("XDG_CACHE_HOME", named);
        EXPECT_EQ(relativeCacheHome(), "");
    }
    set("XDG_CACHE_HOME", savedXdg ? xdg.c_str() : nullptr);
    set("HOME", savedHome ? home.c_str() : nullptr);
}

} // namespace
