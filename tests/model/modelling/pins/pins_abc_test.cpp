// Construction pins on the sample project ABC opened as the host opens it:
// the segments a pin shown twice leaves in graphics mode, a marked p-point
// copied into a pin, the pin queries, and numbers outside 1 to 10
// addressing nothing. Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/project/mdblib/mdb_names.h"
#include "language/macro/macro_errors.h"
#include "model/modelling/modelling_start.h"
#include "model/modelling/pins/pin_table.h"
#include "model/modelling/position/positioning_state.h"
#include "platform/pelvane/pelvane.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"
#include "system/text/name_codes.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

// The segment forest as the tree dump shows it: segment names, the kinds of
// their primitives (the arrow) and markers; the arrow's shape is the drawing
// primitives' business.
std::string forest() {
    const std::string dump = pelvane::pelvane_dump_tree();
    std::string text;
    std::size_t start = 0;
    while (start < dump.size()) {
        const std::size_t end = dump.find('\n', start);
        const std::string line = dump.substr(start, end - start);
        if (line.find("segment ") != std::string::npos) text += line.substr(0, line.find(" kind")) + "\n";
        if (line.find("primitive ") != std::string::npos) text += line.substr(0, line.find(" identifier")) + "\n";
        if (line.find("marker ") != std::string::npos) text += line + "\n";
        start = end + 1;
    }
    return text;
}

// Segments defined and deleted so far.
int64_t segment_changes() {
    const pelvane::Counters counters = pelvane::pelvane_counters();
    return counters.segments_defined + counters.segments_deleted;
}

int pin_checks() {
    put_line("--- checks");
    put_line("--- segments");
    PININI();
    const int32_t mode = SETMOD(QRYMOD() | 1);
    // The views' segments as the workstation start and the segment
    // structure leave them, as far as pins need them.
    pelvane::GLINIT(0, 0);
    pelvane::GLDFSG(300, {0, 1000});
    pelvane::GLDFSG(300, {4, 0});
    PinTable& table = pin_table();
    table.position[2] = {1.0F, 2.0F, 3.0F};
    int64_t mark = segment_changes();
    PINCRE(3);
    std::array<float, 16> matrix{};
    pelvane::GLGMAT({7, 0}, {4, 0}, matrix);
    put_line("first show\n" + forest() + "placed at " + triple(std::array<float, 3>{matrix[12], matrix[13], matrix[14]}) + " changes " +
             std::to_string(segment_changes() - mark));
    mark = segment_changes();
    PINCRE(3);
    put_line("second show\n" + forest() + "changes " + std::to_string(segment_changes() - mark));
    mark = segment_changes();
    PINOFF(3);
    PINOFF(3);
    put_line("off twice\n" + forest() + "changes " + std::to_string(segment_changes() - mark) + " on " +
             std::to_string(table.on[2]));
    mark = segment_changes();
    PINCRE(0);
    PINCRE(11);
    PINOFF(-1);
    put_line("outside 1 to 10: " + std::to_string(segment_changes() - mark) + " changes");
    // Moving a pin redraws it, which shows it.
    const std::array<float, 3> at{0.0F, 0.0F, 100.0F};
    POSPIN(4, at, element("/PUMP"));
    put_line("moved pin 4 " + triple(table.position[3]) + " on " + std::to_string(table.on[3]) + " defines " +
             std::to_string(pelvane::GLXIST({8, 0})));
    pelvane::GLSTOP();
    SETMOD(mode);

    put_line("--- copies");
    MrkComRecord& marked = mrkcom();
    marked.valid = true;
    marked.element = element("/PUMP");
    marked.element_type = name_code("EQUI");
    marked.ppoint = 1;
    marked.position = {0.0F, 0.0F, 100.0F};
    marked.direction = {1.0F, 0.0F, 0.0F};
    table.pin_number_valid = true;
    GMCOPY(5, name_code("COPY"));
    put_line("copy " + triple(table.position[4]) + " " + triple(table.direction[4]));
    GMCOPY(6, name_code("CONN"));
    put_line("connect " + triple(table.position[5]) + " " + triple(table.direction[5]));
    marked.valid = false;
    GMCOPY(7, name_code("COPY"));
    put_line("nothing marked: valid " + std::to_string(table.pin_number_valid) + " " + triple(table.position[6]));

    put_line("--- queries");
    std::array<float, 3> value{-1.0F, -1.0F, -1.0F};
    VDEPTP(5, value);
    put_line("position of pin 5 " + triple(value));
    VDEPTD(6, value);
    put_line("direction of pin 6 " + triple(value));
    value = {-1.0F, -1.0F, -1.0F};
    VDEPTP(11, value);
    VDEPTD(0, value);
    put_line("pins 11 and 0 " + triple(value));
    put_line("--- end");
    return 0;
}

class PinsOnAbc : public ProjectCommands {};

TEST_F(PinsOnAbc, ShownCopiedAndAskedFor) {
    const Outcome outcome = check_on_design(pin_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "--- segments\n"
              "first show\n"
              "segment 0 1000\n  segment 4 0\n    segment 7 0\n      primitive 11\n      primitive 7\n      marker 0 0 0 \"3\"\n"
              "placed at (1 2 3) changes 1\n"
              // Shown again: its segment replaced, not a second one added.
              "second show\n"
              "segment 0 1000\n  segment 4 0\n    segment 7 0\n      primitive 11\n      primitive 7\n      marker 0 0 0 \"3\"\n"
              "changes 2\n"
              "off twice\n"
              "segment 0 1000\n  segment 4 0\n"
              "changes 1 on 0\n"
              "outside 1 to 10: 0 changes\n"
              "moved pin 4 (5000 4000 100) on 1 defines 1\n"
              "--- copies\n"
              "copy (5000 4000 100) (1 0 0)\n"
              "connect (5000 4000 100) (-1 0 0)\n"
              "(61,53)   The marked point cannot be put into world co-ordinates\n"
              "nothing marked: valid 0 (0 0 0)\n"
              "--- queries\n"
              "position of pin 5 (5000 4000 100)\n"
              "direction of pin 6 (-1 0 0)\n"
              "(61,50)   Pin 11 is not a pin: pins are numbered 1 to 10\n"
              "(61,50)   Pin 0 is not a pin: pins are numbered 1 to 10\n"
              "pins 11 and 0 (-1 -1 -1)\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
