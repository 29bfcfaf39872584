#pragma once
// The daemon's round: the heartbeat rewritten, then every request waiting in
// the inbox taken in name order, carried out and answered by a reply file
// renamed into place. A request that is no request for this daemon is
// answered with 501 and the reason, when its file names an identifier;
// otherwise it is only removed.
#include <cstddef>
#include <filesystem>
#include <functional>

#include "platform/plurion/request_record.h"
#include "request_checks.h"

namespace plzdaemon {

using CarryOut = std::function<plurion::ReplyRecord(const plurion::RequestRecord&)>;

// One round over the folder's inbox; answers the number of requests taken.
std::size_t serve_round(const std::filesystem::path& folder, const Identity& identity, const CarryOut& carry_out);

// Rewrites the heartbeat with the process id.
bool beat(const std::filesystem::path& folder);

}  // namespace plzdaemon
