// An alpha log or a report file named over one of the open project's own
// database files, by whatever name reaches it, is refused with a message and
// the project stays whole for the next login.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

std::map<std::string, std::uintmax_t> sizes_of(const std::filesystem::path& folder) {
    std::map<std::string, std::uintmax_t> sizes;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        sizes[entry.path().filename().string()] = entry.file_size();
    }
    return sizes;
}

TEST(OutputFilesOnTheSample, NoLogOrReportIsOpenedOverAFileOfTheProject) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    // The names go through a variable, so that they stay short wherever the
    // project's folder is.
    project.add_environment("KRVPRJ", project.dir().path().string());
    const std::filesystem::path databases = project.dir().path() / "ABC" / "abc000";
    std::filesystem::create_symlink(databases / "abccom", project.dir().path() / "comms-link");
    const auto before = sizes_of(databases);

    const Exchange exchange{
        {"/BOXA", "/BOXA\n"},
        {"ALPHA LOG /%KRVPRJ%/ABC/abc000/abc001 OVERWRITE",
         "(61,276)  The alpha log cannot be opened: FIU:File in use\n In line 5 of Command/Form Input\n"
         "ALPHA LOG /%KRVPRJ%/ABC/abc000/abc001 OVERWRITE\n"},
        {"ALPHA LOG /%KRVPRJ%/work/../ABC/abc000/abcsys",
         "(61,276)  The alpha log cannot be opened: FIU:File in use\n In line 6 of Command/Form Input\n"
         "ALPHA LOG /%KRVPRJ%/work/../ABC/abc000/abcsys\n"},
        {"ALPHA REPORT /%KRVPRJ%/comms-link APPEND",
         "(61,273)  The report file cannot be opened\n In line 7 of Command/Form Input\n"
         "ALPHA REPORT /%KRVPRJ%/comms-link APPEND\n"},
        {"ALPHA REPORT /%KRVPRJ%/ABC/abc000/abc003 OVERWRITE",
         "(61,273)  The report file cannot be opened\n In line 8 of Command/Form Input\n"
         "ALPHA REPORT /%KRVPRJ%/ABC/abc000/abc003 OVERWRITE\n"},
        // Files of their own are opened as ever.
        {"ALPHA LOG /%KRVPRJ%/session.log", ""},
        {"ALPHA LOG END", ""},
        {"ALPHA REPORT /%KRVPRJ%/session.report", ""},
        {"ALPHA REPORT END", ""},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
    EXPECT_TRUE(std::filesystem::exists(project.dir().path() / "session.log"));
    EXPECT_TRUE(std::filesystem::exists(project.dir().path() / "session.report"));

    const auto after = sizes_of(databases);
    for (const auto& [name, size] : before) {
        ASSERT_TRUE(after.contains(name)) << name;
        EXPECT_GE(after.at(name), size) << name << " was cut";
    }
    const HostRun next = run_on_design(project, "/BOXA\nQ XLEN\n");
    EXPECT_EQ(next.status, 0) << next.out;
    EXPECT_TRUE(has(next.out, "XLEN 400mm")) << next.out;
}

}  // namespace
}  // namespace krv::testing
