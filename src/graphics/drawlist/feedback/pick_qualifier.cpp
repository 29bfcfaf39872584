// A pick mode's qualifier: the text a form puts in a slot of the mode's
// INPUT array, evaluated for a candidate as a logical expression on its
// element, or for an aid as the list of aid names that may be picked.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/pick_services.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"
#include "system/text/text_toolkit.h"

namespace krv {
namespace {

using QualifierTrace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kQualifierRoom = 1000;
constexpr int32_t kAidListSlot = 4;
constexpr int32_t kTubeSlot = 5;
constexpr int32_t kTubeTypeCode = name_code("TUBE");
constexpr int32_t kNoBooleanModule = 2;
constexpr int32_t kNoBooleanNumber = 777;

std::vector<int32_t> words_of(std::string_view text) { return {text.begin(), text.end()}; }

// The temporaries one evaluation makes, deleted when it is over.
class QualifierTemporaries {
public:
    // Each token is recorded as soon as it is made, so the destructor can delete it whichever way
    // EVQUAL returns.
    int32_t make(std::string_view type) {
        const int32_t token = ZEKCV(" ", 1, type, static_cast<int32_t>(type.size()), false);
        tokens_.push_back(token);
        return token;
    }
    ~QualifierTemporaries() {
        for (const int32_t token : tokens_) {
            // A token that is no longer live is skipped, so nothing is deleted twice.
            if (ZEKLIV(token)) ZEKDVT(token);
        }
    }
    QualifierTemporaries() = default;
    QualifierTemporaries(const QualifierTemporaries&) = delete;
    QualifierTemporaries& operator=(const QualifierTemporaries&) = delete;

private:
    std::vector<int32_t> tokens_;
};

// The list is folded to upper case by taking 32 from codes above 96, so 'a' (97) becomes 'A' (65).
// The name from PKAID is compared as it comes. An aid without a name is accepted whatever the list
// says.
bool aid_listed(std::span<const int32_t, 2> segment, std::vector<int32_t> list) {
    for (int32_t& c : list) {
        if (c > 96) c -= 32;
    }
    std::array<char, kPickKindLength> kind{};
    int32_t number = 0;
    PKAID(kind, segment, number);
    const std::vector<int32_t> name = words_of(trim_right(view_of(kind)));
    if (name.empty()) return true;
    int32_t first = 0;
    int32_t last = 0;
    bool found = false;
    ASFIND(list, name, first, last, found);
    return found;
}

}  // namespace

// Returns true when there is nothing to test: no array, no variable in the slot, no usable text,
// or an element that can't be reached. False with error_object zero means the candidate was
// rejected. False with it set means the evaluation failed, and callers stop their walk on that.
bool EVQUAL(std::span<const int32_t, 2> reference, int32_t input_array, int32_t slot, int32_t& error_object) {
    const QualifierTrace trace("krv_feedback/EVQUAL");
    error_object = 0;
    if (input_array == 0) return true;
    const int32_t variable = ZEKGET(input_array, slot);
    if (variable == 0) return true;
    std::vector<int32_t> text(kQualifierRoom);
    int32_t count = 0;
    // A text of a single character counts as no qualifier, so a lone blank accepts the candidate.
    if (!ZEKGSV(variable, text, kQualifierRoom, count) || count < 2) return true;
    text.resize(static_cast<std::size_t>(std::clamp(count, 0, kQualifierRoom)));
    if (slot == kAidListSlot) return aid_listed(reference, std::move(text));

    // Callers are in the middle of a walk over set members, so the move made below must not change
    // their current element.
    const DB_StackGuard keep;
    if (!go_to_reference(reference)) {
        db_clear_error();
        return true;
    }
    // In the tube slot the type is TUBE, whatever the type of the element that the reference leads
    // to.
    const int32_t type = slot == kTubeSlot ? kTubeTypeCode : current_element_type();
    QualifierTemporaries temporaries;
    const int32_t element = temporaries.make("DBREF");
    ZEKSOR(element, "REF1", reference[0]);
    ZEKSOR(element, "REF2", reference[1]);
    ZEKSOR(element, "TYPE", type);
    const int32_t block = temporaries.make("BLOCK");
    ZEKSOS(block, "EXPRESSION", text, static_cast<int32_t>(text.size()));
    const int32_t wanted = temporaries.make("STRING");
    const std::vector<int32_t> boolean = words_of("BOOLEAN");
    ZEKSSV(wanted, boolean, static_cast<int32_t>(boolean.size()));
    const std::array<int32_t, 3> arguments{element, block, wanted};
    int32_t result = 0;
    if (ZEKMIN("EVALUATE", arguments, 3, result) != 1) {
        // A failed call may hand back its own error object in result. The general error 2/777 is
        // made only when it gives none.
        error_object = result != 0 ? result : ZEKCEO(kNoBooleanModule, kNoBooleanNumber, false);
        return false;
    }
    bool value = false;
    std::array<char, 32> result_type{};
    ZEKGTY(result, result_type);
    // An expression that yields something other than a boolean, such as a number, is an error and
    // not a rejection. The value is read only once the type has matched.
    if (trim_right(view_of(result_type)) != "BOOLEAN" || !ZEKGBV(result, value)) {
        error_object = ZEKCEO(kNoBooleanModule, kNoBooleanNumber, false);
        return false;
    }
    return value;
}

}  // namespace krv
