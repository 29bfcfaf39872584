#pragma once
// The record of the extract operations this module carries out in a
// multi-location project, kept in the MDB's transaction database, and the two
// rules for a user's changes of those records: an operation's or outgoing
// command's state may only go from "Wait" to "Cancelled", and the recording
// switch TRSETL only changes in the administration module.
//
// The records hang below the transaction database's world by day, user and
// location (/*MS > /2003 > /2003/MAR > /2003/MAR/5 > /2003/MAR/5/SMITH >
// /2003/MAR/5/SMITH/ABC), each level found by name and made when missing;
// one command element per stored command with its one operation and, for a
// failure, the failure list of its messages.
// The daemon of a location records there the commands other locations ask of
// it, in a transaction database it opens itself: under the asking user and
// the asking location, in one save once answered (or "Received" while it
// carries them out and settled after, in two).
// Implemented in db_transaction.cpp and db_transaction_checks.cpp.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "database/objects/db_element.h"
#include "database/objects/db_transaction_date.h"
#include "runtime/messages/mr_message.h"

class DB_Attribute;
class DB_DB;

namespace krv {
class DB_TransCommand;
class DB_TransOperation;
class DB_TransState;
}  // namespace krv

// A command another location asks of this one, as its request names it.
struct DB_ReceivedCommand {
    std::string origin;     // LOCID of the asking location
    DB_Element user;        // the asking user's element, null when unknown here
    std::string userName;   // the user's name ("/" first) when the element is null
    DB_Element database;    // the DB element the command is on
    const krv::DB_TransCommand* command = nullptr;
    const krv::DB_TransOperation* operation = nullptr;
    std::string comment;    // the asking command line
    // When the request was taken; the moment it is recorded when unset.
    std::optional<krv::DB_TransactionDate> takenAt;
};

class DB_Transaction {
public:
    // The one instance, made on first use and kept until the process ends.
    static DB_Transaction& instance();

    DB_Transaction(const DB_Transaction&) = delete;
    DB_Transaction& operator=(const DB_Transaction&) = delete;

    // Records the command with its operation, done on the database; the
    // outcome's messages are kept when it failed. The comment is the
    // session's latest command line. True when recorded or when there is
    // nothing to record into (no transaction database, recording switched
    // off, the database read-only); false when the transaction database could
    // not be written, with the reason in returnError.
    bool store(const DB_DB* database, const krv::DB_TransCommand* command, const krv::DB_TransOperation* operation,
               bool failed, const MR_Message& outcome);
    bool store(const DB_DB* database, const krv::DB_TransCommand* command, const krv::DB_TransOperation* operation,
               bool failed, const MR_Message& outcome, const std::string& comment);

    // The record of a command whose operation another location carries out:
    // made before the request is sent, the command "Acknowledged" and its
    // operation in "Wait", so that a cancel can name it while it waits. The
    // null element when nothing is recorded (as store) or the record could
    // not be written (returnError says why).
    DB_Element storeWaiting(const DB_DB* database, const krv::DB_TransCommand* command,
                            const krv::DB_TransOperation* operation);
    // The outcome of a waiting record: "Processed" with its operation
    // complete, the outcome's messages kept when it failed, or both
    // "Cancelled" when the request was taken back unanswered.
    bool settle(const DB_Element& command, bool failed, bool cancelled, const MR_Message& outcome);

    // The record of a command another location asked of this one, made in
    // the records database (this location's transaction database, open for
    // reading with overwrite access) as the request is taken: the command
    // "Received", not local, its operation "Operation Ready". The null
    // element when nothing is recorded or the record could not be written
    // (returnError says why).
    DB_Element storeReceived(DB_DB& records, const DB_ReceivedCommand& received);
    // Its outcome once answered, as settle gives a waiting record's.
    bool settleReceived(DB_DB& records, const DB_Element& command, bool failed, bool cancelled,
                        const MR_Message& outcome);
    // Both in one save, once the request is answered: the record as
    // storeReceived makes it, dated when it was taken, settled with the
    // outcome as settleReceived settles it.
    DB_Element storeAnswered(DB_DB& records, const DB_ReceivedCommand& received, bool failed, bool cancelled,
                             const MR_Message& outcome);

    // Whether a user may put the text on the attribute of the element: only
    // OPSTAT and OUTSTA are governed, and of them only "Wait" to "Cancelled"
    // is allowed (any change with trace flag 8 set); otherwise (143, 53).
    bool checkStateChange(const DB_Element& element, const DB_Attribute* attribute, std::string_view text);
    // Whether a user may put TRSETL: only in the administration module;
    // otherwise (143, 52).
    bool checkSettingChange(const DB_Element& element, const DB_Attribute* attribute, bool value);

