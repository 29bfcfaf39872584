// The session queries of another location: the live sessions there, and a
// session's MDB, module or user, asked of that location's daemon through
// the driver and handed back as NUL-ended key and value fields.
#include <string>

#include "database/project/plurionlib/remote_link.h"
#include "database/project/plurionlib/session_reply.h"
#include "database/project/plzdblib/multi_location_driver.h"
#include "module/scmechanism/multi_location_driver.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// The request text of each query, as the daemon knows it.
std::string_view session_query_text(int32_t operation) {
    switch (operation) {
        case kPlzSessionsAt: return "SESSIONS";
        case kPlzSessionMdb: return "SESSION MDB";
        case kPlzSessionModule: return "SESSION MODULE";
        case kPlzSessionUser: return "SESSION USER";
        default: return {};
    }
}

}  // namespace

void plz_driver_request(std::string_view location, std::string_view session, int32_t operation, int32_t& context,
                        std::span<char> reply, int32_t& count, int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("plurionlib/plz_driver_request");
    count = 0;
    const std::string_view text = session_query_text(operation);
    if (text.empty()) {
        status = plurion::kRequestFailed;
        return;
    }
    // The caller's context word counts its requests; the driver keeps no
    // state between them.
    ++context;
    const plurion::Location here = plurion::current_location();
    static constexpr std::array<int32_t, 2> kNoWords{0, 0};
    MldRequest request;
    request.from = here.identifier;
    request.text = text;
    request.spare1 = session.empty() ? std::string_view(" ") : session;
    request.to = location;
    request.word_count = 0;
    request.words = kNoWords;
    std::string answer;
    MLDREQ(request, answer, status);
    if (status != 0) return;
    if (!unpack_session_reply(answer, reply, count)) {
        count = 0;
        status = plurion::kRequestFailed;
    }
}

}  // namespace krv
