// The multi-location form of the sample: the list of locations read, and the
// two project folders the real tool builds from it, each opened as the
// module opens it.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/objects/db_element.h"
#include "database/objects/kernel_error.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/files/db_db.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "mkproject_run.h"
#include "runtime/messages/message_routines.h"
#include "sample_text.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"

namespace mkproject::testing {
namespace {

using krv::testing::TempDir;
namespace fs = std::filesystem;

TEST(LocationList, TheBundledListReads) {
    LocationList list;
    std::vector<SourceError> errors;
    const std::string folder = KRV_SAMPLE_DATA_DIR;
    // Asserted rather than expected, as the checks below index into the list.
    ASSERT_TRUE(read_location_list(krv::testing::read_whole_file(folder + "/locations.txt"), "locations.txt", list,
                                   errors))
        << (errors.empty() ? "" : describe(errors.front()));
    ASSERT_EQ(list.locations.size(), 2u);
    EXPECT_EQ(list.locations[0].id, "AAA");
    EXPECT_EQ(list.locations[1].folder, "ABC-B");
    ASSERT_EQ(list.extracts.size(), 1u);
    EXPECT_EQ(list.extracts[0].name, "/*TEAM/MODEL-X1");
    EXPECT_EQ(list.extracts[0].extract, 2);
    EXPECT_EQ(list.extracts[0].location, "BBB");
}

TEST(LocationList, FaultsNameTheirLine) {
    const std::string two = "location AAA A \"a\"\nlocation BBB B \"b\"\ntransactions 20\n";
    const struct {
        std::string text;
        int line;
        const char* says;
    } cases[] = {
        {"location AA A \"a\"\n", 1, "three letters"},
        {"location AAA ../up \"a\"\n", 1, "no path"},
        {"location AAA /abs \"a\"\n", 1, "no path"},
        {"location AAA A \"a\"\nlocation AAA B \"b\"\n", 2, "listed twice"},
        {"location AAA A \"a\"\nlocation BBB A \"b\"\n", 2, "another location"},
        {"location AAA A a\n", 1, "location <ID>"},
        {two + "primary /*TEAM/MODEL CCC\n", 4, "no location listed before"},
        {two + "primary TEAM AAA\n", 4, "DB element's name"},
        {two + "extract /*X 1 /*TEAM/MODEL 102 BBB\n", 4, "not a number 2"},
        {two + "extract /*X 2 /*TEAM/MODEL 102\n", 4, "an extract line"},
        {two + "copy all\n", 4, "none of"},
        {"location AAA A \"a\"\ntransactions 20\n", 2, "two locations"},
        {"location AAA A \"a\"\nlocation BBB B \"b\"\n", 2, "no 'transactions'"},
        {"  location AAA A \"a\"\n", 1, "first column"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.text);
        LocationList list;
        std::vector<SourceError> errors;
        EXPECT_FALSE(read_location_list(one.text, "locations.txt", list, errors));
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.front().place.line, one.line);
        EXPECT_NE(errors.front().text.find(one.says), std::string::npos) << errors.front().text;
    }
}

// Both folders built by the real tool; the kernel is started on one of them.
class BuiltLocations : public ::testing::Test {
protected:
    // An ASSERT that fails here makes gtest skip the test body but still run TearDown, which then
    // finds started_ false and leaves the kernel alone. The tool runs in another process; nothing
    // is started in this one until start().
    void SetUp() override {
        RunEnvironment environment;
        environment.muvowk = dir.path().string();
        environment.locations = true;
        const MkprojectRun run = run_mkproject(KRV_SAMPLE_DATA_DIR, dir.file("out"), environment);
        ASSERT_EQ(run.status, 0) << run.errors;
    }

