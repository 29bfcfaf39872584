// The index table of ABC's design database against its latest mark: an
// element moved is modified, one made is inserted, one deleted is deleted,
// and a database unchanged since the mark, or a session the kernel refuses,
// is finished at once.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/undo/undo_entries.h"
#include "database/project/db_index_table_compare.h"
#include "database/project/files/db_db.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

using Names = std::map<std::pair<int32_t, int32_t>, std::string>;

const DB_DB* design_database() {
    int32_t dbno = 0;
    DFTONO(sample_element("/PUMP"), dbno);
    return DB_DB::findDB(dbno);
}

const char* state_of(const DB_SystemTableCompare& comparison) {
    if (comparison.modified()) return "modified";
    if (comparison.inserted()) return "inserted";
    if (comparison.deleted()) return "deleted";
    return comparison.finished() ? "finished" : "no state";
}

std::string name_of(DB_SystemTableCompare& comparison, const Names& names) {
    const DB_Ref ref = comparison.dbele()->ref();
    if (ref.isNull()) return "null";
    const auto name = names.find({ref[0], ref[1]});
    return name == names.end() ? "another" : name->second;
}

// Every difference left, then the state and element it ends on.
void report(DB_IndexTableCompare& comparison, const Names& names) {
    for (; !comparison.finished(); comparison.next()) {
        check_output_line(name_of(comparison, names) + " " + state_of(comparison));
    }
    const MR_Message error = DB_SystemTableCompare::returnError();
    check_output_line(std::string(state_of(comparison)) + ", keeps " + name_of(comparison, names) + ", error (" +
                      std::to_string(error.ModuleNumber()) + ", " + std::to_string(error.MessageNumber()) + ")");
}

int compare_checks() {
    check_output_line("--- checks");
    const DB_DB* database = design_database();
    Names names;
    const auto name = [&](const char* text) {
        const std::array<int32_t, 2> ref = sample_element(text);
        names[{ref[0], ref[1]}] = text;
    };
    for (const char* text : {"/ZONEG", "/PUMP", "/CASING", "/VESSEL"}) name(text);

    check_output_line("- unchanged since the mark");
    UMMARK();
    {
        DB_IndexTableCompare comparison(database);
        report(comparison, names);
    }

    check_output_line("- moved, made, deleted");
    UMMARK();
    type_command_line("/PUMP");
    type_command_line("MOVE E DISTANCE 100");
    type_command_line("/ZONEG");
    type_command_line("NEW EQUI /MADE");
    name("/MADE");
    go_to_reference(sample_element("/CASING"));
    DDELET();
    {
        DB_IndexTableCompare comparison(database);
        report(comparison, names);
    }

    check_output_line("- session 0");
    {
        DB_IndexTableCompare comparison(database, 0, 0);
        report(comparison, names);
    }
    return 0;
}

class TableCompareOnAbc : public ProjectCommands {};

TEST_F(TableCompareOnAbc, DifferencesSinceTheMarkAndRefusedSessions) {
    const Outcome outcome = check_on_design(compare_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The lines without a state are the module's echo of the element made
    // current. /PUMP is modified (moved, and a member gone), and its
    // zone by the new member; /VESSEL is not listed.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- unchanged since the mark\n"
              "finished, keeps null, error (0, 0)\n"
              "- moved, made, deleted\n"
              "/PUMP\n"
              "/ZONEG\n"
              "/MADE\n"
              "/ZONEG modified\n"
              "/PUMP modified\n"
              "/CASING deleted\n"
              "/MADE inserted\n"
              "finished, keeps /MADE, error (0, 0)\n"
              "- session 0\n"
              "finished, keeps null, error (6, 510)\n");
}

}  // namespace
}  // namespace krv::testing
