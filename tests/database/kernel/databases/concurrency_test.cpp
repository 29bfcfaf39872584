// Other processes at the same files: a writer holding the master, and a save
// made after this process read the header page.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "kernel_files.h"
#include "support/child_process.h"

namespace krv::testing {
namespace {

using Concurrency = KernelFiles;

TEST_F(Concurrency, OpeningAMultiwriteDatabaseWaitsForTheWriterOfItsMaster) {
    open_template();
    make_master("master.db", 7, 1, 1);
    const std::array<int32_t, 1> tokens{open("master.db")};
    const std::array<int32_t, 1> extracts{1};
    const std::string released = path("released");

    Handshake holding;
    Child writer([&] {
        int32_t token = 0;
        FAIL_CHILD_IF(!FHFIND(path("master.db"), "OLD,SHARED,QXMODIFY", "DB,BL 512", token), 2);
        FAIL_CHILD_IF(!holding.signal(), 3);
        // Long enough for the opening to be waiting on the lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        write_whole_file(released, "x");
        FAIL_CHILD_IF(!FHSWIT(token, "READ"), 4);
        return 0;
    });
    ASSERT_TRUE(holding.wait());
    EXPECT_TRUE(db2_open_db(7, 1, tokens, extracts, 1, 0, 0)) << db_last_error() << " " << db_error_detail();
    EXPECT_TRUE(std::filesystem::exists(released));
    EXPECT_EQ(writer.wait(), 0);
}

TEST_F(Concurrency, ASessionSavedByAnotherProcessAfterTheHeaderWasReadIsFound) {
    open_template();
    make_master("master.db", 7, 1, 1);
    const std::array<int32_t, 1> tokens{open("master.db")};
    const std::array<int32_t, 1> extracts{1};
    ASSERT_TRUE(db2_open_db(7, 1, tokens, extracts, 1, 0, 0)) << db_last_error();
    Db2PageId pgid{};
    ASSERT_TRUE(db2_get_session_pgid(7, 1, 1, pgid));

    EXPECT_EQ(run_in_child([&] { return append_session(path("master.db"), 1, 2, -1) == 5 ? 0 : 2; }), 0);
    ASSERT_TRUE(db2_get_session_pgid(7, 1, 2, pgid)) << db_last_error() << " " << db_error_detail();
    EXPECT_EQ(pgid, (Db2PageId{5, 1}));
    ASSERT_TRUE(db2_get_session_pgid(7, 1, 0, pgid));
    EXPECT_EQ(pgid, (Db2PageId{5, 1}));
}

}  // namespace
}  // namespace krv::testing
