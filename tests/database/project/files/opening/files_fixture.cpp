/*
 * Brings the kernel up and down around each test and makes the database files the tests open.
 * start sets up the area and project code, the work file, the kernel's configuration, the message
 * and attribute files and the schema template; finish takes them down again. SetUp and a restart
 * in a child both go through start. The tokens junk_ and schema_ link the two, with 0 meaning
 * there is no file to close. make_master and make_extract give back the tokens they opened once
 * they succeed, so a test begins with its files closed.
 */
#include "files_fixture.h"

#include <array>
#include <string>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/configuration.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "platform/os/environment.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"
#include "system/files/token_table.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kFilesSchema = name_code("FTST");

std::string kernel_failure() { return "kernel error " + std::to_string(db_last_error()); }

}  // namespace

// A failed ASSERT returns from this function alone: the later steps are skipped, but the caller
// runs on and has to look at the recorded failures itself.
void DatabaseFiles::start(const std::string& work_file) {
    fh_configure();
    FITINI();
    ASSERT_TRUE(os::set_environment("ABC000", dir.path().string()));
    const std::array<int32_t, 3> project{'A', 'B', 'C'};
    USPROJ(project);
    ASSERT_TRUE(FHFIND(dir.file(work_file), "NEW,MODIFY", "DB,BL 512", junk_)) << FLSTXT();
    // Keys and values pair up by position. The junk token is that of the work file opened just
    // above, so this has to follow FHFIND.
    const std::array<int32_t, 2> keys{kDbKeyJunkToken, kDbKeyIncorePages};
    const std::array<int32_t, 2> values{junk_, 500};
    DCONFG(keys, values, 2, {}, 0, {}, 0, "FILER", 21, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(db_last_error(), 0);
    int32_t status = -1;
    MROPEN("/" KRV_MESSAGE_FILE, status);
    ASSERT_EQ(status, 0) << "message file " << KRV_MESSAGE_FILE;
    ATTOPE("/" KRV_FILES_ATTLIB, status);
    ASSERT_EQ(status, 0) << "attribute data file " << KRV_FILES_ATTLIB;
    ASSERT_TRUE(FHFIND(std::string(KRV_FILES_SCHEMA_DIR) + "/files.dat", "OLD,READ", "READONLY,DB,BL 512", schema_))
        << FLSTXT();
    ASSERT_TRUE(db_open_template_db(kFilesSchema, schema_)) << kernel_failure();
}

void DatabaseFiles::SetUp() { start("work.tmp"); }

bool DatabaseFiles::restart_in_child(int child) {
    // Failures the test had before the child was made are not the start's.
    const auto failures = [] {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    // A passing ASSERT records no part, so an unchanged count means start ran to its end. With one
    // failure from before the fork, the count has to stay at 1.
    const int before = failures();
    // The parent's work file is the parent's to delete.
    junk_ = 0;
    // With junk_ at 0 finish passes over the DELETE and gives up the schema file only, before
    // start fills both tokens anew.
    finish();
    start("child" + std::to_string(child) + ".tmp");
    DSTUSR("WRITER", 100 + child);
    return failures() == before;
}

void DatabaseFiles::TearDown() { finish(); }

void DatabaseFiles::finish() {
    db_clear_error();
    DFINIS();
    if (schema_ != 0) FHLOSE(schema_, "KEEP");
    if (junk_ != 0) FHLOSE(junk_, "DELETE");
    ATADEL();
    ATNDEL();
    MRCLOS();
}

void DatabaseFiles::make_master(std::string_view name, int32_t dbno, int32_t access, bool world) {
    int32_t token = 0;
    ASSERT_TRUE(FHFIND(path(name), "NEW,SHARED,MODIFY", "DB,BL 512", token)) << FLSTXT();
    ASSERT_TRUE(db_create_master_db(dbno, token, 1, kFilesSchema, access, {}, 0)) << kernel_failure();
    FHLOSE(token, "KEEP");
    // The kernel keeps a user's entry in a multiwrite file from the first
    // opening for writing on: such a world is left to the test's own writer.
    if (!world || access == kMultiwrite) return;
    ASSERT_TRUE(FHFIND(path(name), "OLD,SHARED,MODIFY", "DB,BL 512", token)) << FLSTXT();
    // Extract numbers and tokens go in pairs, here one pair: extract 1 in the file just reopened.
    const std::array<int32_t, 1> extracts{1};
    const std::array<int32_t, 1> tokens{token};
    ASSERT_TRUE(db_open_write_db(dbno, access, extracts, tokens, 1)) << kernel_failure();
    ASSERT_TRUE(db_create_element(kDbDirectionNoList, name_code("WORL"))) << kernel_failure();
    int32_t characters = 0;
    ASSERT_TRUE(db_put_name_table(name_code("NAME"), "/*", characters)) << kernel_failure();
    ASSERT_TRUE(db_save_work(dbno, "world", 0)) << kernel_failure();
    ASSERT_TRUE(db_close_db(dbno)) << kernel_failure();
    FHLOSE(token, "KEEP");
}

// Creating and recording the extract both take the parent's token, so the parent file stays open
// until the end. Without insert the parent does not list the extract.
void DatabaseFiles::make_extract(std::string_view parent, std::string_view name, int32_t dbno,
                                 int32_t parent_extract, int32_t extract, bool insert) {
    int32_t parent_token = 0;
    ASSERT_TRUE(FHFIND(path(parent), "OLD,SHARED,MODIFY", "DB,BL 512", parent_token)) << FLSTXT();
    int32_t token = 0;
    ASSERT_TRUE(FHFIND(path(name), "NEW,SHARED,MODIFY", "DB,BL 512", token)) << FLSTXT();
    ASSERT_TRUE(db_create_extract_db(dbno, parent_token, parent_extract, 0, token, extract, 0, {}, 0))
        << kernel_failure();
    if (insert) {
        ASSERT_TRUE(db_insert_extract(dbno, parent_token, parent_extract, extract)) << kernel_failure();
    }
    FHLOSE(token, "KEEP");
    FHLOSE(parent_token, "KEEP");
}

bool DatabaseFiles::token_in_use(int32_t token) {
    // Tokens count from 1 and the table from 0, so token 1 is entry 0. The range test comes first
    // and keeps 0 or too large a token from reading outside the table.
    return token >= 1 && token <= kFileTokenCount && MNTOKN().entries[static_cast<std::size_t>(token - 1)].in_use != 0;
}

}  // namespace krv::testing
