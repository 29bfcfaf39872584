/*
 * Works on request files in a project folder's inbox, where removing a file is what settles who
 * deals with it. Both searches go through the same two filters, one for a readable record whose id
 * fits its file name and one for the transaction it names, so they agree on what counts as
 * waiting. Passing a cancel on uses the same files from the sending side: a request is put in the
 * inbox, its reply file is polled for, and the answer goes back under the id of the cancel that
 * came in.
 */
#include "request_cancel.h"

#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>

#include "platform/os/process.h"
#include "platform/plurion/handoff.h"
#include "platform/plurion/plzdri.h"
#include "request_checks.h"

namespace plzdaemon {
namespace {

namespace fs = std::filesystem;

// A file that cannot be read, does not parse or carries another id than its name is passed over as
// if it were not waiting, so one bad file does not stop a search.
bool read_waiting(const fs::path& path, plurion::RequestRecord& record) {
    std::string bytes;
    std::string error;
    if (plurion::take_file(path, plurion::kMostRecordBytes, bytes, error) != plurion::Taken::read) return false;
    return plurion::read_request(bytes, record, error) && record.id == identifier_of_file(path.filename().string());
}

// An empty reference matches nothing, otherwise a cancel naming no transaction would fit each
// request that has none. Cancels are left out so that a cancel cannot take back another cancel.
bool names_transaction(const plurion::RequestRecord& record, const plurion::Reference& transaction) {
    return transaction != plurion::Reference{} && record.transaction == transaction &&
           operation_of(record.text) != Operation::cancel;
}

std::string cancel_identifier() {
    static unsigned counter = 0;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    char text[48];
    // The id is 32 characters long: the letter, then 7, 16 and 8 hexadecimal digits. The mask
    // keeps the process number within its 7 digits, and the counter separates two ids made at the
    // same clock reading.
    std::snprintf(text, sizeof text, "c%07x%016llx%08x", static_cast<unsigned>(os::process_id()) & 0xFFFFFFFU,
                  static_cast<unsigned long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                  ++counter);
    return text;
}

}  // namespace

bool take_back_request(const fs::path& folder, const plurion::RequestRecord& cancel, plurion::RequestRecord& taken) {
    for (const fs::path& path : plurion::waiting_requests(folder)) {
        plurion::RequestRecord waiting;
        // The transaction to take back travels in the cancel's database field, not in its
        // transaction field.
        if (!read_waiting(path, waiting) || !names_transaction(waiting, cancel.database)) continue;
        // Whoever removes the file owns the request: a daemon that took it
        // first is carrying it out, and it is no longer waiting.
        std::error_code failure;
        if (!fs::remove(path, failure)) continue;
        const plurion::ReplyRecord reply{waiting.id, plurion::kRequestCancelled,
                                         "cancelled at the request of location " + cancel.from};
        std::string bytes;
        std::string error;
        if (plurion::write_reply(reply, bytes, error)) {
            static_cast<void>(plurion::put_file(plurion::reply_file(folder, waiting.id), bytes, error));
        }
        taken = std::move(waiting);
        return true;
    }
    return false;
}

bool request_waits(const fs::path& folder, const plurion::Reference& transaction) {
    for (const fs::path& path : plurion::waiting_requests(folder)) {
        plurion::RequestRecord waiting;
        if (read_waiting(path, waiting) && names_transaction(waiting, transaction)) return true;
    }
    return false;
}

// The copy gets its own id, which names both its request file and its reply file, and a new
// to-location, because the receiving daemon refuses a request addressed elsewhere.
plurion::ReplyRecord pass_cancel_on(const plurion::RequestRecord& cancel, const std::string& location,
                                    const fs::path& folder, const std::function<void()>& keep_alive) {
    plurion::RequestRecord passed = cancel;
    passed.id = cancel_identifier();
    passed.to = location;
    std::string bytes;
    std::string error;
    if (!plurion::write_request(passed, bytes, error) ||
        !plurion::put_file(plurion::request_file(folder, passed.id), bytes, error)) {
        return {cancel.id, plurion::kNoAnswer, "the cancel cannot be handed to location " + location + ": " + error};
    }
    const fs::path answered = plurion::reply_file(folder, passed.id);
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(static_cast<int>(plurion::kReplyLimitSeconds * 1000));
    auto pause = std::chrono::microseconds(100);
    while (true) {
        const plurion::Taken taken = plurion::take_file(answered, plurion::kMostRecordBytes, bytes, error);
        // Only a missing file keeps the loop going. The reply is looked for before the time limit
        // is checked, so one that arrived during the last sleep still counts.
        if (taken != plurion::Taken::missing) break;
        if (std::chrono::steady_clock::now() >= until) {
            std::error_code failure;
            // Withdraws the passed cancel if it still lies in the inbox, so that it is not carried
            // out after its sender has been told there was no answer.
            fs::remove(plurion::request_file(folder, passed.id), failure);
            return {cancel.id, plurion::kNoAnswer, "location " + location + " gave no reply to the cancel"};
        }
        if (keep_alive) keep_alive();
        std::this_thread::sleep_for(pause);
        // The sleeps run 100, 200, 400, 800, 1600 and then 2000 microseconds, which also bounds
        // the time between two keep_alive calls.
        pause = std::min(pause * 2, std::chrono::microseconds(2000));
    }
    std::error_code failure;
    fs::remove(answered, failure);
    plurion::ReplyRecord reply;
    if (!plurion::read_reply(bytes, reply, error) || reply.id != passed.id) {
        return {cancel.id, plurion::kRequestFailed, "the reply of location " + location + " does not parse"};
    }
    return {cancel.id, reply.status, reply.text};
}

}  // namespace plzdaemon
