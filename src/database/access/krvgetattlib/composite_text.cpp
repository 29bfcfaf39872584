// The composite text of an element: its six texts joined by blanks.
#include <algorithm>
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/access/pline_values.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr std::array<int32_t, 6> kCompositeParts{name_code("RTEX"), name_code("STEX"), name_code("TTEX"),
                                                 name_code("XTEX"), name_code("YTEX"), name_code("ZTEX")};
constexpr std::size_t kCompositeRoom = 1000;
constexpr int32_t kBlank = 32;

}  // namespace

void GATCTX(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> text, int32_t& length,
            bool& found) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/GATCTX");
    length = 0;
    found = false;
    const std::size_t room = std::min(text.size(), kCompositeRoom);
    std::array<int32_t, kCompositeRoom> part{};
    std::size_t used = 0;
    for (const int32_t attribute : kCompositeParts) {
        if (used >= room) break;
        int32_t part_length = 0;
        int32_t status = 0;
        GATTXT(element, type, attribute, 0, part, part_length, status);
        if (status != 0) continue;
        if (found) text[used++] = kBlank;
        found = true;
        const auto take = std::min(static_cast<std::size_t>(std::clamp(part_length, 0, static_cast<int32_t>(part.size()))),
                                   room - used);
        std::copy_n(part.begin(), take, text.begin() + static_cast<std::ptrdiff_t>(used));
        used += take;
    }
    length = static_cast<int32_t>(used);
}

}  // namespace krv
