#pragma once
// A project ABC built by the sample builder from the test's own layout into a
// fresh temporary folder, with the kernel started as the module starts it,
// the system and comms databases open for reading as the project opens them,
// slot 1 of the comms database as the session's slot and the module element
// "/KORVAL*" (module 78) as the session's module.
//
// The layout names the ordinary databases ("/*TEAM/D<n>", file abc<nnn>,
// each a world "/*" with the sites given), the module's CMMO members, its
// access entries and its buffer element; the set-up layout adds the MDB's
// members and current databases, stamps and a user. set_slot writes the
// slot's current
// databases and modes as the MDB set-up does.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/objects/db_element.h"
#include "database/project/files/db_db.h"
#include "database/project/support/project_start.h"
#include "runtime/output/streams_fixture.h"

namespace krv::testing {

struct LayoutDatabase {
    int32_t number = 1;
    int32_t type = 1;
    std::string access = "update";  // update, multiwrite or overwrite
    std::vector<std::string> sites;  // named top-level elements ("/S1")
};

struct LayoutModeEntry {
    int32_t type = 1;
    std::string mode;  // "Default", "R", "N", "Write", ...
};

// A module access entry: the cap of a database type (-1: the module needs
// an MDB).
struct LayoutAccessEntry {
    int32_t type = 1;
    int32_t value = 0;
};

struct LayoutExtract {
    int32_t number = 1;   // the database
    int32_t extract = 2;  // its extract number
    int32_t owner = 1;    // the owning extract's number (1: the master)
};

struct ProjectLayout {
    std::vector<LayoutDatabase> databases{{1, 1, "update", {}}};
    std::vector<LayoutModeEntry> modes{{1, "Default"}, {1, "Write"}};
    std::optional<int32_t> buffer_thousands;  // the module's buffer element
    std::vector<LayoutAccessEntry> access;
    // Extracts described in the system database ("/*TEAM/D<number>-X<extract>",
    // file number 100 + extract); their files are made by the test.
    std::vector<LayoutExtract> extracts;
};

// A stamp of the stamp world "/*ST" and the sessions it records.
struct LayoutStamp {
    std::string name;  // "/ST1"
    struct Entry {
        int32_t database = 1;
        int32_t session = 1;
    };
    std::vector<Entry> entries;
};

// What the MDB set-up reads besides: the members of the MDB "/DESIGN" and
// its current databases (by number, in order), stamps, and the user
// "/SYSTEM" of the team that owns the databases, made the session's user.
struct SetUpLayout {
    std::vector<int32_t> members;
    std::vector<int32_t> current;
    std::vector<LayoutStamp> stamps;
    std::optional<int32_t> user_security;
    // A multi-location project: the multi-location database's file exists
    // (the database itself is not opened); the databases listed are
    // primary at another location, the others here.
    bool multi_location = false;
    std::vector<int32_t> primary_elsewhere;
    // With multi_location: the multi-location database itself (8188, open
    // for reading) with the current location /ABC (LOCID "ABC"), a second
    // location /DEF (LOCID "DEF") and the
    // team /*TRANSACTION describing the location's transaction database
    // "/*TRANSACTION/ABC" (number kTransactionDB, an update database of a
    // world alone), which the MDB then opens.
    bool transactions = false;
    static constexpr int32_t kTransactionDB = 20;
};

class MdbProject : public OutputTest {
protected:
    void TearDown() override;

    // Builds and opens the project; stops the test on failure.
    void build(const ProjectLayout& layout, const SetUpLayout& setup = SetUpLayout{});

    // The DB element of database n ("/*TEAM/D<n>"), or of its extract.
    DB_Element db_element(int32_t number) const;
    DB_Element extract_element(int32_t number, int32_t extract) const;
    // The element of that name in the system database.
    DB_Element system_element(const std::string& name) const;
    // Writes the slot's current databases (by number) and their modes.
    void set_slot(const std::vector<int32_t>& numbers, const std::vector<int32_t>& modes);
    // The modes set_slot takes.
    static constexpr int32_t kRead = 1;
    static constexpr int32_t kWrite = 2;

    std::string project_folder() const { return dir.file("ABC"); }

    std::unique_ptr<DB_DB> system_;
    std::unique_ptr<DB_DB> comms_;
    std::unique_ptr<DB_DB> plurion_;

private:
    ProjectKernel kernel_;
    std::vector<std::pair<std::string, std::string>> saved_environment_;
};

}  // namespace krv::testing
