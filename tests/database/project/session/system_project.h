#pragma once
// A project ABC built by mkproject's builder in a fresh folder from the
// bundled sample, with the system database's content replaced by the test's
// text, and started as the module starts it: the kernel, the message file,
// the schemas, and the system database open for reading as the project
// object opens it. Everything is closed and the system object's index
// dropped at tear-down.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "database/objects/db_element.h"
#include "database/project/files/db_db.h"
#include "database/project/support/project_start.h"
#include "support/temp_dir.h"

namespace krv::testing {

class SystemProject : public ::testing::Test {
protected:
    void TearDown() override;

    // Builds the project with that content of the system database (the
    // sample's format; it must describe "/*TEAM/MODEL", database 1) and opens
    // the system database for reading.
    void build(std::string_view system_text);

    // The element of that stored name in the system database.
    static DB_Element element(const std::string& name);

    DB_DB& system() { return *system_; }

    TempDir dir;

private:
    std::optional<std::string> saved_area_;
    bool area_saved_ = false;
    std::unique_ptr<DB_DB> system_;
    ProjectKernel kernel_;
};

// The team "/*TEAM" with the model database and the opening of a system
// database's content, which tests extend.
inline constexpr std::string_view kSystemWorlds =
    "WORL /*\n"
    "WORL /*T\n"
    "    TEAM /*TEAM  PREFIX \"/*TEAM\"\n"
    "        TMDBLS\n"
    "            DB /*TEAM/MODEL  DBNO 1  FINO 1  AREA 0  EXTNO 1  ISTYP 1  CRCY 2  CLAI 1  DBACC 0  "
    "EXTOWN null\n"
    "            DB /*TEAM/CATA  DBNO 2  FINO 2  AREA 0  EXTNO 1  ISTYP 2  CRCY 2  CLAI 1  DBACC 0  "
    "EXTOWN null\n";

}  // namespace krv::testing
