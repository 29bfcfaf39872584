// Two sessions at once on a multiwrite variant of the sample, each moving
// one box and saving its work while the other is open: both moves are kept,
// each box is refiled in the map by the session that moved it, and the map
// state the saves refresh stays readable and up to date for the next
// session.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "checks/clash/clash_start.h"
#include "checks/clash/maplib/map_entries.h"
#include "checks/clash/mapupdate/map_status.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/macro/macro_errors.h"
#include "module/module_plugs.h"
#include "project_commands_fixture.h"
#include "support/child_process.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

std::string opened() { return "PROJECT ABC\nUSER SYSTEM/Zq7-kettle-Lamp\nMDB /DESIGN\nEXIT\n"; }

void found(const std::string& line) {
    zek_report_pending_error();
    std::fflush(stdout);
    std::printf("FOUND %s\n", line.c_str());
    std::fflush(stdout);
}

std::string box_of(std::string_view name) {
    DGOTO(sample_element(name));
    std::array<float, 6> box{};
    int32_t status = 0;
    MAPBOX(false, box, status);
    db_clear_error();
    std::string text = std::string(name) + (status == 0 ? "" : " none");
    if (status == 0) {
        for (const float v : box) text += " " + std::to_string(std::lround(v));
    }
    return text;
}

Handshake* first_saved = nullptr;
Handshake* second_saved = nullptr;

// A session that moves the equipment (a primary element, claimed as it is
// changed) by the command and saves its work.
int move_and_save(std::string_view equipment, std::string_view position, std::string_view box) {
    DEMPGI();
    MPCNIT();
    if (!SWOVWR()) return 9;
    db_clear_error();
    type_command_line(equipment);
    type_command_line(position);
    type_command_line("SAVEWORK");
    found("moved " + box_of(box));
    return 0;
}

int first_session() {
    const int status = move_and_save("/E1", "POS E 100 N 0 U 0", "/B1");
    first_saved->signal();
    return second_saved->wait() ? status : 11;
}

int second_session() {
    if (!first_saved->wait()) return 12;
    const int status = move_and_save("/E2", "POS E 5000 N 200 U 0", "/B2");
    second_saved->signal();
    return status;
}

int next_session() {
    for (const char* name : {"/B1", "/B2"}) found(box_of(name));
    // Other sessions' saves may leave the map unconfirmed (status 6), which
    // may still be used.
    int32_t usable = 0;
    MAPSTA(0, usable);
    found("usable " + std::to_string(usable));
    return 0;
}

class MultiwriteMap : public ProjectCommands {
protected:
    MultiwriteMap() { sample_data = std::string(KRV_MAP_VARIANTS_DIR) + "/multiwrite_boxes"; }
    static RunOptions checking(int (*check)(), std::string unique) {
        RunOptions options;
        options.check = check;
        options.batch = false;
        options.unique = std::move(unique);
        return options;
    }
};

TEST_F(MultiwriteMap, TwoSessionsMoveOneBoxEachAndBothMovesAreKeptInTheMap) {
    Handshake first;
    Handshake second;
    first_saved = &first;
    second_saved = &second;
    Running holder = start_script(opened(), checking(first_session, "krv-map-first"));
    const Outcome other = run_script(opened(), "", checking(second_session, "krv-map-second"));
    const Outcome held = holder.end();
    ASSERT_EQ(held.status, 0) << held.out << held.err;
    ASSERT_EQ(other.status, 0) << other.out << other.err;
    EXPECT_NE(held.out.find("FOUND moved /B1 -400 -500 0 600 500 1000\n"), std::string::npos) << held.out;
    EXPECT_NE(other.out.find("FOUND moved /B2 4500 -300 0 5500 700 1000\n"), std::string::npos) << other.out;
    const Outcome next = run_script(opened(), "", checking(next_session, "krv-map-next"));
    ASSERT_EQ(next.status, 0) << next.out << next.err;
    EXPECT_NE(next.out.find("FOUND /B1 -400 -500 0 600 500 1000\nFOUND /B2 4500 -300 0 5500 700 1000\n"
                            "FOUND usable -1\n"),
              std::string::npos)
        << next.out;
}

}  // namespace
}  // namespace krv::testing
