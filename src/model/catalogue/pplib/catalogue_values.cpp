// Catalogue values evaluated for the design element of the context.
#include "database/changes/ppoint_attributes.h"
#include "model/catalogue/catalogue_values.h"

#include <algorithm>
#include <array>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/expression_evaluation.h"
#include "language/values/position_operands.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "model/catalogue/pplib/evaluation_scope.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

namespace names = catalogue_names;

constexpr float kRadiansPerDegree = 0.017453292F;
constexpr int32_t kFastPathModule = 2;
constexpr int32_t kFastPathFailed = 211;

// The context's design element and type and the nesting count of element
// operands, put back as they were when the scope goes: a nested evaluation
// must not lose the count of an enclosing p-point reference.
class ContextKeeper {
public:
    // CGOCAT overwrites the context's design element and type and sets the nesting count to 0, so
    // a nested evaluation that passes through it would leave the enclosing one with the wrong
    // element. All three are therefore taken here and restored by the destructor, on early returns
    // too.
    ContextKeeper() : design_(catalogue_context().design), type_(catalogue_context().type) { EXPNGT(1, nesting_); }
    ~ContextKeeper() {
        EXPNSV(1, nesting_);
        catalogue_context().design = design_;
        catalogue_context().type = type_;
    }
    // A copy would restore the same state a second time when it is destroyed, possibly over values
    // set in between.
    ContextKeeper(const ContextKeeper&) = delete;
    ContextKeeper& operator=(const ContextKeeper&) = delete;

private:
    std::array<int32_t, 2> design_;
    int32_t type_;
    int32_t nesting_ = 0;
};

// A value stored as a four-word dimension; 0.0 for anything shorter.
// constant: whether it is its words alone.
float stored_dimension(int32_t attribute, bool& constant) {
    std::array<int32_t, 4> dimension{};
    // The count goes in as the room in the array and is then read as the number of words
    // delivered, which is why fewer than four counts as no dimension.
    int32_t count = static_cast<int32_t>(dimension.size());
    DGETIA(attribute, dimension, count);
    const bool read = db_last_error() == 0;
    db_clear_error();
    // A failed or short read counts as constant too, because its 0.0 does not depend on the design
    // element. Otherwise the argument words decide.
    constant = !read || count < 4 || dimension_is_constant(dimension);
    if (!read || count < 4) return 0.0F;
    return SPARAM(dimension);
}

// The values of catalogue elements' stored dimensions of constant words
// (no expression, no parameter or design value): every element of a
// catalogue component evaluates the same ones again. Kept while no database
// has changed or opened since; none while a trace is on.
struct KeptConstant {
    std::array<int32_t, 2> element{};
    int32_t attribute = 0;
    // The database counters as they stood when the value was stored; a difference in either one
    // makes the slot stale.
    uint64_t changes = 0;
    uint64_t openings = 0;
    float value = 0.0F;
    bool held = false;
};

struct KeptConstants {
    bool on = true;
    std::array<KeptConstant, 256> slots{};
};

KeptConstants& kept_constants() {
    static KeptConstants kept;
    return kept;
}

// Each key has exactly one slot, so two keys that fall on the same one replace each other. That
// costs a new evaluation but gives no wrong value, since kept_constant compares the whole key.
KeptConstant& constant_slot(std::span<const int32_t, 2> element, int32_t attribute) {
    const auto h = static_cast<uint32_t>(element[0]) * 2654435761U ^ static_cast<uint32_t>(element[1]) * 40503U ^
                   static_cast<uint32_t>(attribute) * 2246822519U;
    return kept_constants().slots[(h >> 8) % kept_constants().slots.size()];
}

bool kept_constant(std::span<const int32_t, 2> element, int32_t attribute, float& value) {
    const KeptConstant& slot = constant_slot(element, attribute);
    if (!slot.held || slot.attribute != attribute || slot.element[0] != element[0] || slot.element[1] != element[1] ||
        slot.changes != db_change_total() || slot.openings != db_openings()) {
        return false;
    }
    value = slot.value;
    // The reads leave the kernel's error clear.
    db_clear_error();
    return true;
}

// Tries the fast evaluator first. If that gives no value but leaves status 0, the general
// evaluator runs with the design element current and units in millimetres. Failures on either path
// answer 0.0.
float evaluate(const CompiledForm& form, int32_t attribute) {
    const ContextKeeper keeper;
    const CatalogueContextRecord& context = catalogue_context();
    // Copied, not referenced: the context is one shared record that a nested evaluation may change
    // while this one still needs its own design element.
    const std::array<int32_t, 2> design = context.design;
    const int32_t type = context.type;
    float value = 0.0F;
    int32_t status = 0;
    if (EXFAST(design, type, form.code(), value, status)) return value;
    // A nonzero status here is a real failure of the fast path, so the general evaluator is not
    // tried. The context's error is set even when messages are inhibited, because SAPPOI reads it
    // to decide whether an answer may be kept.
    if (status != 0) {
        catalogue_context().error = 3;
        if (!context.inhibit) MSSAGE(kFastPathModule, kFastPathFailed, true);
        return 0.0F;
    }
    const CatalogueStack stack;
    const MillimetreScope units;
    int32_t dimension = 0;
    // An unreachable design element is turned into a failure status, so that the expression is not
    // evaluated against whatever element happens to be current.
    if (!catalogue_go_to(design)) status = 1;
    if (status == 0) EXEVRE(form.code(), type == names::kImpliedTube, value, dimension, status);
    if (status != 0) {
        expression_failed(attribute);
        return 0.0F;
    }
    return value;
}

