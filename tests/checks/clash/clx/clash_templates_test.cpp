// Report templates: template lines parsed into text segments, keys and line
// ends as a table with their faults; and on the sample's zone of boxes,
// templates read from files and each reported clash written through them,
// with the faults of files that cannot be used. The file checks run in a
// child and print one line each.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "checks/clash/clash_start.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_report/report_templates.h"
#include "clash_child_checks.h"
#include "project_commands_fixture.h"
#include "runtime/output/streams_fixture.h"
#include "support/temp_dir.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

// The words of a parsed template, a text segment shown as its text in
// quotes.
std::string words_of(int32_t element) {
    std::string text;
    const int32_t words = HQLNIR(element);
    for (int32_t at = 1; at <= words;) {
        const int32_t word = HGETI1(element, at++);
        if (!text.empty()) text += " ";
        if (word != 0) {
            text += std::to_string(word);
            continue;
        }
        const int32_t count = HGETI1(element, at++);
        text += "\"";
        for (int32_t k = 0; k < count; ++k) text += static_cast<char>(HGETI1(element, at++));
        text += "\"";
    }
    return text;
}

TEST(ClashTemplateLines, LinesBecomeTextKeysAndLineEndsOrTheirFault) {
    DCXINI();
    struct Case {
        std::string line;
        int32_t error;
        std::string words;
        bool key;
    };
    const std::string longest(120, 'x');
    const std::vector<Case> cases{
        {"Clash $CLANUM$ $$", 0, "\"Clash \" 5 \" \" \"$\" -1", true},
        {"$$", 0, "\"$\" -1", false},
        {"$CLA1$ with $CLA2$ at $CLAPOS$", 0, "1 \" with \" 2 \" at \" 3 -1", true},
        {"$CLATEXT$$CLAOWN1$$CLAOWN2$$CLATYPE$", 0, "4 6 7 8 -1", true},
        {"", 0, "-1", false},
        {longest, 0, "\"" + longest + "\" -1", false},
        {longest + "x", 57, "", false},
        {"$BAD$", 59, "", false},
        {"$CLATYPES$", 59, "", false},
        {"$", 58, "", false},
        {"name $CLA1", 58, "\"name \"", false},
    };
    for (const Case& c : cases) {
        int32_t element = 0;
        HCRTEL(clash_area(), 0, 0, element);
        bool no_key_yet = true;
        int32_t error = -1;
        CRCLMT(c.line, element, no_key_yet, error);
        EXPECT_EQ(error, c.error) << c.line;
        if (c.error == 0 || !c.words.empty()) {
            EXPECT_EQ(words_of(element), c.words) << c.line;
        }
        EXPECT_EQ(!no_key_yet, c.key) << c.line;
        HDLTEL(element);
    }
    // Nothing is stored while there is no template, but the line is
    // checked.
    bool no_key_yet = true;
    int32_t error = -1;
    CRCLMT("$CLA1$", 0, no_key_yet, error);
    EXPECT_EQ(error, 0);
    EXPECT_FALSE(no_key_yet);
}

using ClashTemplates = ProjectCommands;

// The report channel's lines after the typed line, collected.
void reported_after(const std::string& typed) {
    RegisteredCollector collector;
    RIO_StreamRegistry::create("S_CLTPL");
    RIO_StreamRegistry::find("S_CLTPL")->addDestination(collector.destination());
    OCADDS("REPORT", "S_CLTPL");
    line("> " + typed);
    type_command_line(typed);
    OCREMS("REPORT", "S_CLTPL");
    RIO_StreamRegistry::erase("S_CLTPL");
    for (std::string text : collector.lines) {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        line("|" + text);
    }
}

