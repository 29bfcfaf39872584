#pragma once
// The session slots of the comms database as the object layer sees them: the
// current session's slot number and element, the emptying of a slot, the
// expunge of a slot's sessions from the databases it had open, the
// description of a slot's user, and the slot of the multi-location daemon.
// Implemented in db_communication.cpp.
#include <cstdint>
#include <string>
#include <string_view>

#include "database/objects/db_element.h"
#include "runtime/messages/mr_message.h"

class DB_DB;

class DB_Communication {
    struct Key {};

public:
    // Made by instance() alone.
    explicit DB_Communication(Key) {}

    static DB_Communication* instance();
    static void deleteInstance();

    // The comms database's object; null when it is not open.
    DB_DB* commsDB() const;
    void setSlot(int32_t slot);
    bool isSet() const { return slot_ != 0; }
    int32_t slot() const { return slot_; }
    // "/*C" of the comms database; null without one.
    DB_Element world() const;
    // The element at the slot's position in the world, kept while it stays
    // valid; null without a slot or a world.
    DB_Element slotElement();

    // Marks the slot unused and clears its user, MDB, stamp, module, location
    // and current databases, saving the comms database at once; what fails is not
    // reported.
    void clearSlot(DB_Element slot);
    void clearCurrentSlot();
    // Drops the slot's sessions (claims and open sessions) from every database
    // the slot lists and empties the slot; without force the first failure
    // ends it, leaving the slot as it is. Failures land in returnError().
    void expunge(DB_Element slot, std::string_view reason, bool force);
    // Drops the sessions of the slot (-1: of every slot) from one database.
    bool expungeDB(DB_DB* database, int32_t slot);

    // "User NAME (unique) Name login (user) Host host Entered time User Number
    // n", at most 230 characters; "Dead user User Number n" for a slot whose
    // user is gone.
    void userDescription(int32_t slot, std::string& text) const;
    // The slot's remote process name says it is the multi-location daemon.
    bool isPlurionDaemon(const DB_Element& slot) const;

    const MR_Message& returnError() const { return error_; }

private:
    int32_t slot_ = 0;
    DB_Element slotElement_;
    MR_Message error_;
};
