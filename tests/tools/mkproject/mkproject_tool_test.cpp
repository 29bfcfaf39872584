// The real mkproject: what it makes of the bundled sample, and that every
// refusal and failure leaves no project folder behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "mkproject_run.h"
#include "support/temp_dir.h"

namespace mkproject::testing {
namespace {

namespace fs = std::filesystem;
using krv::testing::read_whole_file;
using krv::testing::TempDir;
using krv::testing::write_whole_file;

// Folders count as entries too, and paths are relative with forward slashes, so the trees of two
// projects can be compared as sets whatever order the directory is walked in.
std::set<std::string> files_below(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        files.insert(fs::relative(entry.path(), folder).generic_string());
    }
    return files;
}

// Keeps two folders apart: dir holds the project and changed data, work is given to the tool as
// MUVOWK and to nothing else. A work folder that is empty after a run therefore shows that the
// tool left no junk file there.
class MkprojectTool : public ::testing::Test {
protected:
    RunEnvironment environment() const {
        RunEnvironment run;
        run.muvowk = work.path().string();
        return run;
    }

    // A copy of the bundled sample in the test's folder, to be changed.
    fs::path sample_copy() const {
        const fs::path copy = dir.path() / "data";
        // The target name is fixed, so a test that calls this more than once has to remove the
        // copy in between: fs::copy does not overwrite files that exist.
        fs::copy(KRV_SAMPLE_DATA_DIR, copy);
        return copy;
    }

    // Only a name; the folder must not exist before a run that is to build, as the tool refuses
    // one that does.
    std::string project() const { return (dir.path() / "ABC").string(); }

    TempDir dir;
    TempDir work;
};

TEST_F(MkprojectTool, BuildsTheEightDatabaseFilesInTheAreaFolders) {
    const MkprojectRun run = run_mkproject(KRV_SAMPLE_DATA_DIR, project(), environment());
    ASSERT_EQ(run.status, 0) << run.errors;
    // The count of elements follows the sample's content.
    const std::string summary = "mkproject: project ABC built in " + project() + ": 8 databases, ";
    EXPECT_TRUE(run.output.starts_with(summary) && run.output.ends_with(" elements\n")) << run.output;
    EXPECT_EQ(run.errors, "");
    // Ten entries: the eight database files and the two folders abc000 and abcmac.
    EXPECT_EQ(files_below(project()),
              (std::set<std::string>{"abc000", "abc000/abc001", "abc000/abc002", "abc000/abc003", "abc000/abc004",
                                     "abc000/abc005", "abc000/abccom", "abc000/abcmis", "abc000/abcsys", "abcmac"}));
    EXPECT_FALSE(fs::exists(project() + ".partial"));
    EXPECT_TRUE(fs::is_empty(work.path())) << "the junk file is removed";

    // A second project named with a trailing slash is built beside it.
    const std::string second = (dir.path() / "XYZ").string();
    // The slash must not reach the temporary name, or the partial folder would be XYZ/.partial
    // instead of XYZ.partial. The files inside are still called abc..., since their names do not
    // follow the name of the project folder.
    const MkprojectRun again = run_mkproject(KRV_SAMPLE_DATA_DIR, second + "/", environment());
    ASSERT_EQ(again.status, 0) << again.errors;
    EXPECT_EQ(files_below(second), files_below(project()));
    EXPECT_FALSE(fs::exists(second + ".partial"));
}

TEST_F(MkprojectTool, AnExistingFolderIsRefusedAndLeftAlone) {
    // One folder at a time: the remove at the end of a round lets the second round meet
    // ABC.partial without ABC. The marker file must come through with its content and without
    // company, so the tool may neither clear the folder nor build into it.
    for (const std::string& existing : {project(), project() + ".partial"}) {
        fs::create_directory(existing);
        write_whole_file(fs::path(existing) / "keep", "mine");
        const MkprojectRun run = run_mkproject(KRV_SAMPLE_DATA_DIR, project(), environment());
        EXPECT_EQ(run.status, 1) << existing;
        EXPECT_NE(run.errors.find(existing), std::string::npos) << run.errors;
        EXPECT_EQ(read_whole_file(fs::path(existing) / "keep"), "mine");
        EXPECT_EQ(files_below(existing), std::set<std::string>{"keep"});
        fs::remove_all(existing);
    }
}

TEST_F(MkprojectTool, AnUnnamedFolderOrAnUnsetVariableIsRefused) {
    const MkprojectRun run = run_mkproject(KRV_SAMPLE_DATA_DIR, "", environment());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("not named"), std::string::npos) << run.errors;
    for (const char* variable : {"MUVOEXE", "MUVOWK"}) {
        // reset() makes run_mkproject unset the variable in the child, so a value in the test's
        // own environment cannot slip in.
        RunEnvironment partly = environment();
        if (std::string(variable) == "MUVOEXE") partly.muvoexe.reset();
        if (std::string(variable) == "MUVOWK") partly.muvowk.reset();
        const MkprojectRun unset = run_mkproject(KRV_SAMPLE_DATA_DIR, project(), partly);
        EXPECT_EQ(unset.status, 1) << variable;
        EXPECT_NE(unset.errors.find(variable), std::string::npos) << unset.errors;
    }
    // The passwords krvhost's password file could not give back.
    const struct {
        std::string password;
        std::string says;
    } refused[] = {
        {"", "MKPROJECT_PASSWORD is empty or blank"},
        {"   ", "MKPROJECT_PASSWORD is empty or blank"},
        {"two\nlines", "MKPROJECT_PASSWORD holds a line end"},
        {"carriage\rreturn", "MKPROJECT_PASSWORD holds a line end"},
    };
    for (const auto& c : refused) {
        // An empty password is a value and is refused, unlike no password at all, with which the
        // first test builds.
        RunEnvironment bad_password = environment();
        bad_password.password = c.password;
        const MkprojectRun run_bad = run_mkproject(KRV_SAMPLE_DATA_DIR, project(), bad_password);
        EXPECT_EQ(run_bad.status, 1) << c.says;
        EXPECT_NE(run_bad.errors.find(c.says), std::string::npos) << run_bad.errors;
        EXPECT_FALSE(fs::exists(project()));
    }
}

