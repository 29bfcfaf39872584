#pragma once
// A system database (8191, of the build's system schema) made through the
// kernel's calls for each test and left open for writing:
//
//   (world) > /*TEAM (TEAM) > team database list (TMDBLS) > the DB elements
//   that the test makes with make_db
//
// The project code is ABC and its area variable ABC000 names the test's
// folder; the message file and the attribute data file are open, and the
// debug stream's lines go to the collector debug.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "database/objects/db_element.h"
#include "database/project/files/db_db.h"
#include "runtime/output/streams_fixture.h"
#include "support/temp_dir.h"

namespace krv::testing {

// The fields of a DB element, set in a chain: DbFields("/*TEAM/A").fino(7);
// an unset optional field is not written.
struct DbFields {
    explicit DbFields(std::string element_name) : name(std::move(element_name)) {}
    DbFields& dbno(int32_t v) { values.dbno = v; return *this; }
    DbFields& fino(int32_t v) { values.fino = v; return *this; }
    DbFields& area(int32_t v) { values.area = v; return *this; }
    DbFields& extno(int32_t v) { values.extno = v; return *this; }
    DbFields& access(int32_t v) { values.access = v; return *this; }
    DbFields& extown(DB_Element v) { values.extown = std::move(v); return *this; }
    DbFields& proj(std::vector<int32_t> v) { values.proj = std::move(v); return *this; }
    DbFields& primary(bool v) { values.primary = v; return *this; }
    DbFields& controlled(bool v) { values.controlled = v; return *this; }

    struct Values {
        int32_t dbno = 1;
        int32_t fino = 1;
        int32_t area = 0;
        int32_t extno = 1;
        int32_t istyp = 1;
        int32_t crcy = 2;
        int32_t clai = 1;
        int32_t access = 0;
        DB_Element extown;
        std::vector<int32_t> proj;
        std::optional<bool> primary;
        std::optional<bool> controlled;
    };
    std::string name;
    Values values;
};

// Database objects the test owns, deleted before the kernel stops.
using Owned = std::unique_ptr<DB_DB>;

class SystemDatabase : public OutputTest {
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

    // A new master database file of the system schema in the area folder
    // abc000 (name "abcmis": the file of "/%ABC000%/abcmis") with at least
    // that many saved sessions; its path.
    std::string make_database_file(const std::string& name, int32_t number, int32_t access, int32_t sessions = 1);

    RegisteredCollector debug;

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
