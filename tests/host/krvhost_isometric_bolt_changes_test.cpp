// The change markers of /ISO-P1's bolt sets against the last saved session,
// with the gasket between the nozzle and /ISO-FL1 taken out since: that
// joint's studs are shorter now, so their set marks the length and nothing
// else, while its washers and the joints that did not change write no marker.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

std::string bolt_changes_work_folder(const SampleProject& project) {
    for (const auto& [name, value] : project.environment().set) {
        if (name == "MUVOWK") return value;
    }
    return {};
}

// The bolt records and the change markers of the text transfer file.
std::vector<std::string> bolt_and_marker_records(const std::filesystem::path& path) {
    std::vector<std::string> records;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        line.erase(line.find_last_not_of(" \r") + 1);
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "115" || kind == "253") records.push_back(line);
    }
    return records;
}

TEST(IsometricBoltChanges, ASetThatChangedSinceTheComparisonSessionMarksWhatChanged) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string work = bolt_changes_work_folder(project);
    ASSERT_FALSE(work.empty());
    const HostRun check = run_on_design(project,
                                        "/ISO-G0\nDELETE GASK\n"
                                        "SETCOMPARISON DATE NOW\n"
                                        "ISODRAFT\n"
                                        "HIGHLIGHT ON\n"
                                        "OPTION PLOTFILE /%MUVOWK%/p1\n"
                                        "OPTION MESSAGEFILE /%MUVOWK%/iso.msg\n"
                                        "OPTION MESSAGES ON\n"
                                        "OPTION ITEMLIST ON\n"
                                        "BOLTING MODE TWO\n"
                                        "OPTION TRANSFERFILE /%MUVOWK%/c.txt\n"
                                        "DETAIL CHECK /ISO-P1\n"
                                        "EXIT\n");
    ASSERT_EQ(check.status, 0) << check.out << check.err;
    const std::vector<std::string> records = bolt_and_marker_records(std::filesystem::path(work) / "c.txt");
    if (std::getenv("KRV_SHOW")) {
        for (const std::string& record : records) std::cout << record << "\n";
        std::cout << check.out;
    }
    // Without the 3 mm gasket the nozzle joint needs 49.5, fitted to 50
    // rather than 55. The marker: word 11 (the length) is 1, words 10 and 12
    // hold blanks.
    const std::string washers =
        "  115          0         0         0           0         0         0      16         2,      ,       8 ,    ,      3     2";
    const std::string short_studs =
        "  115          0         0         0           0         0         0      16         3,      ,       8 ,    ,     50     2";
    const std::string length_marked =
        "  253          0         0         0           0         0         0       0         0,      ,       1 ,    ,      0     0";
    const std::string studs =
        "  115          0         0         0           0         0         0      16         8,      ,       8 ,    ,     55     2";
    const std::vector<std::string> expected = {washers, short_studs, length_marked, washers, studs, washers, studs};
    EXPECT_EQ(records, expected) << check.out;
}

}  // namespace
}  // namespace krv::testing
