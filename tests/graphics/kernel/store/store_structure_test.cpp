// The picture tree: pictures selected, segments and groups defined, masters
// and instances, the current position and primitive output.
#include <gtest/gtest.h>

#include "graphics/kernel/store/store_fixture.h"

namespace krv::testing {
namespace {

// Builds picture trees through the class 2 requests and puts primitives into them through class 5,
// starting from an empty current picture 3. A new segment or group becomes the open one, and
// primitives then go in after the current record, so the order of calls decides where things land.
// The tests read the result back both as the queried position and as the raw words of the
// elements, whose headers carry a length in their low bits. Accepted requests are also passed on
// to the recording driver, while refused ones are expected to leave both the tree and the driver
// alone.
class PictureTree : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        define_picture(3);
        set_picture(3);
        driver_calls().clear();
    }
};

TEST_F(PictureTree, ANewSegmentInThePictureIsItsFirstChild) {
    const int32_t first = define_segment(6);
    class2(13, ints_of({0}));                        // close it
    const Ints answer = class2(5, ints_of({0, 1}));  // a sibling relation with nothing open
    EXPECT_EQ(answer[1], 6);
    const int32_t second = answer[0];
    // A new segment is one header word, whose low bits give the header's length of 1.
    EXPECT_EQ(words(second), (std::vector<int32_t>{0x7000C001}));
    int32_t child = 0;
    // The element tree numbers its links differently from the store: 5 is the first child here,
    // while define_segment uses 6.
    ASSERT_TRUE(HQTREE(picture_store().current_picture, 5, child));  // the area's first member
    EXPECT_EQ(child, second);
    EXPECT_NE(first, second);
    EXPECT_EQ(position()[1], second);
    // Each entry is class times 100 plus operation, so 205 is a segment defined and 213 a position
    // set.
    EXPECT_EQ(operations_sent(), (std::vector<int32_t>{205, 213, 205}));
}

TEST_F(PictureTree, GroupsNeedAnOpenSegmentAndANewPositiveNumber) {
    define_group(5);
    EXPECT_EQ(queued_errors(), (Errors{{18, 2}}));
    define_segment();
    // Group numbers must be positive; a number already used in the segment is refused with the
    // same error further down.
    for (const int32_t number : {0, -3}) {
        define_group(number);
        EXPECT_EQ(queued_errors(), (Errors{{16, 3}})) << number;
    }
    define_group(5);
    define_group(5);
    EXPECT_EQ(queued_errors(), (Errors{{16, 3}}));
    define_group(7);
    // Two groups remain, so the refused calls left nothing behind. A group header holds its number
    // from bit 14 up and its length below: for group 5 that is 0x78000001 + 0x14000 = 0x78014001.
    EXPECT_EQ(words(picture_store().open_segment),
              (std::vector<int32_t>{0x7000C001, 0x78000001 + (5 << 14), 0x78000001 + (7 << 14)}));
    EXPECT_EQ(position(), (std::array<int32_t, 4>{3, picture_store().open_segment, 7, 0}));
}

TEST_F(PictureTree, OutputWithoutAnOpenSegmentOnlyReachesTheDriver) {
    const int32_t elements = live_elements();
    // With no open segment the primitive is drawn but not stored: the driver gets it and no
    // element is created.
    polyline({0, 0, 1, 1});
    EXPECT_EQ(live_elements(), elements);
    EXPECT_EQ(operations_sent(), (std::vector<int32_t>{563}));
    EXPECT_EQ(driver_calls()[0].ints[3], 4);
    define_segment();
    driver_calls().clear();
    // An open segment without a group is an error instead, and then the driver is not told either.
    polyline({0, 0, 1, 1});
    EXPECT_EQ(queued_errors(), (Errors{{19, 3}}));
    EXPECT_TRUE(driver_calls().empty());
}

