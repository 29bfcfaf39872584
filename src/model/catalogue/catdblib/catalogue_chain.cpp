// From a design element along its specification and catalogue references.
#include <algorithm>
#include <array>

#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/changes/ppoint_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = catalogue_names;

// A catalogue reference chain longer than this is taken for a cycle.
constexpr int32_t kMaxLinks = 100;

// The types at which GATGOC has nothing to walk. The sets below are also on the catalogue side but
// are not components, so they are left out here.
constexpr std::array<int32_t, 3> kComponentTypes{names::kComponent, names::kProfile, names::kFitting};
// For these types GATCAT reads the asked reference on the element itself instead of going through
// a specification reference.
constexpr std::array<int32_t, 5> kCatalogueSideTypes{names::kComponent, names::kProfile, names::kFitting,
                                                     ppoint_attributes::kSetType, names::kGeometrySet};
// References that GATCRF looks for on the catalogue component behind the element's CATR, before it
// tries the element itself.
constexpr std::array<int32_t, 4> kSetReferences{names::kCatalogueReference, ppoint_attributes::kSetReference,
                                                names::kGeometrySetReference,
                                                names::kNegativeGeometrySetReference};

// Both fields must match: a GMSE asked for GMRE answers itself, while a GMSE asked for NGMR falls
// through and has that attribute read.
struct SelfPair {
    int32_t type;
    int32_t attribute;
};
// An element of the type is itself what the attribute leads to.
constexpr std::array<SelfPair, 4> kSelfPairs{{{ppoint_attributes::kSetType, ppoint_attributes::kSetReference},
                                              {names::kGeometrySet, names::kGeometrySetReference},
                                              {names::kNegativeGeometrySet, names::kNegativeGeometrySetReference},
                                              {names::kSpecification, names::kOwningSpecification}}};

template <std::size_t N>
bool one_of(const std::array<int32_t, N>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void copy_reference(std::span<const int32_t, 2> from, std::span<int32_t, 2> to) {
    to[0] = from[0];
    to[1] = from[1];
}

// The attribute read on the element (made current inside a saved stack).
bool element_reference(std::span<const int32_t, 2> element, int32_t attribute, std::array<int32_t, 2>& result) {
    const CatalogueStack stack;
    return catalogue_go_to(element) && catalogue_reference(attribute, result);
}

// Gives 0 when the element cannot be reached. The saved stack keeps the caller's current element
// in place.
int32_t element_type(std::span<const int32_t, 2> element) {
    const CatalogueStack stack;
    return catalogue_go_to(element) ? catalogue_current_type() : 0;
}

}  // namespace

bool catalogue_component_type(int32_t type) { return one_of(kComponentTypes, type); }

// Tries the cases in order: the element's own CATR, a specification component, the self pairs, the
// catalogue-side types, and last the link to the specification. A design element asked for GMRE,
// for example, goes by SPRE to its SPCO, and GATCRF then goes by CATR to the component and reads
// GMRE there. The result is zeroed before the element is read, so the two spans must not overlap.
void GATCAT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<int32_t, 2> result,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("catdblib/GATCAT");
    status = 0;
    result[0] = result[1] = 0;
    std::array<int32_t, 2> found{};
    // A CATR that is set on the element wins for every type. An unset or unreadable one is no
    // failure yet, as the cases below may still lead to a component.
    if (attribute == names::kCatalogueReference && element_reference(element, attribute, found) &&
        !catalogue_null(found)) {
        copy_reference(found, result);
        return;
    }
    if (type == names::kSpecComponent) {
        if (attribute == names::kSpecReference) {
            copy_reference(element, result);
        } else {
            GATCRF(element, attribute, result, status);
        }
        return;
    }
    for (const SelfPair& pair : kSelfPairs) {
        if (pair.type == type && pair.attribute == attribute) {
            copy_reference(element, result);
            return;
        }
    }
    // CATR gets here only when the element has none set, so the element itself is the answer.
    // Another reference is passed on as read, even when it is null, with status 0.
    if (attribute != names::kSpecReference && one_of(kCatalogueSideTypes, type)) {
        if (attribute == names::kCatalogueReference) {
            copy_reference(element, result);
        } else if (element_reference(element, attribute, found)) {
            copy_reference(found, result);
        } else {
            status = catalogue_status::kMissing;
        }
        return;
    }
    int32_t link = names::kSpecReference;
    // The word TUBI does not tell which element carries the tube, so the element's real type is
    // looked up to choose the link.
    if (type == names::kImpliedTube) {
        link = catalogue_spec_attribute(type, element_type(element));
    } else if (type == names::kNozzle) {
        // A nozzle has its CATR followed in place of SPRE, so a request for SPRE answers that CATR
        // too.
        link = names::kCatalogueReference;
    }
    // A link that cannot be read gives 201; one that is read but null gives 223.
    if (!element_reference(element, link, found)) {
        status = catalogue_status::kMissing;
        return;
    }
    if (catalogue_null(found)) {
        status = catalogue_status::kNullReference;
        return;
    }
    // A damaged file's reference, to no element or to one the link cannot
    // hold, leads to no catalogue element: it is not followed, nor taken for
    // an unset value.
    if (held_reference(found, link) != HeldReference::fits) {
        status = catalogue_status::kSpecSideMissing;
        return;
    }
    if (attribute == names::kSpecReference) {
        copy_reference(found, result);
        return;
    }
    GATCRF(found, attribute, result, status);
}

