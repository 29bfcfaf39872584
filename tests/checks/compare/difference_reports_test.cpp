// Difference reports: entries kept per side in order, line limits, and the
// three layouts printed to the comparison log.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "checks/compare/cdlib/difference_reports.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "runtime/output/channels.h"
#include "runtime/output/streams_fixture.h"

namespace krv::testing {
namespace {

class DifferenceReports : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        MGWORK().line_tag = {'R', '>', ' '};
        display(MGWORK().reference_display, MGWORK().reference_display_length, "P+ID");
        display(MGWORK().model_display, MGWORK().model_display_length, "3D design");
        MGWORK().reporting = reporting_level::kLongErrors;
        int32_t status = -1;
        CRCREA(report_, status);
        ASSERT_EQ(status, 0);
        CRADDL(report_, "REF", 0, "Portion bounded by:", status);
    }
    void TearDown() override {
        int32_t status = 0;
        CRFREE(report_, status);
        MGWORK().reporting = reporting_level::kLongErrors;
        MGWORK().line_tag = {' ', ' ', ' '};
        OutputTest::TearDown();
    }
    template <std::size_t N>
    static void display(std::array<char, N>& field, int32_t& length, std::string_view name) {
        field.fill(' ');
        std::copy(name.begin(), name.end(), field.begin());
        length = static_cast<int32_t>(name.size());
    }
    void entry(std::string_view side, std::vector<std::string_view> lines) const {
        int32_t status = -1;
        CRADDE(report_, side, std::array<int32_t, 2>{1, 2}, status);
        ASSERT_EQ(status, 0);
        int32_t n = 0;
        CRNENT(report_, side, n, status);
        for (const std::string_view line : lines) {
            CRADDL(report_, side, n, line, status);
            ASSERT_EQ(status, 0);
        }
    }
    // What the writer prints, after the common head's first four lines.
    std::vector<std::string> printed(void (*writer)(int32_t, int32_t&), int32_t& status) const {
        RIO_StreamRegistry::create("S_CR");
        OCOPEN("CR");
        RegisteredCollector lines;
        RIO_StreamManager* stream = RIO_StreamRegistry::find("S_CR");
        stream->addDestination(lines.destination());
        OCADDS("CR", "S_CR");
        OCPUSH();
        OCSEL("CR");
        writer(report_, status);
        OCPOP();
        OCDELE("CR");
        RIO_StreamRegistry::erase("S_CR");
        return lines.lines;
    }
    static std::vector<std::string> after_head(std::vector<std::string> lines) {
        if (lines.size() >= 4) lines.erase(lines.begin(), lines.begin() + 4);
        return lines;
    }

    int32_t report_ = 0;
};

const std::string kBanner = "R>    " + std::string(77, '*');
const std::string kSeparator = "R>    " + std::string(77, '-');

TEST_F(DifferenceReports, UnmatchedAndMismatchLayoutsSeparateEntriesAndSides) {
    int32_t status = -1;
    // No entries: the head alone.
    EXPECT_EQ(after_head(printed(CRWUNM, status)), (std::vector<std::string>{"R>       Portion bounded by:"}));
    entry("REF", {"/V10", "second line"});
    entry("REF", {"/T1"});
    entry("TARGET", {"/V1"});
    EXPECT_EQ(after_head(printed(CRWUNM, status)),
              (std::vector<std::string>{"R>       Portion bounded by:", "R> ", kBanner, "R> ",
                                        "R>    Unmatched P+ID /V10", "R>       second line", kSeparator,
                                        "R>    Unmatched P+ID /T1", kSeparator, "R>    Unmatched 3D design /V1"}));
    EXPECT_EQ(status, 0);
    // Two REF entries against one: one pair, then a separator.
    EXPECT_EQ(after_head(printed(CRWMIS, status)),
              (std::vector<std::string>{"R>       Portion bounded by:", "R> ", kBanner, "R> ",
                                        "R>    Mismatch between P+ID /V10", "R>       second line",
                                        "R>    and 3D design /V1", kSeparator}));
    MGWORK().reporting = reporting_level::kOff;
    EXPECT_TRUE(printed(CRWUNM, status).empty());
    EXPECT_TRUE(printed(CRWMIS, status).empty());
    // The matched writer prints at any level and leaves its own prefix.
    const std::vector<std::string> matched = printed(CRWMAT, status);
    ASSERT_GE(matched.size(), 6U);
    EXPECT_EQ(matched[4], " >    Correctly matched chunk:");
    // Its separator follows a pair whose number is not the REF count.
    EXPECT_EQ(matched[matched.size() - 2], " >    matches 3D design /V1");
    EXPECT_EQ(matched.back(), " >    " + std::string(77, '-'));
    EXPECT_EQ(std::string(MGWORK().line_tag.data(), 3), " > ");
}

TEST_F(DifferenceReports, EntriesAndLinesAreRefusedOutsideTheirLimits) {
    int32_t status = 0;
    CRADDE(report_, "NEITHER", std::array<int32_t, 2>{1, 2}, status);
    EXPECT_EQ(status, -1);
    entry("TARGET", {});
    CRADDL(report_, "TARGET", 1, std::string(512, 'x'), status);
    EXPECT_EQ(status, 0);
    CRADDL(report_, "TARGET", 1, std::string(513, 'x'), status);
    EXPECT_EQ(status, -2);
    CRADDL(report_, "TARGET", 2, "no such entry", status);
    EXPECT_EQ(status, -1);
    int32_t entry_handle = 0;
    CRNTHE(report_, "TARGET ", 1, entry_handle, status);
    EXPECT_EQ(status, 0);
    CRNTHE(report_, "REF", 1, entry_handle, status);
    EXPECT_EQ(status, -1);
    // An entry without lines prints nothing, not even its label.
    entry("TARGET", {});
    const std::vector<std::string> lines = after_head(printed(CRWUNM, status));
    EXPECT_EQ(lines.back(), kSeparator);
    EXPECT_EQ(lines[lines.size() - 2].size(), 3U + 3U + 19U + 1U + 512U);
}

}  // namespace
}  // namespace krv::testing
