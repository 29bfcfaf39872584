// Pictures and segments through the interface: the checks in order, the
// attribute records and what reaches the picture store.
#include <bit>
#include <functional>

#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_primitives.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/picture_store.h"
#include "graphics/kernel/interface/interface_fixture.h"

namespace krv::testing {
namespace {

class PictureRoutines : public InterfaceTest {
protected:
    std::vector<int32_t> listed() {
        std::array<int32_t, 16> numbers{};
        int32_t total = -1;
        GQUPIL(1, 16, numbers, total);
        return std::vector<int32_t>(numbers.begin(), numbers.begin() + std::max(total, 0));
    }
    // The words of the open segment's group 1.
    std::vector<int32_t> open_segment_words() {
        const std::span<const int32_t> w = HQIXIR(picture_store().open_segment);
        return {w.begin(), w.end()};
    }
};

TEST_F(PictureRoutines, DefiningOpeningAndDeleting) {
    define(3, {0, 0, 64, 32});
    const int32_t record = picture_attributes(3);
    ASSERT_NE(record, 0);
    EXPECT_EQ(HQLNIR(record), 38);
    EXPECT_EQ(attribute_word(record, picture_word::kFonts), -1);
    EXPECT_EQ(attribute_real(record, picture_word::kUp + 1), 1.0f);  // 32 / 32
    // A number in use is refused, the old picture untouched.
    GDFPIC(3, {0, 0, 1, 1});
    EXPECT_EQ(codes(), (std::vector<int32_t>{14}));
    EXPECT_EQ(picture_attributes(3), record);
    GDFPIC(4, {0, 0, 0, 1});
    EXPECT_EQ(codes(), (std::vector<int32_t>{41}));
    GDFPIC(8192, {0, 0, 1, 1});
    EXPECT_EQ(codes(), (std::vector<int32_t>{44}));

    define(5);
    open(3);
    EXPECT_EQ(kernel_state().committed_state, kKernelPictureOpen);
    // An undefined picture leaves 3 open; opening 5 closes 3.
    GSTPIC(4);
    EXPECT_EQ(codes(), (std::vector<int32_t>{4}));
    EXPECT_EQ(kernel_state().open_picture, record);
    EXPECT_EQ(kernel_state().committed_state, kKernelPictureOpen);
    int32_t segment = 0;
    GDFSEG("DFIRST", segment);
    EXPECT_NE(segment, 0);
    open(5);
    EXPECT_EQ(kernel_state().open_picture, picture_attributes(5));
    EXPECT_EQ(picture_store().open_segment, 0);

    EXPECT_EQ(listed(), (std::vector<int32_t>{3, 5}));
    // Deleting the open picture leaves the kernel open with none.
    GDLPIC(5);
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(kernel_state().committed_state, kKernelOpen);
    EXPECT_EQ(listed(), (std::vector<int32_t>{3}));
    ASSERT_EQ(calls_of(10, 19).size(), 1u);
    EXPECT_EQ(calls_of(10, 19)[0].ints, (std::vector<int32_t>{5}));
    GDLPIC(5);
    EXPECT_EQ(codes(), (std::vector<int32_t>{4}));
    GDLPIC(0);
    EXPECT_TRUE(listed().empty());
    std::array<int32_t, 4> numbers{};
    int32_t total = -1;
    GQUPIL(1, 4, numbers, total);
    EXPECT_EQ(total, 0);
    // Asking for more numbers than the caller's array holds is a count error.
    GQUPIL(1, 5, numbers, total);
    EXPECT_EQ(codes(), (std::vector<int32_t>{79}));
    GQUPIL(0, 1, numbers, total);
    EXPECT_EQ(codes(), (std::vector<int32_t>{82}));
}

TEST_F(PictureRoutines, ClassThreeRoutinesNeedAnOpenPicture) {
    define(1);
    int32_t segment = 0;
    GDFSEG("FIRST", segment);
    EXPECT_EQ(take_errors(), (ErrorList{{17, 3}}));
    open(1);
    GRLPIC();
    EXPECT_EQ(kernel_state().committed_state, kKernelOpen);
    GDFPGP(1);
    EXPECT_EQ(codes(), (std::vector<int32_t>{17}));
}

TEST_F(PictureRoutines, TransformsAndBundleSelections) {
    define(2);
    open(2);
    KernelTransform m{};
    EXPECT_FALSE(GQUMTR(2, m));
    EXPECT_EQ(m, kIdentityTransform);
    GSTMTR("REPLACE", {2, 0, 0, 2, 5, 5});
    EXPECT_TRUE(GQUMTR(2, m));
    EXPECT_EQ(m, (KernelTransform{2, 0, 0, 2, 5, 5}));
    // A singular matrix keeps the old transform.
    GSTMTR("PREMULT", {1, 1, 1, 1, 0, 0});
    EXPECT_EQ(codes(), (std::vector<int32_t>{39}));
    EXPECT_TRUE(GQUMTR(2, m));
    EXPECT_EQ(m, (KernelTransform{2, 0, 0, 2, 5, 5}));
    // PREMULT puts the matrix after the transform, POSTMULT before it.
    GSTMTR("PRE", {1, 0, 0, 1, 1, 0});
    GQUMTR(2, m);
    EXPECT_EQ(m, (KernelTransform{2, 0, 0, 2, 6, 5}));
    GSTMTR("POSTMULT", {1, 0, 0, 1, 1, 0});
    GQUMTR(2, m);
    EXPECT_EQ(m, (KernelTransform{2, 0, 0, 2, 8, 5}));
    GSTMTR("PR", {1, 0, 0, 1, 0, 0});
    EXPECT_EQ(codes(), (std::vector<int32_t>{34}));
    GSTMTR("DEL", {0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(GQUMTR(2, m));
    EXPECT_EQ(m, kIdentityTransform);

    GSTPRN("LIN", 7);
    GSTPRN("FILL", 9);
    GSTPRN("MARKER", 8192);
    EXPECT_EQ(codes(), (std::vector<int32_t>{48}));
    GSTPRN("", 2);
    EXPECT_EQ(codes(), (std::vector<int32_t>{22}));
    std::array<int32_t, 4> bundles{};
    GQUPRN(2, bundles);
    EXPECT_EQ(bundles, (std::array<int32_t, 4>{1, 1, 7, 9}));
    GQUPRN(6, bundles);
    EXPECT_EQ(codes(), (std::vector<int32_t>{4}));

    std::array<float, 4> bounds{};
    GDFPIB({1, 2, 30, 40});
    GQUPIB(2, bounds);
    EXPECT_EQ(bounds, (std::array<float, 4>{1, 2, 30, 40}));
    GQUPIB(6, bounds);
    EXPECT_EQ(codes(), (std::vector<int32_t>{4}));
}

TEST_F(PictureRoutines, InstancesTakeThePictureTransform) {
    open_with_group(1);
    GDFSGM(segment_, {7, 8});
    GSTMTR("REPLACE", {2, 0, 0, 2, 5, 5});
    GOPSGI({7, 8}, {1, 0, 0, 1, 3, 4});
    EXPECT_TRUE(codes().empty());
    const std::vector<int32_t> words = open_segment_words();
    ASSERT_EQ(words.size(), 2u + 9u);
    EXPECT_EQ(words[2], kInstanceHeader);
    EXPECT_EQ(words[3], 7);
    const KernelTransform expected{2, 0, 0, 2, 11, 13};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(std::bit_cast<float>(words[5 + i]), expected[i]);
    GOPSGI({0, 0}, kIdentityTransform);
    EXPECT_EQ(codes(), (std::vector<int32_t>{49}));
    GOPSGI({0, 0}, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(codes(), (std::vector<int32_t>{39}));
}

TEST_F(PictureRoutines, SegmentStructureChecks) {
    open_with_group(1);
    struct Case {
        const char* what;
        std::function<void()> call;
        std::vector<int32_t> errors;
    };
    const int32_t s = segment_;
    const std::array<int32_t, 3> good_triples{3, 0, 5};
    const std::array<int32_t, 6> bad_triples{3, 0, 5, 6, 0, 5};
    const std::array<int32_t, 2> data{11, 12};
    const std::vector<Case> cases{
        {"group 0", [] { GDFPGP(0); }, {40}},
        {"group 8192", [] { GDFPGP(8192); }, {40}},
        {"master 0 0", [s] { GDFSGM(s, {0, 0}); }, {49}},
        {"position group -2", [s] { GSTCPA({s, -2, 0}); }, {40}},
        {"position primitive -2", [s] { GSTCPA({s, 1, -2}); }, {50}},
        {"relative keyword", [] { GSTCPR("UP", 0, 0); }, {34}},
        {"relative group", [] { GSTCPR("SELF", 8192, 0); }, {40}},
        {"delete segment 0", [] { GDLSTE({0, 0, 0}); }, {61}},
        {"delete group 8192", [s] { GDLSTE({s, 8192, 0}); }, {40}},
        {"owner keyword", [s] { GSTSGO(s, ""); }, {22}},
        {"owner segment 0", [] { GSTSGO(0, "NEXT"); }, {61}},
        {"clear group 0", [s] { GCLPGP(s, 0); }, {40}},
        {"attribute keyword", [s] { GSTSGA(s, "COLOUR", true); }, {34}},
        {"transform singular", [s] { GSTSGT(s, "REP", {0, 0, 0, 0, 0, 0}); }, {39}},
        {"transform delete", [s] { GSTSGT(s, "DELETE", {0, 0, 0, 0, 0, 0}); }, {}},
        {"bundle triples", [s, good_triples] { GSTSGP({s, 0, 0}, 1, good_triples); }, {}},
        {"bundle triple 6", [s, bad_triples] { GSTSGP({s, 0, 0}, 2, bad_triples); }, {94}},
        {"bundle triples beyond the array", [s, good_triples] { GSTSGP({s, 0, 0}, 9, good_triples); }, {}},
        {"copy group singular", [s] { GCYPGP(s, 1, {0, 0, 0, 0, 0, 0}); }, {39}},
        {"user data delete 0", [s] { GSTSGU(s, "DEL", 1, 0, {}); }, {}},
        {"user data insert 0", [s, data] { GSTSGU(s, "INS", 1, 0, data); }, {47}},
        {"user data beyond the array", [s, data] { GSTSGU(s, "INS", 1, 3, data); }, {47}},
        {"user data insert", [s, data] { GSTSGU(s, "INSERT", 1, 2, data); }, {}},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(codes(), c.errors) << c.what;
    }
    std::array<int32_t, 4> held{};
    int32_t total = 0;
    GQUSGU(s, 1, 4, held, total);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(held, (std::array<int32_t, 4>{11, 12, 0, 0}));
    GQUSGU(s, -1, 4, held, total);
    EXPECT_EQ(codes(), (std::vector<int32_t>{27}));
    GQUSGU(s, 1, 5, held, total);
    EXPECT_EQ(codes(), (std::vector<int32_t>{47}));
}

TEST_F(PictureRoutines, MatchingAStructuralEntity) {
    open_with_group(1);
    const std::array<float, 4> line{10, 10, 90, 10};
    GOPPLN(1, line);
    const std::array<int32_t, 2> no_name{0, 0};
    KernelTriple item{0, 0, 0};
    KernelTriple result{0, 0, 1};
    std::array<float, 3> point{};
    EXPECT_TRUE(GMASTE(1, no_name, {50, 12, 3}, 0, item, result, point));
    EXPECT_EQ(item, (KernelTriple{segment_, 1, 1}));
    EXPECT_EQ(point, (std::array<float, 3>{50, 10, 0.5f}));
    EXPECT_FALSE(GMASTE(1, no_name, {50, 12, 3}, 0, item, result, point));
    EXPECT_EQ(item, (KernelTriple{0, 0, 0}));
    const std::array<int32_t, 2> count_only{1, 5};
    EXPECT_FALSE(GMASTE(1, count_only, {50, 12, 3}, 0, item, result, point));
    EXPECT_EQ(codes(), (std::vector<int32_t>{27}));
    const std::array<int32_t, 1> negative{-1};
    EXPECT_FALSE(GMASTE(1, negative, {50, 12, 3}, 0, item, result, point));
    EXPECT_EQ(codes(), (std::vector<int32_t>{47}));
    EXPECT_FALSE(GMASTE(2, no_name, {50, 12, 3}, 0, item, result, point));
    EXPECT_EQ(codes(), (std::vector<int32_t>{4}));
}

TEST_F(PictureRoutines, StructureEditsReachTheStore) {
    open_with_group(1);
    const int32_t top = segment_;
    int32_t child = 0;
    GDFSEG("DF", child);
    int32_t sibling = 0;
    GDFSEG("NEXT", sibling);
    EXPECT_TRUE(codes().empty());
    int32_t result = 0;
    GQUREL("SEGMENT", child, "OWNER", result);
    EXPECT_EQ(result, top);
    GQUREL("SEG", child, "NEXT", result);
    EXPECT_EQ(result, sibling);
    GQUREL("PICTURE", 1, "DFIRST", result);
    EXPECT_EQ(result, top);
    GQUREL("PICTURE", 9, "DFIRST", result);
    EXPECT_EQ(codes(), (std::vector<int32_t>{4}));
    int32_t item = 0;
    std::array<int32_t, 3> position{};
    GQUCPS(item, position);
    EXPECT_EQ(item, 1);
    EXPECT_EQ(position[0], sibling);
    GSTSGA(sibling, "VIS", false);
    EXPECT_FALSE(GQUSGA(sibling, "VIS, SEG"));
    EXPECT_TRUE(GQUSGA(top, "VIS,TOTAL"));
    EXPECT_FALSE(GQUSGA(top, "VIS"));
    EXPECT_EQ(codes(), (std::vector<int32_t>{62}));
    EXPECT_FALSE(GQUSGA(top, "VIS,SE"));
    EXPECT_EQ(codes(), (std::vector<int32_t>{34}));
    GSTSGT(child, "REPLACE", {1, 0, 0, 1, 4, 0});
    KernelTransform m{};
    EXPECT_TRUE(GQUSGT(child, "TOTAL", m));
    EXPECT_EQ(m[4], 4.0f);
    EXPECT_FALSE(GQUSGT(top, "SEG", m));
    EXPECT_EQ(m, kIdentityTransform);
    int32_t copy = 0;
    GCYSGH(top, copy);
    EXPECT_NE(copy, 0);
    GDFSGM(child, {3, 4});
    int32_t master = 0;
    GQUSGM({3, 4}, master);
    EXPECT_EQ(master, child);
    KernelName name{};
    EXPECT_TRUE(GQUMSG(child, name));
    EXPECT_EQ(name, (KernelName{3, 4}));
    GCHSGM(child, {3, 4}, {0, 0});
    EXPECT_FALSE(GQUMSG(child, name));
    GDLSTE({copy, 0, 0});
    GQUREL("PICTURE", 1, "DFIRST", result);
    EXPECT_EQ(result, top);
    EXPECT_TRUE(codes().empty());
}

}  // namespace
}  // namespace krv::testing
