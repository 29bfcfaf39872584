#include "graphics/drawlist/change/change_list.h"

#include <array>

#include "graphics/drawlist/drawlist_start.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
ChangeListRecord& change_list_record() {
    static ChangeListRecord record;
    return record;
}

void CHAINI() {
    const RoutineTrace<kGeneralCommandsFlag> trace("change/CHAINI");
    HLENIR(change_list_record().change_list, 0);
    change_list_record().pline_changed = false;
}

void QCHGLS(int32_t& handle) {
    const RoutineTrace<kGeneralCommandsFlag> trace("change/QCHGLS");
    handle = change_list_record().change_list;
}

void EVALCD(std::span<const int32_t, 2> element, int32_t kind) {
    const RoutineTrace<kGeneralCommandsFlag> trace("change/EVALCD");
    EVALST(change_list_record().change_list, element, kind);
}

bool EVALST(int32_t list, std::span<const int32_t, 2> element, int32_t kind) {
    const RoutineTrace<kGeneralCommandsFlag> trace("change/EVALST");
    if (element[0] == 0 && element[1] == 0) return false;
    const int32_t length = HQLNIR(list);
    for (int32_t word = 1; word + kChangeTripleWords - 1 <= length; word += kChangeTripleWords) {
        if (HGETI1(list, word) != element[0] || HGETI1(list, word + 1) != element[1]) continue;
        if (HGETI1(list, word + 2) >= kind) return false;
        HPUTI1(list, word + 2, kind);
        return true;
    }
    const std::array<int32_t, kChangeTripleWords> triple{element[0], element[1], kind};
    HPUTIA(list, length + 1, triple, kChangeTripleWords);
    return true;
}

}  // namespace krv
