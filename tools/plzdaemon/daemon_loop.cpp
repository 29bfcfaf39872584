#include "daemon_loop.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "platform/os/process.h"
#include "platform/plurion/handoff.h"
#include "platform/plurion/plzdri.h"
#include "request_cancel.h"

namespace plzdaemon {

namespace fs = std::filesystem;

void Heartbeat::beat_when_due() {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < std::chrono::seconds(1)) return;
    std::string error;
    if (plurion::put_file(plurion::heartbeat_file(folder_), std::to_string(os::process_id()) + "\n", error)) last_ = now;
}

std::size_t serve_round(const fs::path& folder, const Identity& identity, const CarryOut& carry_out,
                        Heartbeat& heartbeat) {
    std::size_t taken = 0;
    // Cancels first, so that a request waiting behind them in this round is
    // taken back before it is carried out.
    std::vector<fs::path> waiting = plurion::waiting_requests(folder);
    std::stable_partition(waiting.begin(), waiting.end(), [](const fs::path& path) { return is_cancel_file(path); });
    for (const fs::path& path : waiting) {
        std::string bytes;
        std::string error;
        const plurion::Taken read = plurion::take_file(path, plurion::kMostRecordBytes, bytes, error);
        std::error_code failure;
        fs::remove(path, failure);
        if (read == plurion::Taken::missing) continue;
        ++taken;
        const std::string id = identifier_of_file(path.filename().string());
        if (id.empty()) continue;
        plurion::RequestRecord request;
        plurion::ReplyRecord reply{id, plurion::kRequestFailed, {}};
        if (read == plurion::Taken::refused) {
            reply.text = "the request cannot be read";
        } else if (!accept_request(bytes, identity, request, error)) {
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
