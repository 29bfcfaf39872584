// Class 1 of the store: pictures, fonts, user data and the queries.
#include <gtest/gtest.h>

#include "graphics/kernel/store/store_fixture.h"

namespace krv::testing {
namespace {

// Drives the class 1 requests against a small tree: picture 3 holds an open segment chain of a top
// segment, with one group of a polyline and a text, and a child that stays open. Requests go in as
// a block of ints and answers come back in a copy of it, while reals are written back through a
// pointer. Because the child is the open segment, requests naming the top segment show what
// happens away from the current position. Reading the queued errors also empties the queue, so an
// expectation covers just the errors raised since the last reading.
class StorePictures : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        define_picture(3, {0, 0, 100, 50});
        set_picture(3);
        top_ = define_segment();
        define_group(1);
        polyline({0, 0, 1, 1, 2, 2}, 4);
        text("HI");
        child_ = define_segment(6);
        driver_calls().clear();
    }
    // The source element is emptied first, then filled by appending. Its length matters as much as
    // its contents, since the user data request takes its word count from it.
    void put_source(std::initializer_list<int32_t> values) {
        HLENIR(source_, 0);
        for (const int32_t v : values) HPUTI1(source_, 0, v);
    }
    // Asks for up to 100 words from position 1 into a temporary element. The count answered must
    // equal the words delivered, even when fewer than 100 are held.
    std::vector<int32_t> user_data(int32_t segment) {
        int32_t result = 0;
        HCRTEL(kernel_state().area, 0, 0, result);
        const Ints answer = class1(22, ints_of({segment, 1, 100, result}));
        std::vector<int32_t> held = words(result);
        HDLTEL(result);
        EXPECT_EQ(answer[4], static_cast<int32_t>(held.size()));
        return held;
    }
    int32_t top_ = 0;
    int32_t child_ = 0;
};

TEST_F(StorePictures, PicturesAreDefinedBoundedAndDeleted) {
    Reals bounds{};
    class1(26, ints_of({3}), &bounds);
    EXPECT_EQ(std::vector<float>(bounds.begin(), bounds.begin() + 4), (std::vector<float>{0, 0, 100, 50}));
    bounds = reals_of({1, 2, 3, 4});
    class1(4, ints_of({3}), &bounds);
    // Cleared so that the 4 checked below can come only from the store and not from the values
    // just sent.
    bounds = {};
    class1(26, ints_of({3}), &bounds);
    EXPECT_EQ(bounds[3], 4.0f);
    class1(26, ints_of({8}), &bounds);
    EXPECT_EQ(queued_errors(), (Errors{{4, 2}}));
    define_picture(8);
    // Counted after picture 8 exists, so the difference below belongs to the deletion of picture 3
    // alone.
    const int32_t elements = live_elements();
    class1(16, ints_of({3}));  // the current picture: nothing stays current
    EXPECT_FALSE(HQEXST(top_));
    EXPECT_EQ(live_elements(), elements - 3);  // the picture and its two segments
    EXPECT_EQ(position(), (std::array<int32_t, 4>{0, 0, 0, 0}));
    // Picture 8 remains and takes seven words of the table; number 0 below then deletes all
    // pictures and leaves the table empty.
    EXPECT_EQ(words(picture_store().picture_table).size(), 7u);
    class1(16, ints_of({0}));
    EXPECT_TRUE(words(picture_store().picture_table).empty());
    EXPECT_TRUE(driver_calls().empty());  // class 1 tells the workstations nothing
}

TEST_F(StorePictures, FontsThroughTheStore) {
    Reals reals = reals_of({1, 0, 0});
    Ints answer = class1(3, ints_of({0, 2, font_token(), kStrokeFontNumber, 0}), &reals);
    EXPECT_EQ(answer[0], 1);
    EXPECT_GT(answer[6], 0);  // an extension record too
    EXPECT_EQ(answer[5], 1);
    // The same token with a font number one too high is refused: the answer is 0 and an error is
    // queued.
    answer = class1(3, ints_of({0, 3, font_token(), kStrokeFontNumber + 1, 0}), &reals);
    EXPECT_EQ(answer[0], 0);
    EXPECT_EQ(queued_errors(), (Errors{{'P', 2}}));
    answer = class1(28, ints_of({0, 2, 21, 0, kernel_state().scratch}), &reals);
    EXPECT_EQ(answer[0], 1);
    EXPECT_EQ(answer[5], kStrokeFontNumber);
    answer = class1(28, ints_of({0, 2, -8, 0, kernel_state().scratch}), &reals);
    EXPECT_EQ(reals[0], 1.0f);
}

