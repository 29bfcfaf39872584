// The bolting's specification searches kept while a run holds them, against
// the same searches made afresh: ABC's joints bolted in turn, each twice, and
// single bolt and extra-item searches with the answer table they leave, a
// search that finds nothing (its message each time), a trace on, and the
// searches after the run's holder is gone.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "bolting_fixture.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/bolting.h"
#include "model/catalogue/specification_search.h"
#include "project_commands_fixture.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Reference = std::array<int32_t, 2>;

// The answer table as the last search left it.
std::string answer_lines() {
    const AnswerTableRecord& table = answer_table();
    std::string text = "answers " + std::to_string(table.count) + " mark " + std::to_string(table.mark);
    for (int32_t i = 0; i < table.count; ++i) {
        const Answer& answer = table.answers[static_cast<std::size_t>(i)];
        text += "; " + std::to_string(answer.attribute) + " " + bolting_number(answer.value) + " " +
                std::to_string(answer.qualifier) + " '";
        for (int32_t c = 1; c <= answer.text[0]; ++c) text += static_cast<char>(answer.text[static_cast<std::size_t>(c)]);
        text += "'";
    }
    return text;
}

// A stud of the diameter selected from the specification, then its washer.
std::string selection_line(const Reference& spec, float diameter) {
    BoltingRecord& record = BLTCOM();
    record.diameter = diameter;
    record.start_type = record.end_type = name_code("STUD");
    const Reference here = current_reference();
    int32_t status = -1;
    BPPSEL(spec, 1, status);
    std::string line = "BPPSEL " + bolting_number(diameter) + ": " + std::to_string(status) + " " +
                       bolting_name(record.selected) + " root " + bolting_name(record.search_root) + "; " +
                       answer_lines() + (current_reference() == here ? "" : " (moved)");
    Reference washer{7, 7};
    BPPSLX(name_code("WASH"), 0, washer, status);
    line += "\nBPPSLX: " + std::to_string(status) + " " + bolting_name(washer) + "; " + answer_lines() +
            " error " + std::to_string(db_last_error());
    return line;
}

std::string search_round() {
    std::string shown;
    for (int round = 0; round < 2; ++round) {
        for (const auto& [name, ppoint] : {std::pair<std::string_view, int32_t>{"/FL1", 2}, {"/P2-V1", 2},
                                          {"/P2-FL1", 2}, {"/V1", 1}}) {
            // Each joint bolted anew: the set-up of another joint between.
            shown += joint_line("/EL2", 2) + "\n" + joint_line(name, ppoint) + "\n";
        }
        const Reference spec = sample_element("/A1");
        for (const float diameter : {16.0F, 99.0F, 16.0F}) shown += selection_line(spec, diameter) + "\n";
    }
    return shown;
}

int kept_search_checks() {
    start_bolting();
    know_names({"/FL1", "/V1", "/P2-FL1", "/P2-V1", "/P2-FL2", "/EL2", "/A1", "/A1-BOLTING", "/A1-STUD-16",
                "/A1-WASH-16", "/C-FLAN-50-BS", "/C-VALV-50-BS"});
    // Once first: the bolting says its method once a session, and each round
    // then follows the joint it ends with.
    joint_line("/V1", 1);
    check_output_line("--- afresh");
    {
        bolt_searches_keepable() = false;
        const BoltSearchesKept searches;
        check_output_line(search_round());
        bolt_searches_keepable() = true;
    }
    check_output_line("--- kept");
    {
        const BoltSearchesKept searches;
        check_output_line(search_round());
        // A trace on stands the kept searches aside: the trace shows each.
        MTRSFL(kLibrariesFlag, 1);
        check_output_line("--- traced");
        check_output_line(selection_line(sample_element("/A1"), 16.0F));
        MTRSFL(kLibrariesFlag, 0);
    }
    check_output_line("--- unheld");
    check_output_line(search_round());
    check_output_line("--- end");
    return 0;
}

class KeptBoltSearches : public ProjectCommands {};

TEST_F(KeptBoltSearches, KeptSearchesAnswerAsSearchesMadeAfresh) {
    const Outcome outcome = check_on_design(kept_search_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string out = without_debug_lines(checks_of(outcome.out));
    // A message's line is written when the next one begins, so that the last
    // of a round stands in the next: the rounds are compared without them,
    // and the messages counted over all.
    const auto between = [&](std::string_view from, std::string_view to) {
        const std::size_t start = out.find(from);
        const std::size_t end = out.find(to);
        EXPECT_NE(start, std::string::npos) << from;
        EXPECT_NE(end, std::string::npos) << to;
        if (start == std::string::npos || end == std::string::npos) return std::string();
        std::string lines;
        std::size_t at = start + from.size();
        while (at < end) {
            const std::size_t next = out.find('\n', at);
            const std::string line = out.substr(at, next - at + 1);
            if (!line.starts_with("(42,")) lines += line;
            at = next + 1;
        }
        return lines;
    };
    const auto count = [&](std::string_view text) {
        const std::string& all = outcome.out;
        int n = 0;
        for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    };
    // Two searches of the diameter 99 in each of the three rounds: the bolt's,
    // reported by the search, and the washer's, reported by the bolting (the
    // last of them still in its line when the checks end).
    EXPECT_EQ(count("(42,65)   Nothing in the specification is selected by BDIA 99"), 6) << out;
    EXPECT_EQ(count("(42,64)   No component of DEFR fits the answers given"), 5) << out;
    const std::string afresh = between("--- afresh\n", "--- kept\n");
    EXPECT_EQ(between("--- kept\n", "--- traced\n"), afresh);
    EXPECT_EQ(between("--- unheld\n", "--- end\n"), afresh);
    // The joints list their studs and washers, the M16 bolt is found with the
    // answers the search added, and the diameter of 99 finds nothing each
    // time it is asked.
    EXPECT_NE(afresh.find("/FL1 2: 0 start /FL1 /C-FLAN-50-BS to /V1 /C-VALV-50-BS, gaskets 1 3; /A1-WASH-16 16 x 3 "
                          "off 4 kind 1; /A1-STUD-16 16 x 45 off 4 kind 0\n"),
              std::string::npos)
        << afresh;
    EXPECT_NE(afresh.find("BPPSEL 16: 0 /A1-STUD-16 root /A1-BOLTING"), std::string::npos) << afresh;
    EXPECT_NE(afresh.find("BPPSLX: 0 /A1-WASH-16"), std::string::npos) << afresh;
    const std::size_t failed = afresh.find("BPPSEL 99: 1 =0/0");
    EXPECT_NE(failed, std::string::npos) << afresh;
    EXPECT_NE(afresh.find("BPPSEL 99: 1 =0/0", failed + 1), std::string::npos) << afresh;
    const std::string traced = between("--- traced\n", "--- unheld\n");
    EXPECT_NE(traced.find("BPPSEL 16: 0 /A1-STUD-16"), std::string::npos) << traced;
}

}  // namespace
}  // namespace krv::testing
