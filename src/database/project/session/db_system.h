#pragma once
// DB_System: the object layer's view of the project's system database. One
// process-wide instance, holding nothing but its last error, that finds the
// administration databases and their worlds, the session's user and module,
// the Wardel administration module, the transaction team and the transaction
// databases of the locations, and answers database elements by number through
// the extract index. In a multi-location project the teams, the status and
// the locations live in the multi-location database (8188), which the system
// database stands for while 8188 is not open.
// Implemented in db_system.cpp (databases, worlds, session, index),
// db_system_locations.cpp (transactions and locations).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/objects/db_element.h"
#include "runtime/messages/mr_message.h"

class DB_DB;

class DB_System {
public:
    // The one instance, made on first use.
    static DB_System* instance();
    static void deleteInstance();

    // The project is a multi-location project.
    bool isPlurion() const;
    // The open system database (8191) and multi-location database (8188, else
    // the system database); null when not open.
    DB_DB* systemDB() const;
    DB_DB* plurionDB() const;

    // The worlds; null when the database that holds one is not open.
    // "/*GT" of the multi-location database in a multi-location project,
    // else "/*T" of the system database.
    DB_Element teamWorld() const;
    DB_Element userWorld() const;    // "/*U"
    DB_Element statusWorld() const;  // "/*S"
    // "/*GS" in a multi-location project, else the status world.
    DB_Element plurionStatusWorld() const;
    // "/*GL" in a multi-location project, else null.
    DB_Element locationWorld() const;

    // MODF and USRF of the session's slot; null without a slot.
    DB_Element getModule() const;
    DB_Element getUser() const;
    // In the status world's first module list, the first module element with
    // module number 0.
    DB_Element getWardelModule() const;

    // Makes the team "*TRANSACTION" at the head of the teams world; the team
    // stays unsaved in the database.
    bool createTransactionTeam();
    DB_Element getTransactionTeam() const;

    // The first element below the location world, depth first, whose LOCID
    // is the identifier.
    DB_Element findLocation(std::string_view identifier) const;
    // CURLOC of the status world.
    DB_Element currentLocation() const;
    // "*TRANSACTION/" followed by the location's LOCID; false for a null
    // location or an unreadable LOCID (then with the reason in the error).
    bool transactionDBName(const DB_Element& location, std::string& name);
    DB_Element transactionDBOfLocation(const DB_Element& location);
    DB_Element transactionDB();

    // The working extracts of the user (the members of its extract list).
    void userExtracts(const DB_Element& user, std::vector<DB_Element>& list) const;
    // Puts each of the user's working extracts in place of every entry of the
    // list that is the extract's owner.
    void substituteExtracts(const DB_Element& user, std::vector<DB_Element>& databases) const;

    // The database element of that database and extract number; null when none.
    DB_Element findDBElement(int32_t number, int32_t extract) const;
    // The element's NAMN less its first character; the text is left as it
    // was when there is no such element.
    void extractName(int32_t number, int32_t extract, std::string& text) const;

    const MR_Message& returnError() const { return error_; }

    // Only instance makes one.
    class Making {
        friend class DB_System;
        Making() = default;
    };
    explicit DB_System(Making) {}
    DB_System(const DB_System&) = delete;
    DB_System& operator=(const DB_System&) = delete;

private:
    static std::unique_ptr<DB_System>& held();
    // The named element of an open database; null otherwise.
    static DB_Element named(const DB_DB* database, const std::string& name);

    MR_Message error_;
};
