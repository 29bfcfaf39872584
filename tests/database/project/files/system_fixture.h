#pragma once
// A system database (8191, of the build's system schema) made through the
// kernel's calls for each test and left open for writing:
//
//   (world) > /*TEAM (TEAM) > team database list (TMDBLS) > the DB elements
//   that the test makes with make_db
//
// The project code is ABC and its area variable ABC000 names the test's
// folder; the message file and the attribute data file are open.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/objects/db_element.h"
#include "database/project/files/db_db.h"
#include "support/temp_dir.h"

namespace krv::testing {

// The fields of a DB element; an unset optional field is not written.
struct DbFields {
    std::string name;
    int32_t dbno = 1;
    int32_t fino = 1;
    int32_t area = 0;
    int32_t extno = 1;
    int32_t istyp = 1;
    int32_t crcy = 2;
    int32_t clai = 1;
    std::string access = "Update";
    DB_Element extown;
    std::vector<int32_t> proj;
    std::optional<bool> primary;
    std::optional<bool> controlled;
    std::optional<bool> variant;
};

// Database objects the test owns, deleted before the kernel stops.
using Owned = std::unique_ptr<DB_DB>;

class SystemDatabase : public ::testing::Test {
protected:
    static constexpr int32_t kSystemDbno = 8191;

    void SetUp() override;
    void TearDown() override;

    // A new DB element in the team database list.
    DB_Element make_db(const DbFields& fields);
    DB_Element team() const { return team_; }
    DB_Element world() const { return world_; }

    // Sets the project area variable of that name to a folder of the test
    // (made when missing) and answers the folder; put back at tear-down.
    std::string set_area(const std::string& variable, const std::string& folder);

    TempDir dir;

private:
    DB_Element world_;
    DB_Element team_;
    DB_Element list_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_variables_;
    int32_t junk_ = 0;
    int32_t schema_ = 0;
    int32_t master_ = 0;
};

}  // namespace krv::testing
