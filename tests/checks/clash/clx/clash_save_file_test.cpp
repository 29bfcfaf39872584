// The clash file on the sample's zone of boxes: the settings and the whole
// store written by one process and restored by another, word counts as the
// layout gives them, and files that are not clash files, or are cut short or
// hold counts the store cannot take, restored as far as they are sound.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "checks/clash/clash_start.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "clash_child_checks.h"
#include "project_commands_fixture.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

// The child's own lines start with "| "; a check's report goes to the
// output as well and is left out.
std::string own_lines(const std::string& out) {
    std::string kept;
    for (std::size_t start = 0; start < out.size();) {
        const std::size_t end = std::min(out.find('\n', start), out.size());
        const std::string text = out.substr(start, end - start);
        if (text.starts_with("| ") || text.starts_with("(69,")) kept += text + "\n";
        start = end + 1;
    }
    return kept;
}

void say(const std::string& text) { line("| " + text); }

void number_clashes_of(const char* name) {
    std::array<int32_t, 2> other{};
    bool other_tube = false;
    int32_t code = 0;
    int32_t number = 0;
    std::array<float, 3> at{};
    int32_t times = 0;
    bool end = false;
    for (bool start = true; !end; start = false) {
        CLROUT(start, sample_element(name), false, other, other_tube, code, number, at, times, end);
    }
}

int save_the_store() {
    MPCNIT();
    DCXINI();
    line("--- checks");
    type_command_line("CLASH SAVE SETTINGS TO /%KRV_CMDS_DIR%/settings.clash");
    type_command_line("CLASH /ZONEC CHECK");
    number_clashes_of("/BC1");
    number_clashes_of("/BC4");
    type_command_line("CLASH OPTION MIDPOINT ON REPORT POSITION SITE");
    type_command_line("CLASH ALL REMOVE OBSTRUCTION");
    type_command_line("CLASH /EQC3 /EQC1 OBSTRUCTION ADD /EQC2 OBSTRUCTION EXCLUDE");
    type_command_line("CLASH SAVE ALL TO /%KRV_CMDS_DIR%/all.clash");
    // Written again over itself: the new file takes the old one's place.
    type_command_line("CLASH SAVE ALL TO /%KRV_CMDS_DIR%/all.clash");
    type_command_line("CLASH SAVE ALL NEW /%KRV_CMDS_DIR%/all.clash");
    say("saved");
    return 0;
}

int restore_the_store() {
    MPCNIT();
    DCXINI();
    line("--- checks");
    type_command_line("CLASH RESTORE /%KRV_CMDS_DIR%/all.clash");
    type_command_line("QUERY CLASH NUMBER 2 TYPE CLASHER NUMBER 1 TYPE CLASHER CLASHEE AT");
    type_command_line("QUERY CLASH OBSTRUCTION EXCLUSION MIDPOINT POSITION");
    const ClashSettings& settings = clash_settings();
    say("last check mode " + std::to_string(settings.lastCheckMode) + ", checked " +
        std::to_string(settings.lastCheck.count) + " " +
        name_of(clash_list_entries(settings.lastCheck.list, settings.lastCheck.count).at(0).reference));
    // A clash whose element is gone is skipped and told.
    type_command_line("/BC2");
    type_command_line("DELETE BOX");
    type_command_line("CLASH RESTORE /%KRV_CMDS_DIR%/all.clash");
    type_command_line("QUERY CLASH NUMBER 2 TYPE");
    type_command_line("QUERY CLASH NUMBER 1 TYPE");
    return 0;
}

using Words = std::vector<int32_t>;

Words file_words_of(const std::string& bytes) {
    Words words(bytes.size() / 4);
    std::memcpy(words.data(), bytes.data(), words.size() * 4);
    return words;
}

std::string bytes_of(const Words& words) {
    std::string bytes(words.size() * 4, '\0');
    std::memcpy(bytes.data(), words.data(), bytes.size());
    return bytes;
}

// One bad file restored after the other; each line tells its status by the
// messages and what the settings then hold.
int restore_bad_files() {
    MPCNIT();
    DCXINI();
    line("--- checks");
    ClashSettings& settings = clash_settings();
    for (const char* name : {"empty", "five", "long-name", "narrow", "negative-count", "cut-settings",
                             "second-code-five"}) {
        settings.reportWidth = 99;
        settings.midPointOption = 0;
        say(name);
        type_command_line("CLASH RESTORE /%KRV_CMDS_DIR%/" + std::string(name) + ".clash");
        say("width " + std::to_string(settings.reportWidth) + ", mid-point " +
            std::to_string(settings.midPointOption) + ", last check mode " + std::to_string(settings.lastCheckMode));
    }
    return 0;
}

class ClashSaveFile : public ProjectCommands {};

