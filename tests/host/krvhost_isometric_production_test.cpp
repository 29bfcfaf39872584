// Isometric production end to end on the sample: a check-only run of /P1
// that writes the text transfer file and starts no program, then a second
// session that produces from that file through the installed stand-in
// drawing program and reads its return file back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

std::vector<std::string> transfer_lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        line.erase(line.find_last_not_of(" \r") + 1);
        lines.push_back(line);
    }
    return lines;
}

std::string whole_file(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The kind of a record line: its first six columns.
std::string kind_of(const std::string& line) { return line.substr(0, std::min<std::size_t>(line.size(), 6)); }

TEST(IsometricProductionOnTheSample, ACheckRunExportsAndASavedFileIsProducedAgain) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    std::string work;
    for (const auto& [name, value] : project.environment().set) {
        if (name == "MUVOWK") work = value;
    }
    ASSERT_FALSE(work.empty());
    // The sample's item codes hold no "/": the item list takes them as they
    // stand, so that the walked pipe is kept.
    const HostRun check = run_on_design(project,
                                        "ISODRAFT\n"
                                        "OPTION PLOTFILE /%MUVOWK%/p1\n"
                                        "OPTION MESSAGEFILE /%MUVOWK%/iso.msg\n"
                                        "OPTION MESSAGES ON\n"
                                        "OPTION TRANSFERFILE /%MUVOWK%/p1.txt\n"
                                        "OPTION ITEMLIST ON\n"
                                        "DETAIL CHECK /P1\n"
                                        "EXIT\n");
    ASSERT_EQ(check.status, 0) << check.out << check.err;
    const std::vector<std::string> lines = transfer_lines(std::filesystem::path(work) / "p1.txt");
    ASSERT_GT(lines.size(), 16U) << check.out;
    if (std::getenv("KRV_SHOW")) std::cout << whole_file(std::filesystem::path(work) / "p1.txt");
    for (std::size_t k = 0; k < 10; ++k) {
        // 14 right-aligned fields of 8 columns; the trailing blanks are cut.
        EXPECT_LE(lines[k].size(), 14U * 8U) << k << ": " << lines[k];
        EXPECT_GT(lines[k].size(), 13U * 8U) << k << ": " << lines[k];
    }
    EXPECT_EQ(lines[10], "   -5 SOLTIRA MUVO");
    EXPECT_EQ(lines[11], "   -1 Mk11.3");
    std::vector<std::string> texts;
    for (std::size_t k = 12; k < lines.size(); ++k) texts.push_back(lines[k]);
    const auto at = [&](const std::string& line) {
        return std::find(texts.begin(), texts.end(), line) - texts.begin();
    };
    EXPECT_EQ(at(" -102 /%MUVOWK%/p1"), 0) << whole_file(std::filesystem::path(work) / "p1.txt");
    // The pipe's name, its zone and its specification, then the end record,
    // which the cut-list hand-over follows.
    const long end = std::find_if(texts.begin(), texts.end(), [](const std::string& l) { return kind_of(l) == "  999 "; }) - texts.begin();
    EXPECT_LT(at("   -6 /P1"), at("  -10 /PZ"));
    EXPECT_LT(at("  -10 /PZ"), at("  -11 /A1"));
    EXPECT_LT(at("  -11 /A1"), end);
    ASSERT_LT(end + 1, static_cast<long>(texts.size()));
    EXPECT_EQ(texts[static_cast<std::size_t>(end + 1)], "IPPCUTP");
    const bool kind_105 = std::any_of(texts.begin(), texts.end(), [](const std::string& l) { return kind_of(l) == " -105 "; });
    EXPECT_TRUE(kind_105);
    // A check run starts no program, so no return file is left beside the work files.
    for (const auto& entry : std::filesystem::directory_iterator(work))
        EXPECT_FALSE(entry.path().filename().string().ends_with("-rtn")) << entry.path();

    std::filesystem::remove(std::filesystem::path(work) / "iso.msg");
    const HostRun produce = run_on_design(project,
                                          "ISODRAFT\n"
                                          "OPTION MESSAGEFILE /%MUVOWK%/iso.msg\n"
                                          "OPTION MESSAGES ON\n"
                                          "OPTION OPTIONFILE /%MUVOWK%/p1.txt\n"
                                          "Q ISO RETURN PLOTFILES\n"
                                          "$P ---- end\n"
                                          "EXIT\n");
    ASSERT_EQ(produce.status, 0) << produce.out << produce.err;
    const std::string messages = whole_file(std::filesystem::path(work) / "iso.msg");
    EXPECT_TRUE(has(messages, "Drawings produced from /%MUVOWK%/p1.txt")) << messages << produce.out;
    // The program ran to its end and left the return file that was read.
    EXPECT_FALSE(has(produce.out + messages, "not found")) << produce.out;
    EXPECT_FALSE(has(produce.out + messages, "did not run to its end")) << produce.out;
    // The return file's records stay for the query after the run.
    EXPECT_TRUE(has(produce.out, "* Q ISO RETURN PLOTFILES\n1\n* $P ---- end\n")) << produce.out;
    // The program's return file was read and deleted.
    for (const auto& entry : std::filesystem::directory_iterator(work))
        EXPECT_FALSE(entry.path().filename().string().ends_with("-rtn")) << entry.path();
}

}  // namespace
}  // namespace krv::testing
