// World boxes and volume queries of the box library read from the sample
// project's built map, once the map has handed the library its routines.
// The checks run in a child and print one line each.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "checks/clash/clash_start.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/computed_values.h"
#include "geometry/backend/element_boxes.h"
#include "geometry/backend/spatial_map_access.h"
#include "geometry/backend/spatial_map_query.h"
#include "project_commands_fixture.h"
#include "runtime/messages/mr_message.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using WorldBoxes = ProjectCommands;

void say(const std::string& text) { check_output_line(text); }

std::string box_text(int32_t status, const std::array<float, 6>& box) {
    std::string text = "status " + std::to_string(status);
    if (status != 0) return text;
    for (const float v : box) text += " " + std::to_string(std::lround(v));
    return text;
}

std::string world_box(const char* name, int32_t type) {
    std::array<float, 6> box{};
    int32_t status = 9;
    BOXWOR(sample_element(name), type, box, status);
    return std::string(name) + " " + box_text(status, box);
}

std::string hierarchy_box(const char* name) {
    std::array<float, 6> box{};
    int32_t status = 9;
    BOXALL(sample_element(name), box, status);
    return std::string(name) + " all " + box_text(status, box);
}

std::string listed(int32_t list) {
    std::string raised;
    if (MR_Message::ErrorOccurred()) {
        MR_Message last;
        MR_Message::GetLastError(last);
        MR_Message::ResetErrorOccurred();
        raised = " (" + std::to_string(last.ModuleNumber()) + ", " + std::to_string(last.MessageNumber()) + ")";
    }
    if (list == 0) return "no list" + raised;
    std::string text = std::to_string(HQLNIR(list) / 3) + " found";
    HDLTEL(list);
    return text;
}

int boxes_from_the_map() {
    MPCNIT();
    say("--- checks");
    say(world_box("/SADDLE1", name_code("BOX")));
    // A vessel is boxed as its hierarchy, its nozzle on top included.
    say(world_box("/VESSEL", name_code("EQUI")));
    say(hierarchy_box("/VESSEL"));
    // Taken as a container, the vessel is boxed by what lies inside it and
    // nothing of its zone's other members; a container with no members
    // boxes nothing.
    say(world_box("/VESSEL", name_code("GROU")));
    say(world_box("/SADDLE1", name_code("GROU")));
    // The branch takes its head tube's entry and its ends: the tail lies at
    // x 6000.
    say(hierarchy_box("/P100/B1"));
    // A negative primitive has no entry: it is boxed from its attributes.
    say(world_box("/BORE", name_code("NCYL")));
    std::vector<int32_t> pair;
    for (const char* name : {"/SADDLE1", "/N1"}) {
        const std::array<int32_t, 2> element = sample_element(name);
        pair.insert(pair.end(), element.begin(), element.end());
    }
    pair.insert(pair.end(), {0, 0});
    std::array<float, 6> box{};
    int32_t status = 9;
    BOXLST(pair, 3, box, status);
    say("list " + box_text(status, box));
    PCRTAR();
    const ScratchElement words(5, 0);
    HPUTIA(words.element(), 1, pair, 5);
    BOXSPL(words.element(), box, status);
    say("memory list " + box_text(status, box));
    say("--- end");
    return 0;
}

TEST_F(WorldBoxes, BoxesOfElementsHierarchiesAndListsComeFromTheMap) {
    const Outcome outcome = check_on_design(boxes_from_the_map);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/SADDLE1 status 0 4600 940 0 5400 1060 1000\n"
              "/VESSEL status 0 4500 500 0 5500 3500 2200\n"
              "/VESSEL all status 0 4500 500 0 5500 3500 2200\n"
              "/VESSEL status 0 4500 500 0 5500 3500 2200\n"
              "/SADDLE1 status 1\n"
              "/P100/B1 all status 0 4943 1943 2200 6000 2057 3057\n"
              "/BORE status 0 4600 600 1100 5400 3400 1900\n"
              "list status 0 4600 940 0 5400 2057 2200\n"
              "memory list status 0 4600 940 0 5400 2057 2200\n"
              "--- end\n")
        << outcome.err;
}

int volume_queries() {
    MR_Message::SaveLastError(true);
    say("--- checks");
    const std::array<float, 6> vessel{4000, 500, 0, 6000, 3500, 2000};
    int32_t list = 0;
    MAPVOL(vessel, list);
    say("before the map is handed over: " + listed(list));
    MPCNIT();
    MAPVOL(vessel, list);
    say("default types: " + listed(list));
    const std::vector<int32_t> boxes{name_code("BOX")};
    // The two saddles.
    MAPVO2(vessel, list, boxes, 1, false);
    say("boxes: " + listed(list));
    const std::vector<int32_t> many(501, name_code("BOX"));
    MAPVO2(vessel, list, many, 501, false);
    say("501 types: " + listed(list));
    MAPVO2(vessel, list, many, 500, false);
    say("500 types: " + listed(list));
    say("--- end");
    return 0;
}

TEST_F(WorldBoxes, AVolumeQueryThatCannotBeMadeSaysSo) {
    const Outcome outcome = check_on_design(volume_queries);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "before the map is handed over: no list\n"
              "default types: 1 found\n"
              "boxes: 2 found\n"
              "501 types: no list (69, 122)\n"
              "500 types: 2 found\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
