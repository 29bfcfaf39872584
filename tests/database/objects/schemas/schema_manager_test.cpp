// The schema manager over copies of the build's schema files in a folder
// named by MUVOEXE: which rows open, which fail and with what message, and
// that a failed row leaves no file open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/objects/db_schema_manager.h"
#include "database/objects/design_fixture.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/mtr_entry.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"

namespace krv::testing {
namespace {

// Each test works on its own copy of the schema folder, so it may delete or alter files freely.
// The manager itself is one instance shared by all tests, so whatever a test opens must be closed
// again in TearDown.
class SchemaManager : public ::testing::Test {
protected:
    void SetUp() override {
        start_kernel(dir, "SCHEMER", junk);
        // A fatal failure in start_kernel returns only from that function, so SetUp has to stop
        // here itself.
        if (HasFatalFailure()) return;
        int32_t status = -1;
        // The message file supplies the wording that Format returns, which a test below compares
        // in full.
        MROPEN("/" KRV_MESSAGE_FILE, status);
        ASSERT_EQ(status, 0);
        std::filesystem::create_directory(install());
        for (const auto& file : std::filesystem::directory_iterator(KRV_SCHEMA_DIR)) {
            std::filesystem::copy_file(file.path(), install() / file.path().filename());
        }
        const char* previous = std::getenv("MUVOEXE");
        // The text is copied before setenv runs, because the pointer from getenv may no longer be
        // valid afterwards. The separate flag tells a variable that was unset from one that was
        // set but empty.
        if (previous != nullptr) saved_muvoexe = previous;
        had_muvoexe = previous != nullptr;
        ::setenv("MUVOEXE", install().c_str(), 1);
    }

    void TearDown() override {
        // The schemas are closed while the kernel is still running, ahead of DFINIS. EXPECT is
        // used so that a failure here does not skip the rest of the cleanup.
        EXPECT_TRUE(manager().closeAllSchemas());
        // One test sets this flag, which is global and would carry over into later tests.
        MTR_Entry::SetTraceFlag(8, 0);
        if (had_muvoexe) {
            ::setenv("MUVOEXE", saved_muvoexe.c_str(), 1);
        } else {
            ::unsetenv("MUVOEXE");
        }
        DFINIS();
        FHLOSE(junk, "DELETE");
        MRCLOS();
    }

    static DB_DBSchemaMngr& manager() { return DB_DBSchemaMngr::instance(); }
    std::filesystem::path install() const { return dir.path() / "install"; }
    std::filesystem::path schema(const std::string& short_name) const { return install() / (short_name + ".dat"); }

    // Sets the version that the schema's header declares.
    void declare_version(const std::string& short_name, int32_t version) const {
        std::string bytes = read_whole_file(schema(short_name));
        // The version occupies bytes 16 to 19, so the file must have at least 20 bytes before they
        // are overwritten.
        ASSERT_GE(bytes.size(), 20U);
        // The most significant byte goes first: version 7 is written as 0, 0, 0, 7.
        for (int b = 0; b < 4; ++b) bytes[16 + b] = static_cast<char>((version >> (24 - 8 * b)) & 0xFF);
        write_whole_file(schema(short_name), bytes);
    }

    static std::vector<MR_Message> embedded() {
        std::vector<MR_Message> messages;
        // Reads the errors the manager holds at this moment, so call it after the open or close
        // being checked and before the next one.
        manager().returnError().RetrieveEmbeddedMessages(messages);
        return messages;
    }

    // The tokens the file layer has open.
    static int open_tokens() {
        int open = 0;
        std::array<char, 64> answer{};
        // Tokens are probed one by one from 1. Callers compare counts from before and after,
        // because files other than schemas may be open as well.
        for (int32_t token = 1; token <= kFileTokenCount; ++token) {
            if (FHFKEY(token, "MODE", answer)) ++open;
        }
        return open;
    }

