// The structural references of an element that is being deleted.
#include <array>
#include <cstdlib>
#include <vector>

#include "database/changes/connection_table.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "model/modelling/structures/structural_references.h"
#include "model/modelling/structures/structure_reads.h"
#include "model/modelling/structures/structure_trace.h"
#include "model/modelling/structures/vertex_links.h"

namespace krv {
namespace {

constexpr int32_t kKindProperty = name_code("TYPE");
constexpr int32_t kReferenceKind = 5;
constexpr std::size_t kMostAttributes = 1000;

bool is_reference_attribute(int32_t attribute) {
    int32_t kind = 0;
    int32_t status = 0;
    ATAINT(attribute, kKindProperty, kind, status);
    return status == 0 && std::abs(kind) == kReferenceKind;
}

}  // namespace

void UNHICH(StructureRef element, int32_t type) {
    const structures::Trace trace("structures/UNHICH");
    if (type == kPanelVertex || type == kSectionVertex) {
        DELVTX(element);
        return;
    }
    std::vector<int32_t> attributes(kMostAttributes);
    int32_t count = 0;
    int32_t status = 0;
    QATTLS(current_type_word(), false, attributes, count, status);
    if (status != 0) return;
    attributes.resize(static_cast<std::size_t>(count));
    for (const int32_t attribute : attributes) {
        std::array<int32_t, kBackArrayEntries> backs{};
        int32_t listed = 0;
        if (!is_reference_attribute(attribute) || !LOOKUP(type, attribute, 0, 0, kBackArrayEntries, backs, listed)) {
            continue;
        }
        int32_t size = 0;
        if (!structures::value_count(attribute, size)) continue;
        // The puts run the reference plugs, which take the back references
        // off the elements referred to.
        bool ok = false;
        if (size == 1) {
            BPUTF(attribute, structures::kNullRef, element, type, ok);
        } else {
            BPUTFA(attribute, structures::kNullRef, 1, element, type, ok);
        }
    }
}

}  // namespace krv
