// SESSION COMMENT: the comment that the next save of the MDB records.
#include <algorithm>
#include <array>
#include <string_view>

#include "database/project/mdblib/mdb_texts.h"
#include "database/project/mdbact/project_commands.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void SESSON(int32_t& /*step*/) {
    const RoutineTrace<kActionsFlag> trace("mdbact/SESSON");
    std::array<char, kNumberCharacters> text{};
    const int32_t length = std::clamp<int32_t>(TKNUMT(text), 0, kNumberCharacters);
    MSTCOM(std::string_view(text.data(), static_cast<std::size_t>(length)));
}

}  // namespace krv
