#pragma once
// The structural commands typed on ABC in a child, as the host runs them:
// each line shown with "> " before what the module answers, so that a
// check's output reads as a session.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "project_commands_fixture.h"

namespace krv::testing {

inline void typed(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) {
        std::fputs(("> " + std::string(line) + "\n").c_str(), stdout);
        std::fflush(stdout);
        type_command_line(line);
    }
}

// A structure /F2 with framework /F2-F below /ZONEG: nodes /N10 at the
// origin and /N11 3000 above, each with a joint (/J10 cutting up, /J11
// down), and the section /C10 between them, not yet connected, with a
// secondary node /S10 at 250 along it; the section current. The check's
// lines begin after it.
inline void frame_by_command() {
    typed({"/ZONEG", "NEW STRU /F2", "NEW FRMW /F2-F", "NEW PNOD /N10", "NPOS E 0 N 0 U 0", "NEW PJOI /J10",
           "CUTP U", "/F2-F", "NEW PNOD /N11", "NPOS E 0 N 0 U 3000", "NEW PJOI /J11", "CUTP D", "/F2-F",
           "NEW SCTN /C10", "POSS E 0 N 0 U 100", "POSE E 0 N 0 U 2000", "NEW SNOD /S10", "ZDIS 250", "/C10"});
    std::fputs("--- checks\n", stdout);
}

class SectionsOnAbc : public ProjectCommands {
protected:
    // The check's output from its "--- checks" line on.
    std::string run_checks(int (*check)()) {
        const Outcome outcome = check_on_design(check);
        EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
        return checks_of(outcome.out);
    }
};

}  // namespace krv::testing
