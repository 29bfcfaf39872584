#include "system/process/system_queries.h"

#include "platform/os/environment.h"
#include "platform/os/host.h"
#include "support/child_process.h"
#include "support/fixed_clock.h"
#include "support/texts.h"

#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

using krv::testing::padded;
using krv::testing::run_in_child;
using krv::testing::text_of;

krv::TimeRecord at(int year, int month, int day, int weekday, int hour, int minute, int second) {
    return {year - 1900, month, day, weekday, hour, minute, second, 0};
}

TEST(DateAndClock, TextsOfKnownMoments) {
    EXPECT_EQ(krv::date_text(at(2026, 3, 5, 4, 0, 0, 0)), "Thu, 5  Mar 2026");
    EXPECT_EQ(krv::date_text(at(2026, 12, 15, 2, 0, 0, 0)), "Tue, 15 Dec 2026");
    EXPECT_EQ(krv::date_text(at(999, 1, 31, 0, 0, 0, 0)), "Sun, 31 Jan  999");
    EXPECT_EQ(krv::clock_text(at(2026, 3, 5, 4, 9, 5, 7)), "09:05:07");
    EXPECT_EQ(krv::clock_text(at(2026, 3, 5, 4, 23, 59, 59)), "23:59:59");
}

TEST(DateAndClock, TheRoutinesFillTheCallersField) {
    const krv::testing::FixedClock clock({2026, 3, 5, 9, 5, 7, 250});
    char date[20];
    krv::SYDATE(date);
    EXPECT_EQ(text_of(date), "Thu, 5  Mar 2026    ");
    char time[8];
    krv::SYCLCK(time);
    EXPECT_EQ(text_of(time), "09:05:07");
    char cut[5];
    krv::SYCLCK(cut);
    EXPECT_EQ(text_of(cut), "09:05");
}

TEST(SystemNames, UserNodeAndSystem) {
    int status = run_in_child([] {
        char name[12];
        os::set_environment("USERNAME", "engineer");
        krv::SYUSER(name);
        FAIL_CHILD_IF(text_of(name) != padded("engineer", 12), 1);
        // Without USERNAME the account's own name, whatever USER says.
        os::unset_environment("USERNAME");
        os::set_environment("USER", "somebody-else");
        krv::SYUSER(name);
        FAIL_CHILD_IF(text_of(name) != padded(os::login_name().substr(0, 12), 12), 2);
        FAIL_CHILD_IF(os::login_name().empty() || text_of(name) == padded("unknown", 12), 3);

        os::set_environment("COMPUTERNAME", std::string(40, 'n'));
        FAIL_CHILD_IF(krv::node_name() != std::string(32, 'n'), 4);
        os::set_environment("COMPUTERNAME", "plant7");
        FAIL_CHILD_IF(krv::node_name() != "plant7", 5);
        os::unset_environment("COMPUTERNAME");
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        FAIL_CHILD_IF(krv::node_name() != std::string(host).substr(0, 32), 6);

        char system[12];
        krv::SYOSNM(system);
        FAIL_CHILD_IF(text_of(system) != padded("WINDOWS-NT", 12), 7);
        return 0;
    });
    EXPECT_EQ(status, 0);
}

TEST(SystemNames, SyinfoAnswersTheKeywordsAskedFor) {
    int status = run_in_child([] {
        os::set_environment("COMPUTERNAME", "plant7");
        os::set_environment("USERNAME", "engineer");
        char answer[40];
        krv::SYINFO("USERNAME,NODENAME", answer);
        FAIL_CHILD_IF(text_of(answer) != padded("engineer plant7", 40), 1);
        // USERNAME is read once and kept.
        os::set_environment("USERNAME", "other");
        krv::SYINFO("USE", answer);
        FAIL_CHILD_IF(text_of(answer) != padded("engineer", 40), 2);
        krv::SYINFO("VERSION", answer);
        FAIL_CHILD_IF(!std::regex_match(text_of(answer), std::regex("[0-9]+\\.[0-9]+ *")), 3);
        krv::SYINFO("NODENAME,BOGUS", answer);
        FAIL_CHILD_IF(text_of(answer) != padded("", 40), 4);
        // An answer that no longer fits is dropped.
        char small[10];
        krv::SYINFO("NODENAME,USERNAME,NOD", small);
        FAIL_CHILD_IF(text_of(small) != padded("plant7", 10), 5);
        char tight[15];
        krv::SYINFO("NODENAME,USERNAME", tight);
        FAIL_CHILD_IF(text_of(tight) != "plant7 engineer", 6);
        return 0;
    });
    EXPECT_EQ(status, 0);
}

TEST(UniqueText, FromSyuniqOrTheProcessNumberAndTheNode) {
    int status = run_in_child([] {
        os::set_environment("COMPUTERNAME", "plant7");
        os::unset_environment("SYUNIQ");
        char text[32];
        krv::SYUNQT(text);
        char expected[32];
        std::snprintf(expected, sizeof expected, "%x-plant7", static_cast<unsigned>(::getpid()));
        FAIL_CHILD_IF(text_of(text) != padded(expected, 32), 1);
        os::set_environment("SYUNIQ", "X1f");
        krv::SYUNQT(text);
        FAIL_CHILD_IF(text_of(text) != padded("X1f-plant7", 32), 2);
        return 0;
    });
    EXPECT_EQ(status, 0);
}

TEST(Sywait, ToTheMillisecond) {
    auto start = std::chrono::steady_clock::now();
    krv::SYWAIT(0.0305f);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    start = std::chrono::steady_clock::now();
    krv::SYWAIT(-3.0f);
    krv::SYWAIT(0.0009f);
    krv::SYWAIT(std::numeric_limits<float>::quiet_NaN());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
