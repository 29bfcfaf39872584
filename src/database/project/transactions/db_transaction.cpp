#include "database/project/transactions/db_transaction.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/ce_guard.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_module_table.h"
#include "database/project/muvo_mrb/command_history.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/db_system.h"
#include "database/project/transactions/transaction_names.h"
#include "runtime/output/query_buffer.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

const std::string kSaveComment = "Default comment";
const std::string kMessageWorldName = "/*MS";
constexpr int32_t kOverwriteAccess = 2;
// Appends: a member position past any list's end.
constexpr int kAtEnd = 1 << 30;

std::string location_identifier() {
    const DB_Element location = DB_System::instance()->currentLocation();
    std::string identifier;
    if (!location.isNull()) location->mrbGetAtt(ATT_LOCID->hashValue(), identifier);
    return identifier;
}

std::vector<int> stamp_words(const krv::DB_TransactionDate& stamp) {
    return {stamp.year, stamp.month, stamp.hourOfMonth, stamp.secondOfHour};
}

krv::DB_TransactionDate stamp_now() {
    krv::DB_TransactionDate stamp;
    stamp.setNow();
    return stamp;
}

// The latest command line, from its first non-blank character.
std::string latest_command_line() {
    std::array<char, krv::kCommandLineCharacters> text{};
    int32_t length = 0;
    krv::CMDLST(text, length);
    std::string line(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, text.size())));
    const std::size_t end = line.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

int state_code(std::string_view name) {
    const krv::DB_TransState* state = krv::DB_TransStates::instance().findByName(name);
    return state == nullptr ? 0 : state->code();
}

bool all_written(std::initializer_list<bool> writes) {
    return std::all_of(writes.begin(), writes.end(), [](bool written) { return written; });
}

}  // namespace

DB_Transaction& DB_Transaction::instance() {
    static DB_Transaction transaction;
    return transaction;
}

bool DB_Transaction::store(const DB_DB* database, const krv::DB_TransCommand* command,
                           const krv::DB_TransOperation* operation, bool failed, const MR_Message& outcome) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Transaction::store");
    return store(database, command, operation, failed, outcome, latest_command_line());
}

DB_Transaction::Place DB_Transaction::sessionPlace() {
    const DB_Element user = DB_System::instance()->getUser();
    Place place;
    if (!user.isNull()) user->mrbGetAtt(ATT_NAME->hashValue(), place.user);
    place.location = location_identifier();
    return place;
}

DB_Transaction::CommandFields DB_Transaction::localFields(const DB_DB* database, int32_t state) {
    const DB_Module* module = DB_ModuleTable::instance().current();
    CommandFields fields;
    fields.origin = location_identifier();
    fields.dbele = database == nullptr ? DB_Element() : database->dbele();
    fields.module = module == nullptr ? 0 : module->code();
    fields.state = state;
    return fields;
}

bool DB_Transaction::store(const DB_DB* database, const krv::DB_TransCommand* command,
                           const krv::DB_TransOperation* operation, bool failed, const MR_Message& outcome,
                           const std::string& comment) {
    DB_DB* records = DB_MDB::instance()->getTransDB();
    const CommandFields fields = localFields(database, krv::DB_TransStates::instance().processed->code());
    const int32_t complete = krv::DB_TransStates::instance().operationComplete->code();
    return writeRecords(records, [&] {
        return storeRecords(*records, sessionPlace(), fields, command, operation, failed, outcome, comment, complete,
                            nullptr, stamp_now());
    });
}

DB_Element DB_Transaction::storeWaiting(const DB_DB* database, const krv::DB_TransCommand* command,
                                        const krv::DB_TransOperation* operation) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Transaction::storeWaiting");
    const std::string comment = latest_command_line();
    DB_DB* records = DB_MDB::instance()->getTransDB();
    // Acknowledged by this location while another carries it out; its
    // operation waits there and may still be cancelled.
    const CommandFields fields = localFields(database, state_code("Acknowledged"));
    const int32_t wait = krv::DB_TransStates::instance().wait->code();
    DB_Element made;
    const MR_Message none;
    if (!writeRecords(records, [&] {
            return storeRecords(*records, sessionPlace(), fields, command, operation, false, none, comment, wait,
                                &made, stamp_now());
        })) {
        return DB_Element();
    }
    return made;
}

bool DB_Transaction::settle(const DB_Element& command, bool failed, bool cancelled, const MR_Message& outcome) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Transaction::settle");
    if (command.isNull()) return true;
    return writeRecords(DB_MDB::instance()->getTransDB(),
                        [&] { return settleRecords(command, failed, cancelled, outcome); });
}

