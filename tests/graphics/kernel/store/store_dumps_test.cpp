// The dumps of the store on standard output, the operation table, and the
// spare decoding and line-geometry routines.
#include <gtest/gtest.h>

#include <string>

#include "graphics/kernel/store/store_dumps.h"
#include "graphics/kernel/store/store_fixture.h"

namespace krv::testing {
namespace {

// Prints a small picture through the dump routines with standard output captured and looks for
// fragments of the text, so changes outside those fragments do not fail the test. The other two
// tests call table lookups, decoders and line routines, most of whose results come back through
// reference arguments, and compare them with fixed values.
class StoreDumps : public StoreTest {};

TEST_F(StoreDumps, DumpsPrintTheStore) {
    define_picture(1);
    set_picture(1);
    const int32_t a = define_segment(6);
    define_group(3);
    polyline({0, 0, 1, 1});
    define_segment(6);
    ::testing::internal::CaptureStdout();
    GKDMEL(a, "SEGMENT A");
    // A range that ends past the element is cut to it: 2 to 100 becomes 2 to 7, since the segment
    // header, the group header and a five-word polyline record make 7 words in all.
    GKDMRG(a, 2, 100, "RANGE");
    GKDMWD(a, 1, 1, "WORD");
    GKDMTR(6, picture_store().picture_table, "TREE");
    GKDMST(picture_store().picture_table, "STORE");
    // Element 0 prints nothing, not even the title.
    GKDMEL(0, "NOTHING");
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("SEGMENT A element " + std::to_string(a) + " words 7\n"), std::string::npos) << out;
    EXPECT_NE(out.find("RANGE element " + std::to_string(a) + " words 2 to 7\n"), std::string::npos) << out;
    EXPECT_NE(out.find("'p   '"), std::string::npos) << out;  // 0x7000C001 read as bytes
    EXPECT_NE(out.find("PICTURE"), std::string::npos) << out;
    EXPECT_NE(out.find(" : :"), std::string::npos) << out;
    EXPECT_NE(out.find("(dfirst) "), std::string::npos) << out;
    // Group 3's length counts its own header: 1 + 5 = 6.
    EXPECT_NE(out.find("type 15 number 3 length 6 value 0, at '2"), std::string::npos) << out;
    EXPECT_EQ(out.find("NOTHING"), std::string::npos);
}

TEST_F(StoreDumps, OperationsByClassAndFunction) {
    std::array<char, kOperationTitleLength> title{};
    int32_t ints = 0, reals = 0;
    GKOPCT(10, 3, ints, reals, title);
    EXPECT_EQ(std::string(trim_right(view_of(title))), "Start View");
    EXPECT_EQ(ints, 2);
    EXPECT_EQ(reals, 4);
    GKOPCT(6, 1, ints, reals, title);
    EXPECT_EQ(std::string(trim_right(view_of(title))), "*** invalid class ***");
    EXPECT_EQ(ints, -1);
    GKOPCT(1, 31, ints, reals, title);
    EXPECT_EQ(std::string(trim_right(view_of(title))), "*** invalid function ***");
    EXPECT_EQ(reals, -1);
    // A number inside the class's range but without an operation has a title of its own, apart
    // from numbers outside the range.
    GKOPCT(4, 49, ints, reals, title);
    EXPECT_EQ(std::string(trim_right(view_of(title))), "*** unused entry ***");
    std::array<int32_t, 2> values{};
    GKDRNM(5, 61, values, title);
    EXPECT_EQ(values, (std::array<int32_t, 2>{4, 6}));
    EXPECT_EQ(std::string(trim_right(view_of(title))), "Output text");
    GKDRNM(5, 60, values, title);
    EXPECT_EQ(values, (std::array<int32_t, 2>{-1, -1}));
    EXPECT_EQ(std::string(trim_right(view_of(title))), "");
    GKDRNM(11, 1, values, title);
    EXPECT_EQ(values, (std::array<int32_t, 2>{-1, -1}));
    EXPECT_EQ(operation_title(3, 23), "Regenerate picture");
}

TEST_F(StoreDumps, DecodingAndSpareRoutines) {
    int32_t type = 0, number = 0, length = 0, fourth = 0;
    GKRHDR(plain_group_header(300, 17), type, number, length, fourth);
    EXPECT_EQ(type, 15);
    EXPECT_EQ(number, 300);
    EXPECT_EQ(length, 17);
    EXPECT_EQ(fourth, 0);
    // The fields overlap here: 7 << 22 lies inside bits 14 to 26, where it reads as 7 * 256 = 1792
    // and with the 5 gives number 1797. The value is built unsigned because its top bit is set.
    GKRHDR(static_cast<int32_t>(0xC0000000u | (7u << 22) | (5u << 14) | 9u), type, number, length, fourth);
    EXPECT_EQ(type, -1);
    EXPECT_EQ(fourth, 7);
    EXPECT_EQ(number, (7 << 8) | 5);  // bits 14 to 26 take the low bits of the value too
    EXPECT_EQ(length, 9);

    std::array<int32_t, 15> runs{};
    int32_t count = 0;
    // Runs are counted from the lowest of 15 bits: eight ones, then seven zeros.
    GKBITR(0x00FF, count, runs);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(runs[0], 8);
    EXPECT_EQ(runs[1], 7);
    // The sign is dropped: 5 is binary 101, so the runs are a one, a zero, a one and twelve zeros,
    // 1 + 1 + 1 + 12 = 15.
    GKBITR(-5, count, runs);
    EXPECT_EQ(count, 4);
    EXPECT_EQ((std::array<int32_t, 4>{runs[0], runs[1], runs[2], runs[3]}), (std::array<int32_t, 4>{1, 1, 1, 12}));
    GKBITR(0, count, runs);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(runs[0], 15);

    primitive(62, {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3});
    HLENIR(source_, 0);
    for (const float v : {1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 2.0f, 2.0f, 2.0f, 3.0f, 3.0f}) HPUTR1(source_, 0, v);
    int32_t out = 0;
    HCRTEL(kernel_state().area, 0, 0, out);
    // Of the five points (1,1) (1,1) (2,2) (2,2) (3,3) the repeated neighbours are dropped, which
    // leaves three points, or six reals.
    EXPECT_EQ(GKPLDD(source_, 1, out), 3);
    EXPECT_EQ(HQLNIR(out), 6);
    EXPECT_EQ(GKGRDS({0, 0}, {1, 1}, {25, 7}, 10), 2);
    EXPECT_EQ(GKGRDS({0, 0}, {1, 1}, {25, 7}, 0), 24);
    float dx = 0, dy = 0;
    // A line of no length has no direction, so the routine returns false.
    EXPECT_FALSE(GKOCTS({1, 1, 1, 1}, {1, 2}, dx, dy));
    EXPECT_TRUE(GKOCTS({0, 0, 0, -5}, {1, 2}, dx, dy));
    EXPECT_EQ((std::array<float, 2>{dx, dy}), (std::array<float, 2>{0, -1}));
    EXPECT_TRUE(GKOCTS({0, 0, -4, 2}, {1, 2}, dx, dy));
    EXPECT_EQ((std::array<float, 2>{dx, dy}), (std::array<float, 2>{-1, 2}));
    EXPECT_TRUE(GKOCTS({0, 0, 4, 0}, {1, 2}, dx, dy));
    EXPECT_EQ((std::array<float, 2>{dx, dy}), (std::array<float, 2>{1, 0}));

    HLENIR(source_, 0);
    for (const float v : {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 10.0f, 0.0f,  //
                          5.0f, 5.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 2.5f, 0.0f}) {
        HPUTR1(source_, 0, v);
    }
    float limit = 0;
    // The eighteen reals are two entries of nine; the count comes back as 1, and source_ itself is
    // rewritten with the result.
    GKHTST(source_, 2, 1.0f, 1.0f, count, limit);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(limit, 2.0f);
    EXPECT_EQ(HGETRF(source_, 1), 1.0f);
    EXPECT_EQ(HGETRF(source_, 5), 2.0f);
    EXPECT_EQ(HGETRF(source_, 8), 9.0f);
    float copied = 0;
    GKCPYR(2.5f, copied);
    EXPECT_EQ(copied, 2.5f);
}

}  // namespace
}  // namespace krv::testing
