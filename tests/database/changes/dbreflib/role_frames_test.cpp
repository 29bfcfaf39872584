// Frames of the element types placed by their roles, on a database of the
// kernel's fixture schema with its own attribute data file:
//
//   (world) > K (KALL) > P (PANE) > PV (VERT), PP (PAVE)
//                      > KV (VERT), KP (PAVE)
//                      > S (SPOOL, POSREF = PV), SN (SPOOL, POSREF null)
//                      > J (SUBJ)
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "database/changes/frame_transforms.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/messages/message_routines.h"
#include "support/temp_dir.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Frame12 = std::array<float, 12>;
using Triple = std::array<float, 3>;

constexpr int32_t kFixtureDbno = 12;
constexpr int32_t kPlacingReference = name_code("POSREF");
constexpr Frame12 kNoMove{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

void expect_frame(const Frame12& actual, const Frame12& expected) {
    for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3F) << "real " << i;
}

class RoleFrames : public ::testing::Test {
protected:
    void SetUp() override {
        start_kernel(dir_, "DESIGNER", junk_);
        if (HasFatalFailure()) return;
        int32_t status = -1;
        MROPEN("/" KRV_MESSAGE_FILE, status);
        ASSERT_EQ(status, 0);
        ATTOPE("/" KRV_FIXTURE_ATTLIB_FILE, status);
        ASSERT_EQ(status, 0) << KRV_FIXTURE_ATTLIB_FILE;
        open_new_master(dir_, "roles.db", kFixtureDbno, name_code("KTSA"),
                        std::string(KRV_FIXTURE_SCHEMA_DIR) + "/kerna.dat", schema_, master_);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(db_create_element(kDbDirectionNoList, name_code("WORL"))) << db_last_error();
        make("K", "KALL");
        make("P", "PANE");
        make("PV", "VERT");
        db_return();
        make("PP", "PAVE");
        db_return();
        db_return();
        make("KV", "VERT");
        db_return();
        make("KP", "PAVE");
        db_return();
        make("S", "SPOOL");
        DPUTF(kPlacingReference, at("PV"));
        db_return();
        make("SN", "SPOOL");
        db_return();
        make("J", "SUBJ");
        db_return();
        ASSERT_EQ(db_last_error(), 0);
    }

    void TearDown() override { stop_kernel(master_, schema_, junk_); }

    // Makes an element last among the current element's members; it becomes
    // current.
    void make(std::string_view name, std::string_view type) {
        ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, pack_name(type))) << name << " " << db_last_error();
        std::array<int32_t, 2> reference{};
        ASSERT_TRUE(db_get_reference(name_code("REF"), reference));
        elements_[std::string(name)] = reference;
    }

    const std::array<int32_t, 2>& at(std::string_view name) const { return elements_.at(std::string(name)); }

    void go(std::string_view name) const { DGOTO(at(name)); }

    void place(std::string_view name, const Triple& position, const Triple& angles) const {
        go(name);
        DPUTRA(name_code("POS"), position, 3);
        DPUTRA(name_code("ORI"), angles, 3);
        ASSERT_EQ(db_last_error(), 0) << name;
    }

    static Frame12 stored(const Triple& position, const Triple& angles) {
        Frame12 t{};
        GTORI1(std::span<float, 12>(t).first<9>(), angles);
        std::copy(position.begin(), position.end(), t.begin() + 9);
        return t;
    }

    TempDir dir_;
    int32_t junk_ = 0;
    int32_t schema_ = 0;
    int32_t master_ = 0;
    std::map<std::string, std::array<int32_t, 2>> elements_;
};

TEST_F(RoleFrames, FlatTypesLoseTheThirdComponentOfTheirShift) {
    struct Case {
        std::string_view element;
        float third;
    };
    // A VERT always, a PAVE only under a PANE; the panel itself keeps it.
    for (const Case c : {Case{"PV", 0}, Case{"KV", 0}, Case{"PP", 0}, Case{"KP", 30}, Case{"P", 30}}) {
        SCOPED_TRACE(std::string(c.element));
        const Triple turn{0, 0, 90};
        place(c.element, {10, 20, 30}, turn);
        go(c.element);
        Frame12 local{};
        GETRAM(local);
        expect_frame(local, stored({10, 20, c.third}, turn));
        EXPECT_EQ(db_last_error(), 0);
    }
}

