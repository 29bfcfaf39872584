// Lists a text file on the request channel, line for line; an empty line
// stays an empty line.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "database/project/backbone/core_actions.h"
#include "database/project/backbone/name_token.h"
#include "database/project/command_abort.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

constexpr int32_t kCannotList = 279;
constexpr std::size_t kListNameBytes = kLongestFileName;
constexpr std::size_t kLineLength = 256;

void refuse_listing(const NameToken& name) {
    MRSNNM(1, name.words(), name.length());
    ERROR(kOutputModule, kCannotList, true);
    LABORT();
}

// The next line, cut to kLineLength; false at the end of the file or when it
// cannot be read.
bool next_line(int32_t token, std::string& line) {
    std::array<char, kLineLength> field{};
    int32_t length = 0;
    const bool read = FHRLIN(token, field, length);
    // A longer line comes back cut, with the status RSE.
    if (!read && file_status() != "RSE") return false;
    line.assign(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kLineLength)));
    return true;
}

}  // namespace

void SLST(int32_t& /*step*/) {
    const RoutineTrace<kActionsFlag> trace("backbone/SLST");
    const NameToken name;
    std::string local;
    int32_t token = 0;
    if (!name.local_name(kListNameBytes, local) || !FHFIND(local, "OLD,READ", "ST", token)) return refuse_listing(name);
    OCSEL("RQUEST");
    std::string line;
    while (next_line(token, line)) {
        if (!line.empty()) OCTEXT(line);
        OCFLSH();
    }
    FHLOSE(token, "KEEP");
}

}  // namespace krv