    TempDir dir;
    int32_t junk = 0;
    std::string saved_muvoexe;
    bool had_muvoexe = false;
};

TEST_F(SchemaManager, EveryRowOpensOnceAndClosesAgain) {
    ASSERT_EQ(manager().schemas().size(), 13U);
    EXPECT_EQ(manager().schemas()[0].shortName(), "krvvir");
    EXPECT_EQ(manager().schemas()[1].longName(), "Catalogue");
    EXPECT_EQ(manager().schemas()[12].version(), 1);

    EXPECT_TRUE(manager().closeAllSchemas()) << "nothing open";
    ASSERT_TRUE(manager().openAllSchemas()) << manager().returnError().Format();
    EXPECT_TRUE(embedded().empty());
    std::vector<int32_t> tokens;
    // A token of 0 means that the row is not open, so the tokens show the state of each row
    // without asking the file layer.
    for (const DB_DBSchema& row : manager().schemas()) tokens.push_back(row.fileToken());
    EXPECT_EQ(std::count(tokens.begin(), tokens.end(), 0), 0);

    // Opening again must leave the open rows alone; a changed token would mean that a file was
    // opened twice.
    ASSERT_TRUE(manager().openAllSchemas());
    for (std::size_t row = 0; row < tokens.size(); ++row) {
        EXPECT_EQ(manager().schemas()[row].fileToken(), tokens[row]) << "row " << row + 1 << " opened again";
    }
    EXPECT_TRUE(manager().closeAllSchemas());
    for (const DB_DBSchema& row : manager().schemas()) EXPECT_EQ(row.fileToken(), 0) << row.shortName();
    EXPECT_TRUE(embedded().empty());
}

TEST_F(SchemaManager, TheLastRowMayBeMissing) {
    // This is the file of row 13, index 12. Its absence is neither a failure nor a message, unlike
    // that of quavir in the next test.
    std::filesystem::remove(schema("slkvir"));
    EXPECT_TRUE(manager().openAllSchemas());
    EXPECT_TRUE(embedded().empty());
    EXPECT_EQ(manager().schemas()[12].fileToken(), 0);
    EXPECT_NE(manager().schemas()[11].fileToken(), 0);
}

// The version is checked whatever the trace flags say.
TEST_F(SchemaManager, AMissingFileAndAWrongVersionAreBothReportedInRowOrder) {
    // The second pass repeats the first with the flag set, so the files must be back in a usable
    // state at the end of each pass.
    for (const int flag : {0, 1}) {
        SCOPED_TRACE(flag == 0 ? "trace flag 8 clear" : "trace flag 8 set");
        MTR_Entry::SetTraceFlag(8, flag);
        // Removes the file of row 2 and spoils that of row 5, so that one run meets both kinds of
        // failure.
        std::filesystem::remove(schema("quavir"));
        declare_version("orbvir", 7);
        const int open_before = open_tokens();

        // The first failure does not end the run: rows after the missing file are still tried,
        // which is how the wrong version in row 5 is reported as well.
        EXPECT_FALSE(manager().openAllSchemas());
        const std::vector<MR_Message> messages = embedded();
        ASSERT_EQ(messages.size(), 2U);
        EXPECT_EQ(messages[0].ModuleNumber(), 43);
        EXPECT_EQ(messages[0].MessageNumber(), 421);
        EXPECT_EQ(messages[0].Name(1), "quavir");
        EXPECT_FALSE(messages[0].Name(2).empty()) << "the file layer's reason";
        EXPECT_EQ(messages[1].MessageNumber(), 424);
        // The first number is the version found, the second the one the row expects.
        EXPECT_EQ(messages[1].Int(1), 7);
        EXPECT_EQ(messages[1].Int(2), 1);
        EXPECT_EQ(messages[1].Format(), "Schema Miscellaneous is of version 7 where version 1 is expected");
        for (std::size_t row = 0; row < 13; ++row) {
            // Indexes 1 and 4 are rows 2 and 5.
            const bool failed = row == 1 || row == 4;
            EXPECT_EQ(manager().schemas()[row].fileToken() == 0, failed) << "row " << row + 1;
        }
        // Of 13 rows two fail, so 11 more tokens are open than before. The file with the wrong
        // version had to be opened to read its header, so it must also have been closed.
        EXPECT_EQ(open_tokens(), open_before + 11) << "a failed row left its file open";
        EXPECT_TRUE(manager().closeAllSchemas());
        // Puts the file back for the next pass, where remove and the same checks run again. orbvir
        // keeps version 7, which the next pass writes once more anyway.
        std::filesystem::copy_file(std::filesystem::path(KRV_SCHEMA_DIR) / "quavir.dat", schema("quavir"));
    }
}

// A file of another database type (the kernel's 548) or no template at all
// (517) is refused by the kernel and closed again.
TEST_F(SchemaManager, TheKernelsRefusalNamesTheTypeAndItsError) {
    const struct {
        const char* what;
        int32_t kernel_error;
    } cases[] = {{"another type's schema", 548}, {"not a template", 517}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // copy_file without options refuses an existing target, so the old file goes first. This
        // also clears what the previous case left, so nothing needs restoring in between.
        std::filesystem::remove(schema("quavir"));
        if (c.kernel_error == 548) {
            std::filesystem::copy_file(schema("ledvir"), schema("quavir"));
        } else {
            // 4096 equal bytes give the kernel a file that exists and can be read but is no
            // template.
            write_whole_file(schema("quavir"), std::string(4096, '\x11'));
        }
        const int open_before = open_tokens();
        // Only row 2 fails, and its single message 420 carries the kernel's error number and the
        // row's long name.
        EXPECT_FALSE(manager().openAllSchemas());
        const std::vector<MR_Message> messages = embedded();
        ASSERT_EQ(messages.size(), 1U);
        EXPECT_EQ(messages[0].MessageNumber(), 420);
        EXPECT_EQ(messages[0].Int(1), c.kernel_error);
        EXPECT_EQ(messages[0].Name(1), "Catalogue");
        EXPECT_EQ(manager().schemas()[1].fileToken(), 0);
        // The manager moves the error into its own message and leaves the kernel's state at 0, so
        // a later kernel call is not blamed for it.
        EXPECT_EQ(db_last_error(), 0) << "the kernel's error is taken";
        // Twelve of the 13 rows stay open; a thirteenth token would be the refused file.
        EXPECT_EQ(open_tokens(), open_before + 12) << "the refused row left its file open";
        EXPECT_TRUE(manager().closeAllSchemas());
    }
}

}  // namespace
}  // namespace krv::testing