TEST_F(RoleFrames, AReferencePositionedElementLiesWhereItsReferenceLies) {
    place("P", {0, 500, 0}, {0, 0, 90});
    place("PV", {10, 20, 0}, {0, 0, 0});
    place("S", {7, 7, 7}, {45, 0, 0});

    go("PV");
    Frame12 vertex_world{};
    int32_t status = -1;
    WSTRAM(vertex_world, status);
    ASSERT_EQ(status, 0);
    Frame12 with_vertex{};
    CONCAT(with_vertex, stored({0, 500, 0}, {0, 0, 90}), stored({10, 20, 0}, {0, 0, 0}));
    expect_frame(vertex_world, with_vertex);

    // The spool's own position and orientation play no part.
    go("S");
    Frame12 spool_world{};
    status = -1;
    WSTRAM(spool_world, status);
    EXPECT_EQ(status, 0);
    expect_frame(spool_world, vertex_world);
    Frame12 between{};
    CSTRAM(between, at("PV"), at("S"), status);
    EXPECT_EQ(status, 0);
    expect_frame(between, kNoMove);

    // With nothing named the answer is the identity and status 1, which
    // CSTRAM passes on either way round; the current element stays.
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "WSTRAM" : "CSTRAM");
        go("SN");
        Frame12 t{};
        t.fill(3.0F);
        status = 0;
        if (own) {
            WSTRAM(t, status);
        } else {
            CSTRAM(t, at("SN"), at("PV"), status);
        }
        EXPECT_EQ(status, kFrameUnreachable);
        expect_frame(t, kNoMove);
        std::array<int32_t, 2> here{};
        ASSERT_TRUE(db_get_reference(name_code("REF"), here));
        EXPECT_EQ(here, at("SN"));
        EXPECT_EQ(db_last_error(), 0);
    }
    CSTRAM(between, at("PV"), at("SN"), status);
    EXPECT_EQ(status, kFrameUnreachable);
}

TEST_F(RoleFrames, AFlatElementInTheWorldKeepsItsStoredPlaceAboveAPanel) {
    // Up the owner chain a plainly positioned element below a panel takes
    // its stored position whole; the panel is a level of its own and KALL,
    // which has no position, the identity.
    place("P", {5, 0, 0}, {0, 90, 0});
    place("PP", {1, 2, 3}, {0, 0, 30});
    go("PP");
    Frame12 world{};
    int32_t status = -1;
    WSTRAM(world, status);
    EXPECT_EQ(status, 0);
    Frame12 expected{};
    CONCAT(expected, stored({5, 0, 0}, {0, 90, 0}), stored({1, 2, 3}, {0, 0, 30}));
    expect_frame(world, expected);
}

TEST_F(RoleFrames, PlacesThatCannotBeDerivedGive211AndTheWorldFallsBackToTheStoredOnes) {
    place("J", {4, 5, 6}, {0, 0, 90});
    place("PV", {1, 2, 3}, {0, 0, 0});
    go("K");
    struct Case {
        std::string_view element, type;
        int32_t status;
        Triple position;
    };
    // A joint without p-lines or offset, an element without a position at
    // all, and one that cannot be reached; a VERT's stored place is its own,
    // its third component kept.
    const std::array<int32_t, 2> nowhere{0x7ff0, 0x7ff1};
    for (const Case c : {Case{"J", "SUBJ", kFrameNotDerived, {0, 0, 0}}, Case{"K", "KALL", kFrameNotDerived, {0, 0, 0}},
                         Case{"", "VERT", kFrameNotDerived, {0, 0, 0}}, Case{"PV", "VERT", 0, {1, 2, 3}}}) {
        SCOPED_TRACE(std::string(c.element));
        const std::array<int32_t, 2>& element = c.element.empty() ? nowhere : at(c.element);
        Triple position{7, 7, 7};
        int32_t status = -1;
        DERPOS(element, pack_name(c.type), position, status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(position, c.position);
        std::array<float, 9> orientation{};
        orientation.fill(7);
        DERORI(element, pack_name(c.type), orientation, status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(orientation, (std::array<float, 9>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
        std::array<int32_t, 2> here{};
        ASSERT_TRUE(db_get_reference(name_code("REF"), here));
        EXPECT_EQ(here, at("K"));
        EXPECT_EQ(db_last_error(), 0);
    }

    go("J");
    Frame12 world{};
    int32_t status = -1;
    WSTRAM(world, status);
    EXPECT_EQ(status, 0);
    expect_frame(world, stored({4, 5, 6}, {0, 0, 90}));
}

}  // namespace
}  // namespace krv::testing
