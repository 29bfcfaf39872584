// Primitive output read back with the point inquiries.
#include <functional>

#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_primitives.h"
#include "graphics/kernel/interface/interface_fixture.h"

namespace krv::testing {
namespace {

class PrimitiveRoutines : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        open_with_group(1);
    }
    int32_t next_ = 0;  // the ordinal of the last primitive output
};

TEST_F(PrimitiveRoutines, RealsStoredByEachRoutine) {
    using Inquiry = void (*)(const KernelTriple&, int32_t, int32_t, std::span<float>);
    struct Case {
        const char* what;
        std::function<void()> output;
        Inquiry inquiry;
        int32_t count;  // the n of the inquiry
        std::vector<float> reals;
    };
    const std::array<float, 4> line{1, 2, 3, 4};
    const std::array<float, 6> area{0, 0, 1, 0, 1, 1};
    const std::array<float, 5> bulge1{0, 0, 1, 2, 0};
    const std::array<float, 5> bulge4{0, 0, 4, 2, 0};
    const std::array<float, 7> conic{0, 0, 1, 1, 0.5f, 2, 0};
    const std::vector<Case> cases{
        {"polyline of one piece", [&] { GOPPLN(1, line); }, GQUPLN, 1, {1, 2, 3, 4}},
        {"filled polyline", [&] { GOPFLN(3, area); }, GQUFLN, 3, {0, 0, 1, 0, 1, 1}},
        {"blanking polyline", [&] { GOPBLN(3, area); }, GQUBLN, 3, {0, 0, 1, 0, 1, 1}},
        {"circle", [] { GOPCCL({0, 0}, {1, 0}); }, GQUPCN, 2, {1, 0, 0, 1, 1, -1, 0, 0, -1, 1, 1, 0}},
        {"filled circle", [] { GOPFCL({0, 0}, {1, 0}); }, GQUFCN, 3, {1, 0, 0, 1, 1, -1, 0, 0, -1, 1, 1, 0}},
        {"ellipse on its centre", [] { GOPELL({3, 3}, {3, 3}, 2); }, GQUPCN, 2, {3, 3, 3, 3, 1, 3, 3, 3, 3, 1, 3, 3}},
        {"ellipse", [] { GOPBEL({0, 0}, {2, 0}, 1); }, GQUBCN, 3, {2, 0, 0, 1, 1, -2, 0, 0, -1, 1, 2, 0}},
        {"arc of bulge 1", [&] { GOPPCC(1, bulge1); }, GQUPCN, 1, {0, 0, 1, -1, 1, 2, 0}},
        {"polyconic", [&] { GOPFCN(1, conic); }, GQUFCN, 2, {0, 0, 1, 1, 0.5f, 2, 0}},
    };
    int32_t ordinal = 0;
    for (const Case& c : cases) {
        c.output();
        EXPECT_TRUE(codes().empty()) << c.what;
        ++ordinal;
        std::vector<float> got(c.reals.size(), -99.0f);
        c.inquiry({segment_, 1, ordinal}, 1, c.count, got);
        EXPECT_TRUE(codes().empty()) << c.what;
        EXPECT_EQ(got, c.reals) << c.what;
    }
    // An arc of bulge 4 is split in two: twelve reals, the halves of shape
    // (sqrt(17) - 1)^2 / 16 each.
    GOPPCC(1, bulge4);
    std::vector<float> halves(12);
    GQUPCN({segment_, 1, ++ordinal}, 1, 2, halves);
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(halves[10], 2.0f);
    EXPECT_NEAR(halves[4], 0.6096f, 1e-4f);
    EXPECT_NEAR(halves[9], 0.6096f, 1e-4f);
}

TEST_F(PrimitiveRoutines, CountsAndShapesRefused) {
    const std::array<float, 4> line{1, 2, 3, 4};
    const std::array<float, 7> bent{0, 0, 1, 1, -1, 2, 0};
    const std::array<float, 3> short_arc{0, 0, 1};
    struct Case {
        const char* what;
        std::function<void()> output;
        int32_t error;
    };
    const std::vector<Case> cases{
        {"polyline of no piece", [&] { GOPPLN(0, line); }, 45},
        {"polyline beyond its points", [&] { GOPPLN(2, line); }, 45},
        {"area of two points", [&] { GOPFLN(2, line); }, 45},
        {"markers of none", [&] { GOPPMK(0, line); }, 45},
        {"markers too many", [&] { GOPPMK(8192, line); }, 45},
        {"shape -1", [&] { GOPPCN(1, bent); }, 46},
        {"arc beyond its data", [&] { GOPPCC(1, short_arc); }, 45},
        {"negative semi-axis", [] { GOPELL({0, 0}, {1, 0}, -1); }, 42},
    };
    for (const Case& c : cases) {
        c.output();
        EXPECT_EQ(codes(), (std::vector<int32_t>{c.error})) << c.what;
    }
    std::vector<float> got(4);
    GQUPLN({segment_, 1, 1}, 1, 1, got);
    EXPECT_EQ(codes(), (std::vector<int32_t>{7}));  // nothing was stored
}

