// The vetoes of attribute puts: the permission gate for the attribute, then
// the value rules of the attributes that have them. An attribute this
// dictionary does not define is simply never met by its rule.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/modification_checks.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/spine_segments.h"
#include "module/krvcases/change_vetoes.h"
#include "module/krvcases/veto_support.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// ---- Integers ----------------------------------------------------------------

struct IntegerRange {
    int32_t attribute;
    int32_t low;
    int32_t high;
    int32_t module;
    int32_t number;
    bool named;  // the attribute as the message's insert
};

// The first applies only when the gate allows the put, the others also
// after the gate refused it (their messages then say more).
constexpr std::array<IntegerRange, 7> kIntegerRanges{{
    {name_code("DRSTAT"), -1, 7, kVetoMessages, 245, false},
    {name_code("INSUL"), 0, 3, kVetoMessages, 260, false},
    {name_code("DRLEVL"), 0, 2, kVetoMessages, 304, false},
    {name_code("PNTYPE"), 0, 9, kVetoMessages, 153, false},
    {name_code("PNPRIO"), 0, 20, kVetoMessages, 154, false},
    {name_code("OBST"), 0, 2, 61, 74, true},
    {name_code("BANG"), -18000, 18000, 61, 33, false},
}};
// The count that may not be negative on the connected types.
constexpr int32_t kConnectionCount = name_code("NAPP");
constexpr std::array<int32_t, 6> kCountedTypes{name_code("NOZZ"), name_code("ELBO"), name_code("TEE"),
                                               name_code("FLAN"), name_code("VALV"), name_code("REDU")};
constexpr int32_t kNoNegativeCount = 261;

// ---- Reals ---------------------------------------------------------------------

constexpr int32_t kAngleAttribute = name_code("ANGL");
constexpr std::array<int32_t, 2> kBentTypes{name_code("ELBO"), name_code("BEND")};
constexpr std::array<int32_t, 2> kFullTurnTypes{name_code("CTOR"), name_code("RTOR")};
constexpr std::array<int32_t, 2> kNonNegativeReals{name_code("RINS"), name_code("ROUT")};
constexpr float kHalfTurn = 180.0F;
constexpr float kFullTurn = 360.0F;

// ---- Real arrays, references and words ------------------------------------------

// The limits of a data set's value are never put on a template and need the
// hierarchy claimed.
constexpr std::array<int32_t, 2> kClaimedRealArrays{name_code("DLIM"), name_code("DRNGE")};

// A spool's reference names an element of a spool owner.
constexpr int32_t kSpoolReference = name_code("SPLREF");
constexpr int32_t kSpoolOwnerType = name_code("SPLDRG");
constexpr int32_t kBadOwner = 212;
// A specification reference names a specification component whose
// catalogue reference must suit the element: a piping or hanger component
// takes a component of the catalogue, a section any entry, other types
// those their list names.
constexpr int32_t kSpecificationReference = name_code("SPRE");
constexpr int32_t kSpecificationComponent = name_code("SPCO");
constexpr int32_t kCatalogueReference = name_code("CATR");
constexpr int32_t kComponentCatalogueType = name_code("SCOM");
constexpr int32_t kAnyCatalogueType = name_code("SCTN");
constexpr int32_t kAllowedCatalogueTypes = name_code("CATYPS");
constexpr std::size_t kMostAllowedTypes = 100;
constexpr int32_t kWrongType = 52;

// Reference arrays whose elements must stand somewhere, must be nodes, must
// lie in a framework (the vertices' link lists and the other arrays of this
// dictionary refer to elements without a place of their own, and are free).
constexpr std::array<int32_t, 3> kPlacedReferenceArrays{name_code("PLCRFA"), name_code("PLCRFB"),
                                                        name_code("PLCRFC")};
constexpr std::array<int32_t, 2> kPlaces{name_code("POS"), name_code("NPOS")};
constexpr int32_t kNodeReferenceArray = name_code("NODREF");
constexpr int32_t kNodeType = name_code("PNOD");
constexpr int32_t kFrameReferenceArray = name_code("FRMREF");
constexpr int32_t kFrameType = name_code("FRMW");
constexpr int32_t kBadArrayOwner = 210;

constexpr int32_t kBadWord = 21;
constexpr std::array<int32_t, 2> kNotUnsetWords{name_code("BUNI"), name_code("DUNI")};
constexpr int32_t kUnsetWord = name_code("UNKN");
constexpr int32_t kCurveKind = name_code("CURTYP");
// The curve kinds the spine's segments are built from.
constexpr std::array<int32_t, 8> kCurveKinds{kCurveStraight, kCurveRadius, kCurveThrough, kCurveBulge,
                                             kCurvePole,     kCurveCentre, kCurveRadiusOnly, kCurveUnusable};
