// Secrets of a session kept from everybody else: a password typed into the
// command window shows and stays nowhere, and the system database, which
// holds the password hashes, is its owner's alone however permissive the
// creation mask.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

std::string random_password() {
    std::random_device device;
    std::mt19937 draw(device());
    const std::string letters = "abcdefghijkmnpqrstuvwxyzACDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string password = "Pw";
    for (int i = 0; i < 14; ++i) password += letters[pick(draw)];
    return password;
}

TEST(KrvhostSecrets, APasswordTypedIntoTheCommandWindowShowsAndStaysNowhere) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::filesystem::path root = project.dir().path();
    const std::filesystem::path snapshots = root / "snapshots";
    std::filesystem::create_directories(snapshots);
    const std::string password = random_password();
    const std::string alpha_log = (root / "work" / "alpha.log").string();
    // Named through a variable, as deep as the folder may lie.
    project.add_environment("KRV_SECRET_WORK", (root / "work").string());
    // The script itself is the one place the password may be: it lies
    // outside the folders searched.
    const TempDir input;
    const std::string events = input.file("session.events");
    write_whole_file(events, "type !!VOSKSYS.VOSKCOM 'ALPHA LOG /%KRV_SECRET_WORK%/alpha.log'\nkey !!VOSKSYS.VOSKCOM 13\n"
                                 "type !!VOSKSYS.VOSKCOM 'USER SYSTEM/" + password +
                                 "'\nkey !!VOSKSYS.VOSKCOM 13\n"
                                 "type !!VOSKSYS.VOSKCOM 'Q NAME'\nkey !!VOSKSYS.VOSKCOM 13\n"
                                 "snapshot secret\n"
                                 "type !!VOSKSYS.VOSKCOM 'ALPHA LOG END'\nkey !!VOSKSYS.VOSKCOM 13\n");
    const HostRun run = project.run({"--graphics", "--events", events, "--snapshots", snapshots.string(), "--project",
                                     "ABC", "--user", "SYSTEM", "--password-file",
                                     project.file_with("password", SampleProject::password() + "\n"), "--mdb",
                                     "/DESIGN"},
                                    "");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string dump = read_whole_file(snapshots / "secret.dump");
    // The line did reach the window, masked.
    EXPECT_TRUE(has(dump, "line \"USER SYSTEM/***\"")) << dump;
    EXPECT_TRUE(has(read_whole_file(alpha_log), "USER SYSTEM/***")) << read_whole_file(alpha_log);
    EXPECT_FALSE(has(run.out + run.err, password));
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_FALSE(has(read_whole_file(entry.path()), password)) << entry.path();
    }
    EXPECT_GT(files, 5u);
}

TEST(KrvhostSecrets, TheSystemDatabaseIsItsOwnersAloneWhateverTheCreationMask) {
    const mode_t saved = ::umask(0);
    const SampleProject project;
    ::umask(saved);
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::filesystem::path system = project.dir().path() / "ABC" / "abc000" / "abcsys";
    struct stat st {};
    ASSERT_EQ(::stat(system.c_str(), &st), 0) << system;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << std::oct << (st.st_mode & 0777);
    // The ordinary databases keep what the mask allows.
    ASSERT_EQ(::stat((project.dir().path() / "ABC" / "abc000" / "abc001").c_str(), &st), 0);
    EXPECT_NE(st.st_mode & 0077, 0u);
    // A session that saves its work keeps the system database to its owner.
    const HostRun run = run_on_design(project, "SAVEWORK\nFINISH\n");
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(::stat(system.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << std::oct << (st.st_mode & 0777);
}

}  // namespace
}  // namespace krv::testing
