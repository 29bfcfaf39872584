#pragma once
// A project built by the real mkproject from this folder's slot_data (a free
// user /SYSTEM, a user /JOE who counts against the user limit of 2, the module
// element of KORVAL), opened as the project object opens it: the system and
// comms databases for reading, the miscellaneous database constructed, the
// current module 78, then SYSINE and SYSINI.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/project/files/db_db.h"
#include "database/project/support/project_start.h"
#include "database/project/sysdblib/session_values.h"
#include "support/temp_dir.h"

namespace krv::testing {

class SlotProject : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The element of that stored name in the database.
    static ElementWords element(int32_t dbno, std::string_view name);
    static ElementWords system_user() { return element(8191, "/SYSTEM"); }
    static ElementWords joe() { return element(8191, "/JOE"); }

    // Rewrites one integer or logical of a named element, saving at once.
    void put_integer(int32_t dbno, std::string_view name, int32_t attribute, int32_t value);
    void put_logical(int32_t dbno, std::string_view name, int32_t attribute, bool value);

    // Claims the element of a multiwrite database open for writing.
    static void claim(int32_t dbno, const ElementWords& element);

    // Rewrites a slot's text or integer, saving at once.
    void put_slot_text(int32_t slot, int32_t attribute, std::string_view text);
    void put_slot_integer(int32_t slot, int32_t attribute, int32_t value);
    // The slot's current databases (unchecked references) and their modes.
    void put_slot_databases(int32_t slot, const std::vector<int32_t>& references, const std::vector<int32_t>& modes);

    // A slot's text, integer or reference attribute, read afresh.
    static std::string slot_text(int32_t slot, int32_t attribute);
    static int32_t slot_integer(int32_t slot, int32_t attribute);
    static ElementWords slot_reference(int32_t slot, int32_t attribute);
    static int32_t slot_count();

    // Takes a slot for the user as the login does; answers the status.
    static int32_t log_in(const ElementWords& user, int32_t& slot);

    DB_DB* comms() const { return comms_.get(); }
    std::string macro_folder() const { return dir.file("ABC/abcmac"); }

    TempDir dir;

private:
    DB_DB* open_for_change(int32_t dbno);
    void close_after_change(DB_DB* database);

    std::unique_ptr<DB_DB> system_;
    std::unique_ptr<DB_DB> comms_;
    std::unique_ptr<DB_DB> misc_;
    ProjectKernel kernel_;
};

}  // namespace krv::testing
