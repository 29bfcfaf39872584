// The p-points of a design element from the p-point set of its catalogue
// component, and the evaluation of one p-point element.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/changes/ppoint_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/catalogue/catalogue_context.h"
#include "language/expressions/element_operands.h"
#include "model/catalogue/catalogue_values.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/catalogue/pplib/ppoint_answer_memo.h"
#include "model/catalogue/pplib/ppoint_roles.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace pp = ppoint_attributes;
namespace ppr = ppoint_roles;

struct CataloguePoint {
    std::array<float, 3> position{};
    std::array<float, 3> direction{0.0F, 0.0F, 1.0F};
    float bore = 0.0F;
    int32_t connection = kDefaultConnection;
    int32_t extra = 0;
};

// The p-point of that number in the set of the component reached from the
// specification element, evaluated; false when none was (status 0 for a
// component without p-point set).
bool catalogue_member(std::span<const int32_t, 2> spec, int32_t number, CataloguePoint& p, int32_t& status) {
    const DB_StackGuard keep;
    CGOCAT(spec, 0, status);
    if (status != 0) return false;
    std::array<int32_t, 2> set{};
    if (!read_reference(pp::kSetReference, set) || is_null_reference(set)) return false;
    if (!go_to_reference(set)) {
        status = kPpointSetUnreachable;
        return false;
    }
    const auto numbered = [number] {
        int32_t held = 0;
        return read_integer(pp::kNumber, held) && held == number;
    };
    if (ppoint_reads::find_member(numbered)) {
        int32_t second = 0;
        SPPT(p.position, p.direction, p.bore, p.connection, p.extra, second, 0, status);
        return true;
    }
    MRSINT(1, number);
    status = kPpointNoSuchNumber;
    return false;
}

// The ends of an elbow or bend that its catalogue does not give: p-point 1
// along +X, p-point 2 turned by the element's angle.
void implicit_end(const ElementRef& self, int32_t type, int32_t number, CataloguePoint& p) {
    int32_t status = 0;
    GATRE1(self, ppr::kBranchContext, ppr::kDesignBore, p.bore, status);
    float angle = 0.0F;
    GATRE1(self, type, ppr::kDesignAngle, angle, status);
    const float a = angle * std::numbers::pi_v<float> / 180.0F;
    p.direction = number == 1 ? std::array<float, 3>{1.0F, 0.0F, 0.0F}
                              : std::array<float, 3>{-std::cos(a), std::sin(a), 0.0F};
}

void copy_point(const CataloguePoint& p, std::span<float, 3> position, std::span<float, 3> direction, float& bore,
                int32_t& connection) {
    std::copy(p.position.begin(), p.position.end(), position.begin());
    std::copy(p.direction.begin(), p.direction.end(), direction.begin());
    bore = p.bore;
    connection = p.connection;
}

bool is_implicit_end_type(int32_t type) {
    return std::find(ppr::kImplicitEnds.begin(), ppr::kImplicitEnds.end(), type) != ppr::kImplicitEnds.end();
}

}  // namespace

