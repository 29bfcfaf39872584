// Selections evaluated on the sample project ABC, opened by the project
// commands in a child process: under /E1 the boxes /X1, /X2, /X3 (XLEN 100,
// 200, 300), under /E2 /X4 and /X5 (120, 180), made through the puts. Each
// query runs as typed with each scan engine (trace flag 29), and the tests of
// single elements through LSELCE.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/expressions/operand_list.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "module/current_element.h"
#include "project_commands_fixture.h"
#include "query/element_selection.h"
#include "query/selection_results.h"
#include "query/stored_selection.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

void say(std::string_view text) {
    std::fflush(stdout);
    std::fputs(std::string(text).c_str(), stdout);
    std::fflush(stdout);
}

std::array<int32_t, 2> reference_of(std::string_view name) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    db_clear_error();
    return reference;
}

int32_t type_of(std::string_view name) {
    DGOTO(reference_of(name));
    int32_t type = 0;
    DGETI(name_code("TYPE"), type);
    db_clear_error();
    return type;
}

void make_box(std::string_view owner, std::string_view name, float length) {
    DGOTO(reference_of(owner));
    db_clear_error();
    SWOVWR();
    db_clear_error();
    const std::vector<int32_t> letters(name.begin(), name.end());
    bool done = false;
    CRNOUN(pack_name_or_key("BOX"), kDbDirectionFromEnd, letters, static_cast<int32_t>(letters.size()), done);
    db_clear_error();
    const int32_t type = type_of(name);
    bool put = false;
    BPUTR(pack_name_or_key("XLEN"), length, reference_of(name), type, put);
    if (!done || !put) say("(" + std::string(name) + " not made)\n");
}

void make_boxes() {
    make_box("/E1", "/X1", 100.0F);
    make_box("/E1", "/X2", 200.0F);
    make_box("/E1", "/X3", 300.0F);
    make_box("/E2", "/X4", 120.0F);
    make_box("/E2", "/X5", 180.0F);
}

// Queries that every scan engine answers alike; those with MEMBERS or
// EXCLUDE engine 2 cannot answer.
struct Query {
    const char* line;
    bool raw_engine_too;
};
const std::vector<Query> kQueries{
    {"Q ALL BOX WITH XLEN GT 150 FOR /S1", true},
    {"Q ALL BOX FOR /Z1 EXCLUDE /E2", false},
    {"Q ALL BOX FOR /E1 EXCLUDE /Z1", false},
    {"Q ALL BOX FOR /X2", true},
    {"Q ALL BOX WITH XLEN GT 1000 FOR /S1", true},
    {"Q ALL EQUI MEMBERS FOR /S1", false},
    {"Q ALL BOX WITH XLEN GT 150", true},
    {"Q ALL", true},
};

int engine_queries() {
    make_boxes();
    say("--- checks\n");
    for (const int32_t engine : {0, 1, 2}) {
        MTRSFL(kModelSelectorFlag, engine);
        for (const Query& query : kQueries) {
            if (engine == 2 && !query.raw_engine_too) continue;
            say("* " + std::to_string(engine) + " " + query.line + "\n");
            const std::string line = std::string(query.line) + "\n";
            ZEKDO1(line, static_cast<int32_t>(line.size()));
            std::fflush(stdout);
        }
    }
    MTRSFL(kModelSelectorFlag, 0);
    say("* end\n");
    return 0;
}

// What was printed after the line, up to the next line, empty lines left out.
std::string answer(const std::string& shown, const std::string& line) {
    const std::string asked = "* " + line + "\n";
    const std::size_t at = shown.find(asked);
    if (at == std::string::npos) return "<not asked>";
    const std::size_t start = at + asked.size();
    const std::size_t end = shown.find("* ", start);
    std::string text;
    for (char c : shown.substr(start, end == std::string::npos ? std::string::npos : end - start)) {
        if (c == '\n' && (text.empty() || text.back() == '\n')) continue;
        text.push_back(c);
    }
    return text;
}

class SelectionsOnAbc : public ProjectCommands {
protected:
    std::string run_checks(int (*checks)()) {
        RunOptions options;
        options.check = checks;
        options.batch = false;  // a batch session opens the model for reading only
        const Outcome outcome =
            run_script("PROJECT ABC\nUSER SYSTEM/" + std::string(kPassword) + "\nMDB /DESIGN\nEXIT\n", "", options);
        EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
        const std::size_t at = outcome.out.find("--- checks\n");
        return (at == std::string::npos ? outcome.out : outcome.out.substr(at)) + outcome.err;
    }
};

TEST_F(SelectionsOnAbc, EveryScanEngineListsWhatTheSelectionSelects) {
    const std::string shown = run_checks(engine_queries);
    // The listing begins on a line of its own, one element a line.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Q ALL BOX WITH XLEN GT 150 FOR /S1", " \n/X2\n/X3\n/X5\n"},
        {"Q ALL BOX FOR /Z1 EXCLUDE /E2", " \n/X1\n/X2\n/X3\n"},
        {"Q ALL BOX FOR /E1 EXCLUDE /Z1", " \n/X1\n/X2\n/X3\n"},
        {"Q ALL BOX FOR /X2", " \n/X2\n"},
        {"Q ALL BOX WITH XLEN GT 1000 FOR /S1", "None\n"},
        {"Q ALL EQUI MEMBERS FOR /S1", " \n/X1\n/X2\n/X3\n/X4\n/X5\n"},
        {"Q ALL BOX WITH XLEN GT 150", " \n/X2\n/X3\n/X5\n"},
    };
    for (const int32_t engine : {0, 1, 2}) {
        for (const auto& [line, listing] : expected) {
            const bool raw_too = line.find("MEMBERS") == std::string::npos && line.find("EXCLUDE") == std::string::npos;
            if (engine == 2 && !raw_too) continue;
            EXPECT_EQ(answer(shown, std::to_string(engine) + " " + line), listing)
                << "engine " << engine << ": " << shown;
        }
        EXPECT_NE(answer(shown, std::to_string(engine) + " Q ALL").find("(2,556)"), std::string::npos) << shown;
    }
}

}  // namespace
}  // namespace krv::testing
