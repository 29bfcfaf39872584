// File names named in commands take what the file layer takes, while element
// names keep their own limit: a log, report and listing under a folder of
// 200 characters, named by their full paths from a macro there.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "host/host_run.h"

namespace krv::testing {
namespace {

// A folder of the project's whose path is 200 characters long.
std::string deep_folder(const SampleProject& project) {
    std::string path = project.dir().path().string() + "/";
    while (path.size() < 199) path += std::string(std::min<std::size_t>(40, 199 - path.size()), 'd') + "/";
    path.pop_back();
    path += "f";
    std::filesystem::create_directories(path);
    return path;
}

// A file name of the folder, as long as the whole path is to be.
std::string named(const std::string& folder, const std::string& stem, std::size_t path_length) {
    std::string name = folder + "/" + stem;
    name += std::string(path_length - name.size(), 'n');
    return name;
}

TEST(KrvhostFileNames, LogReportAndListingTakePathsOf300Characters) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string folder = deep_folder(project);
    ASSERT_EQ(folder.size(), 200u);
    const std::string log = named(folder, "log", 300);
    const std::string report = named(folder, "report", 320);
    const std::string listed = named(folder, "listed", 310);
    write_whole_file(listed, "a line of the listed file\n");
    const std::string element(120, 'Z');
    const std::string macro = folder + "/names.mac";
    write_whole_file(macro, "ALPHA LOG " + log + " OVERWRITE\nLIST " + listed + "\nALPHA REPORT " + report +
                                "\nQ CE\nALPHA REPORT END\nNEW ZONE /" + element + "\nALPHA LOG END\n");
    const HostRun run = run_on_design(project, "$M " + macro + "\nSTATUS\n");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    ASSERT_TRUE(std::filesystem::exists(log)) << run.out;
    const std::string logged = read_whole_file(log);
    EXPECT_TRUE(has(logged, "a line of the listed file")) << logged;
    // The element name of 121 characters, its slash counted, is still
    // refused, and it is the one name refused.
    EXPECT_EQ(count_of(run.out, "An element name is longer than 120 characters"), 1u) << run.out;
    EXPECT_TRUE(has(run.out, "(47,6)")) << run.out;
    EXPECT_TRUE(has(run.out, " In line 6 of Macro ")) << run.out;
    EXPECT_TRUE(std::filesystem::exists(report)) << run.out;
}

TEST(KrvhostFileNames, AFileNameLongerThanTheFileLayerTakesIsRefusedAsAFileName) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string folder = deep_folder(project);
    const std::string macro = folder + "/long.mac";
    // A file line holds 1,000 characters: the name is put together in the
    // line by substitution.
    const std::string name = named(folder, "log", 1'100);
    std::string parts;
    std::string text;
    for (std::size_t at = 0, part = 1; at < name.size(); at += 250, ++part) {
        text += "!P" + std::to_string(part) + " = '" + name.substr(at, 250) + "'\n";
        parts += "$!P" + std::to_string(part);
    }
    write_whole_file(macro, text + "ALPHA LOG " + parts + "\n");
    const HostRun run = run_on_design(project, "$M " + macro + "\nSTATUS\n");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // The line reaches the scanner or the file layer cut to what either
    // takes: both refuse it as a file name.
    EXPECT_TRUE(has(run.out, "A file name is longer than 1024 characters") || has(run.out, "File name too long"))
        << run.out;
    EXPECT_FALSE(has(run.out, "element name")) << run.out;
    // Nothing was made under a cut name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
        << run.out;
}

}  // namespace
}  // namespace krv::testing
