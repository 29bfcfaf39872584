// Damaged words, as a damaged file holds them: a system database whose DB
// element holds a value no database can have, or whose user is in a team
// that is none, is refused with a message that names the damage and the
// database, never a wrong file error, an empty message or a team dropped; a
// model reference that leads to no element, or to one of a type its
// attribute cannot hold, is refused as a bad reference, not answered as a
// name or followed, whether it is queried, listed or navigated through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

uint32_t word_at(const std::string& bytes, std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(DamagedSystemDatabase, AConcurrencyWordOutOfRangeIsReportedAsDamage) {
    // The model's concurrency word is the one word that differs as its value
    // does between the sample and a twin built with another concurrency.
    SampleProject project;
    SampleProject twin(SampleProject::password(), {{"ISTYP 1  CRCY 2", "ISTYP 1  CRCY 3"}});
    ASSERT_TRUE(project.built() && twin.built()) << project.build_errors() << twin.build_errors();
    const std::string file = project.dir().file("ABC/abc000/abcsys");
    std::string bytes = read_whole_file(file);
    const std::string other = read_whole_file(twin.dir().file("ABC/abc000/abcsys"));
    ASSERT_EQ(bytes.size(), other.size());
    std::vector<std::size_t> found;
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        if (word_at(bytes, at) == 2 && word_at(other, at) == 3) found.push_back(at);
    }
    ASSERT_EQ(found.size(), 1u);
    const uint32_t damaged = 721420290;
    for (std::size_t i = 0; i < 4; ++i) bytes[found[0] + i] = static_cast<char>(damaged >> (24 - 8 * i));
    write_whole_file(file, bytes);

    const HostRun run = run_on_design(project, "/BOXA\n");
    EXPECT_TRUE(has(run.out + run.err,
                    "(43,468) The system database is damaged: CRCY of /*TEAM/MODEL holds 721420290, which no "
                    "database can have"))
        << run.out << run.err;
    EXPECT_FALSE(has(run.out + run.err, "FNF")) << run.out << run.err;
    EXPECT_FALSE(has(run.out + run.err, "(0,0)")) << run.out << run.err;
    EXPECT_FALSE(has(run.err, "runtime error")) << run.err;
}

TEST(DamagedSystemDatabase, AStoredPasswordThatNoStoreWritesIsReportedAsDamage) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string file = project.dir().file("ABC/abc000/abcsys");
    std::string bytes = read_whole_file(file);
    const std::size_t at = bytes.find("$argon2id$");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 7] = '9';
    write_whole_file(file, bytes);

    const HostRun run = run_on_design(project, "/BOXA\n");
    EXPECT_TRUE(has(run.out + run.err,
                    "(43,469) The system database is damaged: the stored password of the user cannot be checked"))
        << run.out << run.err;
    EXPECT_FALSE(has(run.out + run.err, "Unknown user or wrong password")) << run.out << run.err;
}

TEST(DamagedSystemDatabase, ATeamOfTheUserThatIsNoTeamIsReportedAsDamage) {
    // The sequence word of the user's team reference is the one word that
    // differs from a twin's whose user is in a second team instead, and not
    // between two builds.
    const std::pair<std::string, std::string> second_team{"WORL /*U", "    TEAM /*OTHER  PREFIX \"/*OTHER\"\n\nWORL /*U"};
    SampleProject project(SampleProject::password(), {second_team});
    SampleProject again(SampleProject::password(), {second_team});
    SampleProject twin(SampleProject::password(),
                       {second_team, {"USTEAM  TEAMRF /*TEAM", "USTEAM  TEAMRF /*OTHER"}});
    ASSERT_TRUE(project.built() && again.built() && twin.built()) << project.build_errors() << twin.build_errors();
    // The system database's word of every reference to one of its elements.
    constexpr uint32_t database = 24575;
    const std::string file = project.dir().file("ABC/abc000/abcsys");
    const std::string bytes = read_whole_file(file);
    const std::string same = read_whole_file(again.dir().file("ABC/abc000/abcsys"));
    const std::string other = read_whole_file(twin.dir().file("ABC/abc000/abcsys"));
    // The twin's spatial map files tees where the sample has elbows, so its
    // file may end a page sooner or later: the words are compared as far as
    // both go.
    ASSERT_EQ(bytes.size(), same.size());
    const std::size_t common = std::min(bytes.size(), other.size());
    std::vector<std::size_t> found;
    for (std::size_t at = 4; at + 4 <= common; at += 4) {
        if (word_at(bytes, at) != word_at(other, at) && word_at(bytes, at) == word_at(same, at) &&
            word_at(bytes, at - 4) == database && word_at(other, at - 4) == database) {
            found.push_back(at);
        }
    }
    ASSERT_EQ(found.size(), 1u);
    // A sequence no element has, and the system database's first element, a
    // world.
    for (const uint32_t damaged : {15794230u, 1u}) {
        SCOPED_TRACE(damaged);
        std::string written = bytes;
        for (std::size_t at : found) {
            for (std::size_t i = 0; i < 4; ++i) written[at + i] = static_cast<char>(damaged >> (24 - 8 * i));
        }
        write_whole_file(file, written);
        const HostRun run = run_on_design(project, "STATUS\n");
        EXPECT_TRUE(has(run.out + run.err, "(43,470) The system database is damaged: the team list of /SYSTEM names =" +
                                               std::to_string(database) + "/" + std::to_string(damaged) +
                                               ", which is no team"))
            << run.out << run.err;
        EXPECT_FALSE(has(run.out + run.err, "(0,0)")) << run.out << run.err;
    }
}

