// The highlight and cut-back rules: defined, refused and queried through the
// sub-mode's commands, the cut-back record the first holding rule writes,
// and the highlight records with no comparison session.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "isometric_grammar.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/options/cut_back_rules.h"
#include "drawings/isometric/options/highlight_rules.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "language/macro/macro_variables.h"
#include "system/files/file_types.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

constexpr int32_t kRuleSection = 2;

class RuleCommands : public IsometricCommandTest {
protected:
    void SetUp() override {
        IsometricCommandTest::SetUp();
        // The options as the sub-mode first finds them, whatever a test of
        // another program file left in the shared records.
        iso_shared() = IsoSharedRecord{};
        ISOOPT() = IsoOptions{};
        FITINI();
        ISSARE();
        reset_transfer_section(kRuleSection);
    }
    void TearDown() override {
        delete_cut_back_rules();
        delete_highlight_rules();
        ISSEXI();
        iso_shared() = IsoSharedRecord{};
        ISOOPT() = IsoOptions{};
        IsometricCommandTest::TearDown();
    }
    // The words of the records written to the section.
    static std::vector<int32_t> written() {
        const std::span<int32_t> words = HQIXIR(ISOSEC(kRuleSection));
        return {words.begin(), words.end()};
    }
    static std::vector<int32_t> cut_back_record(int32_t distance) {
        std::vector<int32_t> record(kIsoRecordWords, 0);
        record[0] = 250;
        record[1] = distance;
        return record;
    }
    static int32_t slots() { return iso_shared().cutBackRules == 0 ? 0 : HGETI1(iso_shared().cutBackRules, 1); }
};

TEST_F(RuleCommands, TheFirstHoldingCutBackRuleIsWrittenRounded) {
    // No rules: nothing written, and the count is 0.
    CBKREC();
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(command("Q CUTBACK COUNT"), "0\n");

    EXPECT_EQ(command("CUTBACK 7 FOR FALSE"), "");
    EXPECT_EQ(command("CUTBACK DEFAULT 30.6"), "");
    EXPECT_EQ(command("CUTBACK 12.5"), "");
    EXPECT_EQ(command("CUTBACK 12.4 FOR TRUE"), "");
    EXPECT_EQ(slots(), 4);
    // The default never matches: it only sets the default cut-back.
    EXPECT_EQ(ISOOPT().IOPT[69], 31);
    EXPECT_FLOAT_EQ(ISOOPT().ROPT[69], 30.6F);
    CBKREC();
    EXPECT_EQ(written(), cut_back_record(13));

    EXPECT_EQ(command("CUTBACK CLEAR"), "");
    EXPECT_EQ(slots(), 0);
    EXPECT_EQ(ISOOPT().IOPT[69], 0);
    EXPECT_EQ(command("CUTBACK 12.4 FOR TRUE"), "");
    reset_transfer_section(kRuleSection);
    CBKREC();
    EXPECT_EQ(written(), cut_back_record(12));
}

TEST_F(RuleCommands, CutBackRulesAreRefusedAndQueried) {
    EXPECT_NE(command("CUTBACK -5").find("A cut-back distance may not be negative"), std::string::npos);
    EXPECT_EQ(slots(), 0);
    EXPECT_NE(command("Q CUTBACK").find("Cutback no rules"), std::string::npos);
    EXPECT_EQ(command("CUTBACK 10"), "");
    EXPECT_NE(command("CUTBACK -1 FOR TRUE").find("(33,780)"), std::string::npos);
    EXPECT_EQ(slots(), 1);
    EXPECT_NE(command("Q CUTBACK 2").find("(33,444)"), std::string::npos);
    EXPECT_NE(command("Q CUTBACK 0").find("(33,444)"), std::string::npos);
    const std::string one = command("Q CUTBACK 1");
    EXPECT_NE(one.find("10"), std::string::npos) << one;
    EXPECT_NE(one.find(" rule"), std::string::npos) << one;
}

TEST_F(RuleCommands, HighlightSettingsAndTheirQueries) {
    EXPECT_NE(command("Q HIGHLIGHT").find("Highlighting OFF"), std::string::npos);
    EXPECT_NE(command("Q HIGHLIGHT COLOUR").find("Highlighting colour is not set"), std::string::npos);
    EXPECT_NE(command("HIGHLIGHT COLOUR 13").find("(61,225)"), std::string::npos);
    EXPECT_EQ(ISOOPT().IOPT[89], 0);
    EXPECT_EQ(command("HIGHLIGHT COLOUR 5"), "");
    EXPECT_EQ(command("HIGHLIGHT ON"), "");
    EXPECT_EQ(ISOOPT().IOPT[88], 1);
    const std::string all = command("Q HIGHLIGHT ALL");
    EXPECT_NE(all.find("Highlighting ON\nHighlighting colour 5\nHighlighting rule is not set"), std::string::npos)
        << all;

    // With no rules the macro array is empty.
    int32_t step = 1;
    VHIGHL(step);
    const int32_t array = ZEKPOP("EXPRSN");
    EXPECT_NE(array, 0);
    EXPECT_EQ(ZEKNSE(array), 0);


    // Through the macro language: an empty array.
    EXPECT_EQ(command("!RULES = HIGHLIGHTS()"), "");
    const int32_t rules = ZEKGTK("RULES", 5, false);
    std::array<char, 12> type{};
    ZEKGTY(rules, type);
    EXPECT_EQ(std::string(type.data(), 5), "ARRAY");
    EXPECT_EQ(ZEKNSE(rules), 0);

    EXPECT_EQ(command("HIGHLIGHT CLEAR"), "");
    EXPECT_EQ(ISOOPT().IOPT[88], 0);

    // A rule needs a compiled selection: without one the status is printed,
    // the command abandoned and nothing added.
    step = 3;
    HIGHLT(step);
    EXPECT_NE(reported_lines().find("No selection has been made"), std::string::npos);
    EXPECT_EQ(iso_shared().highlightRules[1], 0);
}

TEST_F(RuleCommands, NoComponentIsHighlightedWithoutAComparisonSession) {
    const std::array<int32_t, 2> element = {1, 2};
    ISOOPT().IOPT[88] = 0;
    HIGELE(element, pack_name("ELBO"));
    ISOOPT().IOPT[88] = 1;
    HIGELE(element, pack_name("ELBO"));
    EXPECT_TRUE(written().empty());
}

}  // namespace
}  // namespace krv::testing
