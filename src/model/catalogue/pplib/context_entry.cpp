// Entering the catalogue of a design element: the context set for it and
// its catalogue component made current.
#include <array>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "language/expressions/element_operands.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = catalogue_names;

constexpr int32_t kSpecUnreachable = 7;
constexpr int32_t kComponentUnreachable = 4;

void unreachable_inserts(std::span<const int32_t, 2> design, std::span<const int32_t, 2> target) {
    MRSREF(1, design);
    MRSREF(2, target);
}

}  // namespace

// The type is read by going to the element inside a stack scope, which ends before the context is
// set. It stays 0 when the element cannot be reached.
void CSTCAT(std::span<const int32_t, 2> reference) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/CSTCAT");
    int32_t type = 0;
    {
        const CatalogueStack stack;
        if (catalogue_go_to(reference)) type = catalogue_current_type();
    }
    CSTCT2(reference, type);
}

// On success the component is left current, so a caller that needs its place must save it first,
// as catalogue_member does with its stack guard. SAPPOI repeats the context and nesting count set
// here when it answers from its memo; a change to either must be made there too.
void CGOCAT(std::span<const int32_t, 2> spec, int32_t /*ignored*/, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/CGOCAT");
    status = 0;
    CatalogueContextRecord& context = catalogue_context();
    std::array<int32_t, 2> design{};
    // The design element's reference and type must be taken before the first move, which makes
    // another element current.
    catalogue_reference(names::kOwnReference, design);
    context.design = design;
    context.type = catalogue_current_type();
    EXPNSV(1, 0);
    if (!catalogue_go_to(spec)) {
        status = kSpecUnreachable;
        unreachable_inserts(design, spec);
        return;
    }
    std::array<int32_t, 2> component{};
    // Having no component reference is not an error: the status stays 0 and the specification
    // element stays current.
    if (!catalogue_reference(names::kCatalogueReference, component) || catalogue_null(component)) return;
    if (!catalogue_go_to(component)) {
        status = kComponentUnreachable;
        unreachable_inserts(design, component);
        return;
    }
    int32_t kind = 0;
    DGETI(names::kComponentKind, kind);
    const bool read = db_last_error() == 0;
    db_clear_error();
    // Tube components replace the design element's type in the context, which evaluate later tests
    // to tell the general evaluator that it is dealing with implied tube.
    if (read && kind == names::kTubeKind && catalogue_current_type() == names::kComponent) {
        context.type = names::kImpliedTube;
    }
}

}  // namespace krv