TEST(DamagedModel, AReferenceThatLeadsNowhereOrToAWrongTypeIsRefusedAsABadReference) {
    // The sequence word of /EL1's specification reference is the word after
    // the catalogue's database word that differs from a twin's whose /EL1
    // takes another specification, and not between two builds.
    constexpr uint32_t kCatalogueWord = 8194;
    // A second build of the sample tells the words that differ between any
    // two builds (their times).
    SampleProject project;
    SampleProject again;
    SampleProject twin(SampleProject::password(),
                       {{"ANGL 90  SPRE /A1-ELBO-50-SR", "ANGL 90  SPRE /A1-TEE-50"}});
    ASSERT_TRUE(project.built() && again.built() && twin.built()) << project.build_errors() << twin.build_errors();
    const std::string file = project.dir().file("ABC/abc000/abc001");
    std::string bytes = read_whole_file(file);
    const std::string same = read_whole_file(again.dir().file("ABC/abc000/abc001"));
    const std::string other = read_whole_file(twin.dir().file("ABC/abc000/abc001"));
    // The twin's spatial map files tees where the sample has elbows, so its
    // file may end a page sooner or later: the words are compared as far as
    // both go.
    ASSERT_EQ(bytes.size(), same.size());
    const std::size_t common = std::min(bytes.size(), other.size());
    std::vector<std::size_t> found;
    for (std::size_t at = 4; at + 4 <= common; at += 4) {
        if (word_at(bytes, at) != word_at(other, at) && word_at(bytes, at) == word_at(same, at) &&
            word_at(bytes, at - 4) == kCatalogueWord && word_at(other, at - 4) == kCatalogueWord) {
            found.push_back(at);
        }
    }
    // The reference is kept wherever the file keeps it: each place is damaged.
    ASSERT_FALSE(found.empty());
    for (std::size_t at : found) ASSERT_EQ(word_at(bytes, at), word_at(bytes, found[0]));
    // A sequence no element has, and the catalogue's first element, a CATA
    // that no specification reference may name.
    for (const uint32_t damaged : {15794230u, 1u}) {
        SCOPED_TRACE(damaged);
        std::string written = bytes;
        for (std::size_t at : found) {
            for (std::size_t i = 0; i < 4; ++i) written[at + i] = static_cast<char>(damaged >> (24 - 8 * i));
        }
        write_whole_file(file, written);
        const std::string refused = "(2,205)   =8194/" + std::to_string(damaged) +
                                    " is not a valid element reference\n In line 5 of Command/Form Input\nQ SPRE\n";
        const Exchange exchange{
            {"/EL1", "/EL1\n"},
            {"Q SPRE", refused},
            // A catalogue attribute read through it is not answered as unset.
            {"Q CATR", "(2,232)   The catalogue element of ELBO /EL1 cannot be reached\n In line 6 of Command/Form "
                       "Input\nQ CATR\n"},
            {"Q LSTU", "LSTU /A1-TUBE-50\n"},
        };
        const HostRun run = run_on_design(project, typed_lines(exchange));
        EXPECT_EQ(run.status, 0) << run.err;
        expect_answers(run, exchange);
        EXPECT_FALSE(has(run.out, "Unknown Ref")) << run.out;

        // The listing of every attribute says so too, and lists the rest.
        const HostRun listing = run_on_design(project, "/EL1\nQ ATT\n");
        std::size_t from = 0;
        const std::string all = answer_to(listing, "Q ATT", from);
        EXPECT_TRUE(has(all, "(2,205)   =8194/" + std::to_string(damaged) + " is not a valid element reference"))
            << all;
        EXPECT_TRUE(has(all, "LSTU /A1-TUBE-50")) << all;
        EXPECT_FALSE(has(all, "Unknown Ref")) << all;
    }
}

