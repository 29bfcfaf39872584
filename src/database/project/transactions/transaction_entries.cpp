/*
 * Turns the routine layer's integer words into calls on DB_System, DB_MDB and DB_DB, and their
 * answers back into words, flags and counts. References come in through element_of and go out
 * through answer. A refusal passes through failed, which keeps its message for TRNOUT and TRNERR.
 * No entry clears that message on success, so it says nothing about a call that succeeded.
 */
#include "database/project/transactions/transaction_entries.h"

#include <algorithm>
#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/db_system.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Made on first use; a later failure overwrites it, so a reason has to be fetched before the next
// failing call.
MR_Message& last_error() {
    static MR_Message error;
    return error;
}

int32_t failed(const MR_Message& error) {
    last_error() = error;
    return 0;
}

DB_Element element_of(std::span<const int32_t, 2> reference) {
    return DB_Element(DB_Ref(reference[0], reference[1]));
}

int32_t answer(const DB_Element& element, std::span<int32_t, 2> reference) {
    if (element.isNull()) return 0;
    reference[0] = element->asPointer()[0];
    reference[1] = element->asPointer()[1];
    return 1;
}

}  // namespace

void TRNOUT() { last_error().OutputError(); }

int32_t TRNERR(int32_t& module, int32_t& number) {
    module = last_error().ModuleNumber();
    number = last_error().MessageNumber();
    return number;
}

int32_t GTTRTM(std::span<int32_t, 2> reference) {
    return answer(DB_System::instance()->getTransactionTeam(), reference);
}

int32_t CRTRTM() {
    DB_System* system = DB_System::instance();
    return system->createTransactionTeam() ? 1 : failed(system->returnError());
}

int32_t FNDLOC(std::span<const int32_t, 3> identifier, std::span<int32_t, 2> reference) {
    std::string text;
    // Words 0x41, 0x42, 0x43 give "ABC"; 0x141 would also give A.
    for (const int32_t word : identifier) text.push_back(static_cast<char>(word & 0xFF));
    return answer(DB_System::instance()->findLocation(text), reference);
}

int32_t TRDBNM(std::span<const int32_t, 2> location, std::span<int32_t> text, int32_t& length) {
    DB_System* system = DB_System::instance();
    std::string name;
    const DB_Element element = element_of(location);
    if (element.isNull() || !system->transactionDBName(element, name)) {
        length = 0;
        MR_Message error = system->returnError();
        // For a null location transactionDBName was not called, so the system's message does not
        // belong to this failure and is replaced in the local copy.
        if (element.isNull()) error.Reset(2, 202);
        return failed(error);
    }
    // The length is that of the whole name, not of the part copied: 16 characters into a text of
    // 10 words write 10 and report 16.
    length = static_cast<int32_t>(name.size());
    const std::size_t copied = std::min(name.size(), text.size());
    for (std::size_t i = 0; i < copied; ++i) text[i] = static_cast<unsigned char>(name[i]);
    return 1;
}

int32_t TRDBEL(std::span<const int32_t, 2> location, std::span<int32_t, 2> reference) {
    const DB_Element element = element_of(location);
    if (element.isNull()) return 0;
    return answer(DB_System::instance()->transactionDBOfLocation(element), reference);
}

int32_t ISTRDB(int32_t number) {
    const DB_Element database = DB_System::instance()->transactionDB();
    int found = 0;
    // Without a transaction database the answer is 0 even for number 0, because the null test
    // comes first.
    return !database.isNull() && database->mrbGetAtt(ATT_DBNO->hashValue(), found) && found == number ? 1 : 0;
}

int32_t CLSTRN() {
    const MTR_Entry trace(kDatabaseAccessFlag, "CLSTRN");
    DB_MDB* mdb = DB_MDB::instance();
    return mdb->closeTransDB() ? -1 : failed(mdb->returnError());
}

int32_t OPNTRN() {
    const MTR_Entry trace(kDatabaseAccessFlag, "OPNTRN");
    DB_MDB* mdb = DB_MDB::instance();
    return mdb->openTransDB() ? -1 : failed(mdb->returnError());
}

void DBOVER(int32_t& number) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DBOVER");
    const DB_DB* database = DB_DB::writeableOverwriteDB();
    number = database == nullptr ? 0 : database->number();
}

}  // namespace krv
