// The reals of catalogue elements: the parameter array (held by the element,
// else read on its catalogue component), a catalogue property by key and a
// catalogue parameter expression, each evaluated for the element.
#include <algorithm>
#include <array>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_cat/catalogue_family.h"
#include "database/access/keyed_properties.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_values.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kListRoom = 100;
constexpr int32_t kParameters = name_code("PARA");
constexpr int32_t kCatalogueProperty = name_code("CPRO");
constexpr int32_t kParameterExpression = name_code("RPRO");
constexpr int32_t kUnsetAttribute = 18;

// The array as the current element holds it: false (the kernel error
// cleared) when it holds none.
bool held_array(int32_t attribute, std::array<float, kListRoom>& list, int32_t& count) {
    count = kListRoom;
    DGETRA(attribute, list, count);
    const bool read = db_last_error() == 0;
    db_clear_error();
    if (!read) count = 0;
    return read;
}

// The parameter array as the element holds it, else as its catalogue
// component does.
void parameter_array(int32_t type, int32_t attribute, std::span<float> values, int32_t& count, bool& found,
                     int32_t& status) {
    std::array<float, kListRoom> list{};
    int32_t held = 0;
    if (!held_array(attribute, list, held)) {
        GATGOC(type, status);
        if (status != 0) {
            found = false;
            return;
        }
        held_array(attribute, list, held);
    }
    held = std::clamp(held, 0, kListRoom);
    if (static_cast<std::size_t>(held) > values.size()) {
        pseudo_fail(getter_status::too_small, found, status);
        return;
    }
    std::copy_n(list.begin(), held, values.begin());
    count = held;
}

// A catalogue property of the key, evaluated for the element: no property
// of the key is 207; a refused key or limits keep their statuses; any other
// failure is missing catalogue data.
void catalogue_property(GetterElement element, int32_t type, int32_t key, float& value, int32_t& status) {
    GATCPR(element, type, key, value, status);
    if (status == getter_status::not_answered) status = getter_status::no_property;
    if (status != 0 && status != getter_status::no_property && status != getter_status::family_qualifier)
        status = getter_status::no_value;
}

// The catalogue parameter expression that the element's integer attribute
// of the qualifier's code names, evaluated for the element.
void parameter_expression(int32_t qualifier, float& value, int32_t& status) {
    int32_t named = 0;
    DGETI(qualifier, named);
    const int32_t error = db_last_error();
    db_clear_error();
    if (error == kUnsetAttribute) {
        status = getter_status::not_answered;
        return;
    }
    value = YPARAM(qualifier);
    db_clear_error();
}

}  // namespace

void CATPRE(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement /*wrt*/,
            int32_t /*wrt_type*/, std::span<float> values, int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_cat/CATPRE");
    found = true;
    status = 0;
    count = 0;
    if (attribute == kParameters) {
        parameter_array(type, attribute, values, count, found, status);
        return;
    }
    float value = 0.0F;
    if (attribute == kCatalogueProperty) {
        catalogue_property(element, type, qualifier, value, status);
    } else if (attribute == kParameterExpression) {
        parameter_expression(qualifier, value, status);
    } else {
        pseudo_not_served(found, status);
        return;
    }
    const bool answered = status == 0 || status == getter_status::no_property ||
                          status == getter_status::family_qualifier;
    if (answered && !values.empty()) {
        values[0] = value;
        count = 1;
    }
    pseudo_finish(attribute, qualifier, true, found, status);
}

}  // namespace krv
