// The one-line descriptions of a pick candidate shown while the button is
// held: an element or tube piece, a p-point or d-point, a pin, a p-line and a
// construction aid.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/pick_services.h"
#include "runtime/messages/message_file.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_engine.h"

namespace krv {
namespace {

using DescriptionTrace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kPickModule = 61;
constexpr int32_t kNameModule = 62;
constexpr int32_t kElementName = 406;
constexpr int32_t kPpointOf = 489;
constexpr int32_t kDpointOf = 461;
constexpr int32_t kPinNumber = 491;
constexpr int32_t kPlineOf = 492;
constexpr int32_t kFirstPinWord = 4;

// The field with the prefix from its first column and the message after
// it; the length without trailing blanks.
void prefixed_message(std::span<char> text, std::string_view prefix, int32_t module, int32_t number,
                      int32_t& length) {
    put_padded(text, prefix);
    const std::size_t at = std::min(prefix.size(), text.size());
    MRMESS(module, number, text.subspan(at));
    length = static_cast<int32_t>(trim_right(view_of(text)).size());
}

void message_only(std::span<char> text, int32_t module, int32_t number, int32_t& length) {
    prefixed_message(text, "", module, number, length);
}

bool made_current(std::span<const int32_t, 2> element) {
    if (go_to_reference(element)) return true;
    db_clear_error();
    return false;
}

// The last description of an element made, by the press and again by every
// move over the same candidate: kept while no database has changed, the
// same message file is open and no trace is on (a trace shows each step).
struct KeptDescription {
    bool held = false;
    int32_t routine = 0;
    std::array<int32_t, 2> element{};
    int32_t number = 0;
    std::string_view prefix;
    int32_t module = 0;
    int32_t message = 0;
    uint64_t changes = 0;
    uint64_t openings = 0;
    std::string field;
    int32_t length = 0;
};

bool g_keep_descriptions = true;

KeptDescription& kept_description() {
    static KeptDescription kept;
    return kept;
}

// The prefixed message of the element's description (its first insert set
// by the caller), or the one kept from the same inputs.
void described(std::span<char> text, int32_t routine, std::span<const int32_t, 2> element, int32_t number,
               std::string_view prefix, int32_t module, int32_t message, int32_t& length) {
    KeptDescription& kept = kept_description();
    // Only from and into a clear kernel error state: the rendering leaves
    // none behind, and a kept text must not hide one.
    const bool keeps = g_keep_descriptions && !db_memos_hidden_by_trace() && db_last_error() == 0;
    const uint64_t changes = db_change_total();
    const uint64_t openings = message_file_state().openings;
    if (keeps && kept.held && kept.routine == routine && kept.element[0] == element[0] &&
        kept.element[1] == element[1] && kept.number == number && kept.prefix == prefix && kept.module == module &&
        kept.message == message && kept.changes == changes && kept.openings == openings &&
        kept.field.size() == text.size()) {
        std::copy(kept.field.begin(), kept.field.end(), text.begin());
        length = kept.length;
        return;
    }
    prefixed_message(text, prefix, module, message, length);
    kept.held = keeps && db_change_total() == changes && message_file_state().openings == openings &&
                db_last_error() == 0;
    if (!kept.held) return;
    kept.routine = routine;
    kept.element = {element[0], element[1]};
    kept.number = number;
    kept.prefix = prefix;
    kept.module = module;
    kept.message = message;
    kept.changes = changes;
    kept.openings = openings;
    kept.field.assign(text.begin(), text.end());
    kept.length = length;
}

constexpr int32_t kTypeDescription = 1;
constexpr int32_t kPpointDescription = 2;

}  // namespace

void pick_descriptions_kept(bool on) {
    g_keep_descriptions = on;
    kept_description().held = false;
}

void GTTYPF(std::span<const int32_t, 2> segment, std::span<char> text, int32_t& length) {
    const DescriptionTrace trace("krv_feedback/GTTYPF");
    std::array<int32_t, 2> name{segment[0], segment[1] < 0 ? -segment[1] : segment[1]};
    const DB_StackGuard keep;
    const bool tube = name[0] < 0;
    if (tube) name[0] = -name[0];
    MRSREF(1, name);
    if (!made_current(name)) return prefixed_message(text, "Unknown ref ", kNameModule, kElementName, length);
    if (!tube) return described(text, kTypeDescription, name, 0, "", kNameModule, kElementName, length);
    // The tube a branch implies runs from its head; a component's leaves it.
    const bool head = current_element_type() == kBranchType;
    described(text, kTypeDescription, name, 1, head ? "Head tube of " : "Leave tube of ", kNameModule, kElementName,
              length);
}

void GTPPTF(std::span<const int32_t, 2> element, int32_t pick, std::span<char> text, int32_t& length) {
    const DescriptionTrace trace("krv_feedback/GTPPTF");
    const DB_StackGuard keep;
    MRSREF(1, element);
    if (!made_current(element)) {
        return prefixed_message(text, "Ppoint on unknown ref ", kNameModule, kElementName, length);
    }
    if (pick > 0) {
        MRSINT(1, pick - 1);
        described(text, kPpointDescription, element, pick, "", kPickModule, kPpointOf, length);
    } else {
        MRSINT(1, -pick);
        described(text, kPpointDescription, element, pick, "", kPickModule, kDpointOf, length);
    }
}

void GTPIN(std::span<const int32_t, 2> segment, std::span<char> text, int32_t& length) {
    const DescriptionTrace trace("krv_feedback/GTPIN");
    MRSINT(1, segment[0] - kFirstPinWord);
    message_only(text, kPickModule, kPinNumber, length);
}

void GTPLF(std::span<const int32_t, 2> element, int32_t key, std::span<char> text, int32_t& length) {
    const DescriptionTrace trace("krv_feedback/GTPLF");
    const DB_StackGuard keep;
    MRSREF(1, element);
    if (!made_current(element)) {
        return prefixed_message(text, "Pline on unknown ref ", kNameModule, kElementName, length);
    }
    MRSHSH(1, key);
    message_only(text, kPickModule, kPlineOf, length);
}

void GTAID(std::span<const int32_t, 2> segment, std::span<char> text, int32_t& length) {
    const DescriptionTrace trace("krv_feedback/GTAID");
    std::array<char, kPickKindLength> kind{};
    int32_t number = -1;
    PKAID(kind, segment, number);
    std::string described = "Korval Aid ";
    described += trim_right(view_of(kind));
    described += ' ';
    if (number > 0) {
        std::array<char, 12> digits{};
        const int32_t count = FLITOA(number, "MINIMUM", digits);
        described.append(digits.data(), static_cast<std::size_t>(std::clamp<int32_t>(count, 0, 12)));
    }
    put_padded(text, described);
    length = static_cast<int32_t>(trim_right(view_of(text)).size());
}

}  // namespace krv