TEST_F(StorePictures, UserDataInsertedOverwrittenAndDeleted) {
    put_source({1, 2, 3});
    class1(12, ints_of({top_, 3, 1, source_}));
    EXPECT_EQ(user_data(top_), (std::vector<int32_t>{1, 2, 3}));
    // The stored header length describes the open segment only, so it stays 1 although the top
    // segment's header has just grown.
    EXPECT_EQ(picture_store().header_length, 1);  // the open segment is the child
    put_source({8, 9});
    class1(12, ints_of({top_, 2, 4, source_}));  // overwrite at c + 1 appends
    EXPECT_EQ(user_data(top_), (std::vector<int32_t>{1, 2, 3, 8, 9}));
    // Overwriting from position 2 with two words turns 1 2 3 8 9 into 1 8 9 8 9.
    class1(12, ints_of({top_, 2, 2, source_}));
    EXPECT_EQ(user_data(top_), (std::vector<int32_t>{1, 8, 9, 8, 9}));
    put_source({7});
    class1(12, ints_of({top_, 3, 0, source_}));  // 0 counts from the end: insert after the last
    EXPECT_EQ(user_data(top_), (std::vector<int32_t>{1, 8, 9, 8, 9, 7}));
    put_source({0, 0});
    // Deletion takes only its count from the source: two words go from position 2, though the
    // zeros match nothing there.
    class1(12, ints_of({top_, 1, 2, source_}));
    EXPECT_EQ(user_data(top_), (std::vector<int32_t>{1, 8, 9, 7}));
    // One header word, one further word for the block and four words of user data make 6.
    EXPECT_EQ(segment_header_length(top_), 6);
    // With four words held, positions nine from either end lie outside the block and are refused.
    for (const int32_t p : {-9, 9}) {
        class1(12, ints_of({top_, 1, p, source_}));
        EXPECT_EQ(queued_errors(), (Errors{{27, 2}})) << p;
    }
    HLENIR(source_, 16000);
    class1(12, ints_of({top_, 3, 1, source_}));
    EXPECT_EQ(queued_errors(), (Errors{{23, 2}}));
    put_source({});
    class1(12, ints_of({top_, 1, 1, source_}));  // nothing given: the whole block goes
    EXPECT_TRUE(user_data(top_).empty());
    // Without user data the header shrinks back to the single word of a new segment; the extra
    // word of the block goes too.
    EXPECT_EQ(HGETI1(top_, 1), 0x7000C001);
    // The open segment's header length follows.
    put_source({5, 5});
    class1(12, ints_of({0, 3, 1, source_}));
    EXPECT_EQ(picture_store().header_length, 4);
    // The child has user data but no group, so there is still nowhere to put a primitive.
    polyline({0, 0, 1, 1});
    EXPECT_EQ(queued_errors(), (Errors{{19, 3}}));
}

TEST_F(StorePictures, SegmentQueries) {
    // A top segment's owner is the picture, which is answered as its negated number to tell it
    // from a segment.
    EXPECT_EQ(class1(19, ints_of({0, top_, 7}))[3], -3);
    EXPECT_EQ(class1(19, ints_of({2, 3, 6}))[3], top_);
    EXPECT_EQ(class1(19, ints_of({0, child_, 3}))[3], 0);
    class4(46, ints_of({top_, 3, 1}));
    class4(47, ints_of({top_, 2}), reals_of({1, 0, 0, 1, 5, 0}));
    class4(47, ints_of({child_, 2}), reals_of({2, 0, 0, 2, 0, 0}));
    // Form 1 reads the child's own attribute, still 0; form 2 also takes the owners into account
    // and finds the 1 set on the top segment.
    EXPECT_EQ(class1(20, ints_of({child_, 1, 3}))[3], 0);
    EXPECT_EQ(class1(20, ints_of({child_, 2, 3}))[3], 1);
    EXPECT_EQ(class1(20, ints_of({child_, 2, 1}))[3], 1);
    Reals transform{};
    // The child doubles and the top segment then shifts by 5, so x = 1 lands on 7. In the opposite
    // order the shift would come out as 10.
    EXPECT_EQ(class1(21, ints_of({0, child_, 2}), &transform)[0], 1);
    EXPECT_EQ(transform[0], 2.0f);
    EXPECT_EQ(transform[4], 5.0f);  // the owner's transform after the own one
    class4(47, ints_of({child_, 1}));
    // Filled with nines to show that a segment without a transform answers 0 and leaves the
    // caller's reals untouched.
    transform = reals_of({9, 9, 9, 9, 9, 9});
    EXPECT_EQ(class1(21, ints_of({0, child_, 1}), &transform)[0], 0);
    EXPECT_EQ(transform[0], 9.0f);
    class1(20, ints_of({source_, 1, 1}));
    EXPECT_EQ(queued_errors(), (Errors{{5, 2}}));
}