// A drawing rule's kind is one of five.
constexpr int32_t kRuleKind = name_code("DRKIND");
constexpr std::array<int32_t, 5> kRuleKinds{name_code("ROUT"), name_code("SUPP"), name_code("CLEA"),
                                            name_code("SLOP"), name_code("BEND")};
constexpr std::array<int32_t, 3> kWordArrays{name_code("DPTYPS"), name_code("DPATTS"), name_code("DPKEYS")};
constexpr std::array<int32_t, 7> kListedWords{name_code("ALL"),  name_code("NONE"), name_code("POS"),
                                              name_code("ORI"),  name_code("NAME"), name_code("DESC"),
                                              name_code("PURP")};

int32_t refuse_named(int32_t module, int32_t number, int32_t attribute) {
    MRSHSH(1, attribute);
    ERROR(module, number, true);
    return 0;
}

// The element's owner is of the type.
bool owner_is(VetoElement element, int32_t type) {
    const DB_StackGuard keep;
    bool is = false;
    if (go_to_reference(element)) {
        const ElementRef owner = current_owner();
        is = !is_null_reference(owner) && go_to_reference(owner) && current_element_type() == type;
    }
    db_clear_error();
    return is;
}

// The element has a value of one of the attributes.
template <std::size_t N>
bool carries_one_of(VetoElement element, const std::array<int32_t, N>& attributes) {
    const DB_StackGuard keep;
    bool carries = false;
    if (go_to_reference(element)) {
        for (const int32_t attribute : attributes) {
            std::array<float, 3> values{};
            int32_t count = 0;
            DGETRA(attribute, values, count);
            carries = carries || db_last_error() == 0;
            db_clear_error();
        }
    }
    db_clear_error();
    return carries;
}

bool catalogue_type_suits(VetoElement element, int32_t type, VetoElement component) {
    ElementRef catalogue{};
    {
        const DB_StackGuard keep;
        if (go_to_reference(component)) read_reference(kCatalogueReference, catalogue);
        db_clear_error();
    }
    // A component without a catalogue entry yet has nothing to suit.
    if (is_null_reference(catalogue)) return true;
    const int32_t catalogue_type = type_of(catalogue);
    if (IPCOMP(type) > 0 || IHCOMP(type) > 0) return catalogue_type == kComponentCatalogueType;
    if (type == kAnyCatalogueType) return true;
    // Other types name the catalogue types they take in their list; a type
    // without one takes any.
    const DB_StackGuard keep;
    std::vector<int32_t> allowed;
    if (go_to_reference(element)) allowed = read_integers(kAllowedCatalogueTypes, kMostAllowedTypes);
    db_clear_error();
    return allowed.empty() || std::find(allowed.begin(), allowed.end(), catalogue_type) != allowed.end();
}

int32_t gate_only(int32_t type, int32_t attribute, int32_t& status) {
    status = 0;
    return change_permitted(type, attribute);
}

}  // namespace

int32_t VDELF(VetoElement element, int32_t type, int32_t attribute, VetoElement reference, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELF");
    status = 0;
    if (!change_permitted(type, attribute)) return 0;
    if (is_null_reference(reference)) return 1;
    if (attribute == kSpoolReference && !owner_is(reference, kSpoolOwnerType)) {
        return refuse_named(kVetoMessages, kBadOwner, attribute);
    }
    if (attribute == kSpecificationReference && type_of(reference) == kSpecificationComponent &&
        !catalogue_type_suits(element, type, reference)) {
        return refuse(kWrongType);
    }
    return 1;
}

int32_t VDELFA(VetoElement /*element*/, int32_t type, int32_t attribute, std::span<const int32_t> references,
               int32_t count, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELFA");
    status = 0;
    if (!change_permitted(type, attribute)) return 0;
    const std::size_t pairs = std::min(references.size() / 2, static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < pairs; ++i) {
        const VetoElement reference(references.subspan(2 * i, 2).data(), 2);
        if (is_null_reference(reference)) continue;
        if (one_of(attribute, kPlacedReferenceArrays) && !carries_one_of(reference, kPlaces)) return refuse(kWrongType);
        if (attribute == kNodeReferenceArray && type_of(reference) != kNodeType) return refuse(kWrongType);
        if (attribute == kFrameReferenceArray && !owner_is(reference, kFrameType)) {
            return refuse_named(kVetoMessages, kBadArrayOwner, attribute);
        }
    }
    return 1;
}

