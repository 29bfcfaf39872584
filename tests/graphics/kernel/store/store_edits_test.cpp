// Edits of existing segments and groups, each told to the workstations
// before and after.
#include <gtest/gtest.h>

#include "graphics/kernel/store/store_fixture.h"

namespace krv::testing {
namespace {

// Runs the class 4 edits mostly on one segment with two groups and checks the stored words, the
// current position and the operations sent to the driver, recorded as 400 plus the function
// number. The setup gives each polyline its own PRN, 1 and 2 in group 1 and 3 to 5 in group 2, so
// a list of PRNs shows which records moved, went or were copied. In many of the calls 0 stands for
// the current segment or group.
class StoreEdits : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        define_picture(3);
        set_picture(3);
        segment_ = define_segment();
        define_group(1);
        polyline({0, 0, 1, 1}, 1);
        polyline({0, 0, 2, 2}, 2);
        define_group(2);
        polyline({0, 0, 3, 3}, 3);
        polyline({0, 0, 4, 4}, 4);
        polyline({0, 0, 5, 5}, 5);
        // The setup's own calls are dropped so that tests count only what their edits send.
        driver_calls().clear();
    }
    // The PRNs of a group's records, in order.
    std::vector<int32_t> prns(int32_t group_number) {
        std::vector<int32_t> numbers;
        const int32_t group = find_group(segment_, group_number);
        for (int32_t ordinal = 1;; ++ordinal) {
            const int32_t offset = find_element(segment_, group, ordinal);
            if (offset <= 0) break;
            // Offsets count from 1 inside their parent, so header length, group and record offset
            // add up to the word: with a one-word header the first record of the first group is at
            // 1 + 1 + 1 = 3, after the group header at 2.
            numbers.push_back(number_field(HGETI1(segment_, segment_header_length(segment_) + group + offset)));
        }
        return numbers;
    }
    int32_t current_prn() {
        const PictureStoreState& s = picture_store();
        // Offset 0 means no current record, and the sum below would then point at another word.
        // The offsets belong to the open segment, so the result holds only while that is segment_.
        if (s.current_element == 0) return 0;
        return number_field(HGETI1(segment_, s.header_length + s.current_group + s.current_element));
    }
    int32_t segment_ = 0;
};

TEST_F(StoreEdits, DeletingTheCurrentGroupMakesThePreviousCurrentOnItsLastRecord) {
    class4(42, ints_of({segment_, 2, 0}));
    EXPECT_EQ(position()[2], 1);
    EXPECT_EQ(position()[3], 2);
    EXPECT_EQ(current_prn(), 2);
    EXPECT_EQ(operations_sent(), (std::vector<int32_t>{442, 442}));
    class4(42, ints_of({segment_, 1, 0}));  // the first group: none current
    EXPECT_EQ(position()[2], 0);
    EXPECT_EQ(HQLNIR(segment_), 1);
    class4(42, ints_of({segment_, 1, 0}));
    EXPECT_EQ(queued_errors(), (Errors{{6, 2}}));
}

TEST_F(StoreEdits, DeletingARecordKeepsTheCurrentRecord) {
    class2(13, ints_of({segment_, 2, 3}));
    ASSERT_EQ(current_prn(), 5);
    // Removing PRN 3 moves PRN 5 from ordinal 3 to 2; the store's offset has to follow by the five
    // words removed.
    class4(42, ints_of({segment_, 2, 1}));  // before the current one
    EXPECT_EQ(current_prn(), 5);
    EXPECT_EQ(position()[3], 2);
    EXPECT_EQ(prns(2), (std::vector<int32_t>{4, 5}));
    class4(42, ints_of({segment_, 1, 2}));  // in a group before the current one
    EXPECT_EQ(current_prn(), 5);
    class4(42, ints_of({segment_, 2, 2}));  // the current one: the one before it is current
    EXPECT_EQ(current_prn(), 4);
    class4(42, ints_of({segment_, 2, 3}));
    EXPECT_EQ(queued_errors(), (Errors{{7, 2}}));
    EXPECT_EQ(record_length(HGETI1(segment_, 1 + find_group(segment_, 2))), 6);
}

TEST_F(StoreEdits, DeletingTheOpenSegmentOpensItsOwner) {
    const int32_t child = define_segment(6);
    define_segment(6);
    // The open segment is the grandchild, which goes with child; the nearest owner that remains,
    // segment_, is opened with no group current.
    class4(42, ints_of({child, 0, 0}));
    EXPECT_EQ(position()[1], segment_);
    EXPECT_EQ(position()[2], 0);
    class2(8, ints_of({segment_, 7, 8}));
    class4(42, ints_of({segment_, 0, 0}));
    EXPECT_EQ(position()[1], 0);
    EXPECT_TRUE(words(picture_store().current_picture).empty());  // its master record went too
    EXPECT_FALSE(HQEXST(segment_));
}

