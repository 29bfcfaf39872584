// The main job's transcript: krvhost on a fresh sample project, logged in
// with a password file and the MDB /DESIGN open, with the navigation script
// of the sample data piped in, prints exactly the expected text kept beside
// this test. The expected file's head names the patterns for the lines that
// change from run to run; every other line must match byte for byte.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The expected transcript: the head up to the line "----" (comments and
// "pattern NAME REGEX" lines), then the lines; a line "@NAME" stands for one
// transcript line that the whole pattern NAME matches.
struct Expected {
    std::map<std::string, std::regex> patterns;
    std::vector<std::string> lines;
    std::string problem;
};

Expected read_expected(const std::string& file) {
    Expected expected;
    const std::vector<std::string> lines = lines_of(read_whole_file(file));
    std::size_t at = 0;
    for (; at < lines.size() && lines[at] != "----"; ++at) {
        const std::string& line = lines[at];
        if (!line.starts_with("pattern ")) continue;
        const std::size_t space = line.find(' ', 8);
        if (space == std::string::npos) {
            expected.problem = "pattern without text: " + line;
            return expected;
        }
        expected.patterns.emplace(line.substr(8, space - 8), std::regex(line.substr(space + 1)));
    }
    if (at == lines.size()) expected.problem = "no line \"----\" ends the head of " + file;
    for (++at; at < lines.size(); ++at) expected.lines.push_back(lines[at]);
    return expected;
}

TEST(NavigationTranscript, KrvhostOnAFreshSampleGivesTheExpectedText) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Expected expected = read_expected(KRV_NAVIGATION_TRANSCRIPT);
    ASSERT_EQ(expected.problem, "");
    const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
    const HostRun run = project.run(
        {"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", "/DESIGN"},
        read_whole_file(KRV_NAVIGATION_SCRIPT));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.find(SampleProject::password()), std::string::npos);

    const std::vector<std::string> got = lines_of(run.out);
    for (std::size_t i = 0; i < std::max(got.size(), expected.lines.size()); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        ASSERT_LT(i, got.size()) << "the transcript ends early; expected: " << expected.lines[i];
        ASSERT_LT(i, expected.lines.size()) << "the transcript goes on: " << got[i];
        const std::string& want = expected.lines[i];
        if (want.starts_with("@") && expected.patterns.contains(want.substr(1))) {
            EXPECT_TRUE(std::regex_match(got[i], expected.patterns.at(want.substr(1))))
                << got[i] << "\ndoes not match the pattern " << want;
        } else {
            EXPECT_EQ(got[i], want);
        }
    }
}

}  // namespace
}  // namespace krv::testing