TEST(DamagedModel, NavigationThroughAReferenceThatLeadsNowhereIsRefused) {
    // /N1's connection reference is the word that differs from a twin's whose
    // /N1 connects to another branch, and not between two builds; the word
    // before it is the design database's.
    SampleProject project;
    SampleProject again;
    SampleProject twin(SampleProject::password(), {{"CREF /P100/B1", "CREF /P2/B2"}});
    ASSERT_TRUE(project.built() && again.built() && twin.built()) << project.build_errors() << twin.build_errors();
    // The design database's word of every reference to one of its elements.
    constexpr uint32_t database = 8193;
    const std::string file = project.dir().file("ABC/abc000/abc001");
    const std::string bytes = read_whole_file(file);
    const std::string same = read_whole_file(again.dir().file("ABC/abc000/abc001"));
    const std::string other = read_whole_file(twin.dir().file("ABC/abc000/abc001"));
    // The twin's spatial map files tees where the sample has elbows, so its
    // file may end a page sooner or later: the words are compared as far as
    // both go.
    ASSERT_EQ(bytes.size(), same.size());
    const std::size_t common = std::min(bytes.size(), other.size());
    std::vector<std::size_t> found;
    for (std::size_t at = 4; at + 4 <= common; at += 4) {
        if (word_at(bytes, at) != word_at(other, at) && word_at(bytes, at) == word_at(same, at) &&
            word_at(bytes, at - 4) == database && word_at(other, at - 4) == database) {
            found.push_back(at);
        }
    }
    // The reference is kept wherever the file keeps it: each place is damaged.
    ASSERT_FALSE(found.empty());
    for (std::size_t at : found) ASSERT_EQ(word_at(bytes, at), word_at(bytes, found[0]));
    // A sequence no element has: the connection cannot be found, and /N1
    // stays current.
    std::string written = bytes;
    for (std::size_t at : found) {
        for (std::size_t i = 0; i < 4; ++i) written[at + i] = static_cast<char>(15794230u >> (24 - 8 * i));
    }
    write_whole_file(file, written);
    {
        const std::string refused = "(2,107)   Element =8193/15794230 cannot be found";
        const HostRun run = run_on_design(project, "/N1\nCREF\nQ NAME\n");
        EXPECT_EQ(run.status, 0) << run.err;
        std::size_t from = 0;
        const std::string moved = answer_to(run, "CREF", from);
        EXPECT_TRUE(has(moved, refused)) << run.out << run.err;
        // The current element stays where it was.
        EXPECT_EQ(answer_to(run, "Q NAME", from), "NAME /N1\n") << run.out;
    }
}

TEST(DamagedModel, ATablePageZeroedLosesNoRowsWithoutAWord) {
    // Each page of the spooling database zeroed in turn, as a disk that lost
    // it leaves it: the spool's table is answered whole, or what cannot be
    // read is said with a numbered message, never fewer rows without a word.
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    constexpr std::size_t kPageBytes = 2048;
    const std::string file = project.dir().file("ABC/abc000/abc003");
    const std::string bytes = read_whole_file(file);
    ASSERT_EQ(bytes.size() % kPageBytes, 0u);
    const std::string rows = "SPLTBL \n {8193 32 0 | 1}\n {8193 32 1 | 2}\n {8193 33 0 | 3}\n {8193 33 1 | 4}\n {8193 34 0 | 5}\n";
    int reported = 0;
    for (std::size_t page = 1; page < bytes.size() / kPageBytes; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        std::string written = bytes;
        std::fill_n(written.begin() + static_cast<std::ptrdiff_t>(page * kPageBytes), kPageBytes, '\0');
        write_whole_file(file, written);
        const HostRun run = run_on_design(project, "/P2-SP1\nQ SPLTBL\n");
        std::size_t from = 0;
        answer_to(run, "/P2-SP1", from);
        const std::string answer = answer_to(run, "Q SPLTBL", from);
        if (answer == rows) continue;
        ++reported;
        // A refusal of the open or of the spool says so; a table that cannot
        // be read names the database.
        const bool refused = has(run.out + run.err, "(43,45)") || has(run.out, "/P2-SP1 cannot be found") ||
                             has(run.out, "Element =8195/3 cannot be found");
        EXPECT_TRUE(refused || has(answer, "(2,212)   The rows of SPLTBL of SPOOL /P2-SP1 cannot be read: *TEAM/ISO "
                                           "is damaged (database error "))
            << run.out << run.err;
    }
    write_whole_file(file, bytes);
    // Zeroed pages that hold the spool or its rows were met.
    EXPECT_GT(reported, 0);
}

}  // namespace
}  // namespace krv::testing
