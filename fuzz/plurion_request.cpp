// The request and reply files of the multi-location driver and daemon: the
// driver's reader of a reply, and the daemon's reader of a request with its
// checks for its own project and location, each from the same bytes. What
// one reads must write back to bytes that read the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "platform/plurion/request_record.h"
#include "request_checks.h"

using krv::fuzzing::require;

namespace {

// No part of the name leads up or stays put; dots within a part's name are
// only its name.
bool plurion_fuzz_no_way_up(std::string_view file) {
    std::size_t at = 0;
    while (at <= file.size()) {
        const std::size_t end = std::min(file.find('/', at), file.size());
        const std::string_view part = file.substr(at, end - at);
        if (part == "." || part == "..") return false;
        at = end + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;

    plurion::RequestRecord request;
    if (plurion::read_request(bytes, request, error)) {
        require(request.text.size() <= plurion::kLongestRequestText && plurion::is_identifier(request.id) &&
                    plurion_fuzz_no_way_up(request.file) && (request.file.empty() || request.file[0] != '/'),
                "an accepted request keeps to its fields");
        std::string again;
        require(plurion::write_request(request, again, error), "an accepted request can be written");
        plurion::RequestRecord reread;
        require(plurion::read_request(again, reread, error) && reread.words == request.words &&
                    reread.text == request.text && reread.file == request.file,
                "a written request reads back the same");
    } else {
        require(!error.empty(), "a refusal says why");
    }
    for (const plzdaemon::Identity& identity :
         {plzdaemon::Identity{"ABC", "AAA", true}, plzdaemon::Identity{"ABC", "BBB", false}}) {
        plurion::RequestRecord accepted;
        if (plzdaemon::accept_request(bytes, identity, accepted, error)) {
            require(accepted.project == identity.project &&
                        (accepted.to == identity.location || (identity.hub && accepted.to == " ")) &&
                        plzdaemon::operation_of(accepted.text) != plzdaemon::Operation::unknown,
                    "the daemon takes only its own requests");
            require(plzdaemon::bucket_blocks(accepted.text) >= 0, "a bucket count is never negative");
        }
    }

    plurion::ReplyRecord reply;
    if (plurion::read_reply(bytes, reply, error)) {
        require(reply.status >= 0 && reply.text.size() <= plurion::kLongestReplyText, "a reply keeps to its fields");
        std::string again;
        require(plurion::write_reply(reply, again, error) && again == bytes, "a reply reads back to its own bytes");
    }
    return 0;
}
