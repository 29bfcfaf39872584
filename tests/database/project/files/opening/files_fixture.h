#pragma once
// The kernel started over a fresh project area for each test: the message
// file and the test schema's attribute data file open, the schema's template
// open, the project code ABC set and its area variable ABC000 naming the
// test's folder, so that database objects find their files there.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "support/temp_dir.h"

namespace krv::testing {

class DatabaseFiles : public ::testing::Test {
protected:
    static constexpr int32_t kUpdate = 0;
    static constexpr int32_t kMultiwrite = 1;
    static constexpr int32_t kOverwrite = 2;

    void SetUp() override;
    void TearDown() override;

    // In a forked child: the kernel started afresh as another process's
    // would be, with a work file of its own (the parent's stays the
    // parent's) and user number 100 + child, since the writers of a
    // multiwrite database are told apart by their numbers. False when the
    // start failed.
    bool restart_in_child(int child);

    // A new master database file "<name>" of the area, closed again; with a
    // world "/*" when asked for, unless it is a multiwrite database.
    void make_master(std::string_view name, int32_t dbno, int32_t access, bool world = true);
    // A new extract file below the parent's latest session, recorded among the
    // parent's extracts when insert is set.
    void make_extract(std::string_view parent, std::string_view name, int32_t dbno, int32_t parent_extract,
                      int32_t extract, bool insert = true);

    std::string path(std::string_view name) const { return dir.file(name); }

    // Whether the file layer has the token in use.
    static bool token_in_use(int32_t token);

    TempDir dir;

private:
    void start(const std::string& work_file);
    void finish();
    int32_t junk_ = 0;
    int32_t schema_ = 0;
};

}  // namespace krv::testing