TEST_F(ClashSaveFile, OneProcessSavesAnotherRestoresAndBadFilesKeepWhatIsSound) {
    const Outcome saved = check_on_design(save_the_store);
    ASSERT_EQ(saved.status, 0) << saved.out << saved.err;
    // SAVE ... NEW over a file that is there is refused.
    EXPECT_EQ(own_lines(saved.out), "(69,56)   The file %KRV_CMDS_DIR%/all.clash cannot be opened: FAE\n| saved\n")
        << saved.out << saved.err;
    const Words settings = file_words_of(read_whole_file(dir.file("settings.clash")));
    const Words all = file_words_of(read_whole_file(dir.file("all.clash")));
    // Code 3, 300 + 100 + 50 words, the obstruction list ALL in one word, the
    // exclusion list empty: its flag and the end pair.
    ASSERT_EQ(settings.size(), 455U);
    EXPECT_EQ(settings[0], 3);
    EXPECT_EQ((Words(settings.end() - 4, settings.end())), (Words{-1, 0, -1, -1}));
    // No approvals (2 words); the clashes' section of 114 words: 82 of the
    // last check's blocks, the one checked element, lists 2 (ALL) and 4
    // (empty), two clashes of 12 words each written once and the end; the
    // totals' 24; the settings with two obstructions and one exclusion.
    ASSERT_EQ(all.size(), 606U);
    EXPECT_EQ((Words(all.begin(), all.begin() + 3)), (Words{1, -1, 2}));
    EXPECT_EQ((Words(all.begin() + 116, all.begin() + 118)), (Words{4, 21}));
    EXPECT_EQ(all[140], 3);
    EXPECT_FALSE(std::filesystem::exists(dir.file("all.clash.krvnew")));

    const Outcome restored = check_on_design(restore_the_store);
    ASSERT_EQ(restored.status, 0) << restored.out << restored.err;
    EXPECT_EQ(checks_of(restored.out),
              "--- checks\n"
              "Approvals restored\n"
              "Clashes restored\n"
              "Clash settings restored\n"
              "Clash number: 2\n"
              "Type: HH TOUCH\n"
              "Clasher: /BC4\n"
              "Clash number: 1\n"
              "Type: HH CLASH\n"
              "Clasher: /BC1\n"
              "Clashee: /BC2\n"
              "Position: E 20401mm S 499mm U 1mm\n"
              "Obstruction list :-\n"
              "/EQC3\n"
              "/EQC1\n"
              "Exclusion list :-\n"
              "/EQC2\n"
              "Mid-point option: ON\n"
              "Report Position: Site\n"
              "| last check mode 1, checked 1 /ZONEC\n"
              "/BC2\n"
              "/EQC2\n"
              "Approvals restored\n"
              "Some elements no longer exist: their entries were not restored\n"
              "Clashes restored\n"
              "Clash settings restored\n"
              "Clash number: 2\n"
              "Type: HH TOUCH\n"
              "(69,111)  There is no clash number 1\n"
              "QUERY CLASH NUMBER 1 TYPE\n")
        << restored.err;

    // Files made from the two good ones.
    ASSERT_EQ(settings.size(), 455U);
    ASSERT_GT(all.size(), 90U);
    const auto write = [this](const char* name, const Words& words) {
        write_whole_file(dir.file(std::string(name) + ".clash"), bytes_of(words));
    };
    write("empty", {});
    write("five", {5, 1, -1});
    Words long_name = settings;
    long_name[146] = 121;
    write("long-name", long_name);
    Words narrow = settings;
    narrow[20] = 0;
    narrow[3] = 1;
    write("narrow", narrow);
    // The approvals' section, then the clashes' count of checked elements.
    Words negative = all;
    negative[2 + 1 + 80] = -1;
    write("negative-count", negative);
    write("cut-settings", Words(settings.begin(), settings.begin() + 200));
    Words second = narrow;
    second.push_back(5);
    second.push_back(2);
    write("second-code-five", second);
    const Outcome bad = check_on_design(restore_bad_files);
    ASSERT_EQ(bad.status, 0) << bad.out << bad.err;
    EXPECT_EQ(checks_of(bad.out),
              "--- checks\n"
              // Nothing to restore.
              "| empty\n"
              "| width 99, mid-point 0, last check mode 0\n"
              // Not a clash file.
              "| five\n"
              "(69,29)   The clash file could not be restored\n"
              "CLASH RESTORE /%KRV_CMDS_DIR%/five.clash\n"
              "| width 99, mid-point 0, last check mode 0\n"
              // A template name of 121 characters: nothing of the settings taken.
              "| long-name\n"
              "(69,29)   The clash file could not be restored\n"
              "CLASH RESTORE /%KRV_CMDS_DIR%/long-name.clash\n"
              "| width 99, mid-point 0, last check mode 0\n"
              // A report width of 0 becomes 80.
              "| narrow\n"
              "Clash settings restored\n"
              "| width 80, mid-point 1, last check mode 0\n"
              // The approvals before a negative count of checked elements stay.
              "| negative-count\n"
              "Approvals restored\n"
              "(69,29)   The clash file could not be restored\n"
              "CLASH RESTORE /%KRV_CMDS_DIR%/negative-count.clash\n"
              "| width 99, mid-point 0, last check mode 1\n"
              "| cut-settings\n"
              "(69,29)   The clash file could not be restored\n"
              "CLASH RESTORE /%KRV_CMDS_DIR%/cut-settings.clash\n"
              "| width 99, mid-point 0, last check mode 1\n"
              // A second section code of 5 ends the file.
              "| second-code-five\n"
              "Clash settings restored\n"
              "| width 80, mid-point 1, last check mode 1\n")
        << bad.err;
}

}  // namespace
}  // namespace krv::testing
