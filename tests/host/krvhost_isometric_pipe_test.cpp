// The isometric of the sample pipe /ISO-P1 end to end: a check-only run on a
// fresh project writes the text transfer file, which must match the golden
// file record for record. The golden was checked by hand: the walk from
// B1's head, B2 taken as the tee's offline leg, the bores in sixteenths of
// the nominal inch sizes, positions in hundredths of a world millimetre, and
// the item numbers in first-seen order with the two equal gaskets sharing one.
// Each of the three flanged joints is bolted at the arrive end of its second
// flange, before that flange's own record: washers and studs M16 (diameter
// 10 sixteenths of an inch), eight of each, the studs 55 long, their items
// taken before the flange's. A tube takes the arrive bore of the member it
// runs to and then the leave bore of that member: the two tubes after the
// 100 x 80 reducer carry the DN100 bore word (64) of the weld /ISO-W1 (a
// DN100 weld on DN80 tube), while the reducer's own end weld record at its
// DN80 leave end carries 48.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

// The file's lines without trailing blanks; the pipe header's date text
// (kind -14) is the day of the run, so it is checked for its form and then
// stands as "DATE".
std::vector<std::string> iso_pipe_lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    const std::regex date("  -14 [ 0-9][0-9]/[ 0-9][0-9]/[0-9]{4}");
    for (std::string line; std::getline(in, line);) {
        line.erase(line.find_last_not_of(" \r") + 1);
        if (std::regex_match(line, date)) line = "  -14 DATE";
        lines.push_back(line);
    }
    return lines;
}

std::string iso_pipe_joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(IsometricPipeOnTheSample, TheCheckRunOfIsoP1WritesTheGoldenTransferFile) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    std::string work;
    for (const auto& [name, value] : project.environment().set) {
        if (name == "MUVOWK") work = value;
    }
    ASSERT_FALSE(work.empty());
    // The sample's item codes hold no "/": the item list takes them as they
    // stand; without it every item code fails the pipe.
    const HostRun check = run_on_design(project,
                                        "ISODRAFT\n"
                                        "OPTION PLOTFILE /%MUVOWK%/p1\n"
                                        "OPTION MESSAGEFILE /%MUVOWK%/iso.msg\n"
                                        "OPTION MESSAGES ON\n"
                                        "OPTION TRANSFERFILE /%MUVOWK%/iso.txt\n"
                                        "OPTION ITEMLIST ON\n"
                                        "DETAIL CHECK /ISO-P1\n"
                                        "EXIT\n");
    ASSERT_EQ(check.status, 0) << check.out << check.err;
    const std::vector<std::string> actual = iso_pipe_lines(std::filesystem::path(work) / "iso.txt");
    const std::string actual_text = iso_pipe_joined(actual);
    if (std::getenv("KRV_SHOW")) std::cout << actual_text;
    const std::string expected_text = iso_pipe_joined(iso_pipe_lines(KRV_ISO_P1_TRANSFER));
    ASSERT_FALSE(expected_text.empty());
    EXPECT_EQ(actual_text, expected_text) << check.out;
}

}  // namespace
}  // namespace krv::testing
