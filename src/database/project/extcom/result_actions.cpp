// EXTRES, SQDATA and SPLTBF: the rows of a connection's result read one at a
// time into the current data and code, which the VAR command takes through
// plug H.
#include <algorithm>

#include "database/project/command_abort.h"
#include "database/project/extcom/external_commands.h"
#include "module/sp/token_accessors.h"
#include "platform/sqllib2/sqllib2.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Serves rows from a connection chosen in step 2 of EXTRES. Step 4 fetches the next row from the
// client through SQDATA, while step 5 takes the first result that DOSQL stored. Both leave data
// and code in the shared record, and SPLTBF later hands out one of them, so a row must be taken
// before it is asked for.
constexpr int32_t kResultModule = 79;
constexpr int32_t kNoRows = 10;

void refuse(int32_t number) {
    ERROR(kResultModule, number, true);
    LABORT();
}

// Copies what fits and returns that count; the rest of the room is left untouched.
int32_t copy_into(std::string_view text, std::span<int32_t> room) {
    const std::size_t count = std::min(text.size(), room.size());
    // The unsigned cast keeps high bytes positive: 0xE9 becomes 233, not a negative word.
    for (std::size_t i = 0; i < count; ++i) room[i] = static_cast<unsigned char>(text[i]);
    return static_cast<int32_t>(count);
}

}  // namespace

// Reports its own failures but never aborts; EXTRES turns the outcome into an abort.
FetchOutcome SQDATA(int32_t connection) {
    const RoutineTrace<kGeneralCommandsFlag> trace("extcom/SQDATA");
    ExternalCommandRecord& state = external_commands();
    sqllib2::Fetch fetch;
    if (sqllib2::next_result(connection, fetch)) {
        // The current data and code still hold the previous row after this return.
        if (fetch.status == sqllib2::kNoMoreRows) return FetchOutcome::no_more_rows;
        state.current_data = fetch.data.substr(0, std::min(fetch.data.size(), kResultDataRoom));
        state.current_code = fetch.code.substr(0, std::min(fetch.code.size(), kResultCodeRoom));
        return FetchOutcome::row;
    }
    const std::string text = sqllib2::last_error().substr(0, 120);
    MRSNCH(1, text, static_cast<int32_t>(text.size()));
    ERROR(kResultModule, 8, true);
    // Message 8 covers both kinds of failure; 63 follows only for a lost result.
    if (fetch.status != sqllib2::kResultLost) return FetchOutcome::failed;
    ERROR(kResultModule, 63, true);
    return FetchOutcome::result_lost;
}

void EXTRES(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("extcom/EXTRES");
    ExternalCommandRecord& state = external_commands();
    switch (step) {
        case 1: return EXTINI();
        case 2: state.result_connection = TKVALI(); return;
        case 4:
            switch (SQDATA(state.result_connection)) {
                case FetchOutcome::row: return;
                case FetchOutcome::no_more_rows: return refuse(kNoRows);
                case FetchOutcome::result_lost:
                    // The stored first result goes too, so step 5 cannot offer a row of a lost
                    // result.
                    state.results.erase(state.result_connection);
                    return LABORT();
                case FetchOutcome::failed: return LABORT();
            }
            return;
        case 5: {
            const StoredResult* stored = RPQEL(state.result_connection);
            // Does not ask the client, so repeating this step gives the same row. An entry stored
            // without a row is refused like a missing one.
            if (stored == nullptr || stored->status != sqllib2::kRow) return refuse(kNoRows);
            state.current_data = stored->data;
            state.current_code = stored->code;
            return;
        }
        default: OCMESI("Invalid action number  in EXTRES - $S$/", step); return;
    }
}

int32_t SPLTBF(std::span<const int32_t> argument, std::span<int32_t> text) {
    const RoutineTrace<kGeneralCommandsFlag> trace("extcom/SPLTBF");
    const ExternalCommandRecord& state = external_commands();
    std::string asked;
    // Four words are enough to recognise CODE. The comparison is exact, so CODEX also selects the
    // code, while code in lower case, a shorter argument or none selects the data.
    for (const int32_t word : argument.first(std::min<std::size_t>(argument.size(), 4))) {
        asked.push_back(static_cast<char>(word & 0xFF));
    }
    // The client's bytes are local; the VAR command takes the internal form.
    return copy_into(internal_text(asked == "CODE" ? state.current_code : state.current_data), text);
}

}  // namespace krv
