// BOXELE's rules on elements made below /E1 of the design fixture: each
// row an element with its attributes (and vertices where the rule reads
// them), placed by a transform, and the box and status expected.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "database/changes/navigation_fixture.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/backend/boxes/box_checks.h"
#include "geometry/backend/element_making.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using testing::Box;
using testing::expect_box;
using testing::kIdentity;
using testing::Twelve;
using Attributes = testing::RealAttributes;

// A quarter turn about Z with a shift.
constexpr Twelve kTurned{0, 1, 0, -1, 0, 0, 0, 0, 1, 100, 200, 300};
// A pure rotation: a quarter turn about X.
constexpr Twelve kRotation{1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 0, 0};

class ElementBoxRules : public testing::NavigationTree {
protected:
    // An element of the type under /E1 with the attributes, left current.
    static void make(const std::string& type, const Attributes& attributes) {
        testing::make_member_with(type, attributes);
    }

    // Members of the type at the positions below the current element.
    static void add_points(const std::string& type, const std::vector<std::array<float, 3>>& points) {
        for (const auto& p : points) {
            testing::make_member(type);
            testing::put_reals("POS", {p[0], p[1], p[2]});
            EXPECT_EQ(db_return(), 1);
        }
    }

    struct Boxed {
        Box box{};
        int32_t ierr = -99;
        std::array<int32_t, 3> flags{};
    };
    static Boxed box_of(const std::string& type, const Twelve& t) {
        Boxed b;
        b.box.fill(99.0F);
        BOXELE(pack_name(type), t, b.box, b.flags, b.ierr);
        EXPECT_EQ(db_last_error(), 0) << type;
        return b;
    }
};

