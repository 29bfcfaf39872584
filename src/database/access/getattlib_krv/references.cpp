// The references of modelling elements: catalogue and specification
// references, ports, links, tube runs, p-point and p-line elements, spools,
// welds, keyed properties, line sets, cross references and routing rules.
#include <algorithm>
#include <array>

#include "database/access/connected_elements.h"
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_krv/modelling_family.h"
#include "database/access/getattlib_krv/reference_names.h"
#include "database/access/keyed_properties.h"
#include "database/access/krvgetattlib/element_roles.h"
#include "database/access/ppoint_getters.h"
#include "database/access/routing_rules.h"
#include "database/access/spool_getters.h"
#include "database/access/tube_runs.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_history.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "model/catalogue/catalogue_access.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

namespace names = reference_names;
using Reference = std::array<int32_t, 2>;

template <std::size_t N>
bool among(const std::array<int32_t, N>& codes, int32_t attribute) {
    return std::find(codes.begin(), codes.end(), attribute) != codes.end();
}

// One reference as the answer: count 1 whatever the status, as the rows have
// it; nothing is written on failure.
void one_reference(const Reference& reference, int32_t answer, std::span<int32_t> values, int32_t& count,
                   bool& found, int32_t& status) {
    count = 1;
    // Tested only when the read succeeded, so an earlier failure keeps its own code and is not
    // replaced by too_small.
    if (answer == 0 && values.size() < 2) answer = getter_status::too_small;
    if (answer != 0) {
        pseudo_fail(answer, found, status);
        return;
    }
    values[0] = reference[0];
    values[1] = reference[1];
}

// Implied tubes and branches qualify at once. Other types qualify when either class property can
// be read and is above zero; a property that cannot be read simply counts as not set.
bool tube_run_type(int32_t type) {
    if (type == kElementRoles.implied_tube || type == kElementRoles.branch) return true;
    for (const int32_t property : names::kTubeRunClasses) {
        int32_t value = 0;
        int32_t read = 0;
        ATNINT(type, property, value, read);
        if (read == 0 && value > 0) return true;
    }
    return false;
}

void specification_component(GetterElement element, int32_t type, int32_t selector, Reference& component,
                             int32_t& status) {
    G1TSPE(element, type, selector, component, status);
}

// The catalogue reference kept for the specification component of the
// selector.
void specification_reference(GetterElement element, int32_t type, int32_t selector, int32_t kind,
                             Reference& reference, int32_t& status) {
    // Two lookups in a row: the selector gives the component, and the component gives the
    // reference of the wanted kind. If the first fails, the second is skipped and its status is
    // what the caller sees.
    Reference component{};
    specification_component(element, type, selector, component, status);
    if (status == 0) GATCRF(component, kind, reference, status);
}

// PORT delivers everything about a port at once. Only the reference and the status are passed out;
// the other variables just receive the rest.
void port_reference(int32_t port, Reference& reference, int32_t& status) {
    int32_t number = 0;
    std::array<int32_t, kGetterTextRoom> name{};
    int32_t length = 0;
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    std::array<float, 9> orientation{};
    float bore = 0.0F;
    int32_t connection = 0;
    PORT(port, number, reference, name, length, position, direction, bore, connection, orientation, status);
}

// A list of references from a routine that counts them: status as it came.
template <typename Call>
void reference_list(std::span<int32_t> values, int32_t& count, bool& found, int32_t& status, Call call) {
    // The routine writes straight into the caller's buffer, and its status is held back in answer
    // so that pseudo_fail can set found and status together.
    int32_t answer = 0;
    call(values, count, answer);
    // Each reference takes two integers, so a buffer of 10 holds 5 and a reported count of 8
    // becomes 5. The count is kept even when the routine fails.
    count = std::clamp(count, 0, static_cast<int32_t>(values.size() / 2));
    if (answer != 0) pseudo_fail(answer, found, status);
}

}  // namespace

