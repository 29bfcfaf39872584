// The macro library: index files built and read back over folders the tests
// write, the file table with its warnings, and the rebuild that replaces an
// index in one step while another process reads it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "command_trace.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/sources/library_index.h"
#include "runtime/trace/trace_flags.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

namespace fs = std::filesystem;

// Tests the library table by writing folders, pointing ZEKLIB at them, reloading the table and
// asking it for names. The environment variable and the file manager are shared by the whole
// process, so a test must set the library before it reloads, and the fixture puts both back at the
// end. Messages are read from the captured standard error, and the index and its work files are
// checked on disk. Tests about several processes fork readers, which hand back their verdict as an
// exit code.
class Library : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        // The text is copied because a later setenv may overwrite or free what getenv points to.
        if (const char* value = std::getenv("ZEKLIB")) saved_ = value;
        // Kept apart from the text, so that a variable set to nothing is restored as set and not
        // removed.
        had_ = std::getenv("ZEKLIB") != nullptr;
    }
    void TearDown() override {
        // The variable is put back before the reload below, which reads it. The reload's messages
        // are captured and dropped, as an unset ZEKLIB makes it write an error.
        if (had_) {
            setenv("ZEKLIB", saved_.c_str(), 1);
        } else {
            unsetenv("ZEKLIB");
        }
        // Later tests find the table as a start-up without a library leaves it.
        ::testing::internal::CaptureStderr();
        zek_file_manager().reloadIndex();
        ::testing::internal::GetCapturedStderr();
        CommandLineTest::TearDown();
    }

    // Parents are made as well and an existing folder is no error, so "lib/inner" can be asked for
    // after "lib".
    fs::path folder(std::string_view name) const {
        fs::path made = dir.path() / name;
        fs::create_directories(made);
        return made;
    }
    // The content hardly matters: the index holds names, and these tests look for names alone.
    static void touch(const fs::path& file) { write_whole_file(file, "-- " + file.filename().string() + "\n"); }
    // Takes effect at the next reload or rebuild, not at once. Several search directories go in
    // one value, parted by a blank.
    static void library(const std::string& value) { setenv("ZEKLIB", value.c_str(), 1); }

    // Reloads the table; what went to the standard error.
    static std::string reload() {
        ::testing::internal::CaptureStderr();
        zek_file_manager().reloadIndex();
        return ::testing::internal::GetCapturedStderr();
    }
    // Returns a word for a miss, so that a failed comparison shows plainly whether the name was
    // unknown or found in the wrong folder.
    static std::string found(std::string_view name) {
        std::string path;
        return zek_file_manager().findFile(name, path) ? path : "absent";
    }

private:
    std::string saved_;
    bool had_ = false;
};

TEST_F(Library, AMissingIndexIsBuiltAtTheFirstLoadWithTheLibraryKindsOnly) {
    const fs::path lib = folder("lib");
    // Three of the six belong in the table: b.zekmac, f.zekfnc and p.png. The others fail on an
    // upper-case extension, an extension of another kind, and a name that is nothing but an
    // extension.
    for (const char* name : {"b.zekmac", "a.ZEKMAC", "notes.txt", "f.zekfnc", "p.png", "png"}) touch(lib / name);
    // Makes "sub" on the way; the object file goes there, and "empty" stays without files.
    folder("lib/sub/empty");
    touch(lib / "sub" / "t.zekobj");
    library(lib.string());
    ASSERT_FALSE(fs::exists(lib / "zek.index"));
    EXPECT_EQ(reload(), "");
    ASSERT_TRUE(fs::exists(lib / "zek.index"));
    // Neither work file may outlive a finished build, or the next build would take it for one
    // still under way.
    EXPECT_FALSE(fs::exists(lib / "zek.tndex"));
    EXPECT_FALSE(fs::exists(lib / "zek.xndex"));
    // The extensions compare as written, and a name must be longer than its
    // extension.
    EXPECT_EQ(found("b.zekmac"), lib.string() + "/b.zekmac");
    EXPECT_EQ(found("a.zekmac"), "absent");
    EXPECT_EQ(found("notes.txt"), "absent");
    EXPECT_EQ(found("png"), "absent");
    EXPECT_EQ(found("p.png"), lib.string() + "/p.png");
    EXPECT_EQ(found("t.zekobj"), lib.string() + "/sub/t.zekobj");
    // Carriage returns are removed so that the match below does not depend on how the lines end.
    std::string index = read_whole_file(lib / "zek.index");
    std::erase(index, '\r');
    EXPECT_EQ(index.find("empty"), std::string::npos) << "a folder without files gets no line";
    // A folder's line stands between slashes, relative to the library, and the names after it
    // belong to that folder.
    EXPECT_NE(index.find("/sub/\nt.zekobj\n"), std::string::npos) << index;
}

