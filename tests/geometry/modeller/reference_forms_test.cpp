/*
 * Checks the krv forms, which take integer ids, 4-byte reals and arrays in place of objects. A
 * test calls a form and then looks at the object behind the returned id, at the journal, or at the
 * messages the fixture collects. Output arrays are filled with marker values beforehand, so a form
 * that writes where it should not is noticed. Refused calls are checked for their message as well
 * as for what they leave alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_forms_items.h"
#include "geometry/modeller/gm_forms_iterators.h"
#include "geometry/modeller/gm_forms_output.h"
#include "geometry/modeller/gm_forms_profiles.h"
#include "geometry/modeller/gm_forms_transforms.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "geometry/modeller/gm_null.h"
#include "geometry/modeller/gm_profile.h"
#include "journal_capture.h"
#include "modeller_fixture.h"
#include "support/temp_dir.h"

namespace {

using gm_testing::JournalCapture;
using gm_testing::ModellerTest;

class ReferenceFormsTest : public ModellerTest {
protected:
    // The id the next creation will be given: whether a failed form made and
    // dropped an object shows in it.
    static int32_t next_id() {
        // Makes a null item to learn its id and drops it at once. Ids run upwards and are not
        // reused, so the next one is the probe's plus 1. The probe uses up an id itself, which
        // callers have to allow for.
        const int32_t probe = krv::GMCNUL();
        krv::GMROBJ(probe);
        return probe + 1;
    }
    // One word for each character, the shape in which the forms take file names.
    static std::vector<int32_t> words_of(const std::string& text) { return {text.begin(), text.end()}; }
};

TEST_F(ReferenceFormsTest, BoxFormMakesWhatItsFunctionMakes) {
    JournalCapture journal;
    const int32_t by_form = krv::GMCBOX(10, 20, 30);
    const int32_t by_function = gm_CreateBox(10, 20, 30);
    ASSERT_NE(by_form, 0);
    const auto lines = journal.lines();
    ASSERT_EQ(lines.size(), 2U);
    const std::string form_name = gm_find_object(by_form)->name();
    const std::string function_name = gm_find_object(by_function)->name();
    // Each line begins with the name of its own object, and the names differ by id. Cutting them
    // off leaves the part that must be the same for the form and the function.
    EXPECT_EQ(lines[0].substr(form_name.size()), lines[1].substr(function_name.size()));
    EXPECT_EQ(lines[0].substr(form_name.size()), ":= [ gmcbox 10 , 20 , 30 ]");

    // A 4-byte real reaches the function widened exactly.
    const auto* block = dynamic_cast<const GM_Block*>(gm_find_object(krv::GMCBOX(0.1F, 1, 1)));
    ASSERT_NE(block, nullptr);
    // 0.1F widens to about 0.1000000015, not to the double 0.1, so the expected value is taken
    // from the float.
    EXPECT_EQ(block->xLength(), static_cast<double>(0.1F));
    EXPECT_TRUE(messages().empty());
}

TEST_F(ReferenceFormsTest, TransformRoundTripsThroughTwelveReals) {
    const int32_t t = krv::GMCTRA();
    const float c = std::cos(0.5F);
    const float s = std::sin(0.5F);
    // Nine reals for the turned axes, row by row, then three for the shift.
    const std::array<float, 12> turned{c, s, 0, -s, c, 0, 0, 0, 1, 1.5F, -2, 1e6F};
    krv::GMTS12(t, turned);
    std::array<float, 12> back{};
    krv::GMTG12(t, back);
    // Exact equality is fair here: a float survives being widened to double and narrowed again.
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(back[i], turned[i]) << i;

    krv::GMTID(t);
    krv::GMTSHI(t, 1, 2, 3);
    // Ninety degrees about the third axis takes (x, y) to (-y, x). The shift (1, 2, 3) becomes
    // (-2, 1, 3), and the x axis becomes (0, 1, 0), which is why element 1 is 1.
    krv::GMTROT(t, 3, 90);
    krv::GMTG12(t, back);
    // The turn follows the shift, so it turns the shift too.
    EXPECT_NEAR(back[1], 1.0F, 1e-6F);
    EXPECT_NEAR(back[9], -2.0F, 1e-6F);
    EXPECT_NEAR(back[10], 1.0F, 1e-6F);
    EXPECT_EQ(back[11], 3.0F);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ReferenceFormsTest, ClippedTreeTakesTheBoxOnlyWhenItIsNotInsideOut) {
    const int32_t box = krv::GMCBOX(10, 10, 10);
    const std::array<float, 3> low{0, 0, 0};
    const std::array<float, 3> high{10, 10, 10};
    const std::array<float, 3> inside_out{10, -1, 10};
    const int32_t clipped = krv::GMCCLT(box, low, high);
    EXPECT_EQ(dynamic_cast<GM_Null*>(gm_find_object(clipped)), nullptr);
    // Only y is inverted, with -1 below 0, and one axis is enough. The form still returns an id,
    // but that of a null item.
    EXPECT_NE(dynamic_cast<GM_Null*>(gm_find_object(krv::GMCCLT(box, low, inside_out))), nullptr);
}

TEST_F(ReferenceFormsTest, ProfileRowsBuildAClosedProfileAndReadBack) {
    // Each row is a point and the bulge of the span that leaves it. The last row therefore gives
    // the closing span from (0, 10) its bulge of 0.5.
    const std::vector<float> square{0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0.5F};
    const int32_t id = krv::GMCPRO(square, 4);
    const auto* profile = dynamic_cast<const GM_Profile*>(gm_find_object(id));
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->isClosed());
    EXPECT_EQ(krv::GMQNSP(id), 4);
    EXPECT_EQ(profile->profile().bulge(4), static_cast<double>(0.5F));

    // The marker -7 occurs nowhere in the square, so an element left unwritten would show.
    std::vector<float> rows(12, -7.0F);
    krv::GMQPRO(id, rows);
    EXPECT_EQ(rows, square);
    std::array<float, 5> span{};
    krv::GMQSPN(id, 2, span);
    // A span reads back as its start, its bulge and its end, five reals in all. Span 2 runs
    // straight from (10, 0) to (10, 10).
    EXPECT_EQ(span, (std::array<float, 5>{10, 0, 0, 10, 10}));
    EXPECT_TRUE(messages().empty());

    // One real short: the message and nothing written.
    std::vector<float> short_rows(11, -7.0F);
    krv::GMQPRO(id, short_rows);
    EXPECT_EQ(messages().back().code, 2300);
    EXPECT_EQ(last_text(), "GMQPRO - Profile array size too small");
    EXPECT_EQ(short_rows, std::vector<float>(11, -7.0F));
    // A bad id gives its own message and no rows, without a size message.
    krv::GMQPRO(0, short_rows);
    // The array is still one real too short, yet the id is what gets reported, so the id must be
    // checked before the size.
    EXPECT_EQ(messages().back().code, 2000);
    EXPECT_EQ(short_rows, std::vector<float>(11, -7.0F));
}

TEST_F(ReferenceFormsTest, ProfileCountsBeyondTheRowsAreRefused) {
    const std::vector<float> square{0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0};
    // The array holds 4 rows. A count below 1 is reported as too few spans, one above 4 as an
    // index out of range. Three times 0x7FFFFFFF does not fit in 32 bits, and that count must be
    // refused all the same.
    const struct {
        int32_t n;
        int32_t code;
        const char* text;
    } cases[] = {
        {0, 2021, "GMCPRO/gm_CreateProfile - Profile has too few spans"},
        {-3, 2021, "GMCPRO/gm_CreateProfile - Profile has too few spans"},
        {5, 2013, "GMCPRO/gm_CreateProfile arg. 2 - Index out of range"},
        {0x7FFFFFFF, 2013, "GMCPRO/gm_CreateProfile arg. 2 - Index out of range"},
    };
    for (const auto& c : cases) {
        const int32_t expected_next = next_id();
        EXPECT_EQ(krv::GMCPRO(square, c.n), 0) << c.n;
        EXPECT_EQ(messages().back().code, c.code) << c.n;
        EXPECT_EQ(last_text(), c.text) << c.n;
        // If the first probe got id 7, expected_next is 8. The second probe then gets 8 and
        // returns 9, which is expected_next + 1. An object made in between, even one dropped
        // again, would push that to 10.
        EXPECT_EQ(next_id(), expected_next + 1) << "an object was made for " << c.n;
    }
}

TEST_F(ReferenceFormsTest, VersionWordsArePaddedWithBlanks) {
    std::array<int32_t, 20> words{};
    words.fill(-1);
    krv::GMQVER(words);
    std::string text;
    for (int32_t w : words) text += static_cast<char>(w);
    EXPECT_EQ(text, "ovx6k0 (12/9/2001)  ");
    // The text takes 18 characters, so word 18 is the first of the two blanks.
    EXPECT_EQ(words[18], 32);

    // The plug fills the field up to its length only.
    std::array<char, 24> field{};
    field.fill('#');
    // Ten characters are written and the other 14 keep their marker: no terminator is added.
    krv::GMQVTX(field, 10);
    EXPECT_EQ(std::string(field.data(), field.size()), "ovx6k0 (12##############");
    krv::GMQVTX(field, 24);
    EXPECT_EQ(std::string(field.data(), field.size()), "ovx6k0 (12/9/2001)      ");
    krv::GMQVTX(field, -1);
    EXPECT_EQ(field[0], 'o');
}

TEST_F(ReferenceFormsTest, MassPutsTheVolumeFirstAndABadIdLeavesEverything) {
    float volume = 0;
    float area = 0;
    std::array<float, 3> centre{};
    std::array<float, 9> inertia{};
    krv::GMQMAS(krv::GMCBOX(10, 20, 30), volume, area, centre, inertia);
    EXPECT_FLOAT_EQ(volume, 6000.0F);
    // 2(10·20 + 10·30 + 20·30) = 2200. The inertia below is per unit of mass: (20² + 30²) / 12
    // about x, without the volume as a factor.
    EXPECT_FLOAT_EQ(area, 2200.0F);
    EXPECT_EQ(centre, (std::array<float, 3>{0, 0, 0}));
    EXPECT_FLOAT_EQ(inertia[0], (400.0F + 900.0F) / 12.0F);
    EXPECT_FLOAT_EQ(inertia[8], (100.0F + 400.0F) / 12.0F);

    volume = 0.3F;
    area = -1.7F;
    centre = {1.1F, 2.2F, 3.3F};
    inertia.fill(0.7F);
    krv::GMQMAS(0, volume, area, centre, inertia);
    EXPECT_EQ(messages().back().code, 2000);
    EXPECT_EQ(volume, 0.3F);
    EXPECT_EQ(area, -1.7F);
    EXPECT_EQ(centre, (std::array<float, 3>{1.1F, 2.2F, 3.3F}));
    EXPECT_EQ(inertia[4], 0.7F);
}

TEST_F(ReferenceFormsTest, IteratorStepAlwaysWritesTheLevel) {
    const int32_t iterator = krv::GMCITR(krv::GMCBOX(1, 1, 1));
    int32_t level = 9;
    // A block has no members to step to, so the very first step already returns false. The level
    // is set to 0 even then, and also for a bad id.
    EXPECT_FALSE(krv::GMINXT(iterator, level));
    EXPECT_EQ(level, 0);
    level = 9;
    EXPECT_FALSE(krv::GMINXT(0, level));
    EXPECT_EQ(level, 0);
    std::array<float, 12> t{};
    t.fill(5);
    krv::GMIRTN(iterator, t);
    EXPECT_EQ(t, (std::array<float, 12>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(ReferenceFormsTest, FileFormsTakeTheirNameFromCharacterWords) {
    const krv::testing::TempDir dir;
    const std::string path = dir.file("journal.txt");
    // The words go on past the path. Passing the length of the path alone must leave "#tail" out
    // of the file name.
    std::vector<int32_t> name = words_of(path + "#tail");
    krv::GMFLOG(name, static_cast<int32_t>(path.size()));
    krv::GMCBOX(1, 2, 3);
    krv::GMFLGX();
    EXPECT_TRUE(messages().empty()) << last_text();
    EXPECT_NE(krv::testing::read_whole_file(path).find("gmcbox 1 , 2 , 3"), std::string::npos);

    // A count beyond the words, or below 0, opens nothing.
    const struct {
        void (*form)(std::span<const int32_t>, int32_t);
        int32_t n;
        const char* text;
    } cases[] = {
        {krv::GMFLOG, -1, "GMFLOG/gm_FileLogging arg. 2 - Index out of range"},
        {krv::GMFLIS, static_cast<int32_t>(name.size()) + 1, "GMFLIS/gm_FileListing arg. 2 - Index out of range"},
        {krv::GMMOFL, static_cast<int32_t>(name.size()) + 1,
         "GMMOFL/gm_MonitoringOutputToFile arg. 2 - Index out of range"},
    };
    const std::string other = dir.file("other.txt");
    // The counts in the table were taken from the earlier, longer name, so they lie beyond the end
    // of this shorter one too.
    name = words_of(other);
    for (const auto& c : cases) {
        c.form(name, c.n);
        EXPECT_EQ(messages().back().code, 2013);
        EXPECT_EQ(last_text(), c.text);
    }
    // Had one of the refused calls opened its file, it would exist by now, which the last check
    // rules out.
    krv::GMCBOX(1, 2, 3);
    krv::GMFLGX();
    krv::GMFLSX();
    EXPECT_FALSE(std::filesystem::exists(other));
}

}  // namespace
