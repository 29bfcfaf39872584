#pragma once
// The cancel of a request that still waits in a location's inbox: taken out
// before any daemon carries it out and answered there as cancelled, so that
// the location that sent it stops waiting and applies nothing. The hub, to
// which a cancel goes, takes the request back from its own inbox or passes
// the cancel on to the location whose inbox holds it.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/plurion/request_record.h"

namespace plzdaemon {

// Takes back the request waiting in the folder's inbox whose transaction
// record is the one the cancel names, answering it as cancelled, and gives
// it as taken; false when none waits there.
bool take_back_request(const std::filesystem::path& folder, const plurion::RequestRecord& cancel,
                       plurion::RequestRecord& taken);

// Whether a request of that transaction record waits in the folder's inbox.
bool request_waits(const std::filesystem::path& folder, const plurion::Reference& transaction);

// The cancel passed on to the location of the folder and its answer, waited
// for as the driver waits (30 seconds at most, then 504); keep_alive is
// called while waiting, so that this daemon does not look gone meanwhile.
plurion::ReplyRecord pass_cancel_on(const plurion::RequestRecord& cancel, const std::string& location,
                                    const std::filesystem::path& folder, const std::function<void()>& keep_alive);

}  // namespace plzdaemon
