// Elements, p-points, p-lines and tubes picked with the cursor, written as
// the command text that names them. A pick of the wrong kind rings the bell:
// the routines that cannot go on without an element give up, the others
// wait for the next pick.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/pick_services.h"
#include "graphics/drawlist/view_events.h"
#include "language/values/element_identifiers.h"
#include "module/cursor_pick.h"
#include "module/krvmain/cursor_identification.h"
#include "module/krvmain/cursor_pick_frame.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"
#include "system/text/numbers/number_text.h"
#include "system/text/text_toolkit.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using Reference = std::array<int32_t, 2>;

// The Prompt numbers go to cursor_pick_waited, the Text numbers to put_message_answer, which
// builds the answer from a message whose arguments are set just before.
constexpr int32_t kElementPrompt = 510;
constexpr int32_t kTubePrompt = 512;
constexpr int32_t kPlinePrompt = 513;
constexpr int32_t kPpointPrompt = 524;
constexpr int32_t kReferencePrompt = 529;
constexpr int32_t kPlineText = 449;
constexpr int32_t kTubeText = 455;
constexpr int32_t kPinText = 460;
constexpr int32_t kPlineTypeCode = name_code("PLIN");
constexpr int32_t kReferenceKind = 20;

Reference picked_element() { return cursor_pick_record().element; }
// A first word of zero means that the pick hit no element.
bool none(const Reference& r) { return r[0] == 0; }
// A tube pick carries the reference with its first word negated, so {-120, 7} is the tube
// belonging to element {120, 7}. Code that wants the element has to drop the sign first.
bool tube_piece(const Reference& r) { return r[0] < 0; }

std::string number_text(int32_t number) {
    // Twelve characters hold the longest 32-bit number, -2147483648, which takes eleven. The
    // blanks that pad the field are cut off so they do not end up inside the command text.
    std::array<char, 12> field{};
    SYFMTI(number, "I", field);
    return std::string(trim_right(std::string_view(field.data(), field.size())));
}

// A pick the routine cannot use: the bell, and status kNoPick.
void refuse_pick(int32_t& status) {
    FWSBEL();
    status = cursor_status::kNoPick;
}

// Whether the element's type is one of the wanted types.
bool wanted_type(std::span<const int32_t> wanted, int32_t type) {
    return std::find(wanted.begin(), wanted.end(), type) != wanted.end();
}

// Whether one wanted type is a catalogue component's.
bool wanted_catalogue_component(std::span<const int32_t> wanted) {
    return std::any_of(wanted.begin(), wanted.end(), [](int32_t type) { return ICCOMP(type) != 0; });
}

// The element's type; 0 when it cannot be read.
int32_t element_type_of(const Reference& element) {
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        // The failure is reported by the type 0 alone, so the database error is cleared and cannot
        // be taken for one of a later call.
        db_clear_error();
        return 0;
    }
    return current_element_type();
}

// The first owner, from the element up, of each wanted type in turn; false
// when there is none.
bool owner_of_wanted_type(const Reference& element, std::span<const int32_t> wanted, Reference& found) {
    // The order of the wanted types counts before nearness: for types A, B an owner of type A is
    // found even if one of type B lies closer to the element. Each turn goes back to the element,
    // because the climb before it started from there too.
    for (const int32_t type : wanted) {
        const DB_StackGuard keep;
        if (!go_to_reference(element)) {
            db_clear_error();
            return false;
        }
        int32_t status = 0;
        CLIMBS(type, status);
        if (status == 0) {
            // Written just before returning, after the last use of element. DEIPLX passes the same
            // variable for both, so an earlier write would spoil the starting point of the next
            // climb.
            found = current_reference();
            return true;
        }
        db_clear_error();
    }
    return false;
}

}  // namespace

void DEIPCD(std::span<char> answer, int32_t& result, int32_t& status) {
    const Trace trace("krvinter/DEIPCD");
    for (;;) {
        // On false the routine leaves with the status the wait has set, and result is not touched.
        if (!cursor_pick_waited(kElementPrompt, answer, status)) return;
        const Reference element = picked_element();
        if (none(element)) return refuse_pick(status);
        // A tube is not an element that can be named here, so the bell rings and the same prompt
        // is shown again, whereas a pick of nothing ends the request.
        if (tube_piece(element)) {
            FWSBEL();
            continue;
        }
        put_answer(answer, element_name(element));
        result = 1;
        return;
    }
}

void DEIPID(int32_t kind, std::span<char> answer, int32_t& result, int32_t& status) {
    const Trace trace("krvinter/DEIPID");
    if (!cursor_pick_waited(kReferencePrompt, answer, status)) return;
    const Reference picked = picked_element();
    if (none(picked)) return refuse_pick(status);
    // Dropping the sign lets a tube pick answer with the reference of its element instead of being
    // refused.
    const Reference element{std::abs(picked[0]), picked[1]};
    std::array<char, 32> text{};
    int32_t length = 0;
    UTRFCH(element, text, length);
    // The length is held within the 32 characters of the buffer before a view is made from it.
    put_answer(answer, std::string_view(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 32))));
    // Both kinds give the same text; they differ in the words replaced, none for kReferenceKind
    // and one otherwise.
    result = kind == kReferenceKind ? 0 : 1;
    status = 0;
}