    const MR_Message& returnError() const { return error_; }

private:
    DB_Transaction() = default;

    // Whom and where the records of a day are kept under: the user's NAME
    // ("/" first) and a location's LOCID.
    struct Place {
        std::string user;
        std::string location;
    };
    // The session's user at the current location.
    static Place sessionPlace();
    // What a command element says of itself beyond its command.
    struct CommandFields {
        std::string origin;
        DB_Element dbele;
        int32_t module = 0;
        int32_t state = 0;
        bool local = true;
    };
    // A command recorded by the session that did it: from here, to here,
    // in the current module.
    static CommandFields localFields(const DB_DB* database, int32_t state);

    // The levels of the tree: each find answers the null element when the
    // level is missing; each create finds or creates its parent first.
    DB_Element findMessageWorld(const DB_DB& database) const;
    DB_Element createMessageWorld(const DB_DB& database);
    DB_Element findYear(const DB_DB& database, const krv::DB_TransactionDate& stamp) const;
    DB_Element createYear(const DB_DB& database, const krv::DB_TransactionDate& stamp);
    DB_Element findMonth(const DB_DB& database, const krv::DB_TransactionDate& stamp) const;
    DB_Element createMonth(const DB_DB& database, const krv::DB_TransactionDate& stamp);
    DB_Element findDay(const DB_DB& database, const krv::DB_TransactionDate& stamp) const;
    DB_Element createDay(const DB_DB& database, const krv::DB_TransactionDate& stamp);
    DB_Element findUser(const DB_DB& database, const krv::DB_TransactionDate& stamp, const Place& place) const;
    DB_Element createUser(const DB_DB& database, const krv::DB_TransactionDate& stamp, const Place& place);
    DB_Element findLocation(const DB_DB& database, const krv::DB_TransactionDate& stamp,
                            const Place& place) const;
    DB_Element createLocation(const DB_DB& database, const krv::DB_TransactionDate& stamp, const Place& place);

    static std::string yearName(const krv::DB_TransactionDate& stamp);
    static std::string monthName(const krv::DB_TransactionDate& stamp);
    static std::string dayName(const krv::DB_TransactionDate& stamp);
    static std::string userName(const krv::DB_TransactionDate& stamp, const Place& place);
    static std::string locationName(const krv::DB_TransactionDate& stamp, const Place& place);

    // The location element of today's user and location, made when missing.
    DB_Element todaysLocation(const DB_DB& database, const Place& place);
    // A member of the type made at the end of the parent's members, named
    // when the name is not empty; the null element with the parent's error.
    DB_Element createLevel(DB_Element parent, const DB_Noun* type, const std::string& name);

    DB_Element createCommand(const DB_Element& location, const CommandFields& fields,
                             const krv::DB_TransCommand* command, bool failed, const std::string& comment,
                             const krv::DB_TransactionDate& stamp);
    DB_Element createOperation(const DB_Element& command, const krv::DB_TransOperation* operation, bool failed,
                               const krv::DB_TransactionDate& stamp, int32_t state);
    DB_Element createFailureList(const DB_Element& operation);
    bool createFailure(const DB_Element& list, const MR_Message& message, const krv::DB_TransactionDate& stamp);

    // Steps of every write: the transaction database opened for writing,
    // the records written, saved (once more from the latest sessions when
    // the save fails) and the database left as it was found. True when
    // written or when there is nothing to record into.
    bool writeRecords(DB_DB* records, const std::function<bool()>& written);
    bool storeRecords(DB_DB& records, const Place& place, const CommandFields& fields,
                      const krv::DB_TransCommand* command, const krv::DB_TransOperation* operation, bool failed,
                      const MR_Message& outcome, const std::string& comment, int32_t operationState,
                      DB_Element* made, const krv::DB_TransactionDate& stamp);
    bool storeReceivedRecords(DB_DB& records, const DB_ReceivedCommand& received, DB_Element& made);
    bool settleRecords(const DB_Element& command, bool failed, bool cancelled, const MR_Message& outcome);
    bool storeFailures(const DB_Element& list, const MR_Message& message, const krv::DB_TransactionDate& stamp);

    // The state an integer table attribute holds (its first entry, 0 when
    // none); false with the element's error when it cannot be read. An
    // unknown code gives the null state.
    bool getState(const DB_Element& element, const DB_Attribute& attribute, const krv::DB_TransState*& state);

    MR_Message error_;
};