int32_t VDELI(VetoElement /*element*/, int32_t type, int32_t attribute, int32_t value, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELI");
    status = 0;
    const bool permitted = change_permitted(type, attribute);
    for (const IntegerRange& range : kIntegerRanges) {
        if (range.attribute != attribute || (value >= range.low && value <= range.high)) continue;
        if (!permitted && &range == &kIntegerRanges.front()) continue;
        if (range.named) MRSHSH(1, attribute);
        ERROR(range.module, range.number, true);
        return 0;
    }
    if (attribute == kConnectionCount && value < 0 && one_of(type, kCountedTypes)) return refuse(kNoNegativeCount);
    return permitted ? 1 : 0;
}

int32_t VDELR(VetoElement /*element*/, int32_t type, int32_t attribute, float value, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELR");
    status = 0;
    if (!change_permitted(type, attribute)) return 0;
    if (attribute == kAngleAttribute) {
        if (one_of(type, kBentTypes)) {
            if (value < 0.0F || value > kHalfTurn) return (ERROR(42, 88, true), 0);
        } else if (one_of(type, kFullTurnTypes)) {
            if (std::fabs(value) > kFullTurn) return (ERROR(61, 73, true), 0);
        } else if (std::fabs(value) > kHalfTurn) {
            return (ERROR(61, 33, true), 0);
        }
    }
    if (one_of(attribute, kNonNegativeReals) && value < 0.0F) return refuse_named(61, 74, attribute);
    return 1;
}

int32_t VDELRA(VetoElement /*element*/, int32_t type, int32_t attribute, std::span<const float> /*values*/,
               int32_t /*count*/, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELRA");
    status = 0;
    if (!change_permitted(type, attribute)) return 0;
    if (!one_of(attribute, kClaimedRealArrays)) return 1;
    if (type == kTemplateType) return 0;
    int32_t message = 0;
    if (BTSCLM(message)) return 1;
    MOLMES(message);
    return 0;
}

int32_t VDELW(VetoElement /*element*/, int32_t type, int32_t attribute, int32_t word, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELW");
    status = 0;
    if (!change_permitted(type, attribute)) return 0;
    const bool blank = word == 0;
    const bool refused = (one_of(attribute, kNotUnsetWords) && word == kUnsetWord) ||
                         (attribute == kCurveKind && !blank && !one_of(word, kCurveKinds)) ||
                         (attribute == kRuleKind && !one_of(word, kRuleKinds));
    if (!refused) return 1;
    MRSHSH(1, word);
    MRSHSH(2, attribute);
    return refuse(kBadWord);
}

int32_t VDELWA(VetoElement /*element*/, int32_t type, int32_t attribute, std::span<const int32_t> words, int32_t count,
               int32_t& status) {
    const VetoTrace trace("bclkrv/VDELWA");
    status = 0;
    if (!change_permitted(type, attribute)) return 0;
    if (!one_of(attribute, kWordArrays)) return 1;
    const std::size_t used = std::min(words.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < used; ++i) {
        if (words[i] == 0 || one_of(words[i], kListedWords)) continue;
        MRSHSH(1, words[i]);
        MRSHSH(2, attribute);
        return refuse(kBadWord);
    }
    return 1;
}

int32_t VDELCA(int32_t attribute, VetoElement /*source*/, int32_t source_type, VetoElement /*target*/,
               int32_t target_type, int32_t /*flags*/, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELCA");
    status = 0;
    if (attribute != kSpecificationReference && attribute != kCatalogueReference) return 1;
    return source_type == target_type ? 1 : 0;
}

int32_t VDELIA(VetoElement, int32_t type, int32_t attribute, std::span<const int32_t>, int32_t, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELIA");
    return gate_only(type, attribute, status);
}

int32_t VDELIT(int32_t type, int32_t attribute, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELIT");
    return gate_only(type, attribute, status);
}

int32_t VDELL(VetoElement, int32_t type, int32_t attribute, int32_t, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELL");
    return gate_only(type, attribute, status);
}

int32_t VDELLA(VetoElement, int32_t type, int32_t attribute, std::span<const int32_t>, int32_t, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELLA");
    return gate_only(type, attribute, status);
}

int32_t VDELNA(VetoElement, int32_t type, std::span<const int32_t>, int32_t, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELNA");
    return gate_only(type, -1, status);
}

int32_t VDELTX(VetoElement, int32_t type, int32_t attribute, std::span<const int32_t>, int32_t, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELTX");
    return gate_only(type, attribute, status);
}

}  // namespace krv
