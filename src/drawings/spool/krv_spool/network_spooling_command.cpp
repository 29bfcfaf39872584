// NETSPOOL: the spool drawing the later steps work on, the components and
// tubes added to it or removed, and the engine's operations on spools and
// drawings. An engine failure is printed and the next step runs; only a
// successful change refreshes the graphics.
#include <array>
#include <optional>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "drawings/spool/engine/spool_entries.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/krv_spool/spool_names.h"
#include "drawings/spool/krv_spool/spooling_commands.h"
#include "drawings/spool/protection_off.h"
#include "drawings/spool/spool_drawing.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/input_modes.h"
#include "ui/forms/tracked_names.h"

namespace krv {
namespace {

using namespace spool_command_names;

// The engine takes its logical arguments as integers, and true is passed as -1, not 1.
constexpr int32_t kTrue = -1;
constexpr int32_t kFalse = 0;

// What one step leaves for a later one: step 1 sets the drawing for step 2, steps 6 and 7 set
// update for step 8, and steps 10 to 12 set welds and joints for steps 13 and 14. No step resets
// the record as a whole, so a choice stays until another step replaces it.
struct NetworkSpoolingRecord {
    std::array<int32_t, 2> drawing{};
    bool update = false;
    bool welds = false;
    bool joints = false;
};

NetworkSpoolingRecord& network_spooling_record() {
    static NetworkSpoolingRecord state;
    return state;
}

enum class Kind { drawing, item, piece, item_or_drawing };

// A tube counts as an item whatever IPCOMP answers for its type.
bool is_item(int32_t type) { return IPCOMP(type) > 0 || type == kTube; }

bool accepted(Kind kind, int32_t type) {
    switch (kind) {
        case Kind::drawing: return type == kDrawing;
        case Kind::item: return is_item(type);
        case Kind::piece: return is_spool_element(type);
        case Kind::item_or_drawing: return is_item(type) || type == kDrawing;
    }
    return false;
}

struct NamedElement {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
};

// The element the step names, of the kind it takes; false after the
// failure's message.
bool named(Kind kind, NamedElement& out) {
    // A failed identification prints the message of its own status, a wrong kind prints
    // kWrongElement. In the second case out already holds the rejected element, so callers may use
    // it only after true.
    int32_t status = 0;
    IDGTEV(out.element, out.type, status);
    if (status != 0) {
        MOLMES(status);
        return false;
    }
    if (accepted(kind, out.type)) return true;
    ERROR(kGeneralModule, kWrongElement, true);
    return false;
}

int32_t logical(bool value) { return value ? kTrue : kFalse; }

void set_pair(NetworkSpoolingRecord& state, bool welds, bool joints) {
    state.welds = welds;
    state.joints = joints;
}

void tracking_refresh() {
    if (in_graphics_mode()) FCHTKA("CE", 2);
}

// The false tells REPISO that the drawing stays: the spools and fields are drawn again as well as
// their branches, and nothing is deleted.
void full_refresh(const std::array<int32_t, 2>& drawing) {
    if (!in_graphics_mode()) return;
    REPISO(drawing, false);
    FCHTKA("CE", 2);
}

enum class Refresh { none, tracking, full };
enum class Protection { off, kept };

// One engine call, with the protection off when it changes the model; its
// failure printed, else the graphics brought up to date. A refused
// modification answers 0 once its refusal is printed: nothing changed, so
// nothing is drawn again.
template <typename Call>
void engine_call(Protection protection, Refresh refresh, const std::array<int32_t, 2>& drawing, Call call) {
    // Sampled before the call, because an error already standing would hide a new one. With no
    // error before, status 0 and an error afterwards, the call counts as refused and the refresh
    // is skipped. With an error before, only the status decides.
    const bool watched = !MR_Message::ErrorOccurred();
    int32_t status = 0;
    {
        // The optional stays empty for Protection::kept. When filled, it ends with this block, so
        // the protection is off for the engine call alone and not while the failure is printed or
        // the graphics are rebuilt.
        std::optional<ProtectionOff> off;
        if (protection == Protection::off) off.emplace();
        call(status);
    }
    if (status != 0) return spoolReportCode(status);
    if (watched && MR_Message::ErrorOccurred()) return;
    // The drawing argument is used only by a full refresh; with the other two kinds it has no
    // effect.
    if (refresh == Refresh::full) full_refresh(drawing);
    if (refresh == Refresh::tracking) tracking_refresh();
}

void delete_members(const NamedElement& drawing) {
    const ProtectionOff off;
    // LISDEL is given no element, so the drawing has to be made current first. If that fails, the
    // kernel error is cleared and the function returns before anything is deleted.
    DGOTO(drawing.element);
    if (db_last_error() != 0) {
        db_clear_error();
        MRSREF(1, drawing.element);
        ERROR(kModelMessages, kUnreachable, true);
        return;
    }
    bool done = false;
    LISDEL(1, 0, done);
}

}  // namespace

void NETSPL(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krv_spool/NETSPL");
    NetworkSpoolingRecord& state = network_spooling_record();
    NamedElement it;
    // Points into it, so the words are valid only once named() has filled them. The lambdas below
    // capture by reference, which holds because engine_call runs them before this function
    // returns.
    const int32_t* const element = it.element.data();
    switch (step) {
        case 1:
            // Only this step calls LABORT when no drawing is named; the others just return. The
            // remembered drawing is replaced on success only.
            if (!named(Kind::drawing, it)) return LABORT();
            state.drawing = it.element;
            return;
        case 2:
            if (!named(Kind::item, it)) return;
            // The engine would take a missing drawing for nothing to do.
            if (is_null_reference(state.drawing)) return ERROR(kSpoolingModule, kNoDrawingNamed, true);
            // The full refresh is given the remembered drawing, not the item just added, because
            // REPISO walks down from the drawing to its spools and fields.
            return engine_call(Protection::off, Refresh::full, state.drawing, [&](int32_t& status) {
                spoolAddToDrawing(state.drawing.data(), element, it.type, status);
            });
        case 3:
            // Goes past engine_call, so no refresh is requested from here.
            if (named(Kind::drawing, it)) delete_members(it);
            return;
        case 4:
            if (!named(Kind::piece, it)) return;
            return engine_call(Protection::off, Refresh::tracking, it.element,
                               [&](int32_t& status) { spoolRemovePiece(element, status); });
        case 5:
            if (!named(Kind::item, it)) return;
            return engine_call(Protection::off, Refresh::tracking, it.element,
                               [&](int32_t& status) { spoolRemoveItem(element, it.type, status); });
        case 6: state.update = false; return;
        case 7: state.update = true; return;
        case 8:
            if (!named(Kind::drawing, it)) return;
            return engine_call(Protection::off, Refresh::full, it.element, [&](int32_t& status) {
                spoolDrawingCreate(element, logical(state.update), status);
            });
        case 9:
            if (!named(Kind::drawing, it)) return;
            // A check that changes nothing in the model: the protection stays on and no graphics
            // are touched.
            return engine_call(Protection::kept, Refresh::none, it.element,
                               [&](int32_t& status) { spoolDrawingCheck(element, status); });
        // Both flags are set each time, so choosing one kind also switches the other off: after
        // step 10 and then step 11, only joints is true.
        case 10: return set_pair(state, true, false);
        case 11: return set_pair(state, false, true);
        case 12: return set_pair(state, true, true);
        case 13:
            if (!named(Kind::drawing, it)) return;
            // Keeps the protection like step 9, but asks for a tracking refresh after a success.
            return engine_call(Protection::kept, Refresh::tracking, it.element, [&](int32_t& status) {
                spoolDrawingCheckWelds(element, logical(state.welds), logical(state.joints), status);
            });
        case 14:
            if (!named(Kind::item_or_drawing, it)) return;
            return engine_call(Protection::off, Refresh::tracking, it.element, [&](int32_t& status) {
                // The type goes along because the element may be a drawing, a component or a tube.
                spoolDrawingUpdate(element, it.type, logical(state.welds), logical(state.joints), status);
            });
        case 15:
            if (!named(Kind::drawing, it)) return;
            return engine_call(Protection::off, Refresh::tracking, it.element,
                               [&](int32_t& status) { spoolDrawingClear(element, status); });
        default: return;
    }
}

}  // namespace krv