TEST_F(PrimitiveRoutines, MarkersAskedInParts) {
    const std::array<float, 8> points{1, 2, 3, 4, 5, 6, 7, 8};
    GOPPMK(4, points);
    std::array<float, 4> got{};
    GQUPMK({segment_, 1, 1}, 3, 2, got);
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(got, (std::array<float, 4>{5, 6, 7, 8}));
    GQUPMK({segment_, 1, 1}, 4, 2, got);
    EXPECT_EQ(codes(), (std::vector<int32_t>{96}));
    GQUPMK({segment_, 1, 1}, 1, 3, got);  // more than the caller's array holds
    EXPECT_EQ(codes(), (std::vector<int32_t>{96}));
    GQUPMK({segment_, 1, 1}, 0, 1, got);
    EXPECT_EQ(codes(), (std::vector<int32_t>{96}));
    GQUPMK({0, 1, 1}, 1, 1, got);
    EXPECT_EQ(codes(), (std::vector<int32_t>{61}));
    GQUPMK({segment_, 0, 1}, 1, 1, got);
    EXPECT_EQ(codes(), (std::vector<int32_t>{40}));
    GQUPMK({segment_, 1, 0}, 1, 1, got);
    EXPECT_EQ(codes(), (std::vector<int32_t>{50}));
    GQUPLN({segment_, 1, 1}, 1, 1, got);
    EXPECT_EQ(codes(), (std::vector<int32_t>{95}));  // the store's wrong class
    std::array<char, 6> kind{};
    std::array<int32_t, 2> words{};
    EXPECT_EQ(GQUPRA({segment_, 1, 1}, kind, words), 2);
    EXPECT_EQ(std::string(kind.begin(), kind.end()), "MARKER");
    EXPECT_EQ(words, (std::array<int32_t, 2>{1, 4}));
    int32_t count = 0;
    GQUPGL(segment_, 1, count);
    EXPECT_EQ(count, 1);
}

TEST_F(PrimitiveRoutines, OutputFollowsThePictureTransform) {
    GSTMTR("REPLACE", {2, 0, 0, 2, 5, 5});
    GSTPRN("LINEAR", 7);
    const std::array<float, 4> line{0, 0, 1, 1};
    GOPPLN(1, line);
    const std::array<float, 7> conic{0, 0, 1, 1, 0.5f, 2, 0};
    GOPPCN(1, conic);
    std::vector<float> got(4);
    GQUPLN({segment_, 1, 1}, 1, 1, got);
    EXPECT_EQ(got, (std::vector<float>{5, 5, 7, 7}));
    std::vector<float> spans(7);
    GQUPCN({segment_, 1, 2}, 1, 1, spans);
    EXPECT_EQ(spans, (std::vector<float>{5, 5, 7, 7, 0.5f, 9, 5}));
    std::array<char, 6> kind{};
    std::array<int32_t, 2> words{};
    EXPECT_EQ(GQUPRA({segment_, 1, 1}, kind, words), 3);
    EXPECT_EQ(words[0], 7);
    EXPECT_TRUE(codes().empty());
}

TEST_F(PrimitiveRoutines, InstancesAndTextsReadBack) {
    GDFSGM(segment_, {4, 5});
    GOPSGI({4, 5}, {1, 0, 0, 1, 2, 3});
    KernelName master{};
    KernelTransform m{};
    GQUSGI({segment_, 1, 1}, master, m);
    EXPECT_EQ(master, (KernelName{4, 5}));
    EXPECT_EQ(m, (KernelTransform{1, 0, 0, 1, 2, 3}));
    ASSERT_TRUE(add_font());
    GSTTXA("FONT 1,RIGHT");
    GOPTXS({10, 20}, "HELLO");
    std::array<float, 2> position{};
    std::array<char, 3> text{};
    std::array<char, 41> fonts{};
    std::array<float, 5> geometry{};
    GQUTXS({segment_, 1, 2}, 2, 3, position, text, fonts, geometry);
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(std::string(text.begin(), text.end()), "ELL");
    EXPECT_EQ(std::string(fonts.begin(), fonts.end()), "FONT         1,RIGHT   ,LBODY   ,BASE    ");
    EXPECT_EQ(position, (std::array<float, 2>{10, 20}));
    EXPECT_NEAR(geometry[0], 100.0f / 32.0f, 1e-5f);
    EXPECT_EQ(geometry[2], 1.0f);
    GQUTXS({segment_, 1, 2}, 6, 3, position, text, fonts, geometry);
    EXPECT_EQ(codes(), (std::vector<int32_t>{96}));
}

}  // namespace
}  // namespace krv::testing
