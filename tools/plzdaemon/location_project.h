#pragma once
// The project as the daemon of one location works on it: its folder's
// databases opened without a user's session, and the parent's half of each
// remote request carried out on the files of this location with the
// database objects' and the kernel's own operations.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/plurion/request_record.h"
#include "incoming_records.h"
#include "kernel_use.h"
#include "request_checks.h"

class DB_DB;
class DB_Element;

namespace plzdaemon {

class LocationProject {
public:
    LocationProject();
    ~LocationProject();
    LocationProject(const LocationProject&) = delete;
    LocationProject& operator=(const LocationProject&) = delete;

    // Opens the project of the folder for the location, which must be the
    // folder's own current location; false with the reasons.
    bool open(const std::filesystem::path& folder, const std::string& location, std::vector<std::string>& errors);

    const Identity& identity() const { return identity_; }
    // What open found amiss without failing: a location whose incoming
    // commands cannot be recorded is still served.
    const std::vector<std::string>& notes() const { return notes_; }

    // The parent's half of an accepted request, as the reply to send, with
    // the incoming command recorded at this location.
    plurion::ReplyRecord carry_out(const plurion::RequestRecord& request);

    // Whether each incoming command is recorded in two saves, as it is taken
    // and once answered, the earlier way: for the tests that compare the two.
    void set_records_in_steps(bool in_steps) { records_in_steps_ = in_steps; }

    // Called while the daemon waits on another location, so that its own
    // heartbeat stays fresh.
    void set_keep_alive(std::function<void()> keep_alive) { keep_alive_ = std::move(keep_alive); }

private:
    plurion::ReplyRecord answer(const plurion::RequestRecord& request);

    // The answer to a session query: the live sessions of this location,
    // or one session's MDB, module or user, as key and value fields.
    plurion::ReplyRecord sessions(const plurion::RequestRecord& request, Operation operation);

    // A cancel: the request of the transaction it names taken back here,
    // or at the hub passed on to the location where it waits.
    plurion::ReplyRecord cancel(const plurion::RequestRecord& request);

    // The owner's file of a database, opened for writing at its first
    // request and kept so for the next; null when it cannot be.
    DB_DB* owner_file(const DB_Element& owner, std::string& error);

    // The child's saved work merged into the owner here as a new session;
    // the text of the reply, or false with the reason.
    bool flush(const plurion::RequestRecord& request, const DB_Element& database, int32_t extract, DB_DB& parent,
               std::string& text);

    tools::KernelUse kernel_;
    std::map<int32_t, std::unique_ptr<DB_DB>> owners_;  // by database number
    std::unique_ptr<DB_DB> system_;
    std::unique_ptr<DB_DB> plurion_;
    std::unique_ptr<DB_DB> comms_;
    IncomingRecords incoming_;
    std::vector<std::string> notes_;
    Identity identity_;
    std::filesystem::path folder_;
    std::function<void()> keep_alive_;
    bool records_in_steps_ = false;
    // The requests the cancel being carried out took back, to record.
    struct TakenBack {
        plurion::RequestRecord request;
        krv::DB_TransactionDate taken;
    };
    std::vector<TakenBack> taken_back_;
};

}  // namespace plzdaemon
