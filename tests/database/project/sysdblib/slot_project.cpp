#include "slot_project.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "database/dictionary/name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/files/db_module_table.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "database/project/session/db_communication.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_layout.h"
#include "mkproject_run.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"

namespace krv::testing {

namespace {

constexpr int32_t kName = name_code("NAME");

bool go_to_slot(int32_t slot) {
    const ElementWords world = [] {
        ElementWords words{};
        DNTGTS(kCommsDatabase, kName, kCommsWorldName, 3, words);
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
    std::filesystem::create_directories(macro_folder());
    ::setenv("ABC000", (project + "/abc000").c_str(), 1);
    ::setenv("ABCMAC", macro_folder().c_str(), 1);
    ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
    ::unsetenv("SYUNIQ");
    const std::array<int32_t, 3> code{'A', 'B', 'C'};
    USPROJ(code);

    fh_configure();
    FITINI();
    int32_t status = -1;
    MROPEN("/%MUVOEXE%/message.dat", status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(FHFIND(dir.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk_)) << FLSTXT();
    const std::array<int32_t, 3> keys{kConfigureJunkToken, kConfigureIncoreWords, kConfigureMaxDatabases};
    const std::array<int32_t, 3> values{junk_, 256'000, 10};
    DBCNFG(keys, values, 3);
    ASSERT_EQ(db_last_error(), 0);
    ASSERT_TRUE(DB_DBSchemaMngr::instance().openAllSchemas());
    started_ = true;

    system_ = std::make_unique<DB_DBSystem>();
    comms_ = std::make_unique<DB_DBComms>();
    misc_ = std::make_unique<DB_DBMisc>();
    ASSERT_TRUE(system_->openRead(0)) << system_->returnError().Format();
    ASSERT_TRUE(comms_->openRead(0)) << comms_->returnError().Format();
    session_values() = SessionValues{};
    set_current_module(78);
    SYSINE();
    SYSINI();
}

void SlotProject::TearDown() {
    if (!started_) return;
    DB_Communication::instance()->setSlot(0);
    session_values() = SessionValues{};
    for (auto* database : {&misc_, &comms_, &system_}) {
        if (*database) (*database)->close();
        database->reset();
    }
    DB_DBSchemaMngr::instance().closeAllSchemas();
    db_clear_error();
    DBCEND();
    if (junk_ != 0) FHLOSE(junk_, "DELETE");
    MRCLOS();
    ::unsetenv("SYUNIQ");
}

ElementWords SlotProject::element(int32_t dbno, std::string_view name) {
    ElementWords words{};
    DNTGTS(dbno, kName, name, static_cast<int32_t>(name.size()), words);
    EXPECT_EQ(db_last_error(), 0) << name;
    db_clear_error();
    return words;
}

DB_DB* SlotProject::open_for_change(int32_t dbno) {
    DB_DB* database = DB_DB::findDB(dbno);
    EXPECT_TRUE(database != nullptr && database->openWrite()) << dbno;
    return database;
}

void SlotProject::close_after_change(DB_DB* database) {
    EXPECT_EQ(db_last_error(), 0);
    db_clear_error();
    EXPECT_TRUE(database->saveWork("test change")) << database->returnError().Format();
    if (database->access() == 1) database->release();
    EXPECT_TRUE(database->openRead(0));
}

void SlotProject::claim(int32_t dbno, const ElementWords& element) {
    if (DB_DB::findDB(dbno)->access() == 1) DCLMEL(dbno, element, 1);
}

void SlotProject::put_integer(int32_t dbno, std::string_view name, int32_t attribute, int32_t value) {
    DB_DB* database = open_for_change(dbno);
    claim(dbno, element(dbno, name));
    DGOTO(element(dbno, name));
    DPUTI(attribute, value);
    close_after_change(database);
}

void SlotProject::put_logical(int32_t dbno, std::string_view name, int32_t attribute, bool value) {
    DB_DB* database = open_for_change(dbno);
    claim(dbno, element(dbno, name));
    DGOTO(element(dbno, name));
    DPUTL(attribute, value ? -1 : 0);
    close_after_change(database);
}

std::string SlotProject::slot_text(int32_t slot, int32_t attribute) {
    DB_DB::findDB(kCommsDatabase)->getWork();
    if (!go_to_slot(slot)) return "<no slot>";
    std::array<char, 128> text{};
    int32_t characters = 0;
    DGETS(attribute, text, characters);
    db_clear_error();
    return std::string(text.data(), static_cast<std::size_t>(std::max(characters, 0)));
}

int32_t SlotProject::slot_integer(int32_t slot, int32_t attribute) {
    DB_DB::findDB(kCommsDatabase)->getWork();
    if (!go_to_slot(slot)) return -99;
    int32_t value = 0;
    DGETI(attribute, value);
    db_clear_error();
    return value;
}

ElementWords SlotProject::slot_reference(int32_t slot, int32_t attribute) {
    DB_DB::findDB(kCommsDatabase)->getWork();
    ElementWords reference{-1, -1};
    if (!go_to_slot(slot)) return reference;
    DGETF(attribute, reference);
    db_clear_error();
    return reference;
}

int32_t SlotProject::slot_count() {
    DB_DB::findDB(kCommsDatabase)->getWork();
    int32_t count = 0;
    while (go_to_slot(count + 1)) ++count;
    return count;
}

int32_t SlotProject::log_in(const ElementWords& user, int32_t& slot) {
    int32_t status = -1;
    COMGET(user, slot, status);
    return status;
}

}  // namespace krv::testing