TEST_F(PictureTree, PrimitivesGoAfterTheCurrentElement) {
    const int32_t segment = define_segment();
    define_group(1);
    polyline({0, 0, 1, 1}, 4);
    polyline({2, 2, 3, 3}, 5);
    // The next polyline goes in behind record 1, so the stored order becomes 4, 6, 5.
    class2(13, ints_of({segment, 1, 1}));  // back to the first record
    polyline({9, 9, 8, 8}, 6);
    const std::vector<int32_t> w = words(segment);
    // One segment header, one group header and three records of five words: a record header and
    // four coordinates each.
    ASSERT_EQ(w.size(), 17u);
    // The group's length of 16 counts its own header word and the 15 words of records, so it must
    // grow with each insertion.
    EXPECT_EQ(w[1], plain_group_header(1, 16));
    EXPECT_EQ(w[2], primitive_header(kPolylineClass, 4, 5));
    EXPECT_EQ(w[7], primitive_header(kPolylineClass, 6, 5));
    EXPECT_EQ(std::bit_cast<float>(w[8]), 9.0f);
    EXPECT_EQ(w[12], primitive_header(kPolylineClass, 5, 5));
    EXPECT_EQ(position()[3], 2);
    const std::array<int32_t, 7> classes{kMarkerClass,          kPolyconicClass,        kFilledPolylineClass,
                                         kFilledPolyconicClass, kBlankingPolylineClass, kBlankingPolyconicClass,
                                         kPolylineClass};
    const std::array<int32_t, 7> functions{62, 64, 65, 66, 67, 68, 63};
    for (std::size_t i = 0; i < functions.size(); ++i) {
        primitive(functions[i], {1, 2, 3, 4, 5, 6, 7});
        const PictureStoreState& s = picture_store();
        // The three parts add up to a word index counted from 1. The first marker follows the
        // record at word 8, which is five words long, so it starts at word 13.
        const int32_t last = s.header_length + s.current_group + s.current_element;  // the record just put
        EXPECT_EQ(record_class(HGETI1(segment, last)), classes[i]) << functions[i];
        EXPECT_EQ(record_length(HGETI1(segment, last)), 8);
    }
}

TEST_F(PictureTree, TextRecordsCarryTheirBoxAndPlacement) {
    const int32_t segment = define_segment();
    define_group(1);
    text("HI", {1, 2, 0, 1, 0, 0});
    const std::vector<int32_t> w = words(segment);
    // The eleven words are the record header, four for the box and six for the placement; with the
    // text's three words the record length is 14.
    ASSERT_EQ(w.size(), 2u + 11u + 3u);  // the text's three words: attributes, count, bytes
    EXPECT_EQ(record_length(w[2]), 14);
    EXPECT_EQ(record_class(w[2]), kTextClass);
    // The box is kept in the text's own coordinates: its x max stays 0.916667 although the origin
    // is at x = 1.
    EXPECT_NEAR(std::bit_cast<float>(w[5]), 0.916667f, 1e-5);  // the box's x max
    EXPECT_EQ(std::bit_cast<float>(w[7]), 1.0f);               // the origin
    EXPECT_EQ(std::bit_cast<float>(w[8]), 2.0f);
    EXPECT_EQ(w[14], 2);  // two bytes
    // A text whose font cannot be loaded is refused, changing nothing.
    HLENIR(font_state().font_table, 0);
    text("HI");
    EXPECT_EQ(queued_errors(), (Errors{{64, 3}}));
    EXPECT_EQ(words(segment).size(), w.size());
}

TEST_F(PictureTree, AFullGroupRefusesARecordWithoutAMark) {
    const int32_t segment = define_segment();
    // The name must exist, or the instance below would fail as an unknown master before the room
    // in the group is checked.
    class2(8, ints_of({segment, 7, 8}));
    define_group(1);
    // With its record header and the group header this fills 16380 words. A group's length has 14
    // bits, so 16383 is the most it can hold and three words are left.
    HLENIR(source_, 16378);
    output(5, 63, ints_of({1, source_, 1, 16378}));
    ASSERT_EQ(record_length(HGETI1(segment, 2)), 16380);
    // Contents and position are captured before the refusals, to show that the room is checked
    // before anything is moved or written.
    const std::vector<int32_t> before = words(segment);
    const std::array<int32_t, 4> at = position();
    driver_calls().clear();
    polyline({0, 0, 1, 1});  // 5 words: one too many
    instance(7, 8);          // 9 words
    EXPECT_EQ(queued_errors(), (Errors{{21, 3}, {21, 3}}));
    EXPECT_EQ(words(segment), before);
    EXPECT_EQ(position(), at);
    EXPECT_TRUE(driver_calls().empty());
    polyline({0, 0});  // 3 words fill the group exactly
    EXPECT_TRUE(queued_errors().empty());
    EXPECT_EQ(record_length(HGETI1(segment, 2)), 16383);
}