TEST_F(StorePictures, PrimitiveQueries) {
    Ints a = class1(23, ints_of({top_, 1, 1, 38}));
    EXPECT_EQ(std::vector<int32_t>(a.begin() + 4, a.begin() + 8), (std::vector<int32_t>{3, 3, 4, 2}));
    a = class1(23, ints_of({top_, 1, 2, 38}));
    EXPECT_EQ(std::vector<int32_t>(a.begin() + 4, a.begin() + 8), (std::vector<int32_t>{1, 1, 1, 2}));
    // Group 2 does not exist and group 1 has no third record; the two cases queue different
    // errors.
    class1(23, ints_of({top_, 2, 1, 38}));
    class1(23, ints_of({top_, 1, 3, 38}));
    EXPECT_EQ(queued_errors(), (Errors{{6, 2}, {7, 2}}));

    int32_t integers = 0;
    int32_t reals = 0;
    HCRTEL(kernel_state().area, 0, 0, integers);
    HCRTEL(kernel_state().area, 0, 0, reals);
    EXPECT_EQ(class1(24, ints_of({0, 3, top_, 1, 1, integers, reals}))[0], 1);
    EXPECT_TRUE(words(integers).empty());
    EXPECT_EQ(HQLNIR(reals), 6);
    EXPECT_EQ(real_word(reals, 5), 2.0f);
    // The text's integers are its attributes, count and bytes, so word 2 is the two bytes of "HI".
    // The six reals are the placement.
    EXPECT_EQ(class1(24, ints_of({0, 1, top_, 1, 2, integers, reals}))[0], 1);
    EXPECT_EQ(HQLNIR(integers), 3);
    EXPECT_EQ(HGETI1(integers, 2), 2);
    EXPECT_EQ(HQLNIR(reals), 6);
    // The type asked for must fit the record. On a mismatch the lists are not left with the
    // previous answer, as the emptied reals show.
    EXPECT_EQ(class1(24, ints_of({0, 2, top_, 1, 1, integers, reals}))[0], 0);
    EXPECT_EQ(queued_errors(), (Errors{{95, 2}}));
    EXPECT_TRUE(words(reals).empty());
    class1(24, ints_of({0, 10, top_, 1, 1, integers, reals}));
    EXPECT_EQ(queued_errors(), (Errors{{5, 2}}));

    EXPECT_EQ(class1(29, ints_of({0, top_, 1}))[0], 2);
    // A missing group answers -1, which keeps it apart from a group holding no records.
    EXPECT_EQ(class1(29, ints_of({0, top_, 5}))[0], -1);
}

TEST_F(StorePictures, MastersByNameAndBySegment) {
    class2(8, ints_of({child_, 7, 8}));
    Ints a = class1(25, ints_of({0, 1, 7, 8}));
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[4], child_);
    EXPECT_EQ(class1(25, ints_of({0, 1, 7, 9}))[0], 0);
    a = class1(25, ints_of({0, 2, child_}));
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[3], 7);
    EXPECT_EQ(a[4], 8);
    EXPECT_EQ(class1(25, ints_of({0, 2, top_}))[0], 0);
    // With all pictures gone there is no current picture to look the name up in, and the query
    // fails with a higher severity.
    class1(16, ints_of({0}));
    class1(25, ints_of({0, 1, 7, 8}));
    EXPECT_EQ(queued_errors(), (Errors{{30, 4}}));
}

TEST_F(StorePictures, TextExtents) {
    const int32_t element = FontTest::text("HI");
    Reals reals = reals_of({0, 0, 0, 1, 0, 0});
    class1(27, ints_of({element}), &reals);
    EXPECT_NEAR(reals[6], 0, 1e-5);  // corner 1: across min, along min
    EXPECT_NEAR(reals[7], 1, 1e-5);
    EXPECT_NEAR(reals[10], 0.916667f, 1e-5);
    // An emptied font table leaves font 1 unbound, so the text can no longer be measured.
    HLENIR(font_state().font_table, 0);
    class1(27, ints_of({element}), &reals);
    EXPECT_EQ(queued_errors(), (Errors{{64, 2}}));
}

TEST_F(StorePictures, UnusedAndUnknownFunctions) {
    // These numbers are accepted without effect on the error queue, unlike 0 and 30, which lie
    // outside the known functions.
    for (const int32_t unused : {5, 14, 17}) class1(unused);
    EXPECT_TRUE(queued_errors().empty());
    class1(30);
    class1(0);
    EXPECT_EQ(queued_errors(), (Errors{{3, 2}, {3, 2}}));
    // The 99s prove that the last four ints are really overwritten with zeros.
    const Ints match = class1(15, ints_of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99, 99, 99, 99}));
    EXPECT_EQ(std::vector<int32_t>(match.begin() + 12, match.begin() + 16), (std::vector<int32_t>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace krv::testing
