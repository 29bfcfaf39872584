#pragma once
// Which MDB the session works with, and which of its databases are current,
// in which order and mode: all of it is written onto the session's slot of
// the comms database, which the MDB object reads when it next opens. Every
// write opens the comms database shared, saves at once with "Default
// comment" and goes back to reading, so that other sessions see the slot
// without delay. One instance per process.
// Implemented in db_mdb_setup.cpp.
#include <cstdint>
#include <string_view>
#include <vector>

#include "database/objects/db_element.h"
#include "runtime/messages/mr_message.h"

class DB_DB;

class DB_MDBSetUp {
public:
    // The process's instance, made on first use; its deletion.
    static DB_MDBSetUp* instance();
    static void deleteInstance();

    DB_MDBSetUp() = default;
    DB_MDBSetUp(const DB_MDBSetUp&) = delete;
    DB_MDBSetUp& operator=(const DB_MDBSetUp&) = delete;

    // Records the MDB and the stamp (either may be null) on the slot, frees
    // the previous MDB's batch copies, takes the MDB's current databases as
    // the session's and makes the session read-only when forced or when the
    // slot says so.
    bool set(const DB_Element& mdb, const DB_Element& stamp, bool forceReadOnly);
    bool set(const DB_Element& mdb, bool forceReadOnly);
    // By the MDB's stored name; (39, 3) when no MDB has it.
    bool set(std::string_view name, bool forceReadOnly);
    bool unsetMDB();
    // The slot's location (null for none).
    bool setLocation(const DB_Element& location);
    // The session's current databases from the MDB's CURD, each with the
    // user's right over it.
    bool update();
    // Takes the database's first entry off the session's list; (39, 11) when
    // it is not listed.
    bool deferDB(const DB_Element& database);
    // Puts a database of the MDB into the session's list before the entry at
    // the position (1 to n + 1): (39, 16) when the MDB lacks it, (39, 17) when
    // it is listed already, (39, 21) for any other position.
    bool currentDB(const DB_Element& database, int32_t position);

    const MR_Message& returnError() const { return error_; }

private:
    // UCURD and DBMO of the slot.
    bool writeBack(const std::vector<DB_Element>& databases, const std::vector<int>& modes);
    // The session's slot; (43, 16) without one.
    DB_Element slot();
    // The comms database opened shared; null with error_ set.
    DB_DB* sharedComms();
    // Saves the comms database and opens it for reading again.
    bool saveAndRead(DB_DB& comms);
    // After a failed write: reading again, error_ kept.
    static void backToReading(DB_DB& comms);

    MR_Message error_;
};