void DEIPTU(std::span<char> answer, int32_t& result, int32_t& status) {
    const Trace trace("krvinter/DEIPTU");
    for (;;) {
        if (!cursor_pick_waited(kTubePrompt, answer, status)) return;
        const Reference picked = picked_element();
        // A pick of nothing fails this test as well, since zero is not negative, so unlike DEIPCD
        // this routine keeps waiting after it.
        if (!tube_piece(picked)) {
            FWSBEL();
            continue;
        }
        Reference tube{-picked[0], picked[1]};
        if (!IDQFOR()) BACKTU(tube);
        // The message's argument has to be in place before put_message_answer makes the text from
        // it.
        MRSREF(1, tube);
        put_message_answer(answer, kTubeText);
        result = 2;
        return;
    }
}

void DEIPIN(std::span<char> answer, int32_t& result, int32_t& status) {
    const Trace trace("krvinter/DEIPIN");
    if (!cursor_pick_waited(kPpointPrompt, answer, status)) return;
    int32_t number = 0;
    GETNOP(number);
    const Reference element = picked_element();
    // A pick without an element is a valid answer here: the point is given by its number alone,
    // through a message.
    if (none(element)) {
        MRSINT(1, number);
        put_message_answer(answer, kPinText);
    } else if (number >= 0) {
        put_answer(answer, " P " + number_text(number) + " of " + element_name(element));
    } else {
        // The element's own p-point data: its p-points are the DPP ones.
        put_answer(answer, " DPP " + number_text(-number - 1) + " of " + element_name(element));
    }
    result = 1;
}

void DEIPLN(std::span<char> answer, int32_t& result, int32_t& status) {
    const Trace trace("krvinter/DEIPLN");
    // Set before the wait, as the prompt is a message that can name the type. The argument is set
    // anew with the picked key before the answer is built.
    MRSHSH(1, kPlineTypeCode);
    if (!cursor_pick_waited(kPlinePrompt, answer, status)) return;
    const Reference element = picked_element();
    if (none(element)) return refuse_pick(status);
    int32_t key = 0;
    GTPKEY(cursor_pick_record().pick_key, key);
    // An element alone is not enough: without a key there is no p-line to name, and the pick is
    // refused.
    if (key == 0) return refuse_pick(status);
    MRSHSH(1, key);
    MRSREF(1, element);
    put_message_answer(answer, kPlineText);
    result = 1;
}

void DEIPLX(std::span<char> answer, int32_t& result, int32_t& status) {
    const Trace trace("krvinter/DEIPLX");
    const std::span<const int32_t> wanted = cursor_identify_types();
    const bool single = wanted.size() == 1;
    for (;;) {
        // Inside the loop, so the prompt has its argument again after a rejected pick.
        if (single) MRSHSH(1, wanted[0]);
        if (!cursor_pick_waited(single ? kPlinePrompt : kElementPrompt, answer, status)) return;
        const Reference picked = picked_element();
        // Made afresh for each pick, because the branches below may overwrite it with another
        // element even when the pick is then rejected.
        Reference element{std::abs(picked[0]), picked[1]};
        bool accepted = false;
        if (!none(picked)) {
            const int32_t type = element_type_of(element);
            // An element whose type cannot be read arrives here as type 0.
            const bool graphical = IPTCOM(type) != 0 || IPLCOM(type) != 0 || IGMCOM(type) != 0 || IG2COM(type) != 0;
            // Three ways to accept, tried in this order: the picked primitive itself, the
            // component drawn from the catalogue, or an owner of a wanted type. The climb also
            // serves picks that are not graphical primitives, and primitives when no catalogue
            // component is wanted.
            if (graphical && wanted_type(wanted, type)) {
                accepted = true;
            } else if (graphical && wanted_catalogue_component(wanted)) {
                // A primitive of the catalogue picture stands for the
                // component the picture shows.
                element = draw_list_record().catalogue_drawn;
                accepted = !none(element);
            } else {
                // When no owner fits, element stays as picked and the pick is rejected.
                accepted = owner_of_wanted_type(element, wanted, element);
            }
        }
        // Covers a pick of nothing too, so this routine ends only with an accepted element or when
        // the wait itself fails.
        if (!accepted) {
            FWSBEL();
            continue;
        }
        put_answer(answer, element_name(element));
        // The answer replaces one word for each wanted type and one more: two types give 3.
        result = static_cast<int32_t>(wanted.size()) + 1;
        return;
    }
}

}  // namespace krv