DB_Element DB_Transaction::storeReceived(DB_DB& records, const DB_ReceivedCommand& received) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Transaction::storeReceived");
    DB_Element made;
    if (!writeRecords(&records, [&] { return storeReceivedRecords(records, received, made); })) return DB_Element();
    return made;
}

DB_Element DB_Transaction::storeAnswered(DB_DB& records, const DB_ReceivedCommand& received, bool failed,
                                         bool cancelled, const MR_Message& outcome) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Transaction::storeAnswered");
    DB_Element made;
    if (!writeRecords(&records, [&] {
            return storeReceivedRecords(records, received, made) &&
                   settleRecords(made, failed, cancelled, outcome);
        })) {
        return DB_Element();
    }
    return made;
}

bool DB_Transaction::storeReceivedRecords(DB_DB& records, const DB_ReceivedCommand& received, DB_Element& made) {
    Place place;
    place.location = received.origin;
    if (received.user.isNull() || !received.user->mrbGetAtt(ATT_NAME->hashValue(), place.user)) {
        place.user = received.userName;
    }
    CommandFields fields;
    fields.origin = received.origin;
    fields.dbele = received.database;
    fields.state = state_code("Received");
    fields.local = false;
    const int32_t ready = state_code("Operation Ready");
    const MR_Message none;
    return storeRecords(records, place, fields, received.command, received.operation, false, none, received.comment,
                        ready, &made, received.takenAt.value_or(stamp_now()));
}

bool DB_Transaction::settleReceived(DB_DB& records, const DB_Element& command, bool failed, bool cancelled,
                                    const MR_Message& outcome) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Transaction::settleReceived");
    if (command.isNull()) return true;
    return writeRecords(&records, [&] { return settleRecords(command, failed, cancelled, outcome); });
}

bool DB_Transaction::writeRecords(DB_DB* records, const std::function<bool()>& records_written) {
    if (records == nullptr) return true;
    const DB_Element world = findMessageWorld(*records);
    bool recording = true;
    if (!world.isNull() && !world->mrbGetAtt(ATT_TRSETL->hashValue(), recording)) recording = true;
    if (!recording) return true;

    const DB_CEGuard guard;
    const bool overwrite = records->access() == kOverwriteAccess;
    if (overwrite ? !records->mayBeOpenedInWrite() : records->openMode() == "READ") return true;
    if (overwrite && !records->openWrite()) return false;

    bool stored = records_written();
    if (!stored) {
        records->quitWork();
    } else if (!records->saveWork(kSaveComment)) {
        // Once more from the latest sessions: another process may have
        // saved in between.
        stored = records->quitWork() && records->getWork();
        if (stored) {
            static_cast<void>(records_written());
            stored = records->saveWork(kSaveComment);
            if (!stored) records->quitWork();
        }
        if (!stored) error_ = records->returnError();
    }
    if (overwrite) {
        if (!records->openRead(0)) {
            error_ = records->returnError();
            stored = false;
        }
    } else {
        records->release();
    }
    return stored;
}

bool DB_Transaction::storeRecords(DB_DB& records, const Place& place, const CommandFields& fields,
                                  const krv::DB_TransCommand* command, const krv::DB_TransOperation* operation,
                                  bool failed, const MR_Message& outcome, const std::string& comment,
                                  int32_t operationState, DB_Element* made_out,
                                  const krv::DB_TransactionDate& stamp) {
    const DB_Element location = todaysLocation(records, place);
    if (location.isNull()) return false;
    const DB_Element made = createCommand(location, fields, command, failed, comment, stamp);
    if (made.isNull()) return false;
    const DB_Element step = createOperation(made, operation, failed, stamp, operationState);
    if (step.isNull()) return false;
    if (made_out != nullptr) *made_out = made;
    if (failed) {
        const DB_Element list = createFailureList(step);
        if (!list.isNull()) static_cast<void>(storeFailures(list, outcome, stamp));
    }
    return true;
}

bool DB_Transaction::storeFailures(const DB_Element& list, const MR_Message& message,
                                   const krv::DB_TransactionDate& stamp) {
    if (message.ModuleNumber() != 0 && message.MessageNumber() != 0 && !createFailure(list, message, stamp)) {
        return false;
    }
    std::vector<MR_Message> embedded;
    message.RetrieveEmbeddedMessages(embedded);
    for (const MR_Message& inner : embedded) {
        if (!storeFailures(list, inner, stamp)) return false;
    }
    return true;
}

