// The identified-item highlight and its unhighlight: one item a command,
// checked against the item kind, then taken to the element whose tube piece
// is shown.
#include <array>

#include "checks/clash/clash_display.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/command_abort.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "graphics/drawlist/highlight/highlight_commands.h"
#include "graphics/drawlist/highlight/highlight_messages.h"
#include "module/element_identification.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/imcolours/colours.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using namespace highlight_messages;
using namespace drawlist_names;


constexpr int32_t kConnectionKind = 4;
constexpr int32_t kOwnerKind = 5;
constexpr int32_t kFirstMemberKind = 6;

bool fits(const ItemHighlightState& state, int32_t type) {
    if (state.kind == kOwnerKind || state.kind == kFirstMemberKind) {
        return type == (state.restricted ? kRestrictedItemOwnerType : kItemOwnerType);
    }
    return (state.restricted ? IHCOMP(type) : IPCOMP(type)) != 0;
}

// The identified item when it fits the kind; nothing after the message
// otherwise.
bool identified_item(const ItemHighlightState& state, ElementRef& item, int32_t& type) {
    int32_t status = 0;
    IDGTEV(item, type, status);
    if (status != 0) {
        MOLMES(status);
        return false;
    }
    if (fits(state, type)) return true;
    ERROR(kItemModule, kUnfitItem, true);
    return false;
}

// To the current element's first member of the type; false, nothing moved,
// when it has none.
bool down_to_first(int32_t type) {
    for (int32_t number = 1; move_down(kDbDirectionFromStart, number); ++number) {
        if (current_element_type() == type) return true;
        return_up();
    }
    return false;
}

// From the current item to the element whose tube piece the kind shows. A
// move that fails leaves the item where the moves got to.
void move_to_shown(int32_t kind) {
    if (kind == kConnectionKind) {
        const ElementRef item = current_reference();
        ElementRef connected{};
        if (read_reference(kItemConnectionReference, connected) && go_to_reference(connected)) {
            DFINDF(kDbDirectionFromStart, kItemConnectedBranchReference, item);
            const bool found = db_last_error() == 0;
            db_clear_error();
            if (found && current_element_type() == kItemConnectedBranchType) return_up();
            down_to_first(kItemConnectedMemberType);
        }
    } else if (kind == kFirstMemberKind) {
        down_to_first(kItemFirstMemberType);
    }
    db_clear_error();
}

// Identifies the item and, when it fits, calls show with the element whose
// tube piece the kind shows; the current element is kept. With check_head,
// an item of the unfit type whose logical is false is refused.
template <typename Show>
void on_shown_item(const ItemHighlightState& state, bool check_head, Show show) {
    ElementRef item{};
    int32_t type = 0;
    if (!identified_item(state, item, type)) return;
    const DB_StackGuard keep;
    if (!go_to_reference(item)) return;
    if (check_head && type == kUnfitItemType && !logical_is_set(kUnfitItemLogical)) {
        MRSREF(1, item);
        return ERROR(kCommandModule, kNoTubeToShow, true);
    }
    move_to_shown(state.kind);
    show(current_reference());
}

}  // namespace

ItemHighlightState& item_highlight_state() {
    static ItemHighlightState state;
    return state;
}

ItemHighlightState& item_unhighlight_state() {
    static ItemHighlightState state;
    return state;
}

void HLID(int32_t& step) {
    const Trace trace("highlight/HLID");
    ItemHighlightState& state = item_highlight_state();
    switch (step) {
        case 2: {
            const float length = TKVALR();
            if (!(length > 0.0F)) return refuse_command(kCommandModule, kLengthNotPositive);
            state.length = length;
            state.length_given = true;
            break;
        }
        case 3: case 4: case 5: case 6: state.kind = step; break;
        case 7: state.restricted = true; break;
        case 9: state.colour = UQCOLN(); break;
        case 8:
            on_shown_item(state, true, [&state](const ElementRef& item) {
                if (state.length_given) {
                    PRTHIL(item, state.kind, state.length, state.colour, representation_settings().words[0]);
                } else {
                    CHLHIL(item, true, -state.colour);
                }
            });
            break;
        default:
            state.length_given = false;
            state.restricted = false;
            state.colour = kDefaultHighlightColour;
            break;
    }
}

void UHLID(int32_t& step) {
    const Trace trace("highlight/UHLID");
    ItemHighlightState& state = item_unhighlight_state();
    switch (step) {
        case 2: break;
        case 3: case 4: case 5: case 6: state.kind = step; break;
        case 7: state.restricted = true; break;
        case 8:
            on_shown_item(state, false, [](ElementRef item) {
                item[0] = -item[0];
                CHLITM(item);
            });
            break;
        default: state.restricted = false; break;
    }
}

}  // namespace krv
