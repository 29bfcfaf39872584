/*
 * Looks after the session slots of the communications database: it finds the slot element of a
 * session, clears slots and expunges sessions. An expunge reads the slot through the kernel,
 * removes the session from the databases recorded there, and clears the slot last, because the
 * slot is the record of what remains to be done. The slot number and its element are kept
 * together, and setSlot is what drops the element when the number changes. Failures of an expunge
 * are left in error_.
 */
#include "database/project/session/db_communication.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_session_support.h"
#include "database/project/session/db_system.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_layout.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/process/log_file.h"
#include "system/text/name_codes.h"

namespace {

constexpr int32_t kAdministrationModule = 1;  // Ostrel: its sessions reach the system databases
// Above 1, so the transaction database passes the mode test in the loop of expunge.
constexpr int32_t kTransactionMode = 2;

// What the expunge and the daemon test read of a slot, off the kernel: the
// slot's texts are longer than the attribute layer's readers take here.
struct SlotRecord {
    std::string unique;
    std::string remote;
    // The two lists run in parallel, modes[i] belonging to databases[i]. They are read separately
    // and may differ in length until expunge evens them out.
    std::vector<DB_Element> databases;
    std::vector<int> modes;
    int32_t module = 0;
};

// The kernel's current stack kept around the reads, the kernel's error
// cleared after them.
class KernelPosition {
public:
    KernelPosition() { saved_ = krv::db_save_stack(stack_) == 1; }
    ~KernelPosition() {
        // Restored first and cleared afterwards, so that an error raised by the restore does not
        // stay behind either. Without a saved stack only the error is cleared.
        if (saved_) krv::db_restore_stack(stack_);
        krv::db_clear_error();
    }
    // A copy would restore the same saved stack a second time.
    KernelPosition(const KernelPosition&) = delete;
    KernelPosition& operator=(const KernelPosition&) = delete;

private:
    int32_t stack_ = 0;
    bool saved_ = false;
};

// Moves the kernel's current element, so the caller has to hold a KernelPosition. A null element
// is refused before its reference is asked for.
bool go_to(const DB_Element& element) {
    if (element.isNull()) return false;
    std::array<int32_t, 2> words{};
    element->mrbRefno(words);
    return krv::db_go_to_element(words) == 1;
}

std::string kernel_text(int32_t attribute) {
    std::array<char, krv::kSlotTextLength> text{};
    int32_t characters = 0;
    if (krv::db_get_string(attribute, text, characters) == 0) {
        krv::db_clear_error();
        return {};
    }
    // The reported length is kept between 0 and the buffer size, so the string never reads outside
    // the array.
    return std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, static_cast<int32_t>(text.size()))));
}

SlotRecord read_slot(const DB_Element& slot) {
    const KernelPosition kept;
    SlotRecord record;
    if (!go_to(slot)) return record;
    record.unique = kernel_text(krv::kSlotUnique);
    record.remote = kernel_text(krv::kSlotSystemUser);
    std::array<int32_t, 2 * krv::kMaxSlotDatabases> references{};
    // The count goes in as the capacity and comes back as the number read; a failed read makes it
    // 0. Reference i lies in words 2i and 2i + 1, so the third one is in words 4 and 5.
    int32_t count = krv::kMaxSlotDatabases;
    if (krv::db_get_ref_array(krv::kSlotDatabases, references, count) == 0) count = 0;
    krv::db_clear_error();
    for (int32_t i = 0; i < count; ++i) {
        record.databases.emplace_back(DB_Ref(references[static_cast<std::size_t>(2 * i)], references[static_cast<std::size_t>(2 * i + 1)]));
    }
    std::array<int32_t, krv::kMaxSlotDatabases> modes{};
    count = krv::kMaxSlotDatabases;
    if (krv::db_get_int_array(krv::kSlotModes, modes, count) == 0) count = 0;
    krv::db_clear_error();
    record.modes.assign(modes.begin(), modes.begin() + count);
    std::array<int32_t, 2> module{};
    // Read last because it leaves the slot: the module element becomes the current one, and a slot
    // attribute read after this would be sought on the wrong element.
    if (krv::db_get_reference(krv::kSlotModule, module) == 1 && krv::db_go_to_element(module) == 1 &&
        krv::db_get_integer(krv::name_code("SMNO"), record.module) == 1) {
        return record;
    }
    // Reached when any of the three steps fails. Zero is not the administration module, so expunge
    // then leaves the system databases alone.
    record.module = 0;
    return record;
}

}  // namespace

DB_Communication* DB_Communication::instance() {
    std::unique_ptr<DB_Communication>& one = krv::sole_instance<DB_Communication>();
    if (!one) one = std::make_unique<DB_Communication>(Key{});
    return one.get();
}

// Pointers from earlier calls of instance() are invalid after this; the next call makes a new
// object without a slot number carried over.
void DB_Communication::deleteInstance() { krv::sole_instance<DB_Communication>().reset(); }

DB_DB* DB_Communication::commsDB() const { return DB_DB::findDB(krv::kCommsDatabase); }

void DB_Communication::setSlot(int32_t slot) {
    slot_ = slot;
    // Dropping the element makes slotElement() search again; otherwise it would go on returning
    // the element of the previous slot.
    slotElement_ = DB_Element();
}

