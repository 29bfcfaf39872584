// The parameter values catalogue geometry is evaluated with when no design
// element gives them.
#include "database/dictionary/nounlib/noun_classes.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/csscat/catalogue_roles.h"
#include "graphics/drawlist/csscat/catalogue_segments.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "model/catalogue/catalogue_definitions.h"
#include "model/catalogue/catalogue_names.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kWordsPerValueTriple = 3;
// Angles are held a hundredfold: a stored 4500 is handed out as 45.0.
constexpr float kStoredAngleScale = 100.0F;

// The real of the (attribute, index) triple; false when none is stored.
bool stored_triple(const DesignDataRecord& record, int32_t attribute, int32_t index, float& value) {
    // A zero list element means that no triples were recorded, so it is tested before the list is
    // asked for anything.
    if (record.list_element == 0 || !HQEXST(record.list_element)) return false;
    const int32_t words = HQLNIR(record.list_element);
    for (int32_t i = 0; i < record.triple_count; ++i) {
        // Triples lie end to end from word 1: i = 0 covers words 1 to 3, i = 1 words 4 to 6.
        const int32_t at = kWordsPerValueTriple * i + 1;
        // The recorded count is not relied on alone. In a list of 7 words the third triple would
        // need words 7 to 9, so the search stops there.
        if (at + 2 > words) break;
        if (HGETI1(record.list_element, at) == attribute && HGETI1(record.list_element, at + 1) == index) {
            value = HGETRF(record.list_element, at + 2);
            return true;
        }
    }
    return false;
}

}  // namespace

void VDERPL(int32_t type, int32_t attribute, int32_t index, float& value, bool& found) {
    const RoutineTrace<kGeneralCommandsFlag> trace("csscat/VDERPL");
    namespace names = catalogue_names;
    // Set before the type test, so that a caller who ignores found still reads 0.
    value = 0.0F;
    found = type == drawlist_names::kSpecificationComponentType || ICCOMP(type) == 1 ||
            type == catalogue_roles::kOriginSetType;
    if (!found) return;
    const DesignDataRecord& record = design_data();
    if (attribute == names::kIparam) {
        // With insulation off the parameter counts as found with value 0, and neither the selected
        // values nor the triples are looked at.
        if ((representation_settings().words[0] & kRepInsulation) == 0) return;
        // A stored value stands as found; the triples answer the indexes
        // beyond the stored count.
        if (index >= 1 && index <= record.selected_count && index <= kSelectedParameters) {
            // Indexes count from 1, so index 1 reads selected[0]. The limit on kSelectedParameters
            // holds even if the recorded count is larger.
            value = record.selected[static_cast<std::size_t>(index - 1)];
            return;
        }
    } else if (attribute == names::kDesignHeight) {
        value = record.height;
        return;
    } else if (attribute == names::kDesignRadius) {
        value = record.radius;
        return;
    } else if (attribute == names::kDesignAngle) {
        value = record.angle / kStoredAngleScale;
        return;
    }
    // Reached by attributes without a branch above and by parameter indexes outside the selected
    // values. It replaces the found set from the type, so a missing triple ends as false with
    // value 0.
    found = stored_triple(record, attribute, index, value);
}

}  // namespace krv