TEST_F(Library, TheFirstOfTwoSearchDirectoriesWinsAndTheDuplicateIsNamed) {
    const fs::path one = folder("one");
    const fs::path two = folder("two");
    touch(one / "f.zekfnc");
    touch(two / "f.zekfnc");
    touch(two / "g.zekfnc");
    // The order in this value decides which of two equal names is kept.
    library(one.string() + " " + two.string());
    const std::string errors = reload();
    EXPECT_NE(errors.find("*** ZEKLIB WARNING - Duplicate files in searchpath ignored:\rf.zekfnc\r"),
              std::string::npos)
        << errors;
    EXPECT_EQ(found("f.zekfnc"), one.string() + "/f.zekfnc");
    // The duplicate is dropped by name; the other files of the second directory still count.
    EXPECT_EQ(found("g.zekfnc"), two.string() + "/g.zekfnc");
    const std::string listing = zek_file_manager().list();
    EXPECT_NE(listing.find("Number of search paths : 2\n   " + one.string()), std::string::npos) << listing;
    // Three files lie on disk, but f.zekfnc is counted once.
    EXPECT_NE(listing.find("Number of files : 2\n   f.zekfnc\n   g.zekfnc"), std::string::npos) << listing;
}

TEST_F(Library, IndexEntriesInErrorArePassedOverWithTheirTexts) {
    const fs::path lib = folder("lib");
    // 65 letters and the 7 characters of ".zekmac" make 72, one more than a name may have.
    const std::string long_name = std::string(72 - 7, 'n') + ".zekmac";
    // Whatever the temporary root, this path is beyond what the file layer
    // takes.
    const std::string deep(1'000, 'd');
    // 64 and 7 make 71, which just fits, so the refusal of this entry can come only from its
    // folder.
    const std::string longest = std::string(71 - 7, 'p') + ".zekmac";
    // A folder deeper than 256 characters, as a checkout may be, is kept.
    const std::string wide = std::string(200, 'w') + "/" + std::string(100, 'v');
    // An index that exists is read and not built, so the files it names need not be there. A line
    // between slashes sets the folder for the names after it: "/" is the library itself, the deep
    // folder spoils the entry that follows it, and "/s/" shows that reading goes on normally after
    // every refused line.
    write_whole_file(lib / "zek.index", "/\nzek.index\nok.zekmac\n\n" + long_name + "\n/" + deep + "/\n" + longest +
                                            "\n" + std::string(2000, 'x') + "\n/" + wide +
                                            "/\nwide.zekmac\n/s/\nlast.zekmac\n");
    library(lib.string());
    const std::string errors = reload();
    EXPECT_NE(errors.find("old format ZEK index - please rebuild index in directory:\n " + lib.string() + "/\r"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("Filename too long (max 71 chars) : \n" + long_name + "\nFile ignored\r"),
              std::string::npos);
    EXPECT_NE(errors.find("Pathname too long for file :\n " + longest + "\nFile ignored\r"),
              std::string::npos);
    EXPECT_EQ(found("ok.zekmac"), lib.string() + "/ok.zekmac");
    // The line beyond 1,024 characters is read cut, a name too long.
    EXPECT_NE(errors.find("Filename too long (max 71 chars) : \n" + std::string(1024, 'x') + "\n"), std::string::npos);
    EXPECT_EQ(found("last.zekmac"), lib.string() + "/s/last.zekmac");
    EXPECT_EQ(found("wide.zekmac"), lib.string() + "/" + wide + "/wide.zekmac");
    EXPECT_EQ(found("zek.index"), "absent");
    // The three are ok.zekmac, wide.zekmac and last.zekmac.
    EXPECT_EQ(zek_file_manager().fileCount(), 3);
}

TEST_F(Library, WithoutZeklibTheTableStaysEmpty) {
    unsetenv("ZEKLIB");
    EXPECT_EQ(reload(), "\rERROR: *** ZEKLIB search path has not been defined ***\r\n");
    EXPECT_EQ(zek_file_manager().fileCount(), 0);
    ::testing::internal::CaptureStderr();
    // The rebuild's message opens with a line feed after the carriage return, which the reload's
    // does not have, so the two texts are pinned separately.
    zek_file_manager().rehashAll();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "\r\nERROR: *** ZEKLIB search path has not been defined ***\r\n");
}

TEST_F(Library, RebuildsReportWhatCannotBeDoneAndGoOn) {
    const fs::path good = folder("good");
    touch(good / "m.zekmac");
    // A folder that does not exist, then one whose index is being rebuilt by
    // another process.
    const fs::path busy = folder("busy");
    // The work file is written just now, which makes it look like a build still running. One that
    // is an hour old would be removed instead.
    touch(busy / "zek.tndex");
    // The second folder is never made. The rebuild passes over it without a message and still
    // loads the first.
    library(good.string() + " " + (dir.path() / "missing").string());
    ::testing::internal::CaptureStderr();
    zek_file_manager().rehashAll();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(found("m.zekmac"), good.string() + "/m.zekmac");

    library(busy.string());
    ::testing::internal::CaptureStderr();
    zek_file_manager().rehashFirst();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Try Again - Another user was updating zek.index file in: \r" + busy.string() + "\r\r"),
              std::string::npos)
        << errors;
    EXPECT_TRUE(fs::exists(busy / "zek.tndex")) << "another process's work file is left alone";
}

