// Macros that build the model: a loop that creates elements and sets their
// attributes from its variable, run in a macro scope over an input buffer at
// an element of the sample project ABC (/S1 SITE > /Z1 ZONE > /E1, /E2 and an
// unnamed EQUI), in a child process that opened the project as the host does.
// The check prints what it reads back through the kernel; the test compares.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/sources/file_manager.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

void print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// The lines run as a macro read from an input buffer, driven to its end.
void run_macro(const std::vector<std::string_view>& lines) {
    SourceIterator held;
    zek_file_manager().newInputBuffer("MAC", held);
    for (const std::string_view line : lines) held.appendLine(CommandText(line));
    auto macro = std::make_unique<ZEKMacroScope>("MAC");
    macro->sourceIterator().attach(*held.buffer());
    if (!zek_push_scope(std::move(macro))) print("macro not started");
    ZEKDRV();
    zek_report_pending_error();
    std::fflush(stdout);
}

// "members of /E1: n" and a line "TYPE XLEN" for each member, reached by
// moving down from the element: its type and its XLEN rounded to a tenth, or
// the getter's error.
void show_members(std::string_view element) {
    std::array<int32_t, 2> owner{};
    MDENCO(element, owner);
    std::vector<std::string> lines;
    for (int32_t m = 1;; ++m) {
        DGOTO(owner);
        DFIND(kDbDirectionFromStart, m);
        if (db_last_error() != 0) break;
        int32_t type = 0;
        DGETI(name_code("TYPE"), type);
        std::string line = type == name_code("BOX") ? "BOX" : "other";
        float length = 0.0F;
        DGETR(name_code("XLEN"), length);
        if (db_last_error() != 0) {
            line += " error " + std::to_string(db_last_error());
        } else {
            char number[32];
            std::snprintf(number, sizeof number, " %.1f", static_cast<double>(length) + 0.0);
            line += number;
        }
        db_clear_error();
        lines.push_back(line);
    }
    db_clear_error();
    DGOTO(owner);
    print("members of " + std::string(element) + ": " + std::to_string(lines.size()));
    for (const std::string& line : lines) print(line);
}

int loop_checks() {
    print("--- checks");
    type_command_line("/E1");
    show_members("/E1");
    run_macro({"DO !i FROM 1 TO 3", "NEW BOX", "XLEN (100 * !i)", "ENDDO"});
    print("--- after");
    show_members("/E1");
    print("--- end");
    return 0;
}

class LoopModelling : public ProjectCommands {};

TEST_F(LoopModelling, ALoopCreatesMembersWithLengthsFromItsVariable) {
    const Outcome outcome = check_on_design(loop_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              // /E1 holds its view section, which has no XLEN (18).
              "--- checks\n/E1\nmembers of /E1: 1\nother error 18\n"
              // Each new element echoes where it went.
              "BOX 1 of EQUI /E1\nBOX 2 of EQUI /E1\nBOX 3 of EQUI /E1\n"
              "--- after\nmembers of /E1: 4\nBOX 100.0\nBOX 200.0\nBOX 300.0\nother error 18\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
