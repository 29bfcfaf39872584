// A system database whose DB element holds a value no database can have, as
// one damaged word leaves it: the login or the MDB is refused with a message
// that names the damage and the database, never a wrong file error or an
// empty message.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace krv::testing
