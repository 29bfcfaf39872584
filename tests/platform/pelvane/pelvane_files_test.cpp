// The files and hooks: PNG and ids files read back, the call log and the
// counters.
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/kandor/event_script.h"
#include "tests/platform/pelvane/pelvane_fixture.h"

namespace pelvane_test {
namespace {

// The binary mode keeps the bytes as they are in the file. A file that cannot be opened gives an
// empty string, so callers see it as a wrong size or text.
std::string read_all(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads four bytes, lowest first, starting from the highest: 64 00 00 00 in hexadecimal gives 100.
// The cast to uint8_t keeps a byte above 127 from spreading its sign over the word. The caller
// must see to it that offset + 3 lies inside the bytes.
int32_t word_at(const std::string& bytes, std::size_t offset) {
    uint32_t word = 0;
    for (int i = 3; i >= 0; --i) word = (word << 8) | static_cast<uint8_t>(bytes[offset + static_cast<std::size_t>(i)]);
    return static_cast<int32_t>(word);
}

// Gives each test a folder of its own, named after the run's seed and the test, so that tests do
// not read each other's files.
class PelvaneFiles : public PelvaneView {
protected:
    void SetUp() override {
        PelvaneView::SetUp();
        folder_ = std::filesystem::temp_directory_path() /
                  ("pelvane_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same seed would otherwise bring its old files
        // into this test.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        pelvane::VRG_set_dump_file("");
        std::filesystem::remove_all(folder_);
        PelvaneView::TearDown();
    }
    std::filesystem::path folder_;
};

TEST_F(PelvaneFiles, PngAndIdsFilesReadBack) {
    box_scene({7, 3});
    render();
    const std::string png = (folder_ / "view.png").string();
    ASSERT_TRUE(pelvane::pelvane_write_png(view_, png));
    gdi::Raster raster;
    ASSERT_TRUE(kandor::kandor_read_png(png, raster));
    EXPECT_EQ(raster, *gdi::window_raster(kandor::kandor_canvas_window(canvas_)));

    const std::filesystem::path ids = folder_ / "view.ids";
    ASSERT_TRUE(pelvane::pelvane_write_ids(view_, ids.string()));
    const std::string bytes = read_all(ids);
    // A header of 16 bytes, then five words of four bytes for each of the 100 by 100 pixels:
    // 200016 bytes in all. Stopping here on a wrong size keeps the reads below inside the string.
    ASSERT_EQ(bytes.size(), 16u + 100u * 100u * 20u);
    EXPECT_EQ(bytes.substr(0, 8), "PLVIDS01");
    EXPECT_EQ(word_at(bytes, 8), 100);
    EXPECT_EQ(word_at(bytes, 12), 100);
    // Pixels lie row by row, so row 30, column 60 is pixel 3060 and starts at byte 61216. Its
    // first two words are the segment's name, 5 and 0, and the next two the primitive's name given
    // to box_scene, 7 and 3.
    const std::size_t pixel = 16 + (30 * 100 + 60) * 20;
    EXPECT_EQ(word_at(bytes, pixel), 5);
    EXPECT_EQ(word_at(bytes, pixel + 4), 0);
    EXPECT_EQ(word_at(bytes, pixel + 8), 7);
    EXPECT_EQ(word_at(bytes, pixel + 12), 3);
    EXPECT_GE(word_at(bytes, pixel + 16), 1);
    // Column 49 of the same row lies beside the box, and a pixel that shows no segment has 0 in
    // its first word.
    EXPECT_EQ(word_at(bytes, 16 + (30 * 100 + 49) * 20), 0);

    EXPECT_FALSE(pelvane::pelvane_write_png(view_ + 1, png));
    EXPECT_FALSE(pelvane::pelvane_write_ids(view_, (folder_ / "missing" / "view.ids").string()));
}

TEST_F(PelvaneFiles, SnapshotsAddTheViewsAndTheTree) {
    box_scene();
    render();
    ASSERT_TRUE(kandor::kandor_write_snapshot(folder_.string(), "shot"));
    const std::string stem = "shot-view" + std::to_string(view_);
    gdi::Raster raster;
    ASSERT_TRUE(kandor::kandor_read_png((folder_ / (stem + ".png")).string(), raster));
    // The same pixel as in the ids test, here given as column, then row.
    EXPECT_EQ(raster.pixel(60, 30), 0x0000FFu);
    EXPECT_EQ(read_all(folder_ / (stem + ".ids")).substr(0, 8), "PLVIDS01");
    EXPECT_EQ(read_all(folder_ / "shot-segments.txt"), pelvane::pelvane_dump_tree());
    // Stopped, the library adds nothing.
    pelvane::GLSTOP();
    ASSERT_TRUE(kandor::kandor_write_snapshot(folder_.string(), "later"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "later-segments.txt"));
}

TEST_F(PelvaneFiles, CallLogWritesOneLinePerCall) {
    const std::filesystem::path log = folder_ / "VRGLOG.log";
    pelvane::VRG_set_dump_file(log.string());
    box_scene();
    pelvane::GLVTWT(view_, 30.0F);
    pelvane::VRG_set_dump_file("");
    // Called after the log was switched away from the file, so the expected text has no line for
    // it.
    pelvane::GLUPDA(view_);
    EXPECT_EQ(read_all(log),
              "GLGOTO 0 1000\n"
              "GLDFSG 300 5 0\n"
              "GLSATT 1 3\n"
              "GLDFPR 1 100 0 20 10 4 1 0 0 0 0 1 0 0 0 0 1 0 10 20 0 1\n"
              "GLVTWT " + std::to_string(view_) + " 30\n");
}

TEST_F(PelvaneFiles, CountersCountWhatWasDone) {
    // The counters run on from whatever was done before, the fixture's own setup included, so only
    // differences are compared.
    const pelvane::Counters before = pelvane::pelvane_counters();
    box_scene();
    pelvane::GLSMAT(translation(1, 2, 3));
    pelvane::GLDELE(kRoot);
    render();
    const pelvane::Counters after = pelvane::pelvane_counters();
    EXPECT_EQ(after.segments_defined - before.segments_defined, 1);
    // Deleting the root takes the segment below it along, which makes two, while only one was
    // defined since the first reading.
    EXPECT_EQ(after.segments_deleted - before.segments_deleted, 2);
    EXPECT_EQ(after.primitives_defined - before.primitives_defined, 1);
    EXPECT_EQ(after.attributes_set - before.attributes_set, 1);
    // Only the GLSMAT call counts here; the matrix handed over with the primitive does not.
    EXPECT_EQ(after.matrices_set - before.matrices_set, 1);
    EXPECT_EQ(after.renders - before.renders, 1);
    std::string version;
    pelvane::GLVRSN(version);
    EXPECT_EQ(version, "PELVANE 1.0");
}

TEST_F(PelvaneFiles, RepairCopiesThePictureOnlyWhileItFitsTheView) {
    box_scene();
    render();
    // Neither answer is -1, so the first check also shows that the call wrote its result.
    int32_t done = -1;
    pelvane::GLVRPR(view_, 0, 0, 99, 99, done);
    EXPECT_EQ(done, 1);
    // The view is now 50 by 50 while its picture, not rendered again, is still 100 by 100, so the
    // repair answers 0.
    pelvane::GLVSIZ(view_, 50, 50);
    pelvane::GLVRPR(view_, 0, 0, 49, 49, done);
    EXPECT_EQ(done, 0);
    pelvane::GLVDEL(view_);
    pelvane::GLVRPR(view_, 0, 0, 49, 49, done);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(pelvane::pelvane_views().empty());
}

}  // namespace
}  // namespace pelvane_test