TEST_F(MkprojectTool, TheBuildKeepsItsSamplePasswordOwnerOnlyOnOneLine) {
    const fs::path file(KRV_SAMPLE_PASSWORD_FILE);
    // The mask drops bits such as set-user-ID; what is left must be exactly 0600.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    const std::string text = read_whole_file(file);
    ASSERT_GE(text.size(), 2u);
    // The first line end is also the last character: for two letters and a line end that is
    // position 2 of size 3. A text without one gives npos and fails.
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line";
}

// Each faulty data folder is a copy of the sample with one file replaced; the
// tool answers 1, names the fault, and leaves neither the project folder nor
// its ".partial" nor a junk file.
TEST_F(MkprojectTool, FaultyDataLeavesNoProject) {
    struct Case {
        std::string file;
        std::string text;  // empty: the file is removed
        std::string says;
    };
    const std::string list_head = "project ABC\n8191 system 10 multiwrite abcsys.txt\n";
    // Faults are caught at different stages: by the text reader (an open array), by the kernel
    // while elements are made (a ZONE directly under the WORL), or by comparing the list with the
    // database object. In that last kind the list line itself reads well: 8190 with type 5 is
    // refused because the object answers type 3. Where a line is at fault, the expected text
    // carries its file and number.
    const std::vector<Case> cases{
        {"abc001.txt", "WORL /*\n    SITE /S1 POS (1 2\n", "abc001.txt:2: an array is not closed"},
        {"abc001.txt", "", "abc001.txt: cannot be read"},
        {"abc001.txt", "WORL /*\n    SITE /S1 NOSUCH 1\n", "abc001.txt:2: SITE has no attribute NOSUCH"},
        {"abc001.txt", "WORL /*\n    SITE /S1 DESC 12\n", "abc001.txt:2: attribute DESC takes a quoted text"},
        {"abc001.txt", "WORL /*\n    SITE /S1 LEVE (1 2 3)\n", "abc001.txt:2: setting LEVE: kernel error"},
        {"abc001.txt", "WORL /*\n    ZONE /Z\n", "abc001.txt:2: creating a ZONE: kernel error"},
        {"abc001.txt", "WORL /*\n    SITE /S1 OBST /S1\n", "abc001.txt:2: attribute OBST takes one whole number"},
        {"abc001.txt", "WORL /*\n    SITE /S1\n        ZONE /Z1\n            PIPE\n                BRAN HREF 5\n",
         "abc001.txt:5: attribute HREF takes one /name or null"},
        // An owned element cannot be a second list's member.
        {"abc001.txt", "WORL /*\n    SITE /S1\n        ZONE /Z1\n            EQUI /E1\n        ZONE /Z2\n            + /E1\n",
         "abc001.txt:6: inserting /E1: kernel error"},
        // A name that neither the file nor a database made before it makes:
        // the catalogue is made first, so it cannot name the model's elements.
        {"abc001.txt", "WORL /*\n    SITE /S1\n        ZONE /Z1\n            PIPE /P1 PSPE /NOSPEC\n",
         "abc001.txt:4: the reference /NOSPEC names no element of this file nor of a database made before it"},
        {"abc002.txt", "WORL\n    SPWL /W PURP \"x\"\n", "abc002.txt:2: attribute PURP takes one whole number or a word"},
        {"abc002.txt", "WORL\n    SPWL /W\n        SPEC /S  PSPE null\n", "abc002.txt:3: SPEC has no attribute PSPE"},
        {"abc002.txt", "WORL\n    NBRWLD /T  DESC \"x\"  PURP (1 2)\n", "abc002.txt:2: attribute PURP takes one"},
        {"abcsys.txt", "WORL /*\n", "the system database's text makes no element /*TEAM/CATA"},
        {"databases.txt", list_head + "8190 comms 5 overwrite abccom.txt\n",
         "databases.txt:3: the database object answers number 8190, type 3, access overwrite"},
        {"databases.txt", list_head + "1 /*TEAM/MODEL 1 overwrite abc001.txt\n",
         "databases.txt:3: the database object answers number 1, type 1, access update"},
        {"databases.txt", "project AB\n", "databases.txt:1:"},
    };
    for (const Case& c : cases) {
        const fs::path data = sample_copy();
        if (c.text.empty()) {
            fs::remove(data / c.file);
        } else {
            write_whole_file(data / c.file, c.text);
        }
        const MkprojectRun run = run_mkproject(data.string(), project(), environment());
        EXPECT_EQ(run.status, 1) << c.says;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << "expected: " << c.says << "\ngot: " << run.errors;
        // Nothing on standard output: the summary belongs to a finished project alone.
        EXPECT_EQ(run.output, "");
        EXPECT_FALSE(fs::exists(project())) << c.says;
        EXPECT_FALSE(fs::exists(project() + ".partial")) << c.says;
        EXPECT_TRUE(fs::is_empty(work.path())) << c.says;
        // Clears the way for the next case's copy. The checks above are EXPECTs, which do not
        // leave the loop, so this line is reached after a failed case too.
        fs::remove_all(data);
    }
}

}  // namespace
}  // namespace mkproject::testing