    // Brings the kernel up in the test's own process on one of the built folders. The two
    // variables come first, since names such as /%ABC000%/abcsys and /%MUVOEXE%/message.dat are
    // spelled with them. The ASSERTs return from this method alone, so the caller has to look at
    // HasFatalFailure() before going on.
    void start(const std::string& folder) {
        ::setenv("ABC000", (dir.file("out/" + folder) + "/abc000").c_str(), 1);
        ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
        // One letter to a word, as character codes: 65, 66, 67 for ABC.
        const std::array<int32_t, 3> code{'A', 'B', 'C'};
        krv::USPROJ(code);
        krv::fh_configure();
        krv::FITINI();
        // Starts off as a failure, so that a call that left it unwritten would not pass for
        // success.
        int32_t status = -1;
        krv::MROPEN("/%MUVOEXE%/message.dat", status);
        ASSERT_EQ(status, 0);
        ASSERT_TRUE(krv::FHFIND(dir.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk_)) << krv::FLSTXT();
        // Keys and values are paired by position and 3 is their count, so the arrays and the count
        // change together. junk_ goes in by value, so the work file has to be opened before this.
        const std::array<int32_t, 3> keys{krv::kConfigureJunkToken, krv::kConfigureIncoreWords,
                                          krv::kConfigureMaxDatabases};
        const std::array<int32_t, 3> values{junk_, 256'000, 20};
        krv::DBCNFG(keys, values, 3);
        ASSERT_EQ(krv::db_last_error(), 0);
        ASSERT_TRUE(DB_DBSchemaMngr::instance().openAllSchemas());
        started_ = true;
    }

    // Undoes start() from the schemas back to the messages. The databases a test opened are held
    // by its local pointers, destroyed before this runs. An error left by the test is cleared
    // first so that DBCEND does not begin with it.
    void TearDown() override {
        if (!started_) return;
        DB_DBSchemaMngr::instance().closeAllSchemas();
        krv::db_clear_error();
        krv::DBCEND();
        if (junk_ != 0) krv::FHLOSE(junk_, "DELETE");
        krv::MRCLOS();
    }

    // Expects instead of asserting because a gtest ASSERT can only return from a void function.
    // The answer can therefore be null, or a database whose openRead failed, and the caller checks
    // for null before using it.
    static std::unique_ptr<DB_DB> opened(const std::string& name) {
        MR_Message error;
        std::unique_ptr<DB_DB> db(DB_DB::constructFromFileName(name, error));
        EXPECT_TRUE(db) << name << ": " << error.Format();
        if (db) {
            EXPECT_TRUE(db->openRead(0)) << db->returnError().Format();
        }
        return db;
    }

    // DGETS reads from the kernel's current element, so elGoto comes first. length says how much
    // of the 120-character buffer is filled; if it stays 0 the text is empty. The error is taken
    // after each read, so it is charged to the attribute that raised it.
    static std::string text_of(const DB_Element& element, const char* attribute) {
        std::array<char, 120> text{};
        int32_t length = 0;
        EXPECT_TRUE(element->elGoto()) << attribute;
        krv::DGETS(krv::pack_name(attribute), text, length);
        EXPECT_EQ(take_kernel_error(), 0) << attribute;
        return std::string(text.data(), static_cast<std::size_t>(length));
    }

    // A reference or logical attribute, read through the kernel.
    static DB_Element reference_of(const DB_Element& element, const char* attribute) {
        std::array<int32_t, 2> words{};
        EXPECT_TRUE(element->elGoto()) << attribute;
        krv::DGETF(krv::pack_name(attribute), words);
        EXPECT_EQ(take_kernel_error(), 0) << attribute;
        return DB_Element(DB_Ref(words[0], words[1]));
    }
    static bool logical_of(const DB_Element& element, const char* attribute) {
        int32_t value = 0;
        EXPECT_TRUE(element->elGoto()) << attribute;
        krv::DGETL(krv::pack_name(attribute), value);
        EXPECT_EQ(take_kernel_error(), 0) << attribute;
        // The lowest bit alone decides: 1 and -1 are true, 0 and 2 are false.
        return (value & 1) != 0;
    }

    TempDir dir;
    int32_t junk_ = 0;
    bool started_ = false;
};

TEST_F(BuiltLocations, EachFolderIsAWholeProjectWhoseCurrentLocationIsItsOwn) {
    for (const char* folder : {"ABC-A", "ABC-B"}) {
        SCOPED_TRACE(folder);
        for (const char* file : {"abcsys", "abcplz", "abc001", "abc020", "abc021", "abc102"}) {
            EXPECT_TRUE(fs::exists(dir.file(std::string("out/") + folder + "/abc000/" + file))) << file;
        }
    }
    start("ABC-B");
    ASSERT_FALSE(HasFatalFailure());
    const std::unique_ptr<DB_DB> system = opened("/%ABC000%/abcsys");
    const std::unique_ptr<DB_DB> plurion = opened("/%ABC000%/abcplz");
    ASSERT_TRUE(system && plurion);
    EXPECT_EQ(text_of(reference_of(system->findElement("/*S"), "CURLOC"), "LOCID"), "BBB");
    EXPECT_EQ(text_of(plurion->findElement("/AAA"), "LOCFLD"), "../ABC-A");
    EXPECT_EQ(text_of(reference_of(plurion->findElement("/*GL"), "HUBRF"), "LOCID"), "AAA");
    // The model is primary at the hub; the extract worked here.
    EXPECT_FALSE(logical_of(system->findElement("/*TEAM/MODEL"), "ISPRIM"));
    EXPECT_TRUE(logical_of(system->findElement("/*TEAM/MODEL-X1"), "ISPRIM"));
    MR_Message error;
    // Not opened for reading: the numbers are there once it is constructed. The file is 102 but
    // the database number is 1, the model's own, told apart by extract number 2.
    const std::unique_ptr<DB_DB> x1(DB_DB::constructFromFileName("/%ABC000%/abc102", error));
    ASSERT_TRUE(x1) << error.Format();
    EXPECT_EQ(x1->number(), 1);
    EXPECT_EQ(x1->extractNumber(), 2);
    EXPECT_EQ(plurion->findElement("/*TRANSACTION/BBB")->dbno(), 8188);
}

TEST_F(BuiltLocations, AFaultyListLeavesNeitherFolder) {
    const std::string data = dir.file("data");
    fs::copy(KRV_SAMPLE_DATA_DIR, data);
    krv::testing::write_whole_file(data + "/locations.txt",
                                   "location AAA ABC-A \"a\"\nlocation BBB ABC-B \"b\"\ntransactions 20\n"
                                   "primary /*TEAM/NONE AAA\n");
    RunEnvironment environment;
    environment.muvowk = dir.path().string();
    environment.locations = true;
    const MkprojectRun run = run_mkproject(data, dir.file("again"), environment);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("locations.txt:4: the system database makes no /*TEAM/NONE"), std::string::npos)
        << run.errors;
    EXPECT_FALSE(fs::exists(dir.file("again/ABC-A")));
    EXPECT_FALSE(fs::exists(dir.file("again/ABC-B")));
}

}  // namespace
}  // namespace mkproject::testing
