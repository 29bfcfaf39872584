// The isometric OPTION command: its steps on the option record, the values
// it refuses, and the keywords of the sub-mode's grammar that reach them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "command_trace.h"
#include "isometric_grammar.h"
#include "database/project/backbone/core_actions.h"
#include "drawings/isometric/extraction/message_file.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/option_command.h"
#include "language/macro/valact/value_actions.h"
#include "module/sp/token_accessors.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

// Drives the isometric option steps in two ways: straight through OPTION(n), with any value put in
// place first, and by command lines run on the sub-mode's grammar. Both ways change the one record
// behind ISOOPT(), so the tests act first and then read its integer and real fields. That record
// is shared by the whole process and is therefore put back to its defaults before and after each
// test. Messages gather until said() takes them, so a test calls it once to drop earlier output
// and again to see what a step reported.
class IsoOptionCommand : public TypeWordTraceTest {
protected:
    void SetUp() override {
        TypeWordTraceTest::SetUp();
        iso_option_defaults();
        option_command_words() = OptionCommandWords{};
        ::setenv("KRVISOOPT", folder.path().c_str(), 1);
    }
    void TearDown() override {
        // A test may leave the message file on; if the low bit says so it is closed here, while
        // its folder still exists, and the state is then set to 0 for the next test.
        int32_t status = 0;
        GTLMES(status);
        if ((status & 1) != 0) MESCLS(status);
        STLMES(0);
        ::unsetenv("KRVISOOPT");
        iso_option_defaults();
        TypeWordTraceTest::TearDown();
    }
    static void step(int32_t n) { OPTION(n); }
    static void real_step(int32_t n, float value) {
        // OPTION takes only the step number, so the value has to be stored before the step runs.
        TKSVLR(value);
        OPTION(n);
    }
    static void int_step(int32_t n, int32_t value) {
        TKSVLI(value);
        OPTION(n);
    }
    // Runs the lines through the sub-mode's grammar with OPTION and the value
    // actions bound; the error lines raised.
    std::string command(std::string_view lines) {
        // The grammar is installed by the first command only, so tests that call the steps
        // directly do without it.
        if (!installed_) install(isometric_grammar());
        installed_ = true;
        std::string errors;
        run_commands(std::string(lines) + "\n", errors);
        return errors;
    }
    // What the steps wrote (their lines) and raised since the last call.
    std::string said() {
        // The printed lines are taken in a statement of their own because C++ leaves the order of
        // the two calls open within one sum.
        const std::string lines = printed_requests();
        return lines + reported_lines();
    }
    static int32_t iopt(int32_t i) { return ISOOPT().IOPT[static_cast<std::size_t>(i)]; }
    static float ropt(int32_t i) { return ISOOPT().ROPT[static_cast<std::size_t>(i)]; }

    // KRVISOOPT names this folder, so command lines reach its files as /%KRVISOOPT%/name.
    TempDir folder;
    bool installed_ = false;
};

TEST_F(IsoOptionCommand, SheetSizesAndTheReservedAreaKeepToTheSheet) {
    // Giving a width switches to the user sheet, for which IOPT[14] is 0, and 4000 is limited to
    // 3275 in both the integer and the real field.
    real_step(33, 4000.0F);
    EXPECT_EQ(iopt(14), 0);
    EXPECT_EQ(iopt(15), 3275);
    EXPECT_FLOAT_EQ(ropt(15), 3275.0F);
    EXPECT_NE(said().find("3275"), std::string::npos);
    int_step(32, 3);  // A3
    real_step(34, 500.0F);
    EXPECT_EQ(iopt(14), 3);  // the height alone keeps the sheet
    EXPECT_EQ(iopt(16), 500);
    EXPECT_EQ(iopt(15), 0);  // choosing a sheet cleared the user width

    // A0 is stored as 10, since 0 already stands for the user sheet.
    int_step(32, 0);
    EXPECT_EQ(iopt(14), 10);
    // There is no sheet 7: the step falls back to 2 and reports it.
    int_step(32, 7);
    EXPECT_EQ(iopt(14), 2);
    EXPECT_NE(said(), "");

    // A3 is chosen again because the limit depends on the sheet: its short side is 297, and a
    // reserved area of exactly 297 is already too large.
    int_step(32, 3);
    ISOOPT().reservedArea2 = 2.0F;
    real_step(40, 297.0F);
    EXPECT_EQ(iopt(35), 0);  // not smaller than A3's short side
    EXPECT_NE(said().find("short side"), std::string::npos);
    real_step(40, 50.0F);
    // Two areas share one integer: the first as it stands, the second times 10000, here 20050.
    EXPECT_EQ(iopt(35), 50 + 10000 * 2);
    real_step(114, -4.0F);
    EXPECT_EQ(iopt(35), 50);  // a negative second area counts as none
}