bool DB_Transaction::settleRecords(const DB_Element& waiting, bool failed, bool cancelled,
                                   const MR_Message& outcome) {
    DB_Element command = waiting;
    const krv::DB_TransStates& states = krv::DB_TransStates::instance();
    const krv::DB_TransactionDate stamp = stamp_now();
    const std::vector<int> moment = stamp_words(stamp);
    const bool passed = !failed && !cancelled;
    DB_Element step = command->firstMember();
    const bool written = all_written({
        command->mrbPutTableAtt(*ATT_INCSTA, (cancelled ? states.cancelled : states.processed)->code()),
        command->mrbPutAtt(*ATT_TRPASS, passed),
        command->mrbPutAtt(*ATT_DATEND, moment),
        !step.isNull(),
    });
    if (!written) {
        error_ = DB_ElementActual::returnError();
        return false;
    }
    const bool operation_written = all_written({
        step->mrbPutTableAtt(*ATT_OPSTAT, (cancelled ? states.cancelled : states.operationComplete)->code()),
        step->mrbPutAtt(*ATT_TRPASS, passed),
        step->mrbPutAtt(*ATT_DATEND, moment),
    });
    if (!operation_written) {
        error_ = DB_ElementActual::returnError();
        return false;
    }
    if (!passed) {
        const DB_Element list = createFailureList(step);
        if (!list.isNull()) static_cast<void>(storeFailures(list, outcome, stamp));
    }
    return true;
}

// ---- The levels -----------------------------------------------------------------

std::string DB_Transaction::yearName(const krv::DB_TransactionDate& stamp) {
    return "/" + QU_Buffer::Convert(stamp.year);
}

std::string DB_Transaction::monthName(const krv::DB_TransactionDate& stamp) {
    return yearName(stamp) + "/" + stamp.monthShortUpper();
}

std::string DB_Transaction::dayName(const krv::DB_TransactionDate& stamp) {
    return monthName(stamp) + "/" + QU_Buffer::Convert(stamp.hourOfMonth / 24);
}

std::string DB_Transaction::userName(const krv::DB_TransactionDate& stamp, const Place& place) {
    // A user's name begins with "/" already.
    return dayName(stamp) + place.user;
}

std::string DB_Transaction::locationName(const krv::DB_TransactionDate& stamp, const Place& place) {
    return userName(stamp, place) + "/" + place.location;
}

DB_Element DB_Transaction::findMessageWorld(const DB_DB& database) const {
    return database.findElement(kMessageWorldName);
}

DB_Element DB_Transaction::createMessageWorld(const DB_DB& database) {
    DB_Element world = database.getWorld();
    DB_Element made = world.isNull() ? DB_Element() : world->create(kAtEnd, NOUN_TRMSGW);
    if (made.isNull()) {
        error_ = DB_ElementActual::returnError();
        return made;
    }
    if (!made->putString(*ATT_NAME, kMessageWorldName)) {
        error_ = DB_ElementActual::returnError();
        return DB_Element();
    }
    return made;
}

DB_Element DB_Transaction::findYear(const DB_DB& database, const krv::DB_TransactionDate& stamp) const {
    return database.findElement(yearName(stamp));
}

DB_Element DB_Transaction::createYear(const DB_DB& database, const krv::DB_TransactionDate& stamp) {
    DB_Element parent = findMessageWorld(database);
    if (parent.isNull()) parent = createMessageWorld(database);
    return parent.isNull() ? parent : createLevel(parent, NOUN_TRYEAR, yearName(stamp));
}

DB_Element DB_Transaction::findMonth(const DB_DB& database, const krv::DB_TransactionDate& stamp) const {
    return database.findElement(monthName(stamp));
}

DB_Element DB_Transaction::createMonth(const DB_DB& database, const krv::DB_TransactionDate& stamp) {
    DB_Element parent = findYear(database, stamp);
    if (parent.isNull()) parent = createYear(database, stamp);
    return parent.isNull() ? parent : createLevel(parent, NOUN_TRMONT, monthName(stamp));
}

DB_Element DB_Transaction::findDay(const DB_DB& database, const krv::DB_TransactionDate& stamp) const {
    return database.findElement(dayName(stamp));
}

DB_Element DB_Transaction::createDay(const DB_DB& database, const krv::DB_TransactionDate& stamp) {
    DB_Element parent = findMonth(database, stamp);
    if (parent.isNull()) parent = createMonth(database, stamp);
    return parent.isNull() ? parent : createLevel(parent, NOUN_TRDAY, dayName(stamp));
}

DB_Element DB_Transaction::findUser(const DB_DB& database, const krv::DB_TransactionDate& stamp,
                                    const Place& place) const {
    return database.findElement(userName(stamp, place));
}

DB_Element DB_Transaction::createUser(const DB_DB& database, const krv::DB_TransactionDate& stamp,
                                      const Place& place) {
    DB_Element parent = findDay(database, stamp);
    if (parent.isNull()) parent = createDay(database, stamp);
    return parent.isNull() ? parent : createLevel(parent, NOUN_TRUSER, userName(stamp, place));
}

