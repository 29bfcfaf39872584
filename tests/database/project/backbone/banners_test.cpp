// The version banners and the usage text.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "database/project/backbone/banners.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

// Compares the banner routines with this text, both in fixed buffers of several sizes and on the
// standard output.
constexpr std::string_view kBanner = "SOLTIRA Plant KORVAL Plurion Mk2.3.0.0 (WINDOWS-NT 5.0) (Nov 18 2004)";

TEST(Banners, TextIsPaddedAndStringIsTerminated) {
    std::array<char, 80> text{};
    banner_text(text);
    // banner_text fills the whole array and adds no terminator: the 69 characters are followed by
    // 11 blanks, and an array of 20 holds just the first 20.
    EXPECT_EQ(std::string(text.data(), text.size()), std::string(kBanner) + std::string(80 - kBanner.size(), ' '));
    std::array<char, 20> cut{};
    banner_text(cut);
    EXPECT_EQ(std::string(cut.data(), cut.size()), kBanner.substr(0, 20));

    std::array<char, 100> buffer{};
    // The filler shows that banner_string writes its own terminator. In the array of 8 it takes
    // the last place, leaving 7 characters of text.
    buffer.fill('x');
    banner_string(buffer);
    EXPECT_EQ(std::string(buffer.data()), kBanner);
    std::array<char, 8> small{};
    banner_string(small);
    EXPECT_EQ(std::string(small.data()), kBanner.substr(0, 7));
}

TEST(Banners, DaemonBannersAndUsageGoToTheStandardOutput) {
    const TempDir dir;
    const std::string out = dir.file("out.txt");
    // Redirecting stdout lasts for the whole process, so it is done in a child. Status 90 tells a
    // failed redirection from a wrong text.
    const int status = run_in_child([&] {
        if (std::freopen(out.c_str(), "w", stdout) == nullptr) return 90;
        daemon_banner();
        pending_file_banner();
        daemon_usage();
        std::fflush(stdout);
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_whole_file(out),
              "\nSOLTIRA Plant KORVAL Plurion Daemon Mk2.3.0.0 (WINDOWS-NT 5.0) (Nov 18 2004)\n"
              "\nSOLTIRA Plant KORVAL Plurion Pendingfile Print Mk2.3.0.0 (WINDOWS-NT 5.0) (Nov 18 2004)\n"
              "usage: ostreld {start|stop} PROJECT_NAME \n");
}

}  // namespace
}  // namespace krv::testing