// Entry point for the references. One branch per attribute calls the lookup, and the result goes
// through one_reference for a single answer or reference_list for a counted one. Most branches
// then meet at the end, where leftover errors are cleared and pseudo_finish is called; the
// branches that return early have already recorded their outcome.
void KRVPRF(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    found = true;
    status = 0;
    count = 0;
    // Room for a single reference. Spools and welds get this view in place of the whole buffer, so
    // they answer at most one; a buffer shorter than two integers makes the view shorter too, and
    // the count 0.
    const std::span<int32_t> first = values.first(std::min<std::size_t>(2, values.size()));
    Reference reference{};
    int32_t answer = 0;
    if (attribute == names::kCatalogueComponent) {
        GATCAT(element, type, names::kFirstKind, reference, answer);
        one_reference(reference, answer, values, count, found, status);
    } else if (attribute == names::kDataSet) {
        GATCAT(element, type, names::kSecondKind, reference, answer);
        one_reference(reference, answer, values, count, found, status);
    } else if (among(names::kCatalogueSets, attribute)) {
        // The attribute's own code serves as the kind here, while CATREF and DTREF are asked for
        // under different codes.
        GATCAT(element, type, attribute, reference, answer);
        // A component may well have no p-point or negative geometry set.
        if (answer == getter_status::no_value && attribute != names::kCatalogueSets[2]) {
            // An absent set is answered as one zero reference with found still true. The third
            // code, GMRE, is excluded by the test above and still fails with no_value.
            reference = {0, 0};
            answer = 0;
        }
        one_reference(reference, answer, values, count, found, status);
    } else if (attribute == names::kPortElement) {
        // The qualifier selects the port.
        port_reference(qualifier, reference, answer);
        one_reference(reference, answer, values, count, found, status);
    } else if (attribute == names::kLinks) {
        reference_list(values, count, found, status,
                       [&](std::span<int32_t> v, int32_t& c, int32_t& s) { LINKS(type, v, c, s); });
    } else if (attribute == names::kInsulationComponent || attribute == names::kTracingComponent) {
        const int32_t selector =
            attribute == names::kInsulationComponent ? names::kFirstSelector : names::kSecondSelector;
        specification_component(element, type, selector, reference, answer);
        one_reference(reference, answer, values, count, found, status);
    } else if (attribute == names::kInsulationGeometry || attribute == names::kTracingGeometry) {
        const int32_t selector =
            attribute == names::kInsulationGeometry ? names::kFirstSelector : names::kSecondSelector;
        // Insulation and tracing geometry differ only in the selector; both ask the component for
        // the third catalogue set, GMRE.
        specification_reference(element, type, selector, names::kCatalogueSets[2], reference, answer);
        one_reference(reference, answer, values, count, found, status);
    } else if (attribute == names::kInsulationOwn) {
        // ICAT is passed on as the kind itself, unlike TCAT below, which asks for CATR.
        specification_reference(element, type, names::kFirstSelector, attribute, reference, answer);
        one_reference(reference, answer, values, count, found, status);
    } else if (attribute == names::kTracingCatalogue) {
        specification_reference(element, type, names::kSecondSelector, names::kFirstKind, reference, answer);
        one_reference(reference, answer, values, count, found, status);
    } else if (among(names::kTubeRunEnds, attribute)) {
        // Checked before any search, so other types are told the attribute is not served and never
        // reach G1TMTB.
        if (!tube_run_type(type)) {
            pseudo_not_served(found, status);
            return;
        }
        float length = 0.0F;
        Reference start{};
        Reference end{};
        // One call gives both ends of the run; the attribute then picks the start for MTBE and the
        // end for MTEN.
        G1TMTB(0, length, start, end, answer);
        one_reference(attribute == names::kTubeRunEnds[0] ? start : end, answer, values, count, found, status);
    } else if (attribute == names::kPpointElement) {
        GATGOP(type, qualifier, answer);
        // After GATGOP succeeds, the reference is read from the element that is then current. If
        // that read fails the answer becomes not_answered, so an empty reference is not returned
        // as a success.
        if (answer == 0 && !read_reference(kOwnAttribute, reference)) answer = getter_status::not_answered;
        one_reference(reference, answer, values, count, found, status);
    } else if (attribute == names::kPlineElement) {
        std::array<int32_t, 2> pline{};
        std::array<int32_t, 2> set{};
        PIPLID(qualifier, pline, set, answer);
        // Every failure of the p-line lookup becomes no_pline, after the element has been handed
        // to MRSREF. This path skips one_reference, so the count stays 0 here, not 1.
        if (answer != 0) {
            MRSREF(1, element);
            pseudo_fail(getter_status::no_pline, found, status);
            return;
        }
        one_reference(pline, answer, values, count, found, status);
    } else if (attribute == names::kSpool) {
        reference_list(first, count, found, status,
                       [&](std::span<int32_t> v, int32_t& c, int32_t& s) { GATSFR(element, type, v, c, s); });
    } else if (among(names::kWelds, attribute)) {
        reference_list(first, count, found, status, [&](std::span<int32_t> v, int32_t& c, int32_t& s) {
            // The attribute is passed along because both weld codes share this branch and GATWJF
            // has to tell them apart.
            GATWJF(attribute, element, type, qualifier, v, c, s);
        });
    } else if (attribute == names::kWeldDataOwners) {
        reference_list(values, count, found, status,
                       [&](std::span<int32_t> v, int32_t& c, int32_t& s) { GATAWR(element, type, v, c, s); });
    } else if (among(names::kPropertyElements, attribute)) {
        // The position of the code selects the data kind at the same position in kPropertyKinds:
        // PRPRFE is at index 1 and gives kind 1. The two arrays must therefore be kept in the same
        // order.
        const auto kind = static_cast<std::size_t>(
            std::find(names::kPropertyElements.begin(), names::kPropertyElements.end(), attribute) -
            names::kPropertyElements.begin());
        Reference context{};
        Reference property{};
        GATDDT(names::kPropertyKinds[kind], qualifier, element, context, property, answer);
        // GATDDT first resolves the qualifier to a context and a property; only then can GATDPF
        // evaluate them to a reference.
        if (answer == 0) GATDPF(context, property, reference, answer);
        // Of all failures only family_qualifier keeps its code, so a bad qualifier can still be
        // told from a property without a value.
        if (answer != 0 && answer != getter_status::family_qualifier) answer = getter_status::no_value;
        one_reference(reference, answer, values, count, found, status);
    } else if (attribute == names::kLineSequence) {
        reference_list(values, count, found, status,
                       [&](std::span<int32_t> v, int32_t& c, int32_t& s) { GATRSQ(element, type, v, c, s); });
    } else if (attribute == names::kCrossReferences) {
        reference_list(values, count, found, status, [&](std::span<int32_t> v, int32_t& c, int32_t& s) {
            GATXRF(element, 1, names::kCrossReferenceTable, v, c, s);
        });
    } else if (attribute == names::kBoltTable) {
        GATCAT(element, type, attribute, reference, answer);
        one_reference(reference, answer, values, count, found, status);
    } else if (attribute == names::kRoutingRules) {
        reference_list(values, count, found, status,
                       [&](std::span<int32_t> v, int32_t& c, int32_t& s) { GRBRRU(element, type, v, c, s); });
    } else {
        pseudo_not_served(found, status);
        return;
    }
    // Errors left by the lookups are dropped, since the outcome is already held in found and
    // status.
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
