/*
 * Compares the os host facts with what gethostname, uname and the password database answer
 * directly.
 */
#include "platform/os/host.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

TEST(PlatformHost, NameAndReleaseAreTheSystemsOwn) {
    char name[256] = {};
    // The last byte is kept out of the call, so it stays zero and ends the name.
    ASSERT_EQ(::gethostname(name, sizeof name - 1), 0);
    EXPECT_EQ(os::host_name(), name);
    utsname names{};
    ASSERT_EQ(::uname(&names), 0);
    EXPECT_EQ(os::system_release(), names.release);
    EXPECT_FALSE(os::system_release().empty());
}

TEST(PlatformHost, LoginNameIsTheAccountsEntry) {
    const passwd* entry = ::getpwuid(::geteuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(os::login_name(), entry->pw_name);
}

}  // namespace
