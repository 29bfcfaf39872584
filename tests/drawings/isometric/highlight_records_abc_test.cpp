// The highlight records against a comparison session on the sample: with
// highlighting on and no rules, only what was created since is marked; a
// component that two rules select is marked once.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <sstream>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/options/highlight_rules.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "language/macro/command_engine.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// The number of highlight records (text kind -253) in the pipe section.
int32_t highlight_records() {
    const std::span<int32_t> words = HQIXIR(ISOSEC(kPipeSection));
    int32_t found = 0;
    std::size_t at = 0;
    while (at < words.size()) {
        if (words[at] >= 0) {
            at += kIsoRecordWords;
            continue;
        }
        if (words[at] == -253) ++found;
        at += 2 + static_cast<std::size_t>(words[at + 1]);
    }
    return found;
}

int highlight_checks() {
    // The tank changed and saved: its session is the comparison point.
    type_command_line("/ISO-TANK");
    type_command_line("DESC 'compared'");
    type_command_line("SAVEWORK");
    const std::array<int32_t, 2> elbow = sample_element("/ISO-EL1");
    int32_t session = 0;
    int32_t status = 0;
    GATIN1(sample_element("/ISO-TANK"), name_code("EQUI"), name_code("SESSM"), session, status);
    db_clear_error();
    type_command_line("/ZISO");
    type_command_line("NEW EQUI /ISO-NEWEQ");
    const std::array<int32_t, 2> made = sample_element("/ISO-NEWEQ");
    type_command_line("SETCOMPARISON TEAM /MODEL SESSION " + std::to_string(session));
    std::array<int32_t, 300> databases{};
    int32_t count = 0;
    CSEALL(databases, count);
    const bool listed = count > 0;
    ISSARE();
    check_output_line("--- checks");
    check_output_line(std::string("comparison set ") + (listed && session > 0 ? "yes" : "no"));
    ISOOPT().IOPT[88] = 1;
    struct Marked {
        const char* name;
        std::array<int32_t, 2> element;
        int32_t type;
    };
    for (const Marked& m : {Marked{"elbow", elbow, name_code("ELBO")}, Marked{"new equipment", made, name_code("EQUI")},
                            Marked{"tank", sample_element("/ISO-TANK"), name_code("EQUI")}}) {
        reset_transfer_section(kPipeSection);
        HIGELE(m.element, m.type);
        db_clear_error();
        check_output_line(std::string(m.name) + ": " + std::to_string(highlight_records()));
    }
    // Two rules that both select the elbow give it one record; the tank,
    // selected by neither, none.
    for (std::string_view selection : {"ALL ELBO", "ALL ELBO FOR /ISO-P1"}) {
        const std::string line = "Q " + std::string(selection) + "\n";
        ZEKDO1(line, static_cast<int32_t>(line.size()));
        int32_t step = 3;
        HIGHLT(step);
    }
    for (const Marked& m : {Marked{"elbow by two rules", elbow, name_code("ELBO")},
                            Marked{"tank by no rule", sample_element("/ISO-TANK"), name_code("EQUI")}}) {
        reset_transfer_section(kPipeSection);
        HIGELE(m.element, m.type);
        db_clear_error();
        check_output_line(std::string(m.name) + ": " + std::to_string(highlight_records()));
    }
    // Off, nothing is marked.
    ISOOPT().IOPT[88] = 0;
    reset_transfer_section(kPipeSection);
    HIGELE(made, name_code("EQUI"));
    check_output_line("off: " + std::to_string(highlight_records()));
    delete_highlight_rules();
    ISSEXI();
    check_output_line("--- end");
    return 0;
}

class HighlightRecords : public ProjectCommands {};

TEST_F(HighlightRecords, WhatWasCreatedSinceTheSessionOrARuleSelectsIsMarkedOnce) {
    const Outcome outcome = check_on_design(highlight_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The check's own lines; the queries that compile the rules' selections
    // list what they select.
    std::string lines;
    std::istringstream out(checks_of(outcome.out));
    for (std::string line; std::getline(out, line);) {
        if (line.find(": ") != std::string::npos || line.starts_with("comparison")) lines += line + "\n";
    }
    // The tank changed since the session but was there before it.
    EXPECT_EQ(lines,
              "comparison set yes\n"
              "elbow: 0\n"
              "new equipment: 1\n"
              "tank: 0\n"
              "elbow by two rules: 1\n"
              "tank by no rule: 0\n"
              "off: 0\n")
        << outcome.out;
}

}  // namespace
}  // namespace krv::testing