DB_Element DB_Transaction::findLocation(const DB_DB& database, const krv::DB_TransactionDate& stamp,
                                        const Place& place) const {
    return database.findElement(locationName(stamp, place));
}

DB_Element DB_Transaction::createLocation(const DB_DB& database, const krv::DB_TransactionDate& stamp,
                                          const Place& place) {
    DB_Element parent = findUser(database, stamp, place);
    if (parent.isNull()) parent = createUser(database, stamp, place);
    return parent.isNull() ? parent : createLevel(parent, NOUN_TRLOC, locationName(stamp, place));
}

DB_Element DB_Transaction::todaysLocation(const DB_DB& database, const Place& place) {
    const krv::DB_TransactionDate stamp = stamp_now();
    const DB_Element found = findLocation(database, stamp, place);
    return found.isNull() ? createLocation(database, stamp, place) : found;
}

DB_Element DB_Transaction::createLevel(DB_Element parent, const DB_Noun* type, const std::string& name) {
    DB_Element made = parent->create(kAtEnd, type);
    if (made.isNull()) {
        error_ = DB_ElementActual::returnError();
        return made;
    }
    if (!name.empty() && !made->putString(*ATT_NAME, name)) {
        error_ = DB_ElementActual::returnError();
        return DB_Element();
    }
    return made;
}

// ---- The records -----------------------------------------------------------------

DB_Element DB_Transaction::createCommand(const DB_Element& location, const CommandFields& fields,
                                         const krv::DB_TransCommand* command, bool failed,
                                         const std::string& comment, const krv::DB_TransactionDate& stamp) {
    DB_Element made = createLevel(location, NOUN_TRINCO, {});
    if (made.isNull()) return made;
    const std::vector<int> moment = stamp_words(stamp);
    const bool written = all_written({
        made->putString(*ATT_ORILOC, fields.origin),
        made->mrbPutAtt(*ATT_DESLOC, location_identifier()),
        made->mrbPutAtt(*ATT_TRCNUM, command == nullptr ? 0 : command->code()),
        made->mrbPutAtt(*ATT_TRDBRF, fields.dbele),
        made->mrbPutTableAtt(*ATT_INCSTA, fields.state),
        made->mrbPutAtt(*ATT_COMSTR, comment),
        made->mrbPutAtt(*ATT_TRMODU, fields.module),
        made->mrbPutAtt(*ATT_DATECR, moment),
        made->mrbPutAtt(*ATT_DATEND, moment),
        made->mrbPutAtt(*ATT_DATECM, moment),
        made->mrbPutAtt(*ATT_TRLOCL, fields.local),
        made->mrbPutAtt(*ATT_TRPASS, !failed),
    });
    if (!written) {
        error_ = DB_ElementActual::returnError();
        return DB_Element();
    }
    return made;
}

DB_Element DB_Transaction::createOperation(const DB_Element& command, const krv::DB_TransOperation* operation,
                                           bool failed, const krv::DB_TransactionDate& stamp, int32_t state) {
    DB_Element made = createLevel(command, NOUN_TROPER, {});
    if (made.isNull()) return made;
    const std::vector<int> moment = stamp_words(stamp);
    const bool written = all_written({
        made->mrbPutAtt(*ATT_TRONUM, operation == nullptr ? 0 : operation->code()),
        made->mrbPutTableAtt(*ATT_OPSTAT, state),
        made->mrbPutAtt(*ATT_TRPASS, !failed),
        made->mrbPutAtt(*ATT_DATECR, moment),
        made->mrbPutAtt(*ATT_DATEND, moment),
        made->mrbPutAtt(*ATT_DATECM, moment),
    });
    if (!written) {
        error_ = DB_ElementActual::returnError();
        return DB_Element();
    }
    return made;
}

DB_Element DB_Transaction::createFailureList(const DB_Element& operation) {
    return createLevel(operation, NOUN_TRFLST, {});
}

bool DB_Transaction::createFailure(const DB_Element& list, const MR_Message& message,
                                   const krv::DB_TransactionDate& stamp) {
    DB_Element made = createLevel(list, NOUN_TRFAIL, {});
    if (made.isNull()) return false;
    DB_Element subject;
    message.Refno(subject, 1);
    std::string text = message.Format();
    text.erase(text.find_last_not_of(' ') + 1);
    const bool written = all_written({
        made->mrbPutAtt(*ATT_MESREF, subject),
        made->mrbPutAtt(*ATT_MESNUM, std::vector<int>{message.ModuleNumber(), message.MessageNumber()}),
        made->mrbPutAtt(*ATT_MSTEXT, text),
        made->mrbPutAtt(*ATT_DATEMS, stamp_words(stamp)),
        made->mrbPutAtt(*ATT_MSLOC, location_identifier()),
    });
    if (!written) error_ = DB_ElementActual::returnError();
    return written;
}
