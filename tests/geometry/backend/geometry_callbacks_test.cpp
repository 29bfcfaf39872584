/*
 * Checks a stack of geometry callbacks, where the last one pushed takes the calls and a pop
 * uncovers the one below. The callbacks here write what they receive into a shared list and mark
 * the label, so a test can tell which one ran and with what. Faults reach a second list through
 * the message callback. The stack and both lists outlive a test, so the fixture empties the lists
 * before it and the stack after it.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "geometry/backend/geometry_callbacks.h"
#include "geometry/modeller/gm_messages.h"

namespace krv {
namespace {

struct Seen {
    int32_t which;
    std::array<int32_t, 5> logicals;
    int32_t type;
};

std::vector<Seen>& seen() {
    static std::vector<Seen> calls;
    return calls;
}

// The number makes each instance a function with its own address and its own label, 102 for
// callback<2>. The type decides the answer, so a test picks true or false by passing 9 or 0.
template <int32_t Which>
bool callback(std::span<int32_t, 2> /*levels*/, int32_t& /*clash_class*/, int32_t& l1, int32_t& l2, int32_t& l3,
              int32_t& l4, int32_t& l5, std::span<int32_t, 2> /*reference*/, int32_t& type, int32_t& /*kind*/,
              int32_t& label) {
    seen().push_back({Which, {l1, l2, l3, l4, l5}, type});
    label = 100 + Which;
    return type != 0;
}

std::vector<int32_t>& faults() {
    static std::vector<int32_t> codes;
    return codes;
}

void collect(int32_t /*severity*/, const char* /*source*/, int32_t code, const char* /*text*/) {
    faults().push_back(code);
}

class GeometryCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        seen().clear();
        faults().clear();
        gm_set_message_callback(collect);
    }
    // A test may end with callbacks still pushed; left there, they would take the call meant to
    // find none.
    void TearDown() override {
        while (ovx_current_geometry_callback() != nullptr) ovx_pop_geometry_callback();
        gm_set_message_callback(nullptr);
    }
    // Calls the current callback with the given logicals and type.
    static bool call(std::array<int32_t, 5> logicals, int32_t type, int32_t& label) {
        std::array<int32_t, 2> levels{1, 2};
        std::array<int32_t, 2> reference{7, 8};
        int32_t clash_class = 3;
        int32_t kind = 4;
        return ovx_call_geometry_callback(levels, clash_class, logicals[0], logicals[1], logicals[2], logicals[3],
                                          logicals[4], reference, type, kind, label);
    }
};

TEST_F(GeometryCallbacksTest, TheLastPushedIsCurrentUntilPopped) {
    EXPECT_EQ(ovx_current_geometry_callback(), nullptr);
    ovx_push_geometry_callback(callback<1>);
    ovx_push_geometry_callback(callback<2>);
    EXPECT_EQ(ovx_current_geometry_callback(), &callback<2>);
    ovx_pop_geometry_callback();
    EXPECT_EQ(ovx_current_geometry_callback(), &callback<1>);
    ovx_pop_geometry_callback();
    EXPECT_EQ(ovx_current_geometry_callback(), nullptr);
    ovx_pop_geometry_callback();  // on an empty stack
    EXPECT_EQ(ovx_current_geometry_callback(), nullptr);
    ovx_push_geometry_callback(callback<2>);
    EXPECT_EQ(ovx_current_geometry_callback(), &callback<2>);
}

TEST_F(GeometryCallbacksTest, CallsReachTheCurrentCallbackWithLogicalsByTheirLowestBit) {
    ovx_push_geometry_callback(callback<1>);
    ovx_push_geometry_callback(callback<2>);
    int32_t label = 0;
    // Only the lowest bit counts: 5 and -1 are odd and arrive as 1, 2 is even and arrives as 0.
    std::array<int32_t, 5> logicals{5, 2, -1, 0, 1};
    EXPECT_TRUE(call(logicals, 9, label));
    EXPECT_EQ(label, 102);
    EXPECT_FALSE(call(logicals, 0, label));
    ASSERT_EQ(seen().size(), 2U);
    EXPECT_EQ(seen()[0].which, 2);
    EXPECT_EQ(seen()[0].logicals, (std::array<int32_t, 5>{1, 0, 1, 0, 1}));
    EXPECT_TRUE(faults().empty());
}

TEST_F(GeometryCallbacksTest, ACallWithNoneCurrentBuildsNothingAndReportsAFault) {
    // Starts at 55 to show that the label is set to 0, not left alone.
    int32_t label = 55;
    EXPECT_FALSE(call({1, 1, 1, 1, 1}, 9, label));
    EXPECT_EQ(label, 0);
    EXPECT_EQ(faults(), std::vector<int32_t>{2999});
    EXPECT_TRUE(seen().empty());
}

}  // namespace
}  // namespace krv
