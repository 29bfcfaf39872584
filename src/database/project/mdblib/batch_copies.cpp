/*
 * In batch mode, copies chosen databases of the session's slot to work files and later deletes
 * those copies. BATCOP reads the slot, picks databases by reference or by type, and has copy_one
 * copy each and set its flag. The flags are kept by position in the slot's list, so CCOPIE can
 * answer for a position and FREMDB knows which copies to delete. The done flag holds off a second
 * BATCOP until FREMDB, BATINI or BATSET resets it.
 */
#include "database/project/mdblib/batch_copies.h"

#include <algorithm>
#include <memory>
#include <string>

#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_element.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_element_fields.h"
#include "database/project/sysdblib/session_values.h"
#include "module/module_end.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"
#include "system/files/file_error_reports.h"
#include "system/files/file_tokens.h"
#include "system/files/file_utilities.h"
#include "system/files/work_files.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

constexpr int32_t kDatabaseFileType = 11;
constexpr int32_t kWriteAccess = 3;
constexpr int32_t kWritableMode = 1;
// Words of a saved table: the flags, the done flag, then three words a
// reference.
constexpr std::size_t kTableWords = kBatchPositions + kBatchTypes + 1 + 3 * kBatchReferences;

using Trace = RoutineTrace<kDatabaseAccessFlag>;

struct CurrentDatabases {
    std::vector<DB_Element> databases;
    std::vector<int> modes;
};

// The slot's current databases and their modes, at most as many as the
// table holds; nothing without a slot.
CurrentDatabases read_slot() {
    CurrentDatabases read;
    const ElementWords& comms = session_values().comms;
    if (comms[0] == 0 && comms[1] == 0) return read;
    const DB_Element slot{DB_Ref(comms[0], comms[1])};
    slot->mrbGetAtt(name_code("UCURD"), read.databases);
    slot->mrbGetAtt(name_code("DBMO"), read.modes);
    db_clear_error();
    read.databases.resize(std::min<std::size_t>(read.databases.size(), kBatchPositions));
    // A database without a mode gets 0, which BATCOP's mode test turns down, so the two lists can
    // be indexed together.
    read.modes.resize(read.databases.size(), 0);
    return read;
}

bool wanted_by_reference(const DB_Element& database) {
    const BatchCopyTable& table = batch_copy_table();
    for (int32_t i = 0; i < kBatchReferences; ++i) {
        const auto& words = table.references[static_cast<std::size_t>(i)];
        // A reference counts only while its wanted flag is set, and both of its words must match.
        if (table.wanted[static_cast<std::size_t>(i)] && words[0] == database->asPointer()[0] &&
            words[1] == database->asPointer()[1]) {
            return true;
        }
    }
    return false;
}

// The database file's name, as its object names it.
std::string file_name_of(const DB_Element& database) {
    MR_Message ignored;
    const std::unique_ptr<DB_DB> object(DB_DB::constructNoLookup(database, ignored));
    // An empty name stands for an object that could not be built; copy_one takes it as a failed
    // open.
    return object ? object->getFileName() : std::string();
}

// Stops the copying for good: the program ends.
void copy_failed(int32_t status) {
    // Status 0 means the caller has no file status to report, so the text comes from FLSTXT
    // instead.
    if (status != 0) {
        FLERRM(status);
    } else {
        ERROR2(FLSTXT());
    }
    PRMESS(43, 181);
    MVFIN();
}

bool copy_one(const DB_Element& database, int32_t position) {
    const int32_t number = dbele_integer(database, name_code("DBNO"));
    int32_t extract = dbele_integer(database, name_code("EXTNO"));
    // An extract number of 0 is passed to DEXPUS as 1.
    if (extract == 0) extract = 1;
    const std::string name = file_name_of(database);
    if (trace_flag<kDatabaseAccessFlag>() != 0) {
        MTRTXT("Db " + name + " on unit " + std::to_string(dbele_integer(database, name_code("FINO"))) +
                   " needs copying to workfile ",
               "", true);
    }
    int32_t from = 0;
    if (name.empty() || !FHFIND(name, "OLD,READ", "READONLY,DB,BL 512", from)) {
        copy_failed(0);
        return false;
    }
    int32_t to = 0;
    int32_t status = 0;
    FBOPEN(kWriteAccess, number, to, kDatabaseFileType, status);
    if (status != 0) {
        // Files already open are closed before copy_failed, because that call ends the program.
        FHLOSE(from, "KEEP");
        copy_failed(status);
        return false;
    }
    FICPY(from, to, kDatabaseFileType, status);
    if (status != 0) {
        FHLOSE(from, "KEEP");
        FHLOSE(to, "KEEP");
        copy_failed(status);
        return false;
    }
    // The copy carries no one's claims: the batch run owns it alone.
    DEXPUS(number, extract, to, -1);
    // An error left by DEXPUS is dropped here and does not stop the copy from counting as made.
    db_clear_error();
    // Set only once the file is fully copied, so a failed copy is never flagged. Positions count
    // from 1 and the array from 0: position 1 sets copied[0].
    batch_copy_table().copied[static_cast<std::size_t>(position - 1)] = true;
    FHLOSE(from, "KEEP");
    FHLOSE(to, "KEEP");
    return true;
}

}  // namespace

