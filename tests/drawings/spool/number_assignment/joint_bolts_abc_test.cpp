// The bolting of the sample's joint /FL1 - /G1 - /V1 on /P1 as the member
// walk meets its components: the flange starts the joint and makes one bolt
// entry per bolt item, the valve at the far side is the joint just bolted
// and makes none.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/spool/prtnum/joint_bolts.h"
#include "drawings/spool/prtnum/numbering_messages.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "model/catalogue/bolting.h"
#include "numbering_work.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

// An entry's words, its element by name.
std::string entry_text(int32_t slot) {
    const int32_t handle = HGETI1(numbering_lists().part_list, slot);
    std::string text;
    for (int32_t word = 1; word <= HQLNIR(handle); ++word) {
        if (word == 4) continue;
        std::string shown = std::to_string(HGETI1(handle, word));
        if (word == 3) {
            const std::array<int32_t, 2> element{HGETI1(handle, 3), HGETI1(handle, 4)};
            shown = element == sample_element("/FL1") ? "/FL1" : "=" + shown + "/" + std::to_string(element[1]);
        }
        text += (word > 1 ? " " : "") + shown;
    }
    return text;
}

void bolt_component(std::string_view name, int32_t position, std::array<int32_t, kMaxBoltItems> existing = {}) {
    go_to_reference(sample_element(name));
    PRTBAL(position, 0, existing, {});
    db_clear_error();
    const NumberingRecord& record = numbering_record();
    check_output_line(std::string(name) + ": entries " + std::to_string(record.entry_count) + ", runs " +
                      std::to_string(bolting_runs()) + ", error " + std::to_string(record.error_flag));
}

int joint_checks() {
    KRVPPG();
    CATPPG();
    start_numbering_work();
    check_output_line("--- checks");
    NumberingRecord& record = numbering_record();
    record.mode = kModeNumber;
    record.branch_number = 1;
    // The flange at position 4 of /B1 starts the joint; the gasket has no
    // flanged end of its own; the valve's arrive end is the joint just
    // bolted, and its leave end meets no mating flange.
    bolt_component("/FL1", 4);
    for (int32_t slot = 1; slot <= record.entry_count; ++slot) check_output_line(entry_text(slot));
    check_output_line("last joint " + std::to_string(record.last_joint == sample_element("/V1")) + " p-point " +
                      std::to_string(record.last_joint_ppoint));
    bolt_component("/G1", 5);
    bolt_component("/V1", 6);
    PRTDEL();
    // A joint whose bolts hold numbers already makes no entry for them.
    record.last_joint = {};
    bolt_component("/FL1", 4, {17, 18});
    for (int32_t slot = 1; slot <= record.entry_count; ++slot) check_output_line(entry_text(slot));
    // A joint whose bolts cannot be found keeps a warning when numbers are
    // stored for them, and none when there are none.
    SPRTEL();
    bolt_component("/V1", 6);
    check_output_line("stored " + std::to_string(numbering_message_count()));
    record.last_joint = sample_element("/V1");
    record.last_joint_ppoint = 1;
    bolt_component("/V1", 6, {0, 0, 0, 0, 5});
    check_output_line("stored " + std::to_string(numbering_message_count()));
    PRTDEL();
    return 0;
}

class JointBolts : public ProjectCommands {};

TEST_F(JointBolts, AJointIsBoltedOnceFromItsFirstFlange) {
    const Outcome outcome = check_on_design(joint_checks);
    // Both bolt items of the joint (the washer, then the stud) carry the
    // first item of a length: diameter 16, length 3, at /FL1's position 4,
    // shop false, group 5, spool 1, and their own index.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "No bolting method is given: NEW is taken\n"
              "/FL1: entries 2, runs 1, error 0\n"
              "1 3 /FL1 2 5 1 16 3 4 1 1\n"
              "2 3 /FL1 2 5 1 16 3 4 1 2\n"
              "last joint 1 p-point 1\n"
              "/G1: entries 2, runs 1, error 0\n"
              "The element at the TAIL of VALV /V1 cannot be reached or takes no part in the joint\n"
              "The bolting of the joint at VALV /V1 failed\n"
              "/V1: entries 2, runs 1, error 0\n"
              "/FL1: entries 0, runs 2, error 0\n"
              "The element at the TAIL of VALV /V1 cannot be reached or takes no part in the joint\n"
              "The bolting of the joint at VALV /V1 failed\n"
              "/V1: entries 0, runs 2, error 0\n"
              "stored 0\n"
              "The element at the TAIL of VALV /V1 cannot be reached or takes no part in the joint\n"
              "The bolting of the joint at VALV /V1 failed\n"
              "The bolts of VALV /V1 cannot be found, but PTNB holds numbers\n"
              "/V1: entries 0, runs 2, error 0\n"
              "stored 1\n");
}

// Without the new bolting style the joint takes the catalogue's bolt data:
// half of each bolt set's length value (flange 18, valve 20) with nothing
// between but the joint's own gasket gives 19, raised to a multiple of 5 as
// the bolt set has no length table; no specification component is the bolt.
int catalogue_joint_checks() {
    KRVPPG();
    CATPPG();
    start_numbering_work();
    check_output_line("--- checks");
    NumberingRecord& record = numbering_record();
    record.mode = kModeNumber;
    record.branch_number = 1;
    bolt_component("/FL1", 4);
    for (int32_t slot = 1; slot <= record.entry_count; ++slot) check_output_line(entry_text(slot));
    PRTDEL();
    return 0;
}

class CatalogueJointBolts : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_catalogue([](const std::string& text) {
            std::string edited = text;
            const std::string style = "  BSTY \"NEW\"";
            edited.erase(edited.find(style), style.size());
            return edited;
        });
    }
};

TEST_F(CatalogueJointBolts, OneBoltFromBothFlangesBoltData) {
    const Outcome outcome = check_on_design(catalogue_joint_checks);
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "No bolting method is given: OLD is taken\n"
              "The bolt length table cannot be reached: the bolt length is rounded up to 20\n"
              "Bolt BTSE /C-FLAN-50-BS is not in the specification of flange FLAN /FL1\n"
              "/FL1: entries 1, runs 0, error 0\n"
              "1 3 /FL1 2 5 1 16 20 4 1 1\n");
}

}  // namespace
}  // namespace krv::testing