TEST_F(Library, ALinkBackToAParentIsNotWalked) {
    const fs::path lib = folder("lib");
    touch(lib / "top.zekmac");
    touch(folder("lib/inner") / "in.zekmac");
    // Followed, this link would lead from lib/inner/loop to lib again, and so on without end.
    fs::create_directory_symlink(lib, lib / "inner" / "loop");
    library(lib.string());
    // Silence also shows that no file was met twice, since top.zekmac reached through the link
    // would be named as a duplicate.
    EXPECT_EQ(reload(), "");
    EXPECT_EQ(found("in.zekmac"), lib.string() + "/inner/in.zekmac");
    EXPECT_EQ(read_whole_file(lib / "zek.index").find("loop"), std::string::npos);
}

TEST_F(Library, AReaderNeverFindsTheIndexMissingWhileItIsRebuilt) {
    const fs::path lib = folder("lib");
    for (int i = 0; i < 40; ++i) touch(lib / ("m" + std::to_string(i) + ".zekmac"));
    library(lib.string());
    // The index has to exist before the fork, or the reader could fail on its first look, before
    // any rebuild.
    reload();
    const fs::path index = lib / "zek.index";
    const pid_t reader = fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        // The reader stops by the clock, so it ends even if the parent gives up early.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
        while (std::chrono::steady_clock::now() < end) {
            // _exit leaves at once, without the exit handlers and buffered output the child has
            // inherited from the test program.
            if (!fs::exists(index)) _exit(1);
        }
        _exit(0);
    }
    // Each rebuild replaces the index while the reader keeps looking, so a moment between removing
    // the old file and putting the new one in place can show as exit code 1.
    for (int i = 0; i < 30; ++i) {
        ::testing::internal::CaptureStderr();
        zek_file_manager().rehashAll();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    }
    int status = 0;
    ASSERT_EQ(waitpid(reader, &status, 0), reader);
    // Both parts are needed: a reader ended by a signal has no exit code to trust.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reader once found no index";
    EXPECT_EQ(zek_file_manager().fileCount(), 40);
}

TEST_F(Library, AReaderFindsANewLibraryWhileAnotherProcessBuildsItsFirstIndex) {
    const fs::path lib = folder("lib");
    for (int i = 0; i < 41; ++i) touch(lib / ("f" + std::to_string(i) + ".zekfnc"));
    // Another process's build under way: its work file, no index yet.
    touch(lib / "zek.tndex");
    library(lib.string());
    // The load must succeed without a word, although the work file bars it from making the lasting
    // index.
    EXPECT_EQ(reload(), "");
    EXPECT_EQ(zek_file_manager().fileCount(), 41);
    EXPECT_EQ(found("f40.zekfnc"), lib.string() + "/f40.zekfnc");
    // Its own index was read and removed; the other build's file is left alone.
    EXPECT_TRUE(fs::exists(lib / "zek.tndex"));
    EXPECT_FALSE(fs::exists(lib / "zek.index"));
    // Going through the whole folder catches a private work file under whatever name it was
    // written.
    for (const auto& entry : fs::directory_iterator(lib)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.ends_with(".zekfnc") || name == "zek.tndex") << name << " was left";
    }
}

// A build whose session was killed while it renamed the new index leaves its
// work files, which nothing writes any more: the next build removes them and
// makes the index, where it would otherwise wait for a build that never ends.
TEST_F(Library, WorkFilesThatABuildLeftLongAgoGoAtTheNextBuild) {
    // The two rounds stand for a build that stopped with both work files present and one that
    // stopped with only the first.
    for (const bool both : {true, false}) {
        SCOPED_TRACE(both ? "both work files" : "the first work file alone");
        // Each round has its own folder, because the index made in the first round would spare the
        // second its build.
        const fs::path lib = folder(both ? "both" : "first");
        touch(lib / "m.zekmac");
        touch(lib / "zek.tndex");
        if (both) touch(lib / "zek.xndex");
        for (const char* work : {"zek.tndex", "zek.xndex"}) {
            // An hour back in time marks the file as abandoned. The check for existence passes
            // over the second work file in the round that does not write it.
            if (fs::exists(lib / work)) fs::last_write_time(lib / work, fs::file_time_type::clock::now() - std::chrono::hours(1));
        }
        library(lib.string());
        EXPECT_EQ(reload(), "");
        EXPECT_EQ(found("m.zekmac"), lib.string() + "/m.zekmac");
        EXPECT_TRUE(fs::exists(lib / "zek.index"));
        EXPECT_FALSE(fs::exists(lib / "zek.tndex"));
        EXPECT_FALSE(fs::exists(lib / "zek.xndex"));
    }
}

