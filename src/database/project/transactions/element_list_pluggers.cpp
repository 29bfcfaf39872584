// The element-list pluggers: an element's connections, and the area
// definitions that meet it.
#include <array>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_predicate_logic.h"
#include "database/objects/db_predicate_values.h"
#include "database/objects/db_utils.h"
#include "database/project/transactions/record_messages.h"
#include "database/project/transactions/transaction_pluggers.h"
#include "geometry/backend/clash_geometry.h"
#include "geometry/backend/spatial_map_query.h"
#include "system/text/name_codes.h"

namespace {

using krv::record_messages::kAttributeModule;
using krv::record_messages::kCannotBeRead;
// The element type's connection kind: 1 its own CONNEC, 2 the CONNEC lists
// gathered over its hierarchy.
constexpr int kConnectionKind = 45889870;
constexpr int kOwnConnections = 1;
constexpr int kHierarchyConnections = 2;

std::array<int32_t, 2> words_of(const DB_Element& element) {
    return {element->asPointer()[0], element->asPointer()[1]};
}

// An element without a type gives 0 instead of a null dereference.
int type_code(const DB_Element& element) {
    const DB_Noun* type = element->type();
    return type == nullptr ? 0 : type->hashValue();
}

// The area definitions whose map boxes meet the element's world volume.
bool map_areas(const DB_Element& element, std::vector<DB_Element>& value, MR_Message& error) {
    // Cleared before the first test, so a failure leaves an empty list and not the caller's old
    // entries.
    value.clear();
    std::vector<double> volume;
    if (element.isNull() || !element->getAtt(*ATT_WVOL, volume) || volume.size() < 6) {
        error = DB_ElementActual::returnError();
        return false;
    }
    // The query takes floats, so the first six numbers of the volume are narrowed from double;
    // further ones are ignored.
    std::array<float, 6> box{};
    for (std::size_t i = 0; i < box.size(); ++i) box[i] = static_cast<float>(volume[i]);
    const std::array<int32_t, 1> types{krv::name_code("AREADE")};
    int32_t list = 0;
    krv::MAPVO2(box, list, types, 1, false);
    // A list still 0 after the query means there is nothing to convert, and the result is an empty
    // list with true.
    if (list != 0) DB_Utils::kestroToVector(list, value);
    return true;
}

}  // namespace

bool DB_PseudoCONNCH::get(const DB_Element& element, std::vector<DB_Element>& value, MR_Message& error) {
    value.clear();
    if (element.isNull()) {
        error.Reset(kAttributeModule, kCannotBeRead);
        return false;
    }
    // A group answers with its members, whatever its type's connection kind. The comma expression
    // turns a failed read into an empty list and still gives true.
    if (element->type() == NOUN_GROU) return element->getAtt(*ATT_MEMB, value) || (value.clear(), true);
    const DB_Noun* type = element->type();
    const int kind = type == nullptr ? 0 : type->getInt(kConnectionKind);
    if (kind == kOwnConnections) {
        // An unreadable CONNEC counts as no connections, not as an error.
        if (!element->getAtt(*ATT_CONNEC, value)) value.clear();
        return true;
    }
    // For any other kind, the ancestor test decides whether the CONNEC lists below the element are
    // gathered; when it fails, the attribute is refused for this element.
    const DB_PredicateAnyAncestor hierarchy(DB_PredicateElementTypeFieldEqual<int>(kConnectionKind, kHierarchyConnections));
    if (hierarchy.testit(element)) {
        DB_Utils::allAttributesBelow(element, *ATT_CONNEC, value);
        return true;
    }
    error.Reset(kAttributeModule, kCannotBeRead);
    error.Hash(1, ATT_CONNCH->hashValue());
    error.Refno(1, element);
    return false;
}

bool DB_PseudoAREAS::get(const DB_Element& element, std::vector<DB_Element>& value, MR_Message& error) {
    return map_areas(element, value, error);
}

bool DB_PseudoExactlyAREAS::get(const DB_Element& element, std::vector<DB_Element>& value, MR_Message& error) {
    // The candidates go into a list of their own, so the caller's list is left as it was when the
    // map query fails.
    std::vector<DB_Element> candidates;
    if (!map_areas(element, candidates, error)) return false;
    value.clear();
    // Safe to dereference only here, because map_areas has already turned a null element away.
    const std::array<int32_t, 2> subject = words_of(element);
    for (const DB_Element& area : candidates) {
        // The map query compares boxes only, so each candidate is tested again against the element
        // itself and kept in the order found.
        if (krv::GTCLRF(words_of(area), type_code(area), subject, type_code(element), 0.0F, false)) {
            value.push_back(area);
        }
    }
    return true;
}