TEST_F(PictureTree, MastersAndTheirInstances) {
    const int32_t master = define_segment();
    define_group(1);
    // An instance can name only a master already known in the picture.
    instance(7, 8);
    EXPECT_EQ(queued_errors(), (Errors{{10, 2}}));
    EXPECT_EQ(class2(8, ints_of({0, 7, 8}))[0], master);
    EXPECT_NE(HGETI1(master, 1) & segment_flag::kMaster, 0);
    // The name is checked before the segment: repeating it reports the name as taken, while a new
    // name for the same segment reports that it is a master already.
    class2(8, ints_of({0, 7, 8}));
    EXPECT_EQ(queued_errors(), (Errors{{31, 3}}));
    class2(8, ints_of({0, 1, 2}));
    EXPECT_EQ(queued_errors(), (Errors{{25, 3}}));
    const int32_t picture = picture_store().current_picture;
    // The picture element itself lists its masters: an entry of four words, led by its length,
    // then the two-part name and the segment.
    EXPECT_EQ(words(picture), (std::vector<int32_t>{4, 7, 8, master}));

    // The open segment is the master itself. The store accepts such an instance; a walk is what
    // refuses to follow it.
    instance(7, 8, {2, 0, 0, 2, 5, 6});
    const std::vector<int32_t> w = words(master);
    ASSERT_EQ(w.size(), 11u);
    // Nine words: the header, the two parts of the name and the six numbers of the transform.
    EXPECT_EQ(w[2], 0x30000009);
    EXPECT_EQ(w[3], 7);
    EXPECT_EQ(std::bit_cast<float>(w[10]), 6.0f);
    // Without an open segment the instance only answers the master.
    class2(13, ints_of({0}));
    const int32_t elements = live_elements();
    EXPECT_EQ(class2(10, ints_of({7, 8}))[1], master);
    EXPECT_EQ(live_elements(), elements);

    // Renaming needs the present name as well, and 7, 9 does not match 7, 8.
    class2(9, ints_of({master, 7, 9, 1, 1}));
    EXPECT_EQ(queued_errors(), (Errors{{38, 3}}));
    class2(9, ints_of({master, 7, 8, 1, 1}));
    EXPECT_EQ(words(picture), (std::vector<int32_t>{4, 1, 1, master}));
    // The new name 0, 0 withdraws the master: both the flag in the segment and the entry in the
    // picture go, and they must stay in step.
    class2(9, ints_of({master, 1, 1, 0, 0}));
    EXPECT_EQ(HGETI1(master, 1) & segment_flag::kMaster, 0);
    EXPECT_TRUE(words(picture).empty());
    class2(9, ints_of({master, 1, 1, 2, 2}));
    EXPECT_EQ(queued_errors(), (Errors{{24, 3}}));
}

TEST_F(PictureTree, TheCurrentPositionAbsoluteAndRelative) {
    const int32_t top = define_segment();
    define_group(1);
    polyline({0, 0, 1, 1});
    polyline({0, 0, 1, 1});
    define_group(2);
    polyline({0, 0, 1, 1});
    const int32_t child = define_segment(6);
    // -1 picks the last group and the last record in it.
    class2(13, ints_of({top, -1, -1}));  // the last group, its last record
    EXPECT_EQ(position(), (std::array<int32_t, 4>{3, top, 2, 1}));
    // Record 0 stands before the first record of the group, so the next primitive would go in
    // front.
    class2(13, ints_of({top, 1, 0}));
    EXPECT_EQ(position(), (std::array<int32_t, 4>{3, top, 1, 0}));
    class2(13, ints_of({top, 9, 0}));
    EXPECT_EQ(queued_errors(), (Errors{{6, 2}}));
    class2(13, ints_of({top, 1, 3}));
    EXPECT_EQ(queued_errors(), (Errors{{7, 2}}));
    class2(13, ints_of({source_, 0, 0}));
    EXPECT_EQ(queued_errors(), (Errors{{5, 2}}));
    // A segment of another picture is refused.
    define_picture(4);
    set_picture(4);
    const int32_t elsewhere = define_segment();
    // Picture 3 is made current again so that the segment just defined belongs to another picture
    // than the current one.
    set_picture(3);
    class2(13, ints_of({elsewhere, 0, 0}));
    EXPECT_EQ(queued_errors(), (Errors{{63, 2}}));
    class2(13, ints_of({top, 0, 0}));

    // Function 14 moves by a relation from the open segment: 6 goes to the first child, 7 to the
    // owner, 3 to the next sibling, and 8 stays.
    EXPECT_EQ(class2(14, ints_of({6, 0, 0}))[0], 6);
    EXPECT_EQ(position()[1], child);
    class2(14, ints_of({7, 1, 0}));  // up to the top segment, group 1
    EXPECT_EQ(position(), (std::array<int32_t, 4>{3, top, 1, 0}));
    // The owner of a top segment is the picture, which has no groups, so a move there must give
    // group 0.
    class2(14, ints_of({7, 1, 0}));  // up to the picture with a group
    EXPECT_EQ(queued_errors(), (Errors{{11, 2}}));
    class2(14, ints_of({7, 0, 0}));
    EXPECT_EQ(position()[1], 0);
    EXPECT_EQ(class2(14, ints_of({3, 0, 0}))[0], 6);  // nothing open: into the picture
    EXPECT_EQ(position()[1], top);
    // The top segment has no next sibling, so there is no segment to move to.
    class2(14, ints_of({3, 0, 0}));
    EXPECT_EQ(queued_errors(), (Errors{{5, 2}}));
    class2(14, ints_of({8, 2, -1}));
    EXPECT_EQ(position(), (std::array<int32_t, 4>{3, top, 2, 1}));
}

