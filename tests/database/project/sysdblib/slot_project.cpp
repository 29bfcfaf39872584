/*
 * Builds a fresh project for each test, opens its databases and gives the tests direct access to
 * login slots. The writing helpers open a database for writing, change one element, save and
 * reopen it for reading, so a change is on file before the next login looks. The reading helpers
 * first fetch the saved state, which makes slots written by other processes visible. Both reach a
 * slot by its number through go_to_slot, and this moves the kernel's current element, so callers
 * must not count on keeping theirs.
 */
#include "slot_project.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "system/text/name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/name_table.h"
#include "database/project/session/db_communication.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_layout.h"
#include "database/project/support/project_start.h"
#include "mkproject_run.h"
#include "system/files/project_id.h"
#include "tests/database/project/sysdblib/sysdblib_resets.h"

namespace krv::testing {

namespace {

// Makes the slot with that number, counted from 1, the current element. A missing slot is an
// ordinary answer here, so the error is read first and then cleared; otherwise it would turn up in
// a later check.
bool go_to_slot(int32_t slot) {
    // The 3 is the length of the comms world's name.
    const ElementWords world = [] {
        ElementWords words{};
        DNTGTS(kCommsDatabase, kNameTable, kCommsWorldName, 3, words);
        return words;
    }();
    DGOTO(world);
    DFIND(kSlotFromStart, slot);
    const bool found = db_last_error() == 0;
    db_clear_error();
    return found;
}

}  // namespace

void SlotProject::SetUp() {
    mkproject::testing::RunEnvironment environment;
    environment.muvowk = dir.path().string();
    const std::string project = dir.file("ABC");
    const auto run = mkproject::testing::run_mkproject(KRV_SLOT_DATA_DIR, project, environment);
    ASSERT_EQ(run.status, 0) << run.errors;
    // The folder must exist before use_project is given it below.
    std::filesystem::create_directories(macro_folder());
    ::unsetenv("SYUNIQ");
    use_project(project, macro_folder());
    ASSERT_EQ(kernel_.start(dir.path()), "");
    // Both calls answer an empty string on success, so the text of a failure appears in the
    // assertion message. The databases can only be opened once the kernel runs.
    ASSERT_EQ(open_administration(system_, comms_, &misc_), "");
    begin_session(78);
}

void SlotProject::TearDown() {
    // If SetUp failed before the kernel started, no database was opened and there is nothing to
    // undo.
    if (!kernel_.started()) return;
    // The communication object is shared by the whole process and outlives the test, so it must
    // let go of the slot before the comms database closes.
    DB_Communication::instance()->setSlot(0);
    reset_session_values();
    close_administration(system_, comms_, &misc_);
    kernel_.stop();
    ::unsetenv("SYUNIQ");
}

ElementWords SlotProject::element(int32_t dbno, std::string_view name) {
    ElementWords words{};
    DNTGTS(dbno, kNameTable, name, static_cast<int32_t>(name.size()), words);
    EXPECT_EQ(db_last_error(), 0) << name;
    // The failure has been reported above; clearing it keeps it from being counted again in
    // close_after_change.
    db_clear_error();
    return words;
}

DB_DB* SlotProject::open_for_change(int32_t dbno) {
    DB_DB* database = DB_DB::findDB(dbno);
    // An assertion that returns cannot be used in a function with a result, so a failure is only
    // recorded here. The null test comes first, so openWrite is not called on a missing database.
    EXPECT_TRUE(database != nullptr && database->openWrite()) << dbno;
    return database;
}

// Ends what open_for_change began. An error left by the change itself is reported before the save.
void SlotProject::close_after_change(DB_DB* database) {
    EXPECT_EQ(db_last_error(), 0);
    db_clear_error();
    EXPECT_TRUE(database->saveWork("test change")) << database->returnError().Format();
    // Access 1 is multiwrite, where the claims made for the change are given up once it is saved.
    if (database->access() == 1) database->release();
    EXPECT_TRUE(database->openRead(0));
}

// Only a multiwrite database needs claims; for others the call does nothing, so callers need not
// know the access.
void SlotProject::claim(int32_t dbno, const ElementWords& element) {
    if (DB_DB::findDB(dbno)->access() == 1) DCLMEL(dbno, element, 1);
}

void SlotProject::put_integer(int32_t dbno, std::string_view name, int32_t attribute, int32_t value) {
    DB_DB* database = open_for_change(dbno);
    // The claim has to follow the opening for writing and come before the value is put.
    claim(dbno, element(dbno, name));
    DGOTO(element(dbno, name));
    DPUTI(attribute, value);
    close_after_change(database);
}

void SlotProject::put_logical(int32_t dbno, std::string_view name, int32_t attribute, bool value) {
    DB_DB* database = open_for_change(dbno);
    claim(dbno, element(dbno, name));
    DGOTO(element(dbno, name));
    // The kernel takes a logical as an integer: -1 for true, 0 for false.
    DPUTL(attribute, value ? -1 : 0);
    close_after_change(database);
}

void SlotProject::put_slot_text(int32_t slot, int32_t attribute, std::string_view text) {
    DB_DB* database = open_for_change(kCommsDatabase);
    ASSERT_TRUE(go_to_slot(slot));
    int32_t characters = 0;
    // An empty text is written as a single blank; the tests use this to take away an entry time.
    DPUTS(attribute, text.empty() ? std::string_view(" ") : text, characters);
    close_after_change(database);
}

void SlotProject::put_slot_integer(int32_t slot, int32_t attribute, int32_t value) {
    DB_DB* database = open_for_change(kCommsDatabase);
    ASSERT_TRUE(go_to_slot(slot));
    DPUTI(attribute, value);
    close_after_change(database);
}

void SlotProject::put_slot_databases(int32_t slot, const std::vector<int32_t>& references,
                                     const std::vector<int32_t>& modes) {
    DB_DB* database = open_for_change(kCommsDatabase);
    ASSERT_TRUE(go_to_slot(slot));
    // References lie flat, two words each, while modes has one entry per database. For one
    // database, references has 2 entries and modes 1, and both calls are given the count 1.
    DPUTXA(kSlotDatabases, references, static_cast<int32_t>(references.size() / 2));
    DPUTIA(kSlotModes, modes, static_cast<int32_t>(modes.size()));
    close_after_change(database);
}

std::string SlotProject::slot_text(int32_t slot, int32_t attribute) {
    // Fetches the state last saved, without which a slot written by a child process could be
    // missed.
    DB_DB::findDB(kCommsDatabase)->getWork();
    if (!go_to_slot(slot)) return "<no slot>";
    std::array<char, 128> text{};
    int32_t characters = 0;
    DGETS(attribute, text, characters);
    db_clear_error();
    // A negative count would become a huge size when converted, so it is raised to 0.
    return std::string(text.data(), static_cast<std::size_t>(std::max(characters, 0)));
}

int32_t SlotProject::slot_integer(int32_t slot, int32_t attribute) {
    DB_DB::findDB(kCommsDatabase)->getWork();
    // -99 stands for a missing slot and lets a failed comparison show that case apart from a wrong
    // value.
    if (!go_to_slot(slot)) return -99;
    int32_t value = 0;
    DGETI(attribute, value);
    db_clear_error();
    return value;
}

ElementWords SlotProject::slot_reference(int32_t slot, int32_t attribute) {
    DB_DB::findDB(kCommsDatabase)->getWork();
    // Differs from the null reference of two zeros, which tests expect in emptied slots; a missing
    // slot therefore cannot pass for an empty one.
    ElementWords reference{-1, -1};
    if (!go_to_slot(slot)) return reference;
    DGETF(attribute, reference);
    db_clear_error();
    return reference;
}

// Counts up until the first number without a slot: with two slots it finds 1 and 2, misses 3 and
// answers 2. Unused slots count as well.
int32_t SlotProject::slot_count() {
    DB_DB::findDB(kCommsDatabase)->getWork();
    int32_t count = 0;
    while (go_to_slot(count + 1)) ++count;
    return count;
}

int32_t SlotProject::log_in(const ElementWords& user, int32_t& slot) {
    // Starts at -1 because 0 means success; a status that COMGET left unset would not look like a
    // login.
    int32_t status = -1;
    COMGET(user, slot, status);
    return status;
}

}  // namespace krv::testing