TEST_F(IsoOptionCommand, ValuesAreStoredLimitedOrRefused) {
    struct Case {
        std::function<void()> act;
        int32_t index;
        // For a refused value this is what the field held before: step 132 refuses 0.2 and 5000,
        // and the default 3275 stays.
        int32_t expected;
        bool reports;
    };
    // Some values are limited and others refused: step 255 raises 5.4 to 6 and cuts 30 to 18,
    // while step 4 drops 1000 altogether. Paired steps choose an entry first and then set it: 206
    // with 58 makes 207 write IOPT[58], and allowance 9 lands in IOPT[51], so an allowance 10
    // would have fallen on IOPT[52], which must keep its 110.
    const std::vector<Case> cases = {
        {[] { real_step(5, 2.45F); }, 4, 245, false},
        {[] { real_step(255, 5.4F); }, 95, 6, true},
        {[] { real_step(255, 12.3F); }, 95, 12, false},
        {[] { real_step(255, 30.0F); }, 95, 18, true},
        {[] { step(2); int_step(4, 1000); }, 56, 0, true},  // above 999: refused
        {[] { step(2); int_step(4, 999); }, 56, 999, false},
        {[] { int_step(82, 11); }, 125, 0, true},
        {[] { real_step(78, 40.0F); }, 32, 100, true},
        {[] { int_step(171, 4); }, 112, 0, true},
        {[] { int_step(171, 9); }, 112, 9, false},
        {[] { real_step(132, 0.2F); }, 1, 3275, true},  // below 1: refused
        {[] { real_step(132, 5000.0F); }, 1, 3275, true},
        {[] { int_step(206, 141); }, 58, 0, true},
        {[] { int_step(206, 58); int_step(207, 7); }, 58, 7, false},
        {[] { int_step(96, 10); real_step(97, 4.0F); }, 52, 110, true},  // allowance 10 does not exist
        {[] { int_step(96, 9); real_step(97, 4.0F); }, 51, 4, false},
        {[] { step(55); }, 21, 0, false},
        {[] { ISOOPT().IOPT[118] = 163; step(51); }, 118, 160, true},
        {[] { int_step(294, 2); }, 19, 20, false},
        {[] { int_step(294, 3); }, 19, 0, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Each case starts from the defaults and with no pending messages, so neither its value
        // nor its report can come from the case before.
        iso_option_defaults();
        said();
        cases[i].act();
        EXPECT_EQ(iopt(cases[i].index), cases[i].expected) << "case " << i;
        EXPECT_EQ(said() != "", cases[i].reports) << "case " << i;
    }
    real_step(255, 5.4F);
    EXPECT_FLOAT_EQ(ropt(95), 6.0F);
    // The integer field holds the rounded 12, but the real field keeps 12.3.
    real_step(255, 12.3F);
    EXPECT_FLOAT_EQ(ropt(95), 12.3F);
}

TEST_F(IsoOptionCommand, DigitWordsChangeOnlyTheirDigit) {
    // IOPT[2] keeps one switch in each decimal digit: 10 is the tens digit alone, and steps 228
    // and 227 set and clear the units digit beside it, 10 to 11 and back.
    step(229);
    step(237);
    EXPECT_EQ(iopt(2), 10);
    step(228);
    EXPECT_EQ(iopt(2), 11);
    step(227);
    EXPECT_EQ(iopt(2), 10);
    // Message accuracy: units limited to 1 to 3, tens at least 1.
    step(62);
    int_step(67, 5);
    step(64);
    step(63);
    int_step(67, 0);
    step(64);
    // Units 5 became 3 and tens 0 became 1, so the field is 1 * 10 + 3.
    EXPECT_EQ(iopt(126), 13);
    // Component identification digits, each switched once.
    step(290);
    // The repeated step must leave its digit at 1; adding a second time would make it 2 and spoil
    // the 11 below.
    step(290);
    step(288);
    EXPECT_EQ(iopt(91), 11);
    step(289);
    EXPECT_EQ(iopt(91), 1);
    // The continuation kinds keep the higher bits.
    step(306);
    EXPECT_EQ(ISOOPT().continuationBits, 3);
    // From 3, step 80 with the switch on adds 8, and step 305 replaces the low bits 3 by 2, giving
    // 10. Had 305 merely added its bit, the result would be 11.
    TKSONO(-1);
    step(80);
    step(305);
    EXPECT_EQ(ISOOPT().continuationBits, 8 + 2);
}

TEST_F(IsoOptionCommand, KeywordsReachTheirSteps) {
    // The lines run one after another without a reset, so each one checks a field of its own until
    // RESET at the end brings back 245, the character size 2.45 in hundredths.
    EXPECT_EQ(command("OPTION CHARSIZE 3.5"), "");
    EXPECT_EQ(iopt(4), 350);
    EXPECT_EQ(command("OPTION SHEET A 3"), "");
    EXPECT_EQ(iopt(14), 3);
    EXPECT_EQ(command("OPTION SHEET WIDTH 4000"), "");
    EXPECT_EQ(iopt(15), 3275);
    EXPECT_EQ(command("OPTION MARGIN TWO 12.5"), "");
    EXPECT_EQ(iopt(11), 13);
    EXPECT_FLOAT_EQ(ropt(11), 12.5F);
    EXPECT_EQ(command("OPTION LEGLENGTH 12.3"), "");
    EXPECT_EQ(iopt(95), 12);
    EXPECT_EQ(command("OPTION CUTPIECES THIRD ON"), "");
    EXPECT_EQ(iopt(2), 100);
    EXPECT_EQ(command("OPTION DIAGNOSTICS THREE 12"), "");
    EXPECT_EQ(iopt(57), 12);
    // This field is 1 for off, unlike the digit switches of the cut pieces, where 1 is on.
    EXPECT_EQ(command("OPTION FLOWARROWS OFF"), "");
    EXPECT_EQ(iopt(17), 1);
    EXPECT_EQ(command("OPTION JOINTNUMBERING ON"), "");
    EXPECT_NE(ISOOPT().jointNumbering, 0);
    EXPECT_EQ(command("OPTION TRUEWORD 'YES'"), "");
    EXPECT_EQ(ISOOPT().trueWord.text(), "YES");
    EXPECT_EQ(command("OPTION PLOTFILE /%KRVISOOPT%/plot"), "");
    EXPECT_NE(ISOOPT().outputNameSet, 0);
    // The name is stored as typed, with its variable not yet replaced.
    EXPECT_EQ(ISOOPT().outputName.text(), "/%KRVISOOPT%/plot");
    EXPECT_EQ(command("OPTION HYPER EXTENDED"), "");
    EXPECT_EQ(iopt(74), 11);
    EXPECT_EQ(command("OPTION RESET"), "");
    EXPECT_EQ(iopt(4), 245);
}

TEST_F(IsoOptionCommand, TextsAreCutToTheirFields) {
    // With its last character the text is 45 long. One ending in "_" keeps that mark as the 40th
    // character, after 39 others; any other ending is cut to 39.
    const std::string long_text(44, 'T');
    EXPECT_EQ(command("OPTION TITLE 3 '" + long_text + "_'"), "");
    EXPECT_EQ(ISOOPT().titleText[3].text(), std::string(39, 'T') + "_");
    EXPECT_EQ(command("OPTION TITLE 4 '" + long_text + "X'"), "");
    EXPECT_EQ(ISOOPT().titleText[4].text(), std::string(39, 'T'));
    EXPECT_NE(ISOOPT().titleTextSet[4], 0);
    reported_lines();
    EXPECT_NE(command("OPTION TITLE 26 'A'"), "");  // no such title
    EXPECT_EQ(command("OPTION SPOOL PREFIX '" + std::string(45, 'S') + "'"), "");
    EXPECT_EQ(ISOOPT().spoolPrefix.count, 40);
    EXPECT_EQ(ISOOPT().spoolPrefixKind, 1);
    // Twelve characters are cut to ten with no error, whereas the project number below raises one
    // and still stores its first twelve.
    EXPECT_EQ(command("OPTION SHORTTEXT SECOND 'ABCDEFGHIJKL'"), "");
    EXPECT_EQ(ISOOPT().shortTexts[2].text(), "ABCDEFGHIJ");
    EXPECT_NE(command("OPTION PROJECTNUMBER '1234567890123'"), "");  // raised, cut to 12
    EXPECT_EQ(ISOOPT().projectNumber.text(), "123456789012");
}

TEST_F(IsoOptionCommand, FilesAreNamedCheckedAndOpened) {
    // An underlay must exist to be added, so u1 is written first; the missing file below leaves
    // its entry unset.
    write_whole_file(folder.path() / "u1", "x");
    EXPECT_EQ(command("OPTION UNDERLAY ADD 1 /%KRVISOOPT%/u1"), "");
    EXPECT_NE(ISOOPT().fileSet[1], 0);
    said();
    // The refusal does not come back as a command error: it shows in said() and in the entry that
    // stays unset.
    EXPECT_EQ(command("OPTION UNDERLAY ADD 2 /%KRVISOOPT%/u1"), "");
    EXPECT_EQ(ISOOPT().fileSet[2], 0);  // already used by underlay 1
    EXPECT_NE(said().find("already in use"), std::string::npos);
    EXPECT_EQ(command("OPTION UNDERLAY ADD 3 /%KRVISOOPT%/none"), "");
    EXPECT_EQ(ISOOPT().fileSet[3], 0);
    EXPECT_NE(command("OPTION UNDERLAY ADD 9 /%KRVISOOPT%/u1"), "");

    // The message file, new and without one before: created with its header.
    EXPECT_EQ(command("OPTION MESSAGEFILE /%KRVISOOPT%/iso.msg"), "");
    EXPECT_EQ(command("OPTION MESSAGES ON"), "");
    int32_t on = 0;
    GTLMES(on);
    EXPECT_NE(on, 0);
    // The width is out of range on purpose: its message, numbered (33:210), has to reach the file
    // while messages are on.
    real_step(33, 4000.0F);
    EXPECT_EQ(command("OPTION MESSAGES OFF"), "");
    const std::string text = read_whole_file(folder.path() / "iso.msg");
    EXPECT_NE(text.find("Isometric message file opened"), std::string::npos) << text;
    EXPECT_NE(text.find("(33:210) "), std::string::npos) << text;

    // The transfer file is deleted as it is named.
    write_whole_file(folder.path() / "transfer", "old");
    EXPECT_EQ(command("OPTION TRANSFERFILE /%KRVISOOPT%/transfer"), "");
    EXPECT_NE(ISOOPT().fileSet[10], 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "transfer"));

    // The bolt file check leaves no file behind and keeps the file set.
    EXPECT_EQ(command("OPTION BOLTFILE /%KRVISOOPT%/bolts"), "");
    EXPECT_EQ(command("OPTION BOLTFILE CHECK"), "");
    EXPECT_NE(ISOOPT().boltFileSet, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "bolts"));
    EXPECT_EQ(command("OPTION BOLTFILE LINES 9"), "");
    EXPECT_EQ(ISOOPT().boltFileLines, 55);
}

TEST_F(IsoOptionCommand, ZudorerEntriesAreFoundOrAdded) {
    EXPECT_EQ(command("OPTION ZUDORER 'NORTH' 'first'"), "");
    EXPECT_EQ(command("OPTION ZUDORER 'SOUTH' 'second'"), "");
    // NORTH is found again as entry 1, so its text is replaced and the count stays at 2.
    EXPECT_EQ(command("OPTION ZUDORER 'NORTH' 'again'"), "");
    EXPECT_EQ(ISOOPT().zudorerCount, 2);
    // The text field is longer than the word, so only the first five characters are compared.
    EXPECT_EQ(std::string(ISOOPT().zudorerTexts[1].data(), 5), "again");
    said();
    // A blank name is refused and adds no entry.
    command("OPTION ZUDORER ' ' 'x'");
    EXPECT_NE(said().find("needs a name"), std::string::npos);
    EXPECT_EQ(ISOOPT().zudorerCount, 2);
}

}  // namespace
}  // namespace krv::testing