TEST_F(StoreEdits, AreaAndOutlineFormsOfGroups) {
    // The value goes above the low 8 bits of the number: group 1 with value 3 is found as 1 + 3 *
    // 256 = 769 and no longer as 1.
    class4(52, ints_of({segment_, 1, 3}));
    EXPECT_EQ(find_group(segment_, 1), -1);
    EXPECT_EQ(find_group(segment_, 1 + 3 * 256), 1);
    EXPECT_TRUE(area_group(HGETI1(segment_, 2)));
    // A group cannot have both forms: outlining an area group is refused with 28, as is the
    // opposite further down.
    class1(13, ints_of({segment_, 1 + 3 * 256, 4}));
    EXPECT_EQ(queued_errors(), (Errors{{28, 2}}));
    class4(52, ints_of({segment_, 1 + 3 * 256, 32}));  // the value's low bits are 0 again
    EXPECT_EQ(find_group(segment_, 1), 1);
    class4(52, ints_of({segment_, 1, 0}));
    EXPECT_TRUE(plain_group(HGETI1(segment_, 2)));
    driver_calls().clear();
    class4(52, ints_of({segment_, 1, 0}));  // plain already: nothing to tell
    EXPECT_TRUE(driver_calls().empty());
    // The current group by 0, its number written back; class 1's outline form tells nothing.
    EXPECT_EQ(class1(13, ints_of({0, 0, 4}))[1], 2);
    EXPECT_TRUE(outline_group(HGETI1(segment_, 1 + find_group(segment_, 2 + 4 * 256))));
    EXPECT_TRUE(driver_calls().empty());
    class4(52, ints_of({segment_, 2 + 4 * 256, 1}));
    EXPECT_EQ(queued_errors(), (Errors{{28, 2}}));
    // A number above 255 keeps its low 8 bits only.
    define_group(300);
    // 300 = 256 + 44, so going to the area form and back leaves the number 44.
    class4(52, ints_of({0, 0, 1}));
    class4(52, ints_of({0, 0, 0}));
    EXPECT_EQ(find_group(segment_, 300 & 255), find_group(segment_, -1));
}

TEST_F(StoreEdits, AttributesAlreadyHeldTellNothing) {
    class4(46, ints_of({0, 1, 1}));  // visible already
    EXPECT_TRUE(driver_calls().empty());
    class4(46, ints_of({0, 3, 1}));
    EXPECT_EQ(operations_sent(), (std::vector<int32_t>{446, 446}));
    EXPECT_NE(HGETI1(segment_, 1) & segment_flag::kHighlighted, 0);
    class4(46, ints_of({0, 5, 1}));  // blanking
    class4(46, ints_of({0, 4, 1}));  // erasable excludes it
    EXPECT_EQ(queued_errors(), (Errors{{89, 2}}));
    const int32_t child = define_segment(6);
    class4(46, ints_of({child, 4, 1}));  // effectively blanking through its owner
    EXPECT_EQ(queued_errors(), (Errors{{89, 2}}));
}

TEST_F(StoreEdits, EveryChangeIsToldTwice) {
    // The order matters because the edits build on one another: 42 takes a record from group 2
    // before 45 clears it, and 44 comes last since it leaves no group for the others to work on.
    const struct {
        int32_t function;
        Ints ints;
    } edits[] = {
        {47, ints_of({0, 2})}, {46, ints_of({0, 2, 0})},    {48, ints_of({0, 1, 1, 0})},
        {51, ints_of({0, 1})}, {53, ints_of({0, 0, 1, 2})}, {42, ints_of({0, 2, 1})},
        {45, ints_of({0, 2})}, {52, ints_of({0, 1, 5})},    {44, ints_of({0})},
    };
    for (auto edit : edits) {
        if (edit.function == 42) edit.ints[0] = segment_;  // the open segment by 0 is not 42's
        if (edit.function == 48) edit.ints[3] = source_;
        if (edit.function == 53) edit.ints[1] = source_;
        HLENIR(source_, 3);
        driver_calls().clear();
        class4(edit.function, edit.ints, reals_of({1, 0, 0, 1, 0, 0}));
        EXPECT_TRUE(queued_errors().empty()) << edit.function;
        EXPECT_EQ(operations_sent(), (std::vector<int32_t>{400 + edit.function, 400 + edit.function})) << edit.function;
    }
    for (const int32_t unused : {41, 49, 50}) class4(unused);
    // The two calls are still those of 44: the unused functions send nothing and queue no error.
    EXPECT_TRUE(driver_calls().size() == 2u);
    class4(54);
    EXPECT_EQ(queued_errors(), (Errors{{3, 2}}));
}