BatchCopyTable& batch_copy_table() {
    static BatchCopyTable table;
    return table;
}

void BATINI() {
    batch_copy_table() = BatchCopyTable{};
    batch_copy_table().types[0] = true;
}

// BATSET reads the words back in exactly this order, so the two must change together. The layout
// is 300 copied flags, 13 type flags, the done flag and 21 groups of three, 377 words in all; the
// first reference starts at index 314.
void BATGET(std::vector<int32_t>& words) {
    const BatchCopyTable& table = batch_copy_table();
    words.clear();
    words.reserve(kTableWords);
    for (const bool flag : table.copied) words.push_back(flag ? 1 : 0);
    for (const bool flag : table.types) words.push_back(flag ? 1 : 0);
    words.push_back(table.done ? 1 : 0);
    for (int32_t i = 0; i < kBatchReferences; ++i) {
        words.push_back(table.references[static_cast<std::size_t>(i)][0]);
        words.push_back(table.references[static_cast<std::size_t>(i)][1]);
        words.push_back(table.wanted[static_cast<std::size_t>(i)] ? 1 : 0);
    }
}

void BATSET(std::span<const int32_t> words) {
    // The length is checked before anything is written, so a short list cannot leave the table
    // half restored. Words beyond the table's size are ignored.
    if (words.size() < kTableWords) return;
    BatchCopyTable& table = batch_copy_table();
    auto word = words.begin();
    for (bool& flag : table.copied) flag = *word++ != 0;
    for (bool& flag : table.types) flag = *word++ != 0;
    table.done = *word++ != 0;
    for (int32_t i = 0; i < kBatchReferences; ++i) {
        table.references[static_cast<std::size_t>(i)][0] = *word++;
        table.references[static_cast<std::size_t>(i)][1] = *word++;
        table.wanted[static_cast<std::size_t>(i)] = *word++ != 0;
    }
}

bool CCOPIE(int32_t position) {
    if (position < 1 || position > kBatchPositions) return false;
    return batch_copy_table().copied[static_cast<std::size_t>(position - 1)];
}

void BATCOP() {
    const Trace trace("mdblib/BATCOP");
    BatchCopyTable& table = batch_copy_table();
    if (!UQBATC() || table.done) return;
    const CurrentDatabases current = read_slot();
    for (std::size_t i = 0; i < current.databases.size(); ++i) {
        const DB_Element& database = current.databases[i];
        if (database.isNull()) continue;
        const int32_t type = dbele_integer(database, name_code("ISTYP"));
        // Types count from 1, so type 1 tests types[0], and a type outside 1 to 13 is never chosen
        // this way. The copied flag holds back only the choice by type, not a wanted reference.
        const bool by_type = type >= 1 && type <= kBatchTypes && table.types[static_cast<std::size_t>(type - 1)] &&
                             !table.copied[i];
        // Either choice also needs a mode above 1: mode 2 is copied, modes 0 and 1 are not.
        if ((wanted_by_reference(database) || by_type) && current.modes[i] > kWritableMode) {
            // Leaving here keeps done false, while the copies already made keep their flags.
            if (!copy_one(database, static_cast<int32_t>(i + 1))) return;
        }
    }
    table.done = true;
}

void FREMDB() {
    BatchCopyTable& table = batch_copy_table();
    if (!UQBATC()) return;
    const CurrentDatabases current = read_slot();
    for (std::size_t i = 0; i < current.databases.size(); ++i) {
        // The slot is read afresh, and the flags are matched to it by position alone. The list
        // must therefore still be in the order BATCOP saw, or the wrong database number is used
        // below.
        if (!table.copied[i] || current.databases[i].isNull()) continue;
        int32_t token = 0;
        int32_t status = 0;
        // The work file is reached through the database number, the same key copy_one opened it
        // with; FWDEL then needs the token.
        FBOPEN(kWriteAccess, dbele_integer(current.databases[i], name_code("DBNO")), token, kDatabaseFileType, status);
        if (status == 0) FWDEL(token, status);
        // Cleared whatever the status, so CCOPIE no longer reports a copy at this position.
        table.copied[i] = false;
    }
    // Lets the next BATCOP make copies again.
    table.done = false;
}

}  // namespace krv