void SAPPOI(std::span<const int32_t, 2> spec, int32_t number, std::span<float, 3> position,
            std::span<float, 3> direction, float& bore, int32_t& connection, int32_t& extra, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/SAPPOI");
    status = 0;
    const ElementRef self = current_reference();
    const bool memo = number != 0 && ppoint_memo::usable();
    const ppoint_memo::Key key{{self[0], self[1]}, {spec[0], spec[1]}, number};
    if (memo) {
        if (const ppoint_memo::Answer* kept = ppoint_memo::find(key)) {
            // As the evaluation leaves it: the element's context set, the
            // nesting count of element operands reset, no kernel error.
            CatalogueContextRecord& context = catalogue_context();
            context.design = kept->design;
            context.type = kept->design_type;
            EXPNSV(1, 0);
            db_clear_error();
            copy_point(CataloguePoint{kept->position, kept->direction, kept->bore, kept->connection, kept->extra},
                       position, direction, bore, connection);
            extra = kept->extra;
            return;
        }
    }
    const int32_t type = current_element_type();
    CataloguePoint p;
    if (number != 0) {
        // While answers are kept, the context's error state is set aside for
        // the evaluation, so that one that makes no failure shows, and put
        // back when it made none: the state only ever takes a failure and
        // nothing of the evaluation reads it. Parameter failures that are
        // suppressed leave no state, so nothing is kept while they are.
        CatalogueContextRecord& context = catalogue_context();
        const int32_t held_error = context.error;
        if (memo) context.error = 0;
        const bool evaluated = catalogue_member(spec, number, p, status);
        const bool clean = memo && context.error == 0;
        if (clean) context.error = held_error;
        const bool keepable = clean && (context.suppress & 1) == 0;
        db_clear_error();
        if (evaluated) {
            copy_point(p, position, direction, bore, connection);
            extra = p.extra;
            if (keepable && status == 0) {
                ppoint_memo::keep(key, {p.position, p.direction, p.bore, p.connection, p.extra, context.design,
                                        context.type});
            }
            return;
        }
        p = CataloguePoint{};
    }
    if ((number == 1 || number == 2) && is_implicit_end_type(type)) {
        implicit_end(self, type, number, p);
        status = 0;
    }
    copy_point(p, position, direction, bore, connection);
    extra = 0;
}

void APPOIN(std::span<const int32_t, 2> spec, int32_t number, std::span<float, 3> position,
            std::span<float, 3> direction, float& bore, int32_t& connection, int32_t /*ignored*/, int32_t& status) {
    int32_t extra = 0;
    SAPPOI(spec, number, position, direction, bore, connection, extra, status);
}

void SPPOIN(int32_t number, std::span<float, 3> position, std::span<float, 3> direction, float& bore,
            int32_t& connection, int32_t& extra, int32_t /*ignored*/, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/SPPOIN");
    // An unset reference is no reference.
    const auto reference = [](int32_t attribute, std::array<int32_t, 2>& spec) {
        return read_reference(attribute, spec) && !is_null_reference(spec);
    };
    std::array<int32_t, 2> spec{};
    if (reference(pp::kSpecReference, spec) || reference(pp::kCatalogueReferenceAttribute, spec)) {
        SAPPOI(spec, number, position, direction, bore, connection, extra, status);
        return;
    }
    copy_point(CataloguePoint{}, position, direction, bore, connection);
    extra = 0;
    status = kPpointNoReference;
}

void PPOINT(int32_t number, std::span<float, 3> position, std::span<float, 3> direction, float& bore,
            int32_t& connection, int32_t ignored, int32_t& status) {
    int32_t extra = 0;
    SPPOIN(number, position, direction, bore, connection, extra, ignored, status);
}

void SPPT(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
          int32_t& extra, int32_t& second_extra, int32_t /*ignored*/, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/SPPT");
    status = 0;
    bore = YPARAM(pp::kBoreExpression);
    connection = static_cast<int32_t>(std::trunc(YPARAM(pp::kConnectionExpression)));
    if (!read_integer(pp::kExtraWord, extra)) extra = 0;
    if (!read_integer(pp::kSecondExtraWord, second_extra)) second_extra = 0;
    std::fill(position.begin(), position.end(), 0.0F);
    std::fill(direction.begin(), direction.end(), 0.0F);
    if (pp::is_catalogue_kind(current_element_type())) {
        QPPOS(position);
        QPDIR(direction);
        return;
    }
    status = kPpointNoCatalogueKind;
    direction[1] = 1.0F;
}

void PPT(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
         int32_t& second_extra, int32_t ignored, int32_t& status) {
    int32_t extra = 0;
    SPPT(position, direction, bore, connection, extra, second_extra, ignored, status);
}

}  // namespace krv
