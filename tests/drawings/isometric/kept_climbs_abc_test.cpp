// The axes transform (IGTRAM) climbing from the steps it kept, against the
// same transforms climbed through the database every time: /P2's members
// and owners against several axes elements, to the bit, before and after a
// zone and a branch member are moved, with the current element the caller's.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/options/iso_options.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr std::array<std::string_view, 9> kClimbers{"/P2-E1", "/P2-T1", "/P2-FL2", "/P2-V2", "/P2/B2",
                                                    "/P2",    "/PZ",    "/PIPING", "/E1"};
constexpr std::array<std::string_view, 5> kAxes{"/*", "/PZ", "/P2/B1", "/P2-T1", "/Z1"};

// Every climber against every axes element: the transform's words in hex,
// and whether the climber stayed current.
std::string climbs() {
    std::string shown;
    for (const std::string_view axes : kAxes) {
        ISOOPT().axesElement = sample_element(axes);
        for (const std::string_view climber : kClimbers) {
            const ElementRef element = sample_element(climber);
            go_to_reference(element);
            std::array<float, 12> transform{};
            transform.fill(-7.0F);
            IGTRAM(transform);
            shown += std::string(climber) + " in " + std::string(axes) + ":";
            for (const float value : transform) {
                uint32_t bits = 0;
                std::memcpy(&bits, &value, sizeof bits);
                shown += " " + std::to_string(bits);
            }
            shown += current_reference() == element ? "\n" : " moved\n";
        }
    }
    return shown;
}

bool moved(std::string_view name, std::array<float, 3> position) {
    go_to_reference(sample_element(name));
    DPUTRA(name_code("POS"), position, 3);
    const bool done = db_last_error() == 0;
    db_clear_error();
    return done;
}

int kept_climb_checks() {
    check_output_line("--- checks");
    std::vector<std::string> kept;
    std::vector<std::string> read;
    for (int round = 0; round < 3; ++round) {
        if (round == 1 && !moved("/PZ", {100.0F, -50.0F, 25.0F})) check_output_line("/PZ not moved");
        if (round == 2 && !moved("/P2-T1", {510.0F, 2000.0F, 1000.0F})) check_output_line("/P2-T1 not moved");
        set_frame_memos(false);
        read.push_back(climbs());
        set_frame_memos(true);
        kept.push_back(climbs());
        kept.back() += climbs();
        read.back() += read.back();
    }
    for (std::size_t round = 0; round < kept.size(); ++round) {
        check_output_line("round " + std::to_string(round) + (kept[round] == read[round] ? " alike" : " differ"));
    }
    check_output_line(read[0] != read[1] && read[1] != read[2] ? "each move seen" : "a move unseen");
    return 0;
}

class KeptClimbs : public ProjectCommands {};

TEST_F(KeptClimbs, TheAxesTransformFromKeptStepsIsTheOneClimbedEachTime) {
    const Outcome outcome = check_on_design(kept_climb_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out), "--- checks\nround 0 alike\nround 1 alike\nround 2 alike\neach move seen\n");
}

}  // namespace
}  // namespace krv::testing
