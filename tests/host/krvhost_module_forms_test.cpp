// The module's own forms reach krvhost from the installation folder's forms
// library, found along ZEKLIB behind the user's own folders: a value-entry
// form of the 3D view shows by its name with no ZEKLIB set, and beside the
// sample's forms when ZEKLIB names those.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/module_forms.h"
#include "host_run.h"

namespace krv::testing {
namespace {

TEST(KrvhostModuleForms, TheFormsLibraryGoesBehindTheUsersFoldersOnceAndOnlyWhenItIsInstalled) {
    const TempDir installed;
    std::filesystem::create_directories(installed.path() / "forms");
    write_whole_file(installed.file("forms/zek.index"), "/\n");
    const TempDir bare;
    const std::string forms = installed.file("forms");
    struct Case {
        std::optional<std::string> user;
        std::optional<std::string> installation;
        std::optional<std::string> path;
    };
    const std::vector<Case> cases{
        {std::nullopt, installed.path().string(), forms},
        {"  ", installed.path().string() + "/", forms},
        {"/home/u/forms /opt/lib ", installed.path().string(), "/home/u/forms /opt/lib " + forms},
        // A module switch starts the host again with the path it left.
        {"/home/u/forms " + forms, installed.path().string(), std::nullopt},
        {forms, installed.path().string(), std::nullopt},
        // No library installed, or no installation: the user's path stands.
        {"/home/u/forms", bare.path().string(), std::nullopt},
        {"/home/u/forms", std::nullopt, std::nullopt},
        {"/home/u/forms", std::string(), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(krvhost::library_path_with_module_forms(c.user, c.installation), c.path)
            << c.user.value_or("(unset)") << " / " << c.installation.value_or("(unset)");
    }
}

// The count of the dump's lines that start with the text, indent aside.
int lines_starting(const std::string& dump, const std::string& text) {
    int count = 0;
    for (const std::string& line : lines_of(dump)) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && line.compare(first, text.size(), text) == 0) ++count;
    }
    return count;
}

class KrvhostModuleFormsSession : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(project.built()) << project.build_errors(); }

    HostRun run_script(const std::string& script) {
        std::filesystem::create_directories(snapshots_);
        return project.run({"--graphics", "--events", project.file_with("session.events", script), "--snapshots",
                            snapshots_.string(), "--project", "ABC", "--user", "SYSTEM", "--password-file",
                            project.file_with("password", SampleProject::password() + "\n"), "--mdb", "/DESIGN"},
                           "");
    }

    SampleProject project;
    std::filesystem::path snapshots_ = project.dir().path() / "snapshots";
};

TEST_F(KrvhostModuleFormsSession, TheDistanceFormShowsByItsNameWithoutAUserLibrary) {
    project.drop_environment("ZEKLIB");
    const HostRun run = run_script(
        "type !!VOSKSYS.VOSKCOM 'SHOW !!GFXSETDISTANCE'\n"
        "key !!VOSKSYS.VOSKCOM 13\n"
        "snapshot shown\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string dump = read_whole_file(snapshots_ / "shown.dump");
    EXPECT_EQ(lines_starting(dump, "Text \"!!GFXSETDISTANCE.DISTANCE\""), 1) << dump;
    EXPECT_EQ(lines_starting(dump, "Button \"!!GFXSETDISTANCE.OK\""), 1) << dump;
    EXPECT_TRUE(std::filesystem::exists(snapshots_ / "shown-GFXSETDISTANCE.png"));
}

TEST_F(KrvhostModuleFormsSession, TheUsersLibraryAndTheModulesFormsAreBothFound) {
    project.add_environment("ZEKLIB", KRV_SAMPLE_FORMS_DIR);
    const HostRun run = run_script(
        "type !!VOSKSYS.VOSKCOM 'SHOW !!DEMO'\n"
        "key !!VOSKSYS.VOSKCOM 13\n"
        "type !!VOSKSYS.VOSKCOM 'SHOW !!GFXSETINCREMENT'\n"
        "key !!VOSKSYS.VOSKCOM 13\n"
        "snapshot shown\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(std::filesystem::exists(snapshots_ / "shown-DEMO.png"));
    EXPECT_TRUE(std::filesystem::exists(snapshots_ / "shown-GFXSETINCREMENT.png"));
}

}  // namespace
}  // namespace krv::testing
