// The boxes of nozzles whose catalogue components are the test components
// of tests/geometry/backend/data/boxes, appended to ABC: a geometry set
// boxed from all its primitives or only from those with a representation
// level, an empty set, a tube piece, a cone and a component without a set.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/appended_sample.h"
#include "geometry/backend/boxes/box_checks.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "project_commands_fixture.h"
#include "support/child_lines.h"
#include "support/temp_dir.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// The nozzle's world box, its status and its representation flags.
std::string boxed(std::string_view name, int32_t type = name_code("NOZZ")) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    DGOTO(reference);
    const std::array<float, 12> world = box_frame_here(type);
    std::array<float, 6> box{};
    std::array<int32_t, 3> flags{};
    int32_t ierr = -99;
    BOXELE(type, world, box, flags, ierr);
    std::string line = std::string(name) + " " + std::to_string(ierr);
    if (ierr == 0) {
        line += " (";
        for (std::size_t i = 0; i < 6; ++i) line += (i == 0 ? "" : i == 3 ? ")-(" : " ") + rounded(box[i], 2, 10);
        line += ")";
    }
    line += " flags " + std::to_string(flags[0]) + " " + std::to_string(flags[1]) + " " + std::to_string(flags[2]);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
    return line;
}

int catalogue_box_checks() {
    KRVPPG();
    CATPPG();
    std::fputs("--- checks\n", stdout);
    for (const std::string_view name : {"/B-LEVEL0", "/B-LEVEL1", "/B-EMPTY", "/B-TUBE", "/B-CONE", "/B-NOSET"}) {
        boxed(name);
    }
    boxed("/RAIL2", name_code("GENSEC"));
    // The components themselves, in their own frames: the origin with the
    // geometry set.
    for (const std::string_view name : {"/C-B-LEVEL0", "/C-B-NOSET"}) {
        std::array<int32_t, 2> reference{};
        MDENCO(name, reference);
        DGOTO(reference);
        db_clear_error();
        std::array<float, 6> box{};
        BOXCAT(std::array<float, 12>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, box);
        std::string line = "BOXCAT " + std::string(name) + " (";
        for (std::size_t i = 0; i < 6; ++i) line += (i == 0 ? "" : i == 3 ? ")-(" : " ") + rounded(box[i], 2, 10);
        std::fputs((line + ")\n").c_str(), stdout);
    }
    std::fputs("--- end\n", stdout);
    std::fflush(stdout);
    return 0;
}

class CatalogueBoxesOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        sample_data = append_to_sample(data_, KRV_SAMPLE_DATA_DIR,
                                       std::filesystem::path(KRV_BACKEND_DATA_DIR) / "boxes");
        ProjectCommands::SetUp();
    }

    TempDir data_;
};

TEST_F(CatalogueBoxesOnAbc, GeometrySetsAreBoxedByLevelAndKind) {
    const Outcome outcome = check_on_design(catalogue_box_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n"
              // No primitive has a level: both cubes.
              "/B-LEVEL0 0 (9950 -50 -50)-(10550 50 50) flags 0 0 0\n"
              // Only the cube of level 1, and its flag.
              "/B-LEVEL1 0 (9950 -50 -50)-(10050 50 50) flags -1 0 0\n"
              "/B-EMPTY -1 flags 0 0 0\n"
              // A tube piece is 1 long at the set's origin.
              "/B-TUBE 0 (9942.85 -57.15 -0.5)-(10057.15 57.15 0.5) flags 0 0 0\n"
              // The cone's diameter at +Z, its point at the base.
              "/B-CONE 0 (9960 -40 0)-(10040 40 50) flags 0 0 0\n"
              // No geometry set: the nozzle's origin.
              "/B-NOSET 0 (10000 0 0)-(10000 0 0) flags 0 0 0\n"
              // A straight spine of 2000 grown on every side by the 200 of
              // its profile's largest extent.
              "/RAIL2 0 (9800 7800 2800)-(12200 8200 3200) flags 0 0 0\n"
              "BOXCAT /C-B-LEVEL0 (-50 -50 -50)-(550 50 50)\n"
              "BOXCAT /C-B-NOSET (0 0 0)-(0 0 0)\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
