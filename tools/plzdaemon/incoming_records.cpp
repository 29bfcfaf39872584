/*
 * Turns a request and its reply into a record in the location's transaction database. The
 * request's operation is first mapped to a pair of names, and without a pair nothing is stored.
 * command_of then fills in the command, and outcome_of reduces the reply to two flags and a
 * message. record stores both in one save, while received and answered spread the work over two,
 * linked by the element the first returns. open has to succeed before any of these three stores
 * anything, and a failed store leaves its text in error_ without touching the reply.
 */
#include "incoming_records.h"

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/files/db_db.h"
#include "database/project/transactions/db_transaction.h"
#include "database/project/transactions/transaction_names.h"
#include "platform/plurion/plzdri.h"
#include "runtime/messages/mr_message.h"

namespace plzdaemon {
namespace {

// The messages a refused or cancelled request is kept with, the asking
// location as their first insert.
constexpr int kRequestMessages = 1;

}  // namespace

// Both names are lookup keys: command_of searches the transaction commands for the first and the
// operations for the second, so rewording one changes what findByName is asked for. An issue gives
// "Extract Issue at Parent" and "Extract Issue".
RecordedAs recorded_as(Operation operation) {
    switch (operation) {
        case Operation::claim: return {"Extract Claim", "Claim In Owning Extract"};
        case Operation::release: return {"Extract Release", "Extract Release"};
        case Operation::release_db: return {"Extract Release DB", "Extract Release DB"};
        case Operation::flush: return {"Extract Flush At Parent", "Extract Flush"};
        case Operation::flush_db: return {"Extract Flush DB At Parent", "Extract Flush DB"};
        case Operation::issue: return {"Extract Issue at Parent", "Extract Issue"};
        case Operation::issue_db: return {"Extract Issue DB at Parent", "Extract Issue DB"};
        case Operation::bucket: return {"Retrieve bucket", "Get Reference Range"};
        case Operation::cancel: return {"Cancel Command", "Undefined"};
        // The session queries end here; the empty command name makes command_of return false.
        default: return {};
    }
}

// Status 0 alone is not enough: an issue answered 0 with "FLUSHED; the release is refused: ..."
// counts as failed, "FLUSHED RELEASED" as done. Only the beginning is compared, because the reason
// follows it.
bool reply_succeeded(const plurion::ReplyRecord& reply) {
    return reply.status == 0 && !std::string_view(reply.text).starts_with(kReleaseRefusedAfterFlush);
}

// Constructor and destructor are defined here because the header only forward-declares DB_DB, and
// unique_ptr needs the complete type to delete it.
IncomingRecords::IncomingRecords() = default;

IncomingRecords::~IncomingRecords() {
    if (records_) static_cast<void>(records_->close());
}

bool IncomingRecords::open(const DB_DB& plurion, const std::string& location, std::string& error) {
    const DB_Element element = plurion.findElement("/*TRANSACTION/" + location);
    // The kernel's error state is shared with the code that carries out requests, which reads it
    // through db_last_error; a failed lookup must not linger there.
    krv::db_clear_error();
    if (element.isNull()) {
        error = "location " + location + " has no transaction database";
        return false;
    }
    MR_Message message;
    std::unique_ptr<DB_DB> records(DB_DB::construct(element, message));
    if (!records) {
        error = message.Format();
        return false;
    }
    // Sessions of the location hold it open too: each takes it for writing
    // only while it stores a record, and so does the daemon.
    records->setMayBeOpenedInWrite(true);
    if (!records->openRead(0)) {
        error = records->returnError().Format();
        return false;
    }
    // Set only once the database is open for reading, so the storing methods need only test
    // records_ for null. On the earlier returns the local pointer deletes the object.
    records_ = std::move(records);
    return true;
}

namespace {

// The command the request stands for; false when it is not recorded.
bool command_of(const plurion::RequestRecord& request, DB_ReceivedCommand& command) {
    const RecordedAs as = recorded_as(operation_of(request.text));
    if (as.command.empty()) return false;
    command.origin = request.from;
    command.user = DB_Element(DB_Ref(request.user[0], request.user[1]));
    command.userName = "/" + (request.user_name.empty() ? std::string("UNKNOWN") : request.user_name);
    // A cancel's reference names the transaction it cancels, no database.
    const DB_Element database = operation_of(request.text) == Operation::cancel
                                    ? DB_Element()
                                    : DB_Element(DB_Ref(request.database[0], request.database[1]));
    int32_t number = 0;
    // The number serves only as a test that the reference leads to a database. If it does not,
    // command.database stays unset and the request is still recorded.
    if (!database.isNull() && database->getAtt(*ATT_DBNO, number)) command.database = database;
    command.command = krv::DB_TransCommands::instance().findByName(as.command);
    command.operation = krv::DB_TransOperations::instance().findByName(as.operation);
    command.comment = request.command;
    return true;
}

struct Outcome {
    bool failed = false;
    bool cancelled = false;
    MR_Message messages;
};

Outcome outcome_of(const plurion::RequestRecord& request, const plurion::ReplyRecord& reply) {
    Outcome outcome;
    outcome.cancelled = reply.status == plurion::kRequestCancelled;
    outcome.failed = !reply_succeeded(reply);
    // Tested before failed, because a cancelled reply with a status other than 0 sets both flags
    // and would otherwise get the failure message. A successful reply leaves the message as
    // constructed.
    if (outcome.cancelled) {
        outcome.messages.Reset(kRequestMessages, plurion::kRequestCancelled);
        outcome.messages.Name(1, request.from);
    } else if (outcome.failed) {
        outcome.messages.Reset(kRequestMessages, plurion::kRequestFailed);
        outcome.messages.Name(1, request.from);
        outcome.messages.Name(2, reply.text);
    }
    return outcome;
}

}  // namespace

void IncomingRecords::record(const plurion::RequestRecord& request, const krv::DB_TransactionDate& taken,
                             const plurion::ReplyRecord& reply) {
    DB_ReceivedCommand command;
    // A request that is not recorded returns here without setting error_, so it does not look like
    // a failed save.
    if (!records_ || !command_of(request, command)) return;
    command.takenAt = taken;
    const Outcome outcome = outcome_of(request, reply);
    const DB_Element made =
        DB_Transaction::instance().storeAnswered(*records_, command, outcome.failed, outcome.cancelled, outcome.messages);
    krv::db_clear_error();
    if (made.isNull()) error_ = DB_Transaction::instance().returnError().Format();
}

DB_Element IncomingRecords::received(const plurion::RequestRecord& request) {
    DB_ReceivedCommand command;
    if (!records_ || !command_of(request, command)) return DB_Element();
    const DB_Element made = DB_Transaction::instance().storeReceived(*records_, command);
    krv::db_clear_error();
    // error_ is not emptied by a later successful save, so it tells of the last failure, not of
    // the latest record.
    if (made.isNull()) error_ = DB_Transaction::instance().returnError().Format();
    return made;
}

void IncomingRecords::answered(const DB_Element& record, const plurion::RequestRecord& request,
                               const plurion::ReplyRecord& reply) {
    // A null record is what received returns for an unrecorded operation or a failed save, so
    // callers can pass its result straight on.
    if (!records_ || record.isNull()) return;
    const Outcome outcome = outcome_of(request, reply);
    if (!DB_Transaction::instance().settleReceived(*records_, record, outcome.failed, outcome.cancelled,
                                                   outcome.messages)) {
        error_ = DB_Transaction::instance().returnError().Format();
    }
    krv::db_clear_error();
}

}  // namespace plzdaemon
