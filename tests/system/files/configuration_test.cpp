#include "system/files/configuration.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string>

#include "platform/os/environment.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/texts.h"
#include "system/files/debug_output.h"
#include "system/files/file_tokens.h"
#include "system/files/keywords.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Runs body in a child whose standard output goes to a file; answers the
// child's status and what it wrote.
std::pair<int, std::string> in_child(const testing::TempDir& dir, const std::function<int()>& body) {
    const std::string output = dir.file("console.txt");
    int status = testing::run_in_child([&] {
        int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0) return 90;
        ::close(fd);
        return body();
    });
    return {status, testing::read_whole_file(output)};
}

constexpr int kAborted = 1000 + SIGABRT;

void exit_with_seven(std::span<char>) { ::_exit(7); }

TEST(Configuration, InitConfiguresTheFileLayer) {
    testing::TempDir dir;
    auto [status, output] = in_child(dir, [&] {
        os::unset_environment("MNDEBUG");
        set_keyword_status("KNR");
        FHSETS("TNV");
        MNINIT();
        if (keyword_status_text() != "AOK" || FHSTNO() != 0) return 1;
        int32_t token = 0;
        if (!FHFIND(dir.file("x.txt"), "NEW, WRITE", "ST", token) || token != 1) return 2;
        if (debug_output().active) return 3;
        // A second configuration forgets the token table again.
        if (!MNCNFG(exit_with_seven, " M.O.N.D.R.A.2. ")) return 4;
        if (!FHFIND(dir.file("y.txt"), "NEW, WRITE", "ST", token) || token != 1) return 5;
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output, "");
}

TEST(Configuration, VersionText) {
    std::array<char, 8> text{};
    FLDFCF(text);
    EXPECT_EQ(view_of(text), "MN3K6   ");
}

TEST(Configuration, AnUnknownWordAborts) {
    testing::TempDir dir;
    for (std::string_view text : {"M.O.N.D.R.A.2., BOGUS", "m.o.n.d.r.a.2.", "M.O.N.D.R.A.2. extra"}) {
        auto [status, output] = in_child(dir, [&] {
            MNCNFG(exit_with_seven, text);
            return 0;
        });
        EXPECT_EQ(status, kAborted) << text;
        std::string item(trim_right(trim_left(text.substr(text.find(',') == std::string_view::npos ? 0 : text.find(',') + 1))));
        EXPECT_EQ(output.rfind("Illegal keyword in MNCNFG : " + item + "\n", 0), 0u) << output;
    }
}

TEST(Configuration, WithoutTheKeywordTheRoutineIsCalledAndMustNotReturn) {
    testing::TempDir dir;
    auto [called, quiet] = in_child(dir, [] {
        MNCNFG(exit_with_seven, "");
        return 0;
    });
    EXPECT_EQ(called, 7);
    auto [status, output] = in_child(dir, [] {
        MNCNFG(FLDFCF, "   ");
        return 0;
    });
    EXPECT_EQ(status, kAborted);
    EXPECT_EQ(output.rfind("Illegal return to MNCNFG\n", 0), 0u) << output;
}

TEST(Configuration, DebugSelectionFromTheEnvironmentTracesToTheConsole) {
    testing::TempDir dir;
    auto [status, output] = in_child(dir, [&] {
        os::set_environment("MNDEBUG", "FH");
        os::unset_environment("MNDEBUGF");
        MNINIT();
        int32_t token = 0;
        if (!FHFIND(dir.file("traced.txt"), "NEW", "ST", token)) return 1;
        return 0;
    });
    EXPECT_EQ(status, 0);
    // A long name continues on the next line of the console.
    output = testing::unwrapped(output, kDebugLineLength);
    EXPECT_NE(output.find("FHFIND Name " + dir.file("traced.txt")), std::string::npos) << output;
    EXPECT_NE(output.find("FHFIND OK; Token is 1"), std::string::npos) << output;
}

TEST(Configuration, ReconfiguringEndsTheDebugFileBeforeTheTokensAreCleared) {
    testing::TempDir dir;
    // MNDEBUGF's name has a field of 120 characters: relative to the test's
    // folder it fits wherever the folder lies.
    const testing::WorkingFolder here(dir.path());
    const std::string log = "debug.log";
    auto [status, output] = in_child(dir, [&] {
        os::set_environment("MNDEBUG", "FHFIND");
        os::set_environment("MNDEBUGF", log);
        MNINIT();
        MNINIT();
        MNDEND();
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output, "");
    std::string content = testing::read_whole_file(log);
    std::size_t first = content.find("Mondra Debug file ");
    std::size_t ended = content.find("Mondra debug ended at ");
    std::size_t second = content.find("Mondra Debug file ", first + 1);
    ASSERT_NE(second, std::string::npos) << content;
    EXPECT_LT(ended, second);
    EXPECT_NE(content.find("Mondra debug ended at ", second), std::string::npos) << content;
}

}  // namespace
}  // namespace krv
