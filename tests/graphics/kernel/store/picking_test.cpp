// The search of a picture by group, primitive type, name and pick, resumed
// from the position it answered.
#include <gtest/gtest.h>

#include "graphics/kernel/store/picture_store_helpers.h"
#include "graphics/kernel/store/store_common.h"
#include "graphics/kernel/store/store_fixture.h"

namespace krv::testing {
namespace {

using Block = std::array<int32_t, 12>;

// A Block is both question and answer. Word 0 is the picture, words 1 and 2 the segment and group
// to start at, and words 3 to 5 the position to resume after, where the answer is also written.
// The rest are filters: group, type, pick switch, then the length, position and source element of
// a name.
class Picking : public StoreTest {
protected:
    // Picture 1 (window (0, 0, 100, 100)): segment S with group 1 holding
    // the polylines (10, 10)-(90, 10) and (10, 50)-(90, 50).
    void make_picture() {
        define_picture(1, {0, 0, 100, 100});
        set_picture(1);
        // Groups go into the segment defined last and polylines into the group defined last, so
        // the order of these calls decides where each lands.
        s_ = define_segment(6);
        define_group(1);
        polyline({10, 10, 90, 10});
        polyline({10, 50, 90, 50});
        ASSERT_TRUE(queued_errors().empty());
    }
    // The search, and (element, group, index) it answered.
    std::array<int32_t, 3> search(Block& block, std::array<float, 3> pick = {}) {
        // The first three reals are the pick's x, y and aperture. Words 9 to 11 return the point
        // hit and its fraction along the line. They are rebuilt for each search, so a resumed
        // search must be given its pick again.
        std::array<float, 12> reals{pick[0], pick[1], pick[2]};
        found_ = GKPKWK(block, reals);
        hit_ = {reals[9], reals[10], reals[11]};
        return {block[3], block[4], block[5]};
    }
    static Block picks(int32_t picture = 1) { return {picture, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}; }

