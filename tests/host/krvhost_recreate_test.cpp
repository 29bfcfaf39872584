// RECREATE over a graphics session: two sample forms shown, a value typed
// into one and a global set, the interface saved, both forms killed and the
// global changed, then the interface restored from the file: the forms are
// drawn again as they were, the value and the global read back, and the
// command window that the restore rebuilt takes the next commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host_run.h"
#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

bool same_picture(const std::filesystem::path& a, const std::filesystem::path& b) {
    gdi::Raster first;
    gdi::Raster second;
    if (!kandor::kandor_read_png(a.string(), first) || !kandor::kandor_read_png(b.string(), second)) return false;
    return first.width == second.width && first.height == second.height && first.rgb == second.rgb;
}

std::vector<std::string> window_lines(const std::string& dump) {
    std::vector<std::string> shown;
    for (const std::string& line : lines_of(dump)) {
        if (line.starts_with("    line \"")) shown.push_back(line.substr(9));
    }
    return shown;
}

bool holds(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(KrvhostRecreate, TheRestoredInterfaceShowsTheSavedFormsValuesAndGlobals) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    project.add_environment("ZEKLIB", KRV_SAMPLE_FORMS_DIR);
    // The save file is written where krvhost runs.
    project.run_in_folder("recreate");
    const std::filesystem::path snapshots = project.dir().path() / "snapshots";
    std::filesystem::create_directories(snapshots);
    const auto command = [](const std::string& text) {
        return "type !!VOSKSYS.VOSKCOM '" + text + "'\nkey !!VOSKSYS.VOSKCOM 13\n";
    };
    const std::string script = command("SHOW !!MENUS") + command("SHOW !!members") +
                               "type !!members.name 'kept'\nactivate !!members.ok\n" + command("!!count = 7") + "snapshot before\n" +
                               command("RECREATE SAVE /forms.bin") + command("KILL !!MENUS") +
                               command("KILL !!members") + command("!!count = 0") + "snapshot killed\n" +
                               command("RECREATE RESTORE /forms.bin") + command("Q VAR !!members.name.val") +
                               command("Q VAR !!count") + "snapshot after\n";
    const std::vector<std::string> arguments{
        "--graphics", "--events", project.file_with("session.events", script), "--snapshots", snapshots.string(),
        "--project", "ABC", "--user", "SYSTEM", "--password-file",
        project.file_with("password", SampleProject::password() + "\n"), "--mdb", "/DESIGN"};
    const HostRun run = project.run(arguments, "");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "every line of the script found its widget";

    // The menus form's window and the members form's 3D view, gone while
    // the forms are killed.
    EXPECT_FALSE(std::filesystem::exists(snapshots / "killed-MENUS.png"));
    for (const char* form : {"MENUS", "view1"}) {
        SCOPED_TRACE(form);
        EXPECT_TRUE(same_picture(snapshots / (std::string("before-") + form + ".png"),
                                 snapshots / (std::string("after-") + form + ".png")))
            << "the restored form is drawn as it was saved";
    }
    const std::vector<std::string> shown = window_lines(read_whole_file(snapshots / "after.dump"));
    EXPECT_TRUE(holds(shown, "<STRING> 'kept'")) << read_whole_file(snapshots / "after.dump");
    EXPECT_TRUE(holds(shown, "<REAL> 7")) << read_whole_file(snapshots / "after.dump");
}

}  // namespace
}  // namespace krv::testing
