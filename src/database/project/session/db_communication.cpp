#include "database/project/session/db_communication.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_system.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_layout.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/process/log_file.h"

namespace {

constexpr int32_t kCommsNumber = 8190;
constexpr int32_t kAdministrationModule = 1;  // Ostrel: its sessions reach the system databases
constexpr int32_t kTransactionMode = 2;

std::unique_ptr<DB_Communication>& holder() {
    static std::unique_ptr<DB_Communication> instance;
    return instance;
}

// SMNO of the module element, read off the kernel; 0 when it cannot be read.
int32_t module_number(const DB_Element& module) {
    int32_t stack = 0;
    if (module.isNull() || krv::db_save_stack(stack) == 0) return 0;
    std::array<int32_t, 2> words{};
    module->mrbRefno(words);
    int32_t number = 0;
    if (krv::db_go_to_element(words) == 0 || krv::db_get_integer(krv::name_code("SMNO"), number) == 0) number = 0;
    krv::db_restore_stack(stack);
    krv::db_clear_error();
    return number;
}

}  // namespace

DB_Communication* DB_Communication::instance() {
    std::unique_ptr<DB_Communication>& one = holder();
    if (!one) one.reset(new DB_Communication());
    return one.get();
}

void DB_Communication::deleteInstance() { holder().reset(); }

DB_DB* DB_Communication::commsDB() const { return DB_DB::findDB(kCommsNumber); }

void DB_Communication::setSlot(int32_t slot) {
    slot_ = slot;
    slotElement_ = DB_Element();
}

DB_Element DB_Communication::world() const {
    const DB_DB* comms = commsDB();
    if (comms == nullptr) return DB_Element();
    return comms->findElement(std::string(krv::kCommsWorldName));
}

DB_Element DB_Communication::slotElement() {
    if (slot_ == 0) return DB_Element();
    if (slotElement_.isOK() && slotElement_->isValid()) return slotElement_;
    const DB_Element comms_world = world();
    if (comms_world.isNull()) return DB_Element();
    slotElement_ = comms_world->mrbFindMember(krv::kSlotFromStart, slot_);
    return slotElement_;
}

void DB_Communication::clearSlot(DB_Element slot) {
    DB_DB* comms = commsDB();
    if (comms == nullptr || slot.isNull()) return;
    comms->openShare();
    slot->mrbPutAtt(*ATT_STAT, krv::kSlotUnused);
    slot->mrbPutAtt(*ATT_USRF, DB_Element());
    slot->mrbPutAtt(*ATT_MDBF, DB_Element());
    slot->mrbPutAtt(*ATT_MODF, DB_Element());
    slot->mrbPutAtt(*ATT_LOCRF, DB_Element());
    slot->mrbPutAtt(*ATT_UCURD, std::vector<DB_Element>());
    slot->mrbPutAtt(*ATT_DBMO, std::vector<int>());
    comms->saveWork("Default comment");
    comms->openRead(0);
}

void DB_Communication::clearCurrentSlot() {
    clearSlot(slotElement());
    setSlot(0);
}

bool DB_Communication::expungeDB(DB_DB* database, int32_t slot) {
    if (database->isWrite() && !database->saveWork("Save before expunge")) {
        error_ = database->returnError();
        return false;
    }
    if (database->openFileWrite() && database->expunge(slot)) {
        database->closeRestore();
        return true;
    }
    error_ = database->returnError();
    return false;
}

void DB_Communication::expunge(DB_Element slot, std::string_view reason, bool force) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Communication::expunge");
    error_.Reset(false);

    const std::string unique = slot->getString(*ATT_USRN);
    const int32_t number = slot->getInt(*ATT_SEQU);
    const std::string line = "[Expunging " + unique + " from slot " + std::to_string(number) + " (" +
                             std::string(reason) + ")]";
    if (MTR_Entry::TestFlag(krv::kStartupDebugFlag)) {
        trace.Trace(line);
        trace.Trace();
    }
    if (krv::SYLOGQ("EXPUNGE")) krv::SYLOGW(line);

    DB_System* system = DB_System::instance();
    std::vector<DB_Element> databases;
    slot->getAtt(*ATT_UCURD, databases);
    system->substituteExtracts(slot->getElement(*ATT_USRF), databases);
    std::vector<int> modes;
    slot->getAtt(*ATT_DBMO, modes);
    modes.resize(databases.size(), 0);
    const int32_t module = module_number(slot->getElement(*ATT_MODF));

    const DB_Element transaction = system->transactionDB();
    if (transaction.isOK()) {
        databases.push_back(transaction);
        modes.push_back(kTransactionMode);
    }

    DB_DB* comms = commsDB();
    bool ok = comms != nullptr && comms->openRead(0);

    if (module == kAdministrationModule) {
        DB_DB* const system_db = system->systemDB();
        DB_DB* const plurion_db = system->plurionDB();
        for (DB_DB* administration : {system_db, plurion_db == system_db ? nullptr : plurion_db}) {
            if (administration == nullptr) continue;
            if (!expungeDB(administration, number) && !force) return;
        }
    }

    for (std::size_t i = 0; i < databases.size(); ++i) {
        DB_DB* database = DB_DB::construct(databases[i], error_);
        if (database == nullptr) {
            ok = false;
        } else {
            if (database->access() == 1 && modes[i] > 1) expungeDB(database, number);
            if (!database->closeRestore()) {
                error_ = database->returnError();
                ok = false;
            } else if (database->openMode() == "CLOSED") {
                // Back in its restore mode "CLOSED": made for this expunge alone.
                delete database;
            }
        }
        if (!ok && !force) return;
    }

    clearSlot(slot);
    if (comms != nullptr) comms->openWrite();
}

void DB_Communication::userDescription(int32_t slot, std::string& text) const {
    std::array<char, krv::kUserDescriptionLength> field{};
    int32_t length = 0;
    bool dead = false;
    krv::WHOISC(slot, krv::kWhoFull, field, length, dead);
    text.assign(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(field.size()))));
}

bool DB_Communication::isPlurionDaemon(const DB_Element& slot) const {
    return slot->getString(*ATT_RNAME).find("Plurion Daemon") != std::string::npos;
}