DB_Element DB_Communication::world() const {
    const DB_DB* comms = commsDB();
    if (comms == nullptr) return DB_Element();
    return comms->findElement(std::string(krv::kCommsWorldName));
}

DB_Element DB_Communication::slotElement() {
    if (slot_ == 0) return DB_Element();
    // The kept element is used only while it is still valid; otherwise it is found again by its
    // position under the communications world. Slot 0 means that there is no slot.
    if (slotElement_.isOK() && slotElement_->isValid()) return slotElement_;
    const DB_Element comms_world = world();
    if (comms_world.isNull()) return DB_Element();
    slotElement_ = comms_world->mrbFindMember(krv::kSlotFromStart, slot_);
    return slotElement_;
}

void DB_Communication::clearSlot(DB_Element slot) {
    DB_DB* comms = commsDB();
    if (comms == nullptr || slot.isNull()) return;
    // The changes are made between openShare and saveWork, and the database is left open for
    // reading. A caller that needs to write afterwards must reopen it, as expunge does.
    comms->openShare();
    slot->mrbPutAtt(*ATT_STAT, krv::kSlotUnused);
    slot->mrbPutAtt(*ATT_USRF, DB_Element());
    slot->mrbPutAtt(*ATT_MDBF, DB_Element());
    slot->mrbPutAtt(*ATT_MSTAMP, DB_Element());
    slot->mrbPutAtt(*ATT_MODF, DB_Element());
    slot->mrbPutAtt(*ATT_LOCRF, DB_Element());
    slot->mrbPutAtt(*ATT_UCURD, std::vector<DB_Element>());
    slot->mrbPutAtt(*ATT_DBMO, std::vector<int>());
    comms->saveWork("Default comment");
    comms->openRead(0);
}

void DB_Communication::clearCurrentSlot() {
    // The order matters: slotElement() needs the slot number that setSlot(0) wipes out.
    clearSlot(slotElement());
    setSlot(0);
}

bool DB_Communication::expungeDB(DB_DB* database, int32_t slot) {
    // Pending changes are saved before the database is reopened for the file write, and a failed
    // save stops the expunge before anything is reopened.
    if (database->isWrite() && !database->saveWork("Save before expunge")) {
        error_ = database->returnError();
        return false;
    }
    // The expunge is tried only when the open succeeded. Either failure falls through to the lines
    // below, which keep the database's own error.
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

    SlotRecord record = read_slot(slot);
    const std::string& unique = record.unique;
    const int32_t number = slot->getInt(*ATT_SEQU);
    const std::string line = "[Expunging " + unique + " from slot " + std::to_string(number) + " (" +
                             std::string(reason) + ")]";
    if (MTR_Entry::TestFlag(krv::kStartupDebugFlag)) {
        trace.Trace(line);
        trace.Trace();
    }
    if (krv::SYLOGQ("EXPUNGE")) krv::SYLOGW(line);

    DB_System* system = DB_System::instance();
    std::vector<DB_Element>& databases = record.databases;
    system->substituteExtracts(slot->getElement(*ATT_USRF), databases);
    std::vector<int>& modes = record.modes;
    // Must follow the substitution, which works on the database list, and come before the
    // transaction database is added, so that its mode lands at the same index. With three
    // databases and modes 2 and 1 the list becomes 2, 1, 0; the padded 0 means that the third is
    // closed but not expunged.
    modes.resize(databases.size(), 0);
    const int32_t module = record.module;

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
        // When both names lead to the same database the second entry is null and skipped, so it is
        // not expunged twice. Without force a failure here returns with the slot still filled.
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
            // Only a database with access 1 that the session had in a mode above 1 is expunged;
            // the others just go through closeRestore.
            if (database->access() == 1 && modes[i] > 1) expungeDB(database, number);
            if (!database->closeRestore()) {
                error_ = database->returnError();
                ok = false;
            } else if (database->openMode() == "CLOSED") {
                // Back in its restore mode "CLOSED": made for this expunge alone.
                std::unique_ptr<DB_DB> made(database);
            }
        }
        // Without force the first failure recorded in ok ends the work before the slot is cleared,
        // so the slot still names its databases. With force the loop carries on to the remaining
        // ones.
        if (!ok && !force) return;
    }

    clearSlot(slot);
    // clearSlot leaves the communications database open for reading, so it is reopened for writing
    // here.
    if (comms != nullptr) comms->openWrite();
}

void DB_Communication::userDescription(int32_t slot, std::string& text) const {
    std::array<char, krv::kUserDescriptionLength> field{};
    int32_t length = 0;
    bool dead = false;
    krv::WHOISC(slot, krv::kWhoFull, field, length, dead);
    // The length is held within the field before the copy. The dead flag is required by the call
    // but not passed on.
    text.assign(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(field.size()))));
}

bool DB_Communication::isPlurionDaemon(const DB_Element& slot) const {
    // Matches the words anywhere in the slot's text, with upper and lower case distinguished. A
    // slot that cannot be reached gives an empty text and so false.
    return read_slot(slot).remote.find("Plurion Daemon") != std::string::npos;
}