TEST_F(Library, ReadersStartingTogetherOnANewLibraryAllFindItsFiles) {
    constexpr int kFiles = 41;
    constexpr int kReaders = 8;
    // Fresh libraries, so that several readers meet the first build each time.
    for (int round = 0; round < 3; ++round) {
        const fs::path lib = folder("new" + std::to_string(round));
        for (int i = 0; i < kFiles; ++i) touch(lib / ("f" + std::to_string(i) + ".zekfnc"));
        library(lib.string());
        std::vector<pid_t> readers;
        // All readers are started before the first wait, so that their loads overlap.
        for (int r = 0; r < kReaders; ++r) {
            const pid_t reader = fork();
            ASSERT_GE(reader, 0);
            if (reader == 0) {
                ::testing::internal::CaptureStderr();
                zek_file_manager().reloadIndex();
                ::testing::internal::GetCapturedStderr();
                // An expectation that fails in the child would not reach the parent's result, so
                // the count of files is turned into an exit code.
                _exit(zek_file_manager().fileCount() == kFiles ? 0 : 1);
            }
            readers.push_back(reader);
        }
        // Misses are counted and judged after the loop, so that one failing reader does not keep
        // the others from being waited for.
        int missed = 0;
        for (const pid_t reader : readers) {
            int status = 0;
            ASSERT_EQ(waitpid(reader, &status, 0), reader);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++missed;
        }
        EXPECT_EQ(missed, 0) << "round " << round;
        EXPECT_TRUE(fs::exists(lib / "zek.index"));
        // Once all readers are done, only the files and the finished index may remain, with no
        // work file from any of the competing builds.
        for (const auto& entry : fs::directory_iterator(lib)) {
            EXPECT_TRUE(entry.path().extension() == ".zekfnc" || entry.path().filename() == "zek.index")
                << entry.path().filename() << " was left";
        }
    }
}

TEST_F(Library, UnderTraceBitSixteenTheTablesAreListedAndLookupsShown) {
    const fs::path lib = folder("lib");
    touch(lib / "t.zekmac");
    library(lib.string());
    const fs::path work = folder("work");
    // The trace listing is read from this folder below, so the log does not land where the tests
    // were started.
    const WorkingFolder here(work);
    // The call gives back the earlier setting, which is needed to restore it after the lookup.
    const int32_t previous = MTRSFL(kMacroEngineFlag, 16);
    // Run with the flag on, so that the table is listed in the log. Its standard error is captured
    // separately and dropped, which leaves the lookup's line alone in the exact comparison.
    reload();
    ::testing::internal::CaptureStderr();
    const std::string path = found("t.zekmac");
    const std::string shown = ::testing::internal::GetCapturedStderr();
    MTRSFL(kMacroEngineFlag, previous);
    EXPECT_EQ(shown, " file t.zekmac found in pathname " + path + "\n");
    std::string listing = read_whole_file(work / "DEBUGFILE.LOG");
    std::erase(listing, '\r');
    EXPECT_NE(listing.find("***ZEK FILE MANAGER***\n\n\nNumber of search paths : 1\n   " + lib.string()),
              std::string::npos)
        << listing;
    EXPECT_NE(listing.find("Number of files : 1\n   t.zekmac"), std::string::npos) << listing;
}

TEST_F(Library, SourcesOpenedByNameShareOneBuffer) {
    const fs::path lib = folder("lib");
    write_whole_file(lib / "s.zekmac", "L1\nL2\n");
    library(lib.string());
    reload();
    // Counts are compared with this number, since the file manager may hold buffers from elsewhere
    // in the process.
    const int32_t before = zek_file_manager().bufferCount();
    SourceIterator first;
    SourceIterator second;
    ASSERT_TRUE(zek_file_manager().openSource("s.zekmac", first, true));
    ASSERT_TRUE(zek_file_manager().openSource("s.zekmac", second, true));
    EXPECT_EQ(first.buffer(), second.buffer());
    // Two opens add one buffer, because the second attaches to the first one's.
    EXPECT_EQ(zek_file_manager().bufferCount(), before + 1);
    SourceIterator missing;
    EXPECT_FALSE(zek_file_manager().openSource("S.zekmac", missing, true)) << "the table holds lower case";
    first.release();
    second.release();
    // The buffer goes only when both iterators have let go of it.
    EXPECT_EQ(zek_file_manager().bufferCount(), before);
}

}  // namespace
}  // namespace krv::testing
