/*
 * Runs the cut-list job on real files in a temporary directory and checks its return code and
 * which files exist afterwards. The job finds a control file through MUVOWK, takes from it the cut
 * name and the format file, reads the .csv beside the cut name, then writes the .mac file and
 * after it the report. The data file goes once both outputs are written, so most tests look at
 * whether it is still there. The last test covers the expansion of %NAME% references in paths by
 * itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "drawings/isometric/cutlist/cut_list_job.h"
#include "drawings/isometric/cutlist/cut_paths.h"
#include "drawings/isometric/iso_util/cut_list_job.h"
#include "platform/os/environment.h"
#include "support/temp_dir.h"

namespace krv {
namespace {

using testing::read_whole_file;
using testing::TempDir;
using testing::write_whole_file;
namespace fs = std::filesystem;

// Sets a variable for one test and puts the old value back.
class ScopedVariable {
public:
    // The old value is read through name_, not through the parameter, which has been moved from by
    // then. This relies on name_ being declared before old_. An empty optional removes the
    // variable for the time of the test.
    ScopedVariable(std::string name, std::optional<std::string> value)
        : name_(std::move(name)), old_(os::get_environment(name_)) {
        value ? os::set_environment(name_, *value) : os::unset_environment(name_);
    }
    // A variable that did not exist before is removed again rather than left behind empty.
    ~ScopedVariable() { old_ ? os::set_environment(name_, *old_) : os::unset_environment(name_); }
    // A copy would restore the old value a second time, at the end of its own life.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

const std::string kData =
    "P-1,02/01/2027,MM,MM,,,,,,\n"
    "PIPELINE NAMES,P1,,,,,,,,\n"
    "T1,Tube,100,500,500,,1,P1,,,\n"
    "SUB TOTAL,,,500,500,,,,,,\n";

const std::string kFormat =
    "KeepCSVFile,off\nCreateFormattedReport,on\nCreateZudorerData,on\n"
    "Column,Itemcode,h1,Item,h2,,w,10,g,1\nColumn,Length,h1,Length,h2,,w,8,g,0\nSubtotal,Total\n";

// Prepares one job: the control file is named ippwk plus the unique text, inside the directory
// MUVOWK points to. The order of the members matters, as work takes its value from dir; on
// destruction the variable is put back before the directory object goes.
class CutListJob : public ::testing::Test {
protected:
    TempDir dir;
    ScopedVariable work{"MUVOWK", dir.path().string()};
    const std::string unique = "U42";

    std::string control() const { return dir.file("ippwk" + unique); }
    void write_control(const std::string& cutName, const std::string& format) const {
        // The second line is the cut name without an extension. From "cut" the job reads cut.csv
        // and writes cut.mac and the report, which is named just cut.
        write_whole_file(control(), "/%MUVOWK%/iso.msg\n" + cutName + "\n" + format + "\n");
    }
    void write_inputs(const std::string& data = kData, const std::string& format = kFormat) const {
        write_whole_file(dir.file("cut.csv"), data);
        write_whole_file(dir.file("format.txt"), format);
    }
};

TEST_F(CutListJob, WritesTheMacroAndTheReportThenDeletesTheDataFile) {
    // Has to be repeated before each further run, since a successful job deletes cut.csv.
    write_inputs();
    write_control("%MUVOWK%/cut", "%MUVOWK%/format.txt");
    EXPECT_EQ(IPPRPT(unique), 0);
    EXPECT_FALSE(fs::exists(dir.file("cut.csv")));
    EXPECT_TRUE(fs::exists(control()));
    const std::string macro = read_whole_file(dir.file("cut.mac"));
    EXPECT_EQ(macro.rfind("var !!ippItemcodes delete\n", 0), 0u) << macro;
    EXPECT_NE(macro.find("var !!ippItemcodes append |SUB TOTAL|\n"), std::string::npos) << macro;
    const std::string first = read_whole_file(dir.file("cut"));
    // Fourteen blanks: 8 fill T1 up to its width of 10, 1 is the gap, and 5 put 500 at the right
    // of its width of 8.
    EXPECT_NE(first.find("\nT1" + std::string(14, ' ') + "500\n"), std::string::npos) << first;
    EXPECT_NE(first.find("\n\nTotal" + std::string(12, ' ') + "500\n\n"), std::string::npos) << first;

    // A second run appends its report to the first.
    write_inputs();
    EXPECT_EQ(IPPRPT(unique), 0);
    EXPECT_EQ(read_whole_file(dir.file("cut")), first + first);
    // Unlike the report, the macro file is written anew, so its text is the same after two runs as
    // after one.
    EXPECT_EQ(read_whole_file(dir.file("cut.mac")), macro);
}

TEST_F(CutListJob, OffOnlyAsItStandsEndsTheJobAndDeletesTheControlFile) {
    write_inputs();
    // The bare word OFF ends the job with code 12 before the inputs are used up: the data file
    // stays and the control file goes.
    write_control("OFF", "%MUVOWK%/format.txt");
    EXPECT_EQ(IPPRPT(unique), 12);
    EXPECT_FALSE(fs::exists(control()));
    EXPECT_TRUE(fs::exists(dir.file("cut.csv")));

    write_whole_file(dir.file("off.csv"), kData);
    // A path that merely ends in "off" is an ordinary cut name, and the job runs as usual.
    write_control(dir.file("off"), "%MUVOWK%/format.txt");
    EXPECT_EQ(IPPRPT(unique), 0);
    EXPECT_TRUE(fs::exists(dir.file("off.mac")));
    EXPECT_TRUE(fs::exists(control()));
}

// Code 5 is a reference without its closing %, 6 an unset variable, 8 a missing data file, 9 a
// missing format file, and 7 a line that is not accepted, either too short or with |$! in its
// description. In each case the inputs and the control file stay and neither output is made.
TEST_F(CutListJob, FailuresGiveTheirCodesAndWriteNothing) {
    const struct {
        std::string cutName;
        std::string format;
        std::string data;
        int32_t code;
    } cases[] = {
        {"%MUVOWK/cut", "%MUVOWK%/format.txt", kData, 5},
        {"%IPP_TEST_UNSET%/cut", "%MUVOWK%/format.txt", kData, 6},
        {"%MUVOWK%/cut", "%IPP_TEST_UNSET%/format.txt", kData, 6},
        {"%MUVOWK%/none", "%MUVOWK%/format.txt", kData, 8},
        {"%MUVOWK%/cut", "%MUVOWK%/none.txt", kData, 9},
        {"%MUVOWK%/cut", "%MUVOWK%/format.txt", kData + "short,line\n", 7},
        {"%MUVOWK%/cut", "%MUVOWK%/format.txt", kData + "T2,Tube|$!danger,100,5,5,,2,P1,,,\n", 7},
    };
    const ScopedVariable unset("IPP_TEST_UNSET", std::nullopt);
    for (const auto& c : cases) {
        write_inputs(c.data);
        write_control(c.cutName, c.format);
        EXPECT_EQ(IPPRPT(unique), c.code) << c.cutName << " " << c.format;
        EXPECT_TRUE(fs::exists(dir.file("cut.csv")));
        EXPECT_FALSE(fs::exists(dir.file("cut.mac")));
        EXPECT_FALSE(fs::exists(dir.file("cut")));
        EXPECT_TRUE(fs::exists(control()));
    }
    fs::remove(control());
    EXPECT_EQ(IPPRPT(unique), 2);
    // The control file is still missing here, yet the code is 1 and not 2, so an empty MUVOWK is
    // noticed before the control file is looked for.
    const ScopedVariable empty("MUVOWK", "");
    EXPECT_EQ(IPPRPT(unique), 1);
}

TEST_F(CutListJob, AMacroFileThatCannotBeMadeKeepsTheDataFileAndWritesNoReport) {
    write_inputs();
    // A directory under the output's name makes opening it for writing fail, whatever rights the
    // test runs with.
    fs::create_directory(dir.file("cut.mac"));
    write_control("%MUVOWK%/cut", "%MUVOWK%/format.txt");
    EXPECT_EQ(IPPRPT(unique), 10);
    EXPECT_TRUE(fs::exists(dir.file("cut.csv")));
    EXPECT_FALSE(fs::exists(dir.file("cut")));
}

TEST_F(CutListJob, AReportThatCannotBeOpenedKeepsTheDataFile) {
    write_inputs();
    fs::create_directory(dir.file("cut"));
    write_control("%MUVOWK%/cut", "%MUVOWK%/format.txt");
    EXPECT_EQ(IPPRPT(unique), 4);
    EXPECT_TRUE(fs::exists(dir.file("cut.csv")));
    // The macro file is written before the report is opened, so it remains although the job failed
    // with code 4.
    EXPECT_TRUE(fs::exists(dir.file("cut.mac")));
}

TEST_F(CutListJob, AFullDiskFailsTheOutputBeingWrittenAndKeepsTheDataFile) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to write to";
    write_control("%MUVOWK%/cut", "%MUVOWK%/format.txt");
    write_inputs();
    // /dev/full can be opened but refuses what is written to it, which tells a failed write from a
    // failed opening: 11 against 10 for the macro file, and 3 against 4 for the report.
    fs::create_symlink("/dev/full", dir.file("cut.mac"));
    EXPECT_EQ(IPPRPT(unique), 11);
    EXPECT_FALSE(fs::exists(dir.file("cut")));
    EXPECT_TRUE(fs::exists(dir.file("cut.csv")));
    // Removes the link, not the device it points to, so that the macro file can be written and the
    // report is the one to fail.
    fs::remove(dir.file("cut.mac"));
    fs::create_symlink("/dev/full", dir.file("cut"));
    EXPECT_EQ(IPPRPT(unique), 3);
    EXPECT_TRUE(fs::exists(dir.file("cut.csv")));
}

TEST_F(CutListJob, AJobWhoseInputsWereNotReadWritesNothingAndSaysWhy) {
    const struct {
        const char* dataName;
        const char* formatName;
        std::string format;
        int32_t code;
    } cases[] = {
        {"none", "format.txt", kFormat, 8},
        {"cut", "none.txt", kFormat, 9},
        {"cut", "format.txt", kFormat + "Column,short\n", 7},
    };
    for (const auto& c : cases) {
        write_inputs(kData, c.format);
        int32_t code = -1;
        // Used directly, without a control file. The constructor cannot return a code, so it hands
        // it out through its argument, and write() gives the same code again instead of producing
        // output from inputs that were not read.
        IPP_CutList job(dir.file(c.dataName), dir.file(c.formatName), code);
        EXPECT_EQ(code, c.code) << c.dataName << " " << c.formatName;
        EXPECT_EQ(job.write(), c.code) << c.dataName << " " << c.formatName;
        EXPECT_TRUE(fs::exists(dir.file("cut.csv")));
        EXPECT_FALSE(fs::exists(dir.file("cut.mac")));
        EXPECT_FALSE(fs::exists(dir.file("cut")));
    }
}

TEST_F(CutListJob, TheInserterNamesTheFiles) {
    write_inputs();
    int32_t code = -1;
    const IPP_CutList job(dir.file("cut"), dir.file("format.txt"), code);
    ASSERT_EQ(code, 0);
    std::ostringstream out;
    out << job;
    // Searching backwards from position 0 can match just at the start, so this checks that the
    // text begins with these lines.
    EXPECT_EQ(out.str().rfind("Cut pipe file " + dir.file("cut") + "\ncsv file " + dir.file("cut.csv") +
                                  "\nMacro file " + dir.file("cut.mac") + "\nFormat file " + dir.file("format.txt") +
                                  "\n",
                              0),
              0u)
        << out.str();
    EXPECT_NE(out.str().find("Pipe P1\n"), std::string::npos);
}

TEST(CutListPaths, ReferencesAreReplacedAndDirectoryListsSearched) {
    TempDir first;
    TempDir second;
    write_whole_file(second.file("ippformat.txt"), "Header,x\n");
    // A value may list several directories separated by semicolons. The file exists in the second
    // one only, so that is the one chosen.
    const ScopedVariable list("IPP_TEST_LIST", first.path().string() + ";" + second.path().string());
    const ScopedVariable plain("IPP_TEST_PLAIN", "plain");
    const ScopedVariable loop("IPP_TEST_LOOP", "%IPP_TEST_LOOP%");
    // Separated by a blank, and the file is in neither place. The whole text then comes back
    // unchanged with code 0, even the later reference that could have been replaced.
    const ScopedVariable none("IPP_TEST_NONE", first.path().string() + " " + first.path().string());
    const struct {
        std::string text;
        std::string expanded;
        int32_t code;
    } cases[] = {
        {"", "", 0},
        {"no references", "no references", 0},
        {"%IPP_TEST_PLAIN%/a/%IPP_TEST_PLAIN%", "plain/a/plain", 0},
        {"%IPP_TEST_LIST%/ippformat.txt", second.file("ippformat.txt"), 0},
        {"%IPP_TEST_NONE%/ippformat.txt/%IPP_TEST_PLAIN%", "%IPP_TEST_NONE%/ippformat.txt/%IPP_TEST_PLAIN%", 0},
        {"%IPP_TEST_PLAIN", " ", 5},
        {"%IPP_TEST_LOOP%", " ", 5},
        {"%%", " ", 6},
    };
    for (const auto& c : cases) {
        int32_t code = -1;
        EXPECT_EQ(ipp_expandPath(c.text, code), c.expanded) << c.text;
        EXPECT_EQ(code, c.code) << c.text;
    }
    int32_t code = -1;
    // A null pointer is accepted and gives an empty text, unlike the single blank of a failed
    // expansion.
    EXPECT_EQ(ipp_expandPath(static_cast<const char*>(nullptr), code), "");
}

}  // namespace
}  // namespace krv
