#include "daemon_loop.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "platform/os/process.h"
#include "platform/plurion/handoff.h"
#include "platform/plurion/plzdri.h"

namespace plzdaemon {

namespace fs = std::filesystem;

void Heartbeat::beat_when_due() {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < std::chrono::seconds(1)) return;
    std::string error;
    if (plurion::put_file(plurion::heartbeat_file(folder_), std::to_string(os::process_id()) + "\n", error)) last_ = now;
}

namespace {

// A request file as the round read it.
struct WaitingFile {
    fs::path path;
    plurion::Taken read = plurion::Taken::missing;
    std::string bytes;
    bool cancel = false;
};

}  // namespace

std::size_t serve_round(const fs::path& folder, const Identity& identity, const CarryOut& carry_out,
                        Heartbeat& heartbeat) {
    std::vector<WaitingFile> files;
    for (const fs::path& path : plurion::waiting_requests(folder)) {
        WaitingFile file;
        file.path = path;
        std::string error;
        file.read = plurion::take_file(path, plurion::kMostRecordBytes, file.bytes, error);
        if (file.read == plurion::Taken::missing) continue;
        plurion::RequestRecord parsed;
        file.cancel = file.read == plurion::Taken::read && plurion::read_request(file.bytes, parsed, error) &&
                      operation_of(parsed.text) == Operation::cancel;
        files.push_back(std::move(file));
    }
    // Cancels first, so that a request waiting behind them in this round is
    // taken back before it is carried out.
    std::stable_partition(files.begin(), files.end(), [](const WaitingFile& file) { return file.cancel; });
    std::size_t taken = 0;
    for (const WaitingFile& file : files) {
        // Whoever removes a request owns it: one a cancel took back is gone.
        std::error_code failure;
        if (!fs::remove(file.path, failure) && !failure) continue;
        ++taken;
        const std::string id = identifier_of_file(file.path.filename().string());
        if (id.empty()) continue;
        std::string error;
        plurion::RequestRecord request;
        plurion::ReplyRecord reply{id, plurion::kRequestFailed, {}};
        if (file.read == plurion::Taken::refused) {
            reply.text = "the request cannot be read";
        } else if (!accept_request(file.bytes, identity, request, error)) {
            reply.text = error;
        } else if (request.id != id) {
            reply.text = "the request's identifier is not its file's";
        } else {
            reply = carry_out(request);
        }
        if (reply.text.size() > plurion::kLongestReplyText) reply.text.resize(plurion::kLongestReplyText);
        heartbeat.beat_when_due();
        std::string written;
        if (plurion::write_reply(reply, written, error)) {
            static_cast<void>(plurion::put_file(plurion::reply_file(folder, id), written, error));
        }
    }
    return taken;
}

}  // namespace plzdaemon
