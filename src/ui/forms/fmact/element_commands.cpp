// CE alone makes the element of !CE current again; GRID sets the working
// grid's spacing and the element it is carried on.
#include <array>
#include <cmath>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "language/expressions/compile_state.h"
#include "language/macro/macro_variables.h"
#include "language/objects/administration_objects.h"
#include "module/current_element.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"
#include "ui/forms/cursor_actions.h"
#include "ui/forms/fmdevice/working_grid.h"
#include "ui/forms/forms_start.h"

namespace krv {
namespace {

constexpr int32_t kFormsModule = 61;
constexpr int32_t kNoSuchElement = 138;
constexpr int32_t kSpacingTooSmall = 463;
constexpr float kSmallestSpacing = 1.0F;
constexpr int32_t kSiteType = name_code("SITE");
constexpr int32_t kZoneType = name_code("ZONE");
constexpr int32_t kDistanceKind = name_code("DIST");
constexpr std::string_view kReferenceType = "DBREF";

// Whether !CE holds an element reference; a macro may have made it anything.
bool current_element_variable(bool& is_reference) {
    std::array<char, 80> type{};
    const int32_t token = ZEKGTO("CE", 2, true, type);
    is_reference = token != 0 && trim_right(std::string_view(type.data(), type.size())) == kReferenceType;
    return token != 0;
}

void follow(int32_t type) {
    WorkingGrid& grid = working_grid();
    grid.origin_type = type;
    grid.active = true;
    SETGRD();
}

}  // namespace

void PINSTB(int32_t& /*step*/) {
    const RoutineTrace<kFormsFlag> trace("fmact/PINSTB");
    bool is_reference = false;
    if (!current_element_variable(is_reference)) return;
    if (!is_reference) {
        ERROR(kFormsModule, kNoSuchElement, true);
        return;
    }
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    if (!PXQUCE(reference, type)) return;
    DGOTO(reference);
    if (db_last_error() != 0) {
        db_clear_error();
        ERROR(kFormsModule, kNoSuchElement, true);
        return;
    }
    NEWCE2(reference, type);
}

void GRID(int32_t& step) {
    const RoutineTrace<kFormsFlag> trace("fmact/GRID");
    WorkingGrid& grid = working_grid();
    switch (step) {
        case 2: {
            float spacing = 0.0F;
            if (!EXGERU(kDistanceKind, spacing)) return;
            // Written so that NaN fails it as well.
            if (!(std::isfinite(spacing) && spacing >= kSmallestSpacing)) {
                ERROR(kFormsModule, kSpacingTooSmall, true);
                LABORT();
                return;
            }
            grid.spacing = spacing;
            break;
        }
        case 3: follow(kSiteType); break;
        case 4: follow(kZoneType); break;
        case 5: {
            std::array<int32_t, 2> element{};
            int32_t type = 0;
            int32_t status = 0;
            IDGTEV(element, type, status);
            if (status != 0) {
                MOLMES(status);
                LABORT();
                return;
            }
            grid.origin = element;
            grid.origin_type = type;
            grid.active = false;
            break;
        }
        case 6: ATSINI(); break;
        default: break;
    }
}

}  // namespace krv
