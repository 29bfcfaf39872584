#pragma once
// The daemon's round: the heartbeat rewritten, then every request waiting in
// the inbox taken in name order, carried out and answered by a reply file
// renamed into place. A request that is no request for this daemon is
// answered with 501 and the reason, when its file names an identifier;
// otherwise it is only removed.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>

#include "platform/plurion/request_record.h"
#include "request_checks.h"

namespace plzdaemon {

using CarryOut = std::function<plurion::ReplyRecord(const plurion::RequestRecord&)>;

// The heartbeat file with the process id, rewritten when a second has
// passed since the last time.
class Heartbeat {
public:
    explicit Heartbeat(std::filesystem::path folder) : folder_(std::move(folder)) {}
    void beat_when_due();

private:
    std::filesystem::path folder_;
    std::chrono::steady_clock::time_point last_{};
};

// One round over the folder's inbox, its cancels first; answers the number
// of requests taken.
// The heartbeat is kept fresh before each reply, so that a long request
// never makes the daemon look gone to the driver's next request.
std::size_t serve_round(const std::filesystem::path& folder, const Identity& identity, const CarryOut& carry_out,
                        Heartbeat& heartbeat);

}  // namespace plzdaemon