TEST_F(PictureTree, ItemChecksOnlyCheck) {
    const int32_t segment = define_segment();
    define_group(1);
    polyline({0, 0, 1, 1});
    driver_calls().clear();
    class2(15, ints_of({0, segment, 1, 1}));
    class2(17, ints_of({0, segment, 0, 0}));
    EXPECT_EQ(operations_sent(), (std::vector<int32_t>{215, 217}));
    // Group 2, record 2 and segment 0 are missing in turn, giving one error each; the answers keep
    // the order of the calls.
    class2(15, ints_of({0, segment, 2, 0}));
    class2(17, ints_of({0, segment, 1, 2}));
    class2(15, ints_of({0, 0, 0, 0}));
    EXPECT_EQ(queued_errors(), (Errors{{6, 2}, {7, 2}, {5, 2}}));
    // Function 3 passes silently, so the single error belongs to 18.
    class2(3);
    class2(18);
    EXPECT_EQ(queued_errors(), (Errors{{3, 2}}));
}

TEST_F(PictureTree, SettingAMissingPictureClearsThePosition) {
    define_segment();
    // Selecting a picture that does not exist still gives up the old one, so no segment stays
    // open.
    set_picture(99);
    EXPECT_EQ(position(), (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(picture_store().current_picture, 0);
    set_picture(3);
    EXPECT_EQ(position()[0], 3);
    class2(2);
    EXPECT_EQ(position()[0], 0);
}

TEST_F(PictureTree, CopiedHierarchiesAreInvisibleAndNoMasters) {
    const int32_t a = define_segment();
    define_group(1);
    polyline({0, 0, 1, 1});
    const int32_t b = define_segment(6);
    class2(8, ints_of({b, 7, 8}));
    const int32_t c = define_segment(3);  // after b
    define_segment(5);                    // a child of c
    // The copy takes the whole tree below the segment. The original is the first int answered and
    // the copy the second.
    const Ints answer = class2(16, ints_of({a}));
    EXPECT_EQ(answer[0], a);
    const int32_t copy = answer[1];
    // Apart from the visible flag the header is unchanged.
    EXPECT_EQ(HGETI1(copy, 1), HGETI1(a, 1) & ~segment_flag::kVisible);
    EXPECT_EQ(words(copy).size(), words(a).size());
    int32_t first = 0;
    ASSERT_TRUE(HQTREE(picture_store().current_picture, 5, first));
    EXPECT_EQ(first, copy);
    int32_t b_copy = 0;
    ASSERT_TRUE(HQTREE(copy, 5, b_copy));
    // A master's name must stay unique in the picture, so the copy loses the flag and the original
    // keeps its entry.
    EXPECT_EQ(HGETI1(b_copy, 1) & segment_flag::kMaster, 0);
    EXPECT_NE(HGETI1(b, 1) & segment_flag::kMaster, 0);
    int32_t c_copy = 0;
    // Link 4 is the next sibling, so the copies keep the order of their originals.
    ASSERT_TRUE(HQTREE(b_copy, 4, c_copy));
    int32_t grandchild = 0;
    EXPECT_TRUE(HQTREE(c_copy, 5, grandchild));
    EXPECT_NE(c_copy, c);
    EXPECT_EQ(words(picture_store().current_picture), (std::vector<int32_t>{4, 7, 8, b}));
}

}  // namespace
}  // namespace krv::testing
