/*
 * Builds a small writable database for each test and takes it down again. The kernel starts first,
 * then the messages, the attribute data and the schema are opened, and the database file is
 * created, closed and opened once more for writing before the world and its two elements are made
 * in it. The plug is a plain function without access to the fixture, so it appends to one list
 * shared by the whole process, which notices empties. The file tokens stay in the fixture from
 * set-up to tear-down, where zero means nothing to close.
 */
#include "put_fixture.h"

#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "database/objects/db_user_changes.h"
#include "database/objects/design_fixture.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "language/macro/macro_errors.h"
#include "database/project/files/db_module_table.h"
#include "module/scmechanism/plug_table.h"
#include "system/files/file_tokens.h"
#include "tests/database/changes/dbscroutines/plug_recorder.h"

namespace krv::testing {
namespace {

constexpr int32_t kPutType = name_code("KTSP");

// The list outlives a single test, so SetUp clears it to keep one test's notices out of the next.
std::vector<int32_t>& seen_notices() {
    static std::vector<int32_t> attributes;
    return attributes;
}

void after_put(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t attribute) {
    seen_notices().push_back(attribute);
}

// The new element is current after its creation, so the name and the reference read below belong
// to it. An empty name leaves it unnamed, as for the world.
Words2 make(int32_t direction, int32_t type, std::string_view name) {
    EXPECT_TRUE(db_create_element(direction, type)) << db_last_error();
    int32_t characters = 0;
    if (!name.empty()) {
        EXPECT_TRUE(db_put_name_table(name_code("NAME"), name, characters)) << db_last_error();
    }
    Words2 made{};
    EXPECT_TRUE(db_get_reference(kDbSettingReference, made));
    return made;
}

}  // namespace

void open_schema_database(const TempDir& dir, std::string_view user, const char* attlib, const char* schema,
                          int32_t template_type, int32_t dbno, int32_t& junk, int32_t& schema_token,
                          int32_t& master_token) {
    start_kernel(dir, user, junk);
    // A fatal failure inside start_kernel only leaves that function, so it has to be asked for
    // here before going on.
    if (::testing::Test::HasFatalFailure()) return;
    // The kernel's start set up the file layer afresh: the message file
    // opens again on it.
    int32_t status = -1;
    MR_Message::Close();
    MROPEN("/" KRV_MESSAGE_FILE, status);
    ASSERT_EQ(status, 0);
    ATTOPE("/" + std::string(attlib), status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(FHFIND(schema, "OLD,READ", "READONLY,DB,BL 512", schema_token)) << FLSTXT();
    ASSERT_TRUE(db_open_template_db(template_type, schema_token)) << db_last_error();
    int32_t created = 0;
    ASSERT_TRUE(FHFIND(dir.file("put.db"), "NEW,SHARED,MODIFY", "DB,BL 512", created)) << FLSTXT();
    ASSERT_TRUE(db_create_master_db(dbno, created, 1, template_type, 0, {}, 0)) << db_last_error();
    // The token used for creation is closed with the file kept; the database is then opened for
    // writing on a second token, which the caller holds.
    FHLOSE(created, "KEEP");
    ASSERT_TRUE(FHFIND(dir.file("put.db"), "OLD,SHARED,MODIFY", "DB,BL 512", master_token)) << FLSTXT();
    const std::array<int32_t, 1> extracts{1};
    const std::array<int32_t, 1> tokens{master_token};
    ASSERT_TRUE(db_open_write_db(dbno, 0, extracts, tokens, 1)) << db_last_error();
}

void close_schema_database(int32_t& junk, int32_t& schema_token, int32_t& master_token) {
    // Pending changes are handed on while the kernel still runs; DFINIS and the closing of its
    // files come after.
    DB_UserChanges::TransmitChanges();
    db_clear_error();
    DFINIS();
    for (int32_t* token : {&master_token, &schema_token}) {
        // A token of zero was never opened or is closed already, so a set-up that stopped halfway
        // can be taken down too.
        if (*token != 0) FHLOSE(*token, "KEEP");
        *token = 0;
    }
    if (junk != 0) FHLOSE(junk, "DELETE");
    junk = 0;
    ATADEL();
    ATNDEL();
}

void PutDatabase::SetUp() {
    CommandLineTest::SetUp();
    open_schema_database(dir, "PUTTER", KRV_PUT_ATTLIB, KRV_PUT_SCHEMA, kPutType, kDbno, junk_, schema_, master_);
    // Without an open database the elements below could not be made.
    if (HasFatalFailure()) return;
    world = make(kDbDirectionNoList, name_code("WORL"), "");
    a = make(kDbDirectionFromEnd, item, "/A");
    // Makes the world current again, so /B is created beside /A and not inside it.
    ASSERT_TRUE(db_return());
    b = make(kDbDirectionFromEnd, item, "/B");
    ASSERT_TRUE(db_return());
    // The check's memory and the silencing outlast a test, so both are set to their starting state
    // here and again in TearDown.
    BTSINI();
    BPSETF(true);
    set_current_module(kPlugModule);
    STPLUG(kPutPlug, plug_value(&after_put));
    seen_notices().clear();
}

// The plug is emptied and the module reset before the database closes, because closing still hands
// changes on.
void PutDatabase::TearDown() {
    STPLUG(kPutPlug, PlugValue{});
    set_current_module(-1);
    BTSINI();
    BPSETF(true);
    close_schema_database(junk_, schema_, master_);
    CommandLineTest::TearDown();
}

std::vector<int32_t> PutDatabase::notices() {
    std::vector<int32_t> taken;
    // The swap leaves the shared list empty, so the next call sees only later notices.
    taken.swap(seen_notices());
    return taken;
}

// Joins the reported lines with the collected request lines, each of the latter ended by a line
// break, and empties the collection.
std::string PutDatabase::printed() {
    std::string lines = reported_lines();
    for (const std::string& line : requests.lines) lines += line + "\n";
    requests.lines.clear();
    return lines;
}

Words2 PutDatabase::kernel_current() {
    Words2 words{};
    if (!db_get_reference(kDbSettingReference, words)) {
        db_clear_error();
        return {};
    }
    return words;
}

// Leaves the element current, so a test that needs another one goes there afterwards. The write
// passes by the guarded puts and their check.
void PutDatabase::lock(const Words2& element, bool locked) {
    ASSERT_TRUE(db_go_to_element(element));
    ASSERT_TRUE(db_put_logical(kDbLockAttribute, locked ? 1 : 0)) << db_last_error();
}

}  // namespace krv::testing