TEST_F(StoreEdits, CopyingAGroupWithTheIdentityReproducesItsRecords) {
    const int32_t group = find_group(segment_, 1);
    const int32_t length = record_length(HGETI1(segment_, 1 + group));
    const std::vector<int32_t> all = words(segment_);
    // The records without their group header: group + 1 is the index just after it, and length
    // includes the header, so length - 1 = 10 words are taken.
    const std::vector<int32_t> records(all.begin() + group + 1, all.begin() + group + length);
    class4(51, ints_of({0, 1}), reals_of({1, 0, 0, 1, 0, 0}));
    const std::vector<int32_t> after = words(segment_);
    const int32_t copied_at = 1 + find_group(segment_, 2) + 5 * 3 + 1;  // after group 2's last record
    EXPECT_EQ(std::vector<int32_t>(after.begin() + copied_at - 1, after.begin() + copied_at - 1 + length - 1), records);
    EXPECT_EQ(prns(2), (std::vector<int32_t>{3, 4, 5, 1, 2}));
    EXPECT_EQ(current_prn(), 2);
    // Into its own group: the records as they were, once more.
    class2(13, ints_of({segment_, 1, -1}));
    // Source and target are the same group, so only the records present at the start may be
    // copied; the length becomes 1 + 4 * 5 = 21.
    class4(51, ints_of({0, 1}), reals_of({1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(prns(1), (std::vector<int32_t>{1, 2, 1, 2}));
    EXPECT_EQ(record_length(HGETI1(segment_, 1 + find_group(segment_, 1))), 1 + 4 * 5);
}

TEST_F(StoreEdits, CopyingAGroupTransformsItsRecords) {
    const int32_t master = define_segment(6);
    class2(8, ints_of({master, 7, 8}));
    // Ordinal 0 puts the position before the first record, so the three new records go to the
    // front of group 2 in the order they are made, and the walk below meets them before the
    // polylines.
    class2(13, ints_of({segment_, 2, 0}));
    instance(7, 8, {1, 0, 0, 1, 5, 0});
    text("HI", {1, 2, 0, 1, 0, 0});
    primitive(64, {0, 0, 1, 1, 0.5f, 2, 0});
    define_group(3);
    class4(51, ints_of({0, 2}), reals_of({2, 0, 0, 2, 10, 0}));
    const int32_t group = 1 + find_group(segment_, 3);
    int32_t at = group + 1;
    EXPECT_EQ(record_class(HGETI1(segment_, at)), kInstanceClass);
    EXPECT_FLOAT_EQ(real_word(segment_, at + 3), 2);   // the given after the held: scale 2
    EXPECT_FLOAT_EQ(real_word(segment_, at + 7), 20);  // and e = 2 x 5 + 10
    at += 9;
    EXPECT_EQ(record_class(HGETI1(segment_, at)), kTextClass);
    EXPECT_FLOAT_EQ(real_word(segment_, at + 5), 12);  // the origin mapped
    EXPECT_FLOAT_EQ(real_word(segment_, at + 8), 2);   // the up vector scaled
    at += record_length(HGETI1(segment_, at));
    EXPECT_EQ(record_class(HGETI1(segment_, at)), kPolyconicClass);
    EXPECT_FLOAT_EQ(real_word(segment_, at + 3), 12);    // the middle point
    EXPECT_FLOAT_EQ(real_word(segment_, at + 5), 0.5f);  // the shape value kept
    at += record_length(HGETI1(segment_, at));
    EXPECT_EQ(record_class(HGETI1(segment_, at)), kPolylineClass);
    EXPECT_FLOAT_EQ(real_word(segment_, at + 3), 16);
}

TEST_F(StoreEdits, SegmentTransforms) {
    class4(47, ints_of({0, 4}), reals_of({2, 0, 0, 2, 1, 1}));  // none held: stored as given
    // The six reals follow the header word, so the header is 7 words long and e is word 6.
    EXPECT_EQ(picture_store().header_length, 7);
    EXPECT_FLOAT_EQ(real_word(segment_, 6), 1);
    class4(47, ints_of({0, 4}), reals_of({1, 0, 0, 1, 3, 0}));  // the given applies first
    // Applied first, the shift by 3 is scaled by the held matrix, 2 * 3 + 1 = 7; applied last, as
    // below, it is simply added, 7 + 3 = 10.
    EXPECT_FLOAT_EQ(real_word(segment_, 6), 2 * 3 + 1);
    class4(47, ints_of({0, 5}), reals_of({1, 0, 0, 1, 3, 0}));  // the given applies last
    EXPECT_FLOAT_EQ(real_word(segment_, 6), 10);
    const Ints own = class1(21, ints_of({0, 0, 1}));
    EXPECT_EQ(own[0], 1);
    class4(47, ints_of({0, 1}));
    EXPECT_EQ(picture_store().header_length, 1);
    EXPECT_EQ(HGETI1(segment_, 1), 0x7000C001);
    EXPECT_EQ(class1(21, ints_of({0, 0, 2}))[0], 0);
    polyline({0, 0, 9, 9}, 9);  // the position followed the header
    EXPECT_EQ(prns(2), (std::vector<int32_t>{3, 4, 5, 9}));
}

TEST_F(StoreEdits, PrnRewritingSkipsOutlinesAndAreas) {
    HLENIR(source_, 0);
    // The words are triples of record class, old PRN and new PRN; an old PRN of 0 matches any, so
    // 3, 4 and 5 become 40.
    for (const int32_t w : {int32_t{kPolylineClass}, 0, 40}) HPUTI1(source_, 0, w);
    class4(52, ints_of({0, 1, 2}));
    class4(48, ints_of({0, 0, 0, source_}));
    EXPECT_EQ(prns(1 + 2 * 256), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(prns(2), (std::vector<int32_t>{40, 40, 40}));
    HLENIR(source_, 0);
    for (const int32_t w : {int32_t{kMarkerClass}, 0, 7, int32_t{kPolylineClass}, 40, 41}) HPUTI1(source_, 0, w);
    // This is limited to record 2 of group 2. The marker triple does not match a polyline, the
    // second does, and 40 becomes 41.
    class4(48, ints_of({0, 2, 2, source_}));
    EXPECT_EQ(prns(2), (std::vector<int32_t>{40, 41, 40}));
}

TEST_F(StoreEdits, MovingSegmentsBetweenOwnersAndPictures) {
    const int32_t a = define_segment(6);
    class2(13, ints_of({segment_, 0, 0}));
    // The target is the open segment, here segment_ itself, and a segment cannot be moved under
    // itself.
    class4(43, ints_of({segment_, 6}));
    EXPECT_EQ(queued_errors(), (Errors{{32, 2}}));
    define_picture(4);
    set_picture(4);
    const int32_t other = define_segment();
    class2(8, ints_of({other, 5, 5}));
    set_picture(3);
    class2(13, ints_of({a, 0, 0}));
    driver_calls().clear();
    class4(43, ints_of({other, 5}));  // under a, from picture 4
    EXPECT_EQ(operations_sent(), (std::vector<int32_t>{443, 443}));
    int32_t owner = 0;
    ASSERT_TRUE(HQTREE(other, 7, owner));
    EXPECT_EQ(owner, a);
    // The master record is held by the picture that contains the segment, so it has moved to
    // picture 3 along with other.
    EXPECT_EQ(words(picture_store().current_picture), (std::vector<int32_t>{4, 5, 5, other}));
    class4(43, ints_of({other, 6}));  // the same owner: not told
    EXPECT_EQ(driver_calls().size(), 2u);
    class2(13, ints_of({0}));
    class4(43, ints_of({other, 6}));
    EXPECT_EQ(queued_errors(), (Errors{{18, 2}}));
}

TEST_F(StoreEdits, AreaBlocksAndClearing) {
    HLENIR(source_, 0);
    for (const int32_t w : {11, 22, 33}) HPUTI1(source_, 0, w);
    // Takes two words from word 2 on, 22 and 33. The block is stored behind the header word with
    // its own length, 3, in front, so the header is 1 + 3 = 4 words, which its low bits also show.
    class4(53, ints_of({0, source_, 2, 2}));
    const std::vector<int32_t> held = words(segment_);
    EXPECT_EQ(std::vector<int32_t>(held.begin(), held.begin() + 4),
              (std::vector<int32_t>{(0x7000C000 | segment_flag::kArea) + 4, 3, 22, 33}));
    EXPECT_EQ(picture_store().header_length, 4);
    driver_calls().clear();
    class4(53, ints_of({0, source_, 1, 0}));
    EXPECT_EQ(HGETI1(segment_, 1), 0x7000C001);
    class4(53, ints_of({0, source_, 1, 0}));  // absent: nothing to tell
    EXPECT_EQ(driver_calls().size(), 2u);
    // 45 empties group 2 and leaves no current record; 44 empties the segment down to its header
    // word, so no group is current either.
    class4(45, ints_of({0, 2}));
    EXPECT_TRUE(prns(2).empty());
    EXPECT_EQ(position()[3], 0);
    class4(44, ints_of({0}));
    EXPECT_EQ(HQLNIR(segment_), 1);
    EXPECT_EQ(position()[2], 0);
}

}  // namespace
}  // namespace krv::testing
