#pragma once
// A project ABC built by mkproject for each test from a small data folder of
// the test: a system database with the users "/SYSTEM" (free, SECU 2, the
// password kPassword given to mkproject in its environment) and "/JOE"
// (SECU 1, no password), the team "/*TEAM", the MDB "/DESIGN", the module
// element of KORVAL and a user limit of 10; a comms database with an empty
// "/*C"; a miscellaneous database. It is opened as the project object opens
// it: the system and comms databases for reading, the miscellaneous database
// constructed, the current module 78, then SYSINE and SYSINI.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "database/project/files/db_db.h"
#include "database/project/support/project_start.h"
#include "support/temp_dir.h"

namespace krv::testing {

class LoginProject : public ::testing::Test {
protected:
    static constexpr const char* kPassword = "Tr0ub4dor&3-horse";

    void SetUp() override;
    void TearDown() override;

    // The stored form of "/SYSTEM"'s PASS, read straight from the kernel.
    std::string stored_password() const;
    // Gives the user the password (its stored form), saving at once.
    void set_password(const std::string& user, std::string_view password);
    // Rewrites an integer or logical of a named element, saving at once.
    void put_integer(int32_t dbno, const std::string& name, std::string_view attribute, int32_t value);
    void put_logical(int32_t dbno, const std::string& name, std::string_view attribute, bool value);

    std::string project() const { return dir.file("ABC"); }

    TempDir dir;
    std::unique_ptr<DB_DB> system;
    std::unique_ptr<DB_DB> comms;
    std::unique_ptr<DB_DB> misc;

private:
    // Goes to the named element of a database opened for writing (and
    // claimed where it must be).
    void change(int32_t dbno, const std::string& name);
    void save(int32_t dbno);

    ProjectKernel kernel_;
};

}  // namespace krv::testing
