#pragma once
// The record this location keeps of each command another location asks of
// it, in its own transaction database, dated when the daemon took the
// request: processed or failed with the reason, or cancelled when a cancel
// took the request back unanswered; saved once, before the reply is written.
// The session queries change nothing and are not recorded.
#include <memory>
#include <string>
#include <string_view>

#include "database/objects/db_element.h"
#include "database/objects/db_transaction_date.h"
#include "platform/plurion/request_record.h"
#include "request_checks.h"

class DB_DB;

namespace plzdaemon {

class IncomingRecords {
public:
    IncomingRecords();
    ~IncomingRecords();
    IncomingRecords(const IncomingRecords&) = delete;
    IncomingRecords& operator=(const IncomingRecords&) = delete;

    // Opens the location's transaction database as every session of the
    // location opens it, for reading and written only while a record is
    // stored; false with the reason when the location has none or it cannot
    // be opened, and then nothing is recorded.
    bool open(const DB_DB& plurion, const std::string& location, std::string& error);

    // The record of the request taken at that moment, with its outcome: the
    // reply to send, or the request taken back by a cancel. One save.
    void record(const plurion::RequestRecord& request, const krv::DB_TransactionDate& taken,
                const plurion::ReplyRecord& reply);

    // The same record in two saves, the earlier way kept for the tests that
    // compare the two: made "Received" as the request is taken (the null
    // element when the operation is not recorded or the record cannot be
    // written), then settled once answered.
    DB_Element received(const plurion::RequestRecord& request);
    void answered(const DB_Element& record, const plurion::RequestRecord& request,
                  const plurion::ReplyRecord& reply);

    // What went wrong with the last record that could not be written.
    const std::string& lastError() const { return error_; }

private:
    std::unique_ptr<DB_DB> records_;
    std::string error_;
};

// The names of the command and operation a request is recorded as; empty
// when it is not recorded.
struct RecordedAs {
    std::string command;
    std::string operation;
};
RecordedAs recorded_as(Operation operation);

// How the reply of an issue begins whose release was refused after its
// flush: answered with status 0, for the flush stands, yet failed in part.
inline constexpr std::string_view kReleaseRefusedAfterFlush = "FLUSHED; the release is refused";

// Whether the reply reports the request done in full.
bool reply_succeeded(const plurion::ReplyRecord& reply);

}  // namespace plzdaemon