    int32_t s_ = 0;
    bool found_ = false;
    std::array<float, 3> hit_{};
};

TEST_F(Picking, PolylinesPickedAndResumed) {
    make_picture();
    Block block = picks();
    // The pick is 2 from the line at y = 10, within the aperture of 3, and 38 from the other. The
    // fraction is (50 - 10) / 80 = 0.5.
    EXPECT_EQ(search(block, {50, 12, 3}), (std::array<int32_t, 3>{s_, 1, 1}));
    EXPECT_TRUE(found_);
    EXPECT_EQ(hit_, (std::array<float, 3>{50, 10, 0.5f}));
    // Resuming after the answer finds nothing more.
    EXPECT_EQ(search(block, {50, 12, 3}), (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_FALSE(found_);
    Block other = picks();
    EXPECT_EQ(search(other, {50, 49, 3}), (std::array<int32_t, 3>{s_, 1, 2}));
    Block between = picks();
    EXPECT_EQ(search(between, {50, 30, 3}), (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_TRUE(queued_errors().empty());
}

TEST_F(Picking, FiltersByTypeGroupAndName) {
    make_picture();
    Block by_type{1, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0};
    EXPECT_EQ(search(by_type), (std::array<int32_t, 3>{s_, 1, 1}));
    EXPECT_EQ(search(by_type), (std::array<int32_t, 3>{s_, 1, 2}));
    EXPECT_EQ(search(by_type), (std::array<int32_t, 3>{0, 0, 0}));
    Block markers{1, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0};
    EXPECT_EQ(search(markers), (std::array<int32_t, 3>{0, 0, 0}));

    // A second segment with groups 1 and 2, named by its user data.
    const int32_t t = define_segment(3);
    define_group(2);
    define_group(1);
    polyline({0, 0, 1, 1});
    HLENIR(source_, 0);
    for (const int32_t w : {5, 6, 7}) HPUTI1(source_, 0, w);
    class1(12, ints_of({t, 3, 1, source_}));
    Block groups{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    // With a group filter alone the group itself is the answer, and its index is 0.
    EXPECT_EQ(search(groups), (std::array<int32_t, 3>{s_, 1, 0}));
    EXPECT_EQ(search(groups), (std::array<int32_t, 3>{t, 1, 0}));
    EXPECT_EQ(search(groups), (std::array<int32_t, 3>{0, 0, 0}));
    HLENIR(source_, 0);
    HPUTI1(source_, 1, 6);
    HPUTI1(source_, 2, 7);
    // The two words 6, 7 are compared with the segment's data 5, 6, 7 from position 2 and match.
    // From position 1 they would meet 5, 6, which is why the next block finds nothing.
    Block named{1, 0, 0, 0, 0, 0, 0, 3, 0, 2, 2, source_};
    EXPECT_EQ(search(named), (std::array<int32_t, 3>{t, 1, 1}));
    Block misnamed{1, 0, 0, 0, 0, 0, 0, 3, 0, 2, 1, source_};
    EXPECT_EQ(search(misnamed), (std::array<int32_t, 3>{0, 0, 0}));
    // The budget keeps the walk at the start's level.
    Block shallow{1, s_, 1, 0, 0, 0, 0, 3, 0, 0, 0, 0};
    EXPECT_EQ(search(shallow), (std::array<int32_t, 3>{s_, 1, 1}));
    EXPECT_TRUE(queued_errors().empty());
}

TEST_F(Picking, InstancesTakeThePickIntoTheirOwnCoordinates) {
    make_picture();
    // The pair 7, 8 given to the segment here is what instance() refers to it by below.
    class2(8, ints_of({s_, 7, 8}));
    define_picture(2, {0, 0, 200, 200});
    set_picture(2);
    const int32_t u = define_segment(6);
    define_group(3);
    instance(7, 8, {2, 0, 0, 2, 0, 0});
    ASSERT_TRUE(queued_errors().empty());
    // In the instance the aperture 6 is 3: (100, 25) is 2.5 from the line
    // in its coordinates, (100, 27) 3.5.
    Block near = picks(2);
    // The answer names the instance's own record in the outer segment, not the polyline within,
    // while the hit point is in the instance's coordinates: (100, 25) becomes (50, 12.5), nearest
    // to (50, 10).
    EXPECT_EQ(search(near, {100, 25, 6}), (std::array<int32_t, 3>{u, 3, 1}));
    EXPECT_EQ(hit_, (std::array<float, 3>{50, 10, 0.5f}));
    Block far = picks(2);
    EXPECT_EQ(search(far, {100, 27, 6}), (std::array<int32_t, 3>{0, 0, 0}));
    // An instance scaled by 0 has nothing to pick.
    define_picture(3);
    set_picture(3);
    define_segment(6);
    define_group(1);
    // A zero matrix has no inverse to carry the pick inwards, so even an aperture of 1000 finds
    // nothing, and no error is queued.
    instance(7, 8, {0, 0, 0, 0, 0, 0});
    Block flat = picks(3);
    EXPECT_EQ(search(flat, {0, 0, 1000}), (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_TRUE(queued_errors().empty());
}

TEST_F(Picking, RefusedSearches) {
    make_picture();
    struct Case {
        const char* what;
        Block block;
    };
    // The last two cases resume at places that do not exist: the segment has no group 9, and its
    // group 1 has two records, not seven.
    const Case cases[] = {
        {"no filter", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no picture", {9, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"start not a segment", {1, 12345, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"resume in no group", {1, 0, 0, s_, 9, 1, 0, 0, 1, 0, 0, 0}},
        {"resume at no record", {1, 0, 0, s_, 1, 7, 0, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Block block = c.block;
        EXPECT_EQ(search(block, {50, 10, 1}), (std::array<int32_t, 3>{0, 0, 0})) << c.what;
        EXPECT_FALSE(found_) << c.what;
        // A refused search answers the same zeros as one without a hit; only the queued error
        // tells them apart. Exactly one is expected for each case, with none left over from the
        // case before.
        EXPECT_EQ(queued_errors(), (Errors{{35, 2}})) << c.what;
    }
}

}  // namespace
}  // namespace krv::testing
