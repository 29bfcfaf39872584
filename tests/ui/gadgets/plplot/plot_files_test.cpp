// Plot files read into kernel pictures: the structure built, the polylines
// cut where the records say, and every refusal leaving the kernel's
// pictures as they were.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/kernel_fixture.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"
#include "ui/gadgets/plplot/plot_files.h"
#include "ui/gadgets/plplot/plot_writer.h"

namespace krv::testing {
namespace {

using Polyline = std::vector<float>;

class PlotFiles : public KernelTest {
protected:
    void TearDown() override {
        if (file_ != 0) FHLOSE(file_, "KEEP");
        KernelTest::TearDown();
    }

    // Reads the bytes as a plot file into the picture.
    int32_t read(const std::string& bytes, int32_t picture = 1, int32_t pen_offset = 1) {
        write_whole_file(directory_.file("plot.dat"), bytes);
        if (file_ != 0) FHLOSE(file_, "KEEP");
        EXPECT_TRUE(FHFIND(directory_.file("plot.dat"), "OLD,RE", "SB", file_)) << FLSTXT();
        int32_t status = 12345;
        PLDRAW(picture, file_, pen_offset, extent_, status);
        return status;
    }

    // The file layer's status number of the end of a file.
    static int32_t end_of_file() {
        FHSETS("EOF");
        const int32_t number = FHSTNO();
        FHSETS("AOK");
        return number;
    }
    static std::vector<int32_t> pictures() {
        std::array<int32_t, 16> numbers{};
        int32_t total = 0;
        GQUPIL(1, 16, numbers, total);
        return {numbers.begin(), numbers.begin() + total};
    }
    static int32_t related(std::string_view structure, int32_t item, std::string_view relation) {
        int32_t result = 0;
        GQUREL(structure, item, relation, result);
        return result;
    }
    // The drawing segments of a plot: the children of its outer segment.
    static std::vector<int32_t> drawing_segments(int32_t outer) {
        std::vector<int32_t> out;
        for (int32_t s = related("SEGMENT", outer, "DFIRST"); s > 0; s = related("SEGMENT", s, "NEXT")) out.push_back(s);
        return out;
    }
    static int32_t group_count(int32_t segment) {
        int32_t groups = 0;
        for (int32_t g = 1;; ++g) {
            int32_t count = -2;
            GQUPGL(segment, g, count);
            if (count < 0) return groups;
            ++groups;
        }
    }
    // The polylines of one group of a segment.
    static std::vector<Polyline> polylines(int32_t segment, int32_t group = 1) {
        std::vector<Polyline> out;
        int32_t count = 0;
        GQUPGL(segment, group, count);
        for (int32_t k = 1; k <= count; ++k) {
            std::array<char, 6> kind{};
            std::array<int32_t, 2> words{};
            GQUPRA({segment, group, k}, kind, words);
            Polyline points(static_cast<std::size_t>(2 * words[1] + 2));
            GQUPLN({segment, group, k}, 1, words[1], points);
            out.push_back(points);
        }
        return out;
    }
    // The polylines of picture 1's first drawing segment.
    std::vector<Polyline> drawn() {
        const int32_t outer = related("PICTURE", 1, "DFIRST");
        return polylines(drawing_segments(outer).at(0));
    }