// The saved stack restores the caller's current element on every return, so the moves and the
// climb below need no undoing.
void GATCRF(std::span<const int32_t, 2> element, int32_t attribute, std::span<int32_t, 2> result,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("catdblib/GATCRF");
    status = 0;
    result[0] = result[1] = 0;
    const CatalogueStack stack;
    if (!catalogue_go_to(element)) {
        status = catalogue_status::kNullReference;
        return;
    }
    std::array<int32_t, 2> found{};
    bool read = false;
    if (one_of(kSetReferences, attribute)) {
        std::array<int32_t, 2> component{};
        if (catalogue_reference(names::kCatalogueReference, component) && catalogue_go_to(component)) {
            // The component is already current here, so a request for CATR is answered with the
            // component's own REF; reading CATR again would go one link too far.
            read = catalogue_reference(attribute == names::kCatalogueReference ? names::kOwnReference : attribute,
                                       found);
        } else {
            read = catalogue_reference(attribute, found);
        }
    } else if (attribute == names::kOwningSpecification) {
        // CLIMB moves the current element, so REF is then read on the specification it stopped at.
        // A climbed value other than 0 ends in status 232.
        int32_t climbed = 0;
        CLIMB(names::kSpecification, climbed);
        read = climbed == 0 && catalogue_reference(names::kOwnReference, found);
    } else {
        read = catalogue_reference(attribute, found);
    }
    if (!read) {
        status = catalogue_status::kSpecSideMissing;
        return;
    }
    copy_reference(found, result);
}

// Unlike GATCAT, this moves the caller's current element and saves no stack. From a design element
// with SPRE set, the first pass reaches the SPCO and the second follows its CATR to the component,
// where the walk ends.
void GATGOC(int32_t type, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("catdblib/GATGOC");
    status = 0;
    if (catalogue_component_type(catalogue_current_type())) return;
    for (int32_t links = 0; links < kMaxLinks; ++links) {
        std::array<int32_t, 2> next{};
        // CATR is preferred at every link; the specification attribute is used only when CATR is
        // unreadable or null.
        if (!catalogue_reference(names::kCatalogueReference, next) || catalogue_null(next)) {
            const int32_t link = catalogue_spec_attribute(type, catalogue_current_type());
            if (!catalogue_reference(link, next) || catalogue_null(next)) {
                status = catalogue_status::kMissing;
                return;
            }
        }
        if (!catalogue_go_to(next)) {
            status = catalogue_status::kNullReference;
            return;
        }
        // Only another SPCO keeps the walk going; an element of any other type ends it with status
        // 0.
        if (catalogue_current_type() != names::kSpecComponent) return;
    }
    // Reached after 100 links that all ended on an SPCO, as when specification components refer to
    // each other in a ring.
    status = catalogue_status::kNullReference;
}

}  // namespace krv