TEST_F(ElementBoxRules, PrimitivesAreBoxedFromTheirAttributesWithTheFloors) {
    struct Row {
        std::string note;
        std::string type;
        Attributes attributes;
        Twelve t;
        Box expected;
    };
    const std::vector<Row> rows{
        {"cylinder", "CYLI", {{"DIAM", {100}}, {"HEIG", {200}}}, kIdentity, {-50, -50, -100, 50, 50, 100}},
        {"degenerate cylinder", "CYLI", {{"DIAM", {0}}, {"HEIG", {0}}}, kIdentity,
         {-0.25F, -0.25F, -0.25F, 0.25F, 0.25F, 0.25F}},
        {"cylinder turned", "CYLI", {{"DIAM", {100}}, {"HEIG", {200}}}, kTurned, {50, 150, 200, 150, 250, 400}},
        // The third length is read as 0 and floored.
        {"plate", "RPLA", {{"XLEN", {10}}, {"YLEN", {20}}}, kIdentity, {-5, -10, -0.25F, 5, 10, 0.25F}},
        {"box turned", "BOX", {{"XLEN", {10}}, {"YLEN", {20}}, {"ZLEN", {30}}}, kTurned,
         {90, 195, 285, 110, 205, 315}},
        // Negative diameters are no diameters.
        {"cone", "CONE", {{"DTOP", {-40}}, {"DBOT", {100}}, {"HEIG", {50}}}, kIdentity, {-50, -50, -25, 50, 50, 25}},
        {"snout", "SNOU", {{"DTOP", {40}}, {"DBOT", {100}}, {"HEIG", {50}}, {"XOFF", {100}}}, kIdentity,
         {-100, -50, -25, 70, 50, 25}},
        {"pyramid", "PYRA", {{"XBOT", {10}}, {"YBOT", {20}}, {"XTOP", {2}}, {"YTOP", {4}}, {"HEIG", {50}}},
         kIdentity, {-5, -10, -25, 5, 10, 25}},
        // A circular torus has no height: its tube's diameter, here 20.
        {"circular torus", "CTOR", {{"RINS", {30}}, {"ROUT", {50}}, {"ANGL", {90}}}, kIdentity,
         {0, 0, -10, 50, 50, 10}},
        {"rectangular torus", "RTOR", {{"RINS", {30}}, {"ROUT", {50}}, {"ANGL", {90}}, {"HEIG", {4}}}, kIdentity,
         {0, 0, -2, 50, 50, 2}},
        {"dish", "DISH", {{"DIAM", {100}}, {"HEIG", {30}}}, kIdentity, {-50, -50, 0, 50, 50, 30}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        go("/E1");
        make(row.type, row.attributes);
        const Boxed b = box_of(row.type, row.t);
        EXPECT_EQ(b.ierr, 0);
        expect_box(b.box, row.expected);
        EXPECT_EQ(db_return(), 1);
    }
}

TEST_F(ElementBoxRules, LoopsPolygonsAndPointsAreBoxedFromTheirVertices) {
    const std::vector<std::array<float, 3>> square{{0, 0, 0}, {10, 0, 0}, {10, 20, 0}, {0, 20, 0}};
    struct Row {
        std::string note;
        std::string type;
        Attributes attributes;
        Box expected;
    };
    // A revolution about X of the square: no sweep reads as a full turn,
    // beyond a full turn as one.
    const std::vector<Row> rows{
        {"extrusion", "EXTR", {{"HEIG", {50}}}, {0, 0, 0, 10, 20, 50}},
        {"revolution of 0", "REVO", {{"ANGL", {0}}}, {0, -20, -20, 10, 20, 20}},
        {"revolution of -400", "REVO", {{"ANGL", {-400}}}, {0, -20, -20, 10, 20, 20}},
        {"revolution of 90", "REVO", {{"ANGL", {90}}}, {0, 0, 0, 10, 20, 20}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        go("/E1");
        make(row.type, row.attributes);
        testing::make_member("LOOP");
        add_points("VERT", square);
        EXPECT_EQ(db_return(), 1);
        const Boxed b = box_of(row.type, kIdentity);
        EXPECT_EQ(b.ierr, 0);
        expect_box(b.box, row.expected);
        EXPECT_EQ(db_return(), 1);
    }
    // A polygon set's faces, each boxed by its points.
    go("/E1");
    make("POHE", {});
    for (const float z : {0.0F, 70.0F}) {
        testing::make_member("POGO");
        add_points("POIN", {{1, 2, z}, {-3, 4, z}});
        EXPECT_EQ(db_return(), 1);
    }
    // The walk leaves the polygon set's list position where it stood.
    DFIND(kDbDirectionFromStart, 1);
    EXPECT_EQ(db_return(), 1);
    const auto walked_from = position();
    Boxed b = box_of("POHE", kIdentity);
    EXPECT_EQ(b.ierr, 0);
    expect_box(b.box, {-3, 2, 0, 1, 4, 70});
    EXPECT_EQ(position(), walked_from);
    EXPECT_EQ(db_return(), 1);
    // A polyhedron's point lists, its faces passed over.
    go("/E1");
    make("POLYHE", {});
    testing::make_member("POLFAC");
    EXPECT_EQ(db_return(), 1);
    for (const float x : {-8.0F, 9.0F}) {
        testing::make_member("POLPTL");
        add_points("POLPNT", {{x, 0, 1}, {x, 5, 2}});
        EXPECT_EQ(db_return(), 1);
    }
    b = box_of("POLYHE", kIdentity);
    EXPECT_EQ(b.ierr, 0);
    expect_box(b.box, {-8, 0, 1, 9, 5, 2});
    EXPECT_EQ(db_return(), 1);
    // Without a loop or a vertex there is nothing to box.
    for (const std::string type : {"EXTR", "POHE"}) {
        go("/E1");
        make(type, {});
        EXPECT_EQ(box_of(type, kIdentity).ierr, -1) << type;
        EXPECT_EQ(db_return(), 1);
    }
    // A point element is its origin, also under a pure rotation.
    go("/E1");
    make("DATU", {{"POS", {5, 6, 7}}});
    b = box_of("DATU", kRotation);
    EXPECT_EQ(b.ierr, 0);
    expect_box(b.box, {0, 0, 0, 0, 0, 0});
    expect_box(box_of("DATU", kTurned).box, {100, 200, 300, 100, 200, 300});
}

// Structural elements without catalogue geometry: a section is boxed from
// its two ends, a node and a spine point are their positions, a generic
// section without a spine has no box.
TEST_F(ElementBoxRules, StructuralElementsWithoutCatalogueGeometry) {
    go("/Z1");
    testing::make_member("STRU");
    testing::make_member("FRMW");
    make("SCTN", {{"POSS", {0, 0, 3000}}, {"POSE", {4000, 0, 3000}}});
    Boxed b = box_of("SCTN", kTurned);
    EXPECT_EQ(b.ierr, 0);
    expect_box(b.box, {100, 200, 3300, 100, 4200, 3300});
    EXPECT_EQ(db_return(), 1);
    // A section of zero length and one whose end is not a number.
    make("SCTN", {{"POSS", {5, 6, 7}}, {"POSE", {5, 6, 7}}});
    b = box_of("SCTN", kIdentity);
    EXPECT_EQ(b.ierr, 0);
    expect_box(b.box, {5, 6, 7, 5, 6, 7});
    EXPECT_EQ(db_return(), 1);
    make("SCTN", {{"POSS", {0, 0, 0}}, {"POSE", {std::numeric_limits<float>::quiet_NaN(), 0, 0}}});
    EXPECT_EQ(box_of("SCTN", kIdentity).ierr, -1);
    EXPECT_EQ(db_return(), 1);
    make("PNOD", {{"NPOS", {1, 2, 3}}});
    expect_box(box_of("PNOD", kTurned).box, {98, 201, 303, 98, 201, 303});
    EXPECT_EQ(db_return(), 1);
    make("GENSEC", {});
    EXPECT_EQ(box_of("GENSEC", kIdentity).ierr, 1);
    testing::make_member("SPINE");
    make("POINSP", {{"POS", {10, 0, 0}}});
    expect_box(box_of("POINSP", kIdentity).box, {10, 0, 0, 10, 0, 0});
}

TEST_F(ElementBoxRules, FlagsFailuresAndTheCurrentElement) {
    // A representation level of 1 or 2 is noted in its flag word.
    go("/E1");
    make("CYLI", {{"DIAM", {10}}, {"HEIG", {10}}});
    EXPECT_EQ(db_put_integer(pack_name("OBST"), 2), 1);
    Boxed b = box_of("CYLI", kIdentity);
    EXPECT_EQ(b.flags, (std::array<int32_t, 3>{0, -1, 0}));
    EXPECT_EQ(db_return(), 1);
    // A nozzle whose catalogue cannot be reached is its origin.
    go("/E1");
    make("NOZZ", {});
    b = box_of("NOZZ", kTurned);
    EXPECT_EQ(b.ierr, 0);
    expect_box(b.box, {100, 200, 300, 100, 200, 300});
    EXPECT_EQ(db_return(), 1);
    // A dimension that is not a number gives no box rather than a NaN one.
    go("/E1");
    make("CYLI", {{"DIAM", {std::numeric_limits<float>::quiet_NaN()}}, {"HEIG", {10}}});
    EXPECT_EQ(box_of("CYLI", kIdentity).ierr, -1);
    EXPECT_EQ(db_return(), 1);
    make("BOX", {{"XLEN", {std::numeric_limits<float>::infinity()}}, {"YLEN", {1}}, {"ZLEN", {1}}});
    EXPECT_EQ(box_of("BOX", kIdentity).ierr, -1);
    EXPECT_EQ(db_return(), 1);
    // The current element, its list position and the stacks are kept.
    descend({"/S1", "/Z1", "/E1", "/E1X"});
    const std::string before = here();
    const int32_t stacks_before = stacks();
    const auto position_before = position();
    b = box_of("BOX", kIdentity);
    EXPECT_EQ(b.ierr, 0);
    EXPECT_EQ(here(), before);
    EXPECT_EQ(stacks(), stacks_before);
    EXPECT_EQ(position(), position_before);
}

}  // namespace
}  // namespace krv