    TempDir directory_;
    int32_t file_ = 0;
    std::array<float, 4> extent_{-1, -1, -1, -1};
};

TEST_F(PlotFiles, RefusedBeforeTheHeader) {
    PlotWriter none;
    none.move(1, 1).fill_to(500).end();
    EXPECT_EQ(read(none.bytes()), -997);
    PlotWriter flat;
    flat.header(0, 500).end();
    EXPECT_EQ(read(flat.bytes()), -998);
    EXPECT_TRUE(pictures().empty());
    EXPECT_EQ(extent_, (std::array<float, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(read(""), end_of_file());
    EXPECT_TRUE(take_errors().empty());
}

TEST_F(PlotFiles, AHeaderAloneMakesTheStructure) {
    PlotWriter plot;
    plot.value(2).value(99).header(500, 800).end();
    ASSERT_EQ(read(plot.bytes(), 4), 0);
    EXPECT_EQ(extent_, (std::array<float, 4>{0, 0, 80, 50}));
    EXPECT_EQ(pictures(), (std::vector<int32_t>{4}));
    std::array<float, 4> bounds{};
    GQUPIB(4, bounds);
    EXPECT_EQ(bounds, (std::array<float, 4>{0, 0, 80, 50}));
    const int32_t outer = related("PICTURE", 4, "DFIRST");
    ASSERT_GT(outer, 0);
    EXPECT_EQ(related("SEGMENT", outer, "NEXT"), 0);
    const std::vector<int32_t> drawing = drawing_segments(outer);
    ASSERT_EQ(drawing.size(), 1u);
    EXPECT_EQ(group_count(outer), 0);
    EXPECT_EQ(group_count(drawing[0]), 1);
    EXPECT_TRUE(polylines(drawing[0]).empty());
    // The picture stays open in the kernel.
    int32_t current = 0;
    std::array<int32_t, 3> position{};
    GQUCPS(current, position);
    EXPECT_EQ(current, 4);
    EXPECT_TRUE(take_errors().empty());
}

TEST_F(PlotFiles, PolylinesCutAtMovesPensAndTheirLength) {
    struct Case {
        const char* what;
        PlotWriter plot;
        std::vector<Polyline> polylines;
    };
    std::vector<Case> cases;
    {
        PlotWriter p;
        p.header(100, 100).move(10, 10).move(20, 20).draw(30, 20).end();
        cases.push_back({"a lone move, then a move and a draw", p, {{2, 2, 3, 2}}});
    }
    {
        PlotWriter p;
        p.header(100, 100).move(0, 0).draw(10, 0).step(0, 0, false).draw(10, 10).end();
        cases.push_back({"a step of nothing between draws", p, {{0, 0, 1, 0, 1, 1}}});
    }
    {
        PlotWriter p;
        p.header(100, 100).move(0, 0).draw(10, 0).pen(3).draw(10, 10).end();
        cases.push_back({"a pen change", p, {{0, 0, 1, 0}, {1, 0, 1, 1}}});
    }
    {
        PlotWriter p;
        p.header(100, 100).move(100, 100).value(9).draw(0, 0).end();
        cases.push_back({"a 9 where a code stands", p, {{5, 5.9f, 0, 0}}});
    }
    {
        PlotWriter p;
        p.header(100, 100).move(0, 0).step(10, 0, true).step(0, -20, true).step(-30, 0, false).step(5, 5, true).end();
        cases.push_back({"packed steps", p, {{0, 0, 1, 0, 1, -2}, {-2, -2, -1.5f, -1.5f}}});
    }
    {
        PlotWriter p;
        p.header(100, 100).move(0, 0).draw(5, 5).fill_to(439).move(10, 20).draw(30, 40).end();
        cases.push_back({"a move across the block end", p, {{0, 0, 0.5f, 0.5f}, {1, 2, 3, 4}}});
    }
    {
        PlotWriter p;
        p.header(100, 100).move(0, 0).fill_to(430).value(13);
        for (int32_t i = 0; i < 32; ++i) p.value(4);
        p.draw(10, 10).end();
        cases.push_back({"a code 13 record across the block end", p, {{0, 0, 1, 1}}});
    }
    for (Case& c : cases) {
        GDLPIC(0);
        ASSERT_EQ(read(c.plot.bytes()), 0) << c.what;
        EXPECT_EQ(drawn(), c.polylines) << c.what;
        EXPECT_TRUE(take_errors().empty()) << c.what;
    }
}

TEST_F(PlotFiles, LongLinesAndThePenBundle) {
    PlotWriter plot;
    plot.header(100, 100).pen(4).move(0, 0);
    for (int32_t i = 1; i <= 1500; ++i) plot.draw(i, i % 7);
    plot.end();
    ASSERT_EQ(read(plot.bytes(), 1, 3), 0);
    const std::vector<Polyline> lines = drawn();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 2000u);
    EXPECT_EQ(lines[1].size(), 1004u);
    EXPECT_EQ(lines[1][0], lines[0][1998]);
    EXPECT_EQ(lines[1][1], lines[0][1999]);
    EXPECT_FLOAT_EQ(lines[1][1002], 150.0f);
    std::array<int32_t, 4> bundles{};
    GQUPRN(1, bundles);
    EXPECT_EQ(bundles[2], 6);
}

TEST_F(PlotFiles, FullGroupsAndSegments) {
    // Polylines of 1000 points count 2001 words: three fill a group.
    PlotWriter plot;
    plot.header(100, 100).move(0, 0);
    for (int32_t i = 1; i <= 999 * 4; ++i) plot.draw(i % 100, i % 3);
    plot.end();
    ASSERT_EQ(read(plot.bytes()), 0);
    const int32_t outer = related("PICTURE", 1, "DFIRST");
    const int32_t drawing = drawing_segments(outer).at(0);
    EXPECT_EQ(group_count(drawing), 2);
    EXPECT_EQ(polylines(drawing, 1).size(), 3u);
    EXPECT_EQ(polylines(drawing, 2).size(), 1u);
}

TEST_F(PlotFiles, FailuresPastTheHeaderRemoveWhatWasBuilt) {
    PlotWriter open_ended;
    open_ended.header(100, 100).move(0, 0).draw(1, 1);
    EXPECT_EQ(read(open_ended.bytes()), end_of_file());
    EXPECT_TRUE(pictures().empty());

    PlotWriter cut;
    cut.header(100, 100).move(0, 0).fill_to(600).draw(1, 1).end();
    EXPECT_EQ(read(cut.bytes(440 * 2 + 100)), end_of_file());
    EXPECT_TRUE(pictures().empty());

    PlotWriter bad;
    bad.header(100, 100).move(0, 0).value(14).end();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(read(bad.bytes()), -999);
    const std::string lines = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(lines.substr(0, 22), "PLDRAW codeword error\n");
    EXPECT_NE(lines.find(" BUFRED 440\n BUFFNO 1\n BUFPTR 7\n NCDPTR 7\n CODE 14\n 14 1 15301"), std::string::npos)
        << lines;
    EXPECT_TRUE(pictures().empty());
    EXPECT_TRUE(take_errors().empty());
}

TEST_F(PlotFiles, KernelRefusalsEndTheReader) {
    GDFPIC(1, {0, 0, 5, 5});
    PlotWriter plot;
    plot.header(100, 100).move(0, 0).draw(1, 1).end();
    EXPECT_EQ(read(plot.bytes(), 1), -996);
    std::array<float, 4> bounds{};
    GQUPIB(1, bounds);
    EXPECT_EQ(bounds, (std::array<float, 4>{0, 0, 5, 5}));
    // Picture 0 draws into the open picture; with none open it is refused.
    GRLPIC();
    EXPECT_EQ(read(plot.bytes(), 0), -996);
    EXPECT_EQ(related("PICTURE", 1, "DFIRST"), 0);
    GSTPIC(1);
    EXPECT_EQ(read(plot.bytes(), 0), 0);
    const int32_t outer = related("PICTURE", 1, "DFIRST");
    ASSERT_GT(outer, 0);
    EXPECT_EQ(polylines(drawing_segments(outer).at(0)), (std::vector<Polyline>{{0, 0, 0.1f, 0.1f}}));
    // A failure in the open picture removes only the plot's outer segment.
    PlotWriter bad;
    bad.header(100, 100).move(0, 0).draw(1, 1).value(-5);
    GSTPIC(1);
    int32_t before = 0;
    GDFSEG("FIRST", before);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(read(bad.bytes(), 0), -999);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(related("PICTURE", 1, "DFIRST"), before);
    EXPECT_EQ(related("SEGMENT", before, "NEXT"), outer);
    EXPECT_EQ(related("SEGMENT", outer, "NEXT"), 0);
    EXPECT_TRUE(take_errors().empty());
}

TEST_F(PlotFiles, FreePictureNumbers) {
    EXPECT_EQ(IFREPC(), 1);
    GDFPIC(1, {0, 0, 1, 1});
    GDFPIC(3, {0, 0, 1, 1});
    EXPECT_EQ(IFREPC(), 2);
    for (int32_t n = 2; n <= 8191; ++n) {
        if (n != 3) GDFPIC(n, {0, 0, 1, 1});
    }
    EXPECT_EQ(IFREPC(), -1);
    GDLPIC(4000);
    EXPECT_EQ(IFREPC(), 4000);
    EXPECT_TRUE(take_errors().empty());
}

TEST_F(PlotFiles, SizesAndVersion) {
    PlotWriter plot;
    plot.fill_to(9).header(500, 800).end();
    write_whole_file(directory_.file("size.dat"), plot.bytes());
    int32_t token = 0;
    ASSERT_TRUE(FHFIND(directory_.file("size.dat"), "OLD,RE", "SB", token));
    std::array<float, 4> extent{};
    EXPECT_TRUE(PLSIZE(token, extent));
    FHLOSE(token, "KEEP");
    EXPECT_EQ(extent, (std::array<float, 4>{0, 0, 80, 50}));
    PlotWriter flat;
    flat.fill_to(9).header(0, 800).header(10, 10).end();
    write_whole_file(directory_.file("size.dat"), flat.bytes());
    ASSERT_TRUE(FHFIND(directory_.file("size.dat"), "OLD,RE", "SB", token));
    EXPECT_FALSE(PLSIZE(token, extent));
    FHLOSE(token, "KEEP");
    EXPECT_EQ(extent, (std::array<float, 4>{0, 0, 0, 0}));

    std::array<char, 20> text{};
    int32_t length = -1;
    PLVERS(text, length);
    std::array<char, 20> plugged{};
    int32_t status = -1;
    plot_library_version(plugged, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(plugged, text);
    EXPECT_EQ(length, static_cast<int32_t>(trim_right(std::string_view(text.data(), text.size())).size()));
}

}  // namespace
}  // namespace krv::testing
