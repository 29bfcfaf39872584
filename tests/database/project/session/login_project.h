#pragma once
// A project ABC built by mkproject for each test from a small data folder of
// the test: a system database with the users "/SYSTEM" (free, SECU 2, the
// password kPassword given to mkproject in its environment) and "/JOE"
// (SECU 1, no password), the team "/*TEAM", the MDB "/DESIGN" and the
// worlds; a comms database with an empty "/*C". The kernel is started as the
// module starts it and the system database is open for reading.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "database/project/files/db_db.h"
#include "support/temp_dir.h"

namespace krv::testing {

class LoginProject : public ::testing::Test {
protected:
    static constexpr const char* kPassword = "Tr0ub4dor&3-horse";

    void SetUp() override;
    void TearDown() override;

    // The stored form of "/SYSTEM"'s PASS, read straight from the kernel.
    std::string stored_password() const;

    TempDir dir;
    std::unique_ptr<DB_DB> system;

private:
    int32_t junk_ = 0;
    bool started_ = false;
};

}  // namespace krv::testing