// The compiled form of a scalar attribute is looked up under the negated attribute number, as in
// YPARAM; DPARAM looks its own up under the number as given.
bool has_compiled(int32_t attribute) {
    CompiledForm form;
    return read_compiled(-attribute, form);
}

}  // namespace

// Answers from the kept constants if possible, else from the compiled expression, else from the
// stored four-word dimension. A compiled form takes precedence over a stored dimension.
float YPARAM(int32_t attribute) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/YPARAM");
    float value = 0.0F;
    {
        // The attribute and design element go into the message only when
        // one is given (expression_failed): formatting a reference costs more
        // than the evaluation.
        const CatalogueElementScope scope;
        const std::array<int32_t, 2> element = catalogue_context().catalogue;
        // An element with both reference words zero has no identity to key a value by, so nothing
        // is looked up or stored for it.
        const bool keep = kept_constants().on && (element[0] != 0 || element[1] != 0) && !db_memos_hidden_by_trace();
        if (!keep || !kept_constant(element, attribute, value)) {
            CompiledForm form;
            bool constant = false;
            if (read_compiled(-attribute, form)) {
                value = evaluate(form, attribute);
            } else {
                value = stored_dimension(attribute, constant);
                // The key holds no design element, so only values independent of it may be stored.
                // After a compiled expression the flag is still false, and such a value is
                // evaluated anew at each call.
                if (keep && constant) {
                    constant_slot(element, attribute) = {element, attribute, db_change_total(), db_openings(),
                                                         value, true};
                }
            }
        }
    }
    if (trace_flag<kLibrariesFlag>() == 2) [[unlikely]] {
        MTRHSH("Att ", attribute, false);
        MTRREL(" = ", value, true);
    }
    return value;
}

// Slots are emptied whichever way the switch is set, so turning it on again starts without values
// from before.
void keep_constant_values(bool keep) {
    kept_constants().on = keep;
    for (KeptConstant& slot : kept_constants().slots) slot.held = false;
}

// Evaluates the compiled vector expression for the context's design element. Without a compiled
// form it reads the one stored vector attribute, whatever attribute was asked for, and falls back
// to +Z if fewer than three values arrive.
void DPARAM(int32_t attribute, std::span<float, 3> vector) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/DPARAM");
    const CatalogueElementScope scope;
    CompiledForm form;
    if (!read_compiled(attribute, form)) {
        std::array<float, 3> stored{};
        int32_t count = static_cast<int32_t>(stored.size());
        DGETRA(names::kStoredVector, stored, count);
        const bool read = db_last_error() == 0 && count >= 3;
        db_clear_error();
        const std::array<float, 3> result = read ? stored : std::array<float, 3>{0.0F, 0.0F, 1.0F};
        std::copy(result.begin(), result.end(), vector.begin());
        return;
    }
    int32_t status = 0;
    std::array<float, 3> result{};
    {
        // The inner block puts the context, units and stack scopes to an end before a failure is
        // reported below.
        const ContextKeeper keeper;
        const std::array<int32_t, 2> design = catalogue_context().design;
        const int32_t type = catalogue_context().type;
        const CatalogueStack stack;
        const MillimetreScope units;
        int32_t kind = 0;
        std::array<int32_t, 3> flags{};
        if (catalogue_go_to(design)) {
            DOEVST(form.code(), design, type, kind, result, flags, status);
        } else {
            status = 1;
        }
    }
    if (status != 0) {
        expression_failed(attribute);
        // Whatever the evaluator left in the result is replaced on failure: a position becomes the
        // origin and any other attribute the direction +Y, so the caller still gets a unit
        // direction.
        result = attribute == ppoint_attributes::kCompiledPosition ? std::array<float, 3>{0.0F, 0.0F, 0.0F}
                                                     : std::array<float, 3>{0.0F, 1.0F, 0.0F};
    }
    std::copy(result.begin(), result.end(), vector.begin());
}

// Uses the compiled expression if there is one, otherwise the stored attribute converted to a
// real. An attribute that is none of the five named below gives 0.0.
float BPARAM(int32_t attribute) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/BPARAM");
    if (!catalogue_context().inhibit) {
        std::array<int32_t, 2> own{};
        catalogue_reference(names::kOwnReference, own);
        MRSREF(2, own);
    }
    if (has_compiled(attribute)) return YPARAM(attribute);
    float value = 0.0F;
    if (attribute == names::kBoltDiameter || attribute == names::kBoltLength ||
        attribute == names::kBoltThickness) {
        DGETR(attribute, value);
    } else if (attribute == names::kBoltCount || attribute == names::kBoltType) {
        // A bolt type is a word of at most four letters, whose code a real
        // holds exactly.
        int32_t count = 0;
        DGETI(attribute, count);
        value = static_cast<float>(count);
    }
    // The getter may have failed after writing to the value, so it is reset before the error is
    // cleared.
    if (db_last_error() != 0) value = 0.0F;
    db_clear_error();
    return value;
}

// Answers in radians. A compiled expression gives degrees, while the stored integer is in
// hundredths of a degree: 4500 becomes 45.0 degrees and then about 0.7854.
float APARAM(int32_t attribute) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/APARAM");
    if (!catalogue_context().inhibit) {
        std::array<int32_t, 2> own{};
        catalogue_reference(names::kOwnReference, own);
        MRSREF(2, own);
    }
    float degrees = 0.0F;
    if (has_compiled(attribute)) {
        degrees = YPARAM(attribute);
    } else {
        int32_t hundredths = 0;
        DGETI(attribute, hundredths);
        if (db_last_error() == 0) degrees = static_cast<float>(hundredths) / 100.0F;
        db_clear_error();
    }
    return degrees * kRadiansPerDegree;
}

}  // namespace krv
