// The insulation and tracing components of an element, chosen from its
// specification by bore and temperature.
#include <array>

#include "database/access/ppoint_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "model/catalogue/specification_search.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = catalogue_names;

// The real attribute of the element; false on a kernel error (cleared).
bool element_real(std::span<const int32_t, 2> element, int32_t attribute, float& value) {
    const CatalogueStack stack;
    if (!catalogue_go_to(element)) return false;
    DGETR(attribute, value);
    const bool read = db_last_error() == 0;
    db_clear_error();
    return read;
}

// The bore of the element's p-point and the temperature that selects with it:
// a branch's and a nozzle's own, any other element's from its owner's.
bool selection_values(std::span<const int32_t, 2> element, int32_t type, int32_t actual, float& bore,
                      float& temperature) {
    int32_t status = 0;
    if (actual == names::kBranch || actual == names::kNozzle) {
        GTPBOR(element, actual, 1, bore, status);
        return status == 0 && element_real(element, names::kTemperature, temperature);
    }
    int32_t number = 1;
    std::array<int32_t, 2> owner{};
    {
        const CatalogueStack stack;
        if (!catalogue_go_to(element)) return false;
        if (type != names::kImpliedTube) {
            DGETI(name_code("ARRI"), number);
            // An element without an arrive number (a world, a site) selects
            // nothing; its error must not outlive the stack it was met in.
            if (db_last_error() != 0) {
                db_clear_error();
                return false;
            }
        }
        if (!catalogue_reference(kDbOwnerAttribute, owner)) return false;
    }
    GTPBOR(element, type, number, bore, status);
    return status == 0 && element_real(owner, names::kTemperature, temperature);
}

}  // namespace

void G1TSPE(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<int32_t, 2> result,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("catdblib/G1TSPE");
    status = 0;
    result[0] = result[1] = 0;
    std::array<int32_t, 2> read{};
    int32_t actual = 0;
    {
        const CatalogueStack stack;
        if (!catalogue_go_to(element)) {
            status = catalogue_status::kMissing;
            return;
        }
        actual = catalogue_current_type();
        if (attribute == names::kTracingComponent && catalogue_reference(attribute, read) &&
            !catalogue_null(read)) {
            result[0] = read[0];
            result[1] = read[1];
            return;
        }
    }
    float bore = 0.0F;
    float temperature = 0.0F;
    if (!selection_values(element, type, actual, bore, temperature)) {
        status = catalogue_status::kMissing;
        return;
    }
    const int32_t spec_attribute =
        attribute == names::kTracingComponent ? names::kTracingSpec : names::kInsulationSpec;
    std::array<int32_t, 2> spec{};
    {
        const CatalogueStack stack;
        if (!catalogue_go_to(element) || !catalogue_reference(spec_attribute, spec) || catalogue_null(spec)) {
            status = catalogue_status::kMissing;
            return;
        }
    }
    std::array<int32_t, 2> chosen{};
    int32_t selected = 0;
    SELIPC(spec, temperature, bore, chosen, selected);
    if (selected != 0) {
        status = catalogue_status::kNullReference;
        return;
    }
    result[0] = chosen[0];
    result[1] = chosen[1];
}

}  // namespace krv
