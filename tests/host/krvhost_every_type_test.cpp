// Computed attributes of every database type and of the catalogue queried
// through krvhost on a fresh sample project: depths, parents, places, names
// cut to a width (the qualifier after the attribute), the catalogue
// direction of a p-point in the world, and a refusal for a qualifier of the
// wrong kind.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

class EveryTypeOnTheSample : public ::testing::Test {
protected:
    SampleProject project;
};

TEST_F(EveryTypeOnTheSample, DepthsParentsNamesAndCatalogueDirections) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::vector<std::pair<std::string, std::string>> exchange{
        {"/PUMPA", "/PUMPA\n"},
        {"Q DDEP", "DDEP 3\n"},
        {"Q PARENT SITE", "PARENT /SITEA\n"},
        {"Q QUAN", "QUAN 1\n"},
        {"/PUMPA-MOTOR", "/PUMPA-MOTOR\n"},
        {"Q SEQU", "SEQU 2\n"},
        {"Q CUTNAM 8", "CUTNAM ...MOTOR\n"},
        {"Q PDIR 2 WRT /*", "PDIR E\n"},
        {"Q CUTNAM SITE", "(47,15)   Command not recognised here\n In line 12 of Command/Form Input\nQ CUTNAM SITE\n"},
    };
    std::string lines;
    for (const auto& [line, answer] : exchange) lines += line + "\n";
    const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
    const HostRun run = project.run(
        {"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", "/DESIGN"}, lines);
    EXPECT_EQ(run.status, 0) << run.err;
    std::size_t at = 0;
    for (const auto& [line, answer] : exchange) {
        const std::string asked = "* " + line + "\n";
        const std::size_t found = run.out.find(asked, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << run.out;
        const std::size_t start = found + asked.size();
        const std::size_t end = run.out.find("* ", start);
        at = end == std::string::npos ? run.out.size() : end;
        EXPECT_EQ(run.out.substr(start, at - start), answer) << line;
    }
}

}  // namespace
}  // namespace krv::testing
