// Copies of the sample whose system or communication database is damaged at
// random, as a failing disk damages files (a few words, a run of words, a
// page zeroed), each logged into as SYSTEM with the right password. Each
// session either works, or says with a numbered message what is damaged:
// never a wrong password after a damaged record, a refusal without a number,
// an unnumbered note, garbled names in its status, or a crash. Damage that
// leaves every record sound (a value changed within its range) cannot be
// told from data and is not looked for. KRV_DAMAGED_COPIES sets how many
// copies are made (the suite tries a few dozen; a longer run once, by hand),
// and KRV_DAMAGED_FROM the first of them that is tried, each damaged as in a
// whole run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <random>
#include <regex>
#include <string>

#include "host/host_run.h"

namespace krv::testing {
namespace {

constexpr std::size_t kPageBytes = 2048;
constexpr int kSuiteCopies = 36;

int setting(const char* name, int fallback) {
    const char* asked = std::getenv(name);
    const int value = asked != nullptr ? std::atoi(asked) : 0;
    return value > 0 ? value : fallback;
}

// One copy's damage: words of the file changed in place, and what was done.
std::string damage(std::string& bytes, int copy, std::mt19937& random) {
    const auto below = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const auto put_word = [&bytes](std::size_t at, uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    const std::size_t words = bytes.size() / 4;
    switch (copy % 3) {
        case 0: {
            const std::size_t count = 1 + below(8);
            std::string done = "words";
            for (std::size_t n = 0; n < count; ++n) {
                const auto value = static_cast<uint32_t>(random());
                const std::size_t at = below(words);
                put_word(4 * at, value);
                done += " " + std::to_string(at);
            }
            return done;
        }
        case 1: {
            const std::size_t length = 10 + below(290);
            const std::size_t first = below(words - length);
            const uint32_t value = below(2) == 0 ? 0 : static_cast<uint32_t>(random());
            for (std::size_t n = 0; n < length; ++n) put_word(4 * (first + n), value);
            return std::to_string(length) + " words from word " + std::to_string(first);
        }
        default: {
            const std::size_t page = below(bytes.size() / kPageBytes);
            std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page * kPageBytes), kPageBytes, '\0');
            return "page " + std::to_string(page);
        }
    }
}

// The lines of the STATUS answer, which show names read from the system
// database.
std::string status_answer(const HostRun& run) {
    std::size_t from = 0;
    return answer_to(run, "STATUS", from);
}

bool printable(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); });
}

TEST(DamagedAdministrationDatabases, EachCopyWorksOrSaysWhatIsDamagedWithANumberedMessage) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string pristine = project.dir().file("pristine");
    std::filesystem::copy(project.dir().file("ABC"), pristine, std::filesystem::copy_options::recursive);
    const std::string input = "STATUS\n/E1\nQ NAME\nFINISH\n";
    const HostRun sound = run_on_design(project, input);
    ASSERT_EQ(sound.status, 0) << sound.out << sound.err;

    const std::regex numbered(R"(\(\d+,\d+\) )");
    std::mt19937 random(20270102);
    const int copies = setting("KRV_DAMAGED_COPIES", kSuiteCopies);
    const int first = setting("KRV_DAMAGED_FROM", 0);
    int worked = 0;
    int refused = 0;
    for (int copy = 0; copy < copies; ++copy) {
        const std::string file = std::uniform_int_distribution<int>(0, 1)(random) == 0 ? "abcsys" : "abccom";
        std::string bytes = read_whole_file(pristine + "/abc000/" + file);
        const std::string done = damage(bytes, copy, random);
        if (copy < first) continue;
        std::filesystem::remove_all(project.dir().file("ABC"));
        std::filesystem::copy(pristine, project.dir().file("ABC"), std::filesystem::copy_options::recursive);
        write_whole_file(project.dir().file("ABC/abc000/" + file), bytes);
        SCOPED_TRACE("copy " + std::to_string(copy) + ": " + file + ", " + done);

        const HostRun run = run_on_design(project, input);
        const std::string all = run.out + run.err;
        EXPECT_TRUE(run.status == 0 || run.status == 3) << all;
        EXPECT_FALSE(has(run.err, "runtime error") || has(run.err, "AddressSanitizer")) << run.err;
        // A damaged record met on the way is no wrong password.
        EXPECT_FALSE(has(all, "(43,258)") && has(all, "INTERNAL CONSISTENCY ERROR")) << all;
        // The end for a module that cannot be reached comes after its number.
        EXPECT_FALSE(has(all, "KERROR") && !has(all, "(43,472)")) << all;
        EXPECT_FALSE(std::regex_search(all, std::regex("(^|\n)No further element"))) << all;
        EXPECT_TRUE(printable(status_answer(run))) << status_answer(run);
        const bool whole = run.status == 0 && has(run.out, "NAME /E1");
        if (!whole) {
            // A session refused or cut short says why, with a number.
            EXPECT_TRUE(std::regex_search(all, numbered)) << all;
            ++refused;
        } else {
            ++worked;
        }
    }
    std::cout << copies - std::min(first, copies) << " damaged copies: " << worked << " sessions worked, " << refused
              << " were refused or cut short with a numbered message\n";
}

}  // namespace
}  // namespace krv::testing