int templates_are_read_and_used() {
    DCXINI();
    silence_report();
    const TempDir folder;
    const WorkingFolder working(folder.path());
    std::filesystem::copy_file(std::filesystem::path(KRV_SAMPLE_DATA_DIR) / ".." / "clash" / "numbers.tpl",
                               "numbers.tpl");
    write_whole_file("names.tpl", "$CLATYPE$: $CLA1$ with $CLA2$ ($CLAOWN1$, $CLAOWN2$)\nat$CLAPOS$\n");
    write_whole_file("plain.tpl", "no keys here\n");
    write_whole_file("long.tpl", std::string(121, 'y') + "\n$CLA1$\n$BAD$\n");
    line("--- checks");
    type_command_line("CLASH /ZONEC");
    type_command_line("CLASH CHECK");
    reported_after("CLASH REPORT TEMPLATE /numbers.tpl HEADER OFF SUMMARY OFF");
    reported_after("CLASH REPORT MACRO ON OUTPUT LAST");
    reported_after("CLASH REPORT TEMPLATE /names.tpl OUTPUT LAST");
    // A faulty template is not kept and the rest of its line is dropped:
    // the names template stays in use.
    reported_after("CLASH REPORT TEMPLATE /plain.tpl OUTPUT LAST");
    reported_after("CLASH REPORT TEMPLATE /long.tpl");
    reported_after("CLASH REPORT TEMPLATE /missing.tpl");
    const std::vector<int32_t>& kept = clash_settings().reportTemplateName;
    line("template kept: " + std::string(kept.begin(), kept.end()));
    // The old format gives way to the template while it writes, and comes
    // back afterwards.
    reported_after("CLASH REPORT TEMPLATE /numbers.tpl FORMAT OLD ON OUTPUT LAST");
    line(std::string("old format after: ") + (clash_settings().reportFormatOld ? "on" : "off"));
    // Without a template no clash is written through one.
    reported_after("CLASH REPORT MACRO OFF FORMAT OLD OFF OUTPUT LAST");
    line("--- end");
    return 0;
}

TEST_F(ClashTemplates, EachClashIsWrittenThroughTheTemplateRead) {
    const Outcome outcome = check_on_design(templates_are_read_and_used);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "> CLASH REPORT TEMPLATE /numbers.tpl HEADER OFF SUMMARY OFF\n"
              "> CLASH REPORT MACRO ON OUTPUT LAST\n"
              "|Clash 1 $\n"
              "|Clash 2 $\n"
              "|\n"
              "> CLASH REPORT TEMPLATE /names.tpl OUTPUT LAST\n"
              "|HH  CLASH: BOX /BC1 with BOX /BC2 (EQUI /EQC1, EQUI /EQC2)\n"
              "|at E20401 S499 U1\n"
              "|HH  TOU: BOX /BC4 with BOX /BC5 (EQUI /EQC4, EQUI /EQC5)\n"
              "|at E30499 S500 U0\n"
              "|\n"
              "> CLASH REPORT TEMPLATE /plain.tpl OUTPUT LAST\n"
              "(69,60)   The report template plain.tpl holds no key\n"
              "CLASH REPORT TEMPLATE /plain.tpl OUTPUT LAST\n"
              // Every faulty line is told, the lines after the first too.
              "> CLASH REPORT TEMPLATE /long.tpl\n"
              "(69,57)   Line 1 of the report template long.tpl is longer than 120 characters\n"
              "(69,59)   Line 3 of the report template long.tpl holds an unknown key\n"
              "CLASH REPORT TEMPLATE /long.tpl\n"
              "> CLASH REPORT TEMPLATE /missing.tpl\n"
              "\n"
              "(69,56)   The file missing.tpl cannot be opened: FNF\n"
              "CLASH REPORT TEMPLATE /missing.tpl\n"
              "template kept: /names.tpl\n"
              "> CLASH REPORT TEMPLATE /numbers.tpl FORMAT OLD ON OUTPUT LAST\n"
              "|Clash 1 $\n"
              "|Clash 2 $\n"
              "|\n"
              "old format after: on\n"
              "> CLASH REPORT MACRO OFF FORMAT OLD OFF OUTPUT LAST\n"
              "|EQUI /EQC1\n"
              "|HH       BOX /BC1 with BOX /BC2 of EQUI /EQC2\n"
              "|EQUI /EQC4\n"
              "|HH  TOU  BOX /BC4 with BOX /BC5 of EQUI /EQC5\n"
              "|\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
