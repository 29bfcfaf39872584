// The weights, surface areas and centres of gravity of branches, hangers,
// their components and implied tubes, and of the elements that list them:
// catalogue weights along the centre line, insulation and the fluid in the
// bore as the attribute asked for says.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/element_history.h"
#include "database/changes/krvdblib/component_lists.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/changes/type_roles.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using type_roles::one_of;

// The kinds, by the attribute asked for.
constexpr int32_t kWeight = name_code("BRWEIG");
constexpr int32_t kWetWeight = name_code("BRWWEI");
constexpr int32_t kInsulatedWeight = name_code("BRIWEI");
constexpr int32_t kWetInsulatedWeight = name_code("BRWIWE");
constexpr int32_t kOutsideArea = name_code("BREARE");
constexpr int32_t kInsulationArea = name_code("BRIARE");
constexpr int32_t kCentre = name_code("BRCOG");
constexpr int32_t kWetCentre = name_code("BRWCOG");
constexpr int32_t kWetInsulatedCentre = name_code("BRWICO");

// Kinds whose value leaves insulation out. BRWGHT and BRCOFG pass the attribute asked for down as
// the kind, and a kind that is neither here nor an area takes the insulated path in BRTUWE and
// BRCMWE.
constexpr std::array<int32_t, 4> kBareKinds{kWetCentre, kCentre, kWeight, kWetWeight};
// Kinds that add the fluid in the bore. BRWCOG is in this list and the one above, so it gives
// catalogue weight plus fluid; BRWICO is here alone and gives catalogue weight, insulation and
// fluid.
constexpr std::array<int32_t, 4> kContentKinds{kWetInsulatedCentre, kWetCentre, kWetInsulatedWeight, kWetWeight};
// These two lists decide whether the walk looks up a fluid at all: this one for BRWGHT, the next
// for BRCOFG. A new kind with contents needs an entry here as well as in kContentKinds, or its
// density stays 0.
constexpr std::array<int32_t, 2> kContentWeightKinds{kWetWeight, kWetInsulatedWeight};
constexpr std::array<int32_t, 2> kContentCentreKinds{kWetCentre, kWetInsulatedCentre};

// Element types by role.
constexpr int32_t kBranch = name_code("BRAN");
constexpr int32_t kHanger = name_code("HANG");
constexpr int32_t kImpliedTube = kImpliedTubeType;
constexpr std::array<int32_t, 2> kOwnersOfBranches{name_code("PIPE"), name_code("ZONE")};
// Spools and fields name their components; a spool drawing holds spools.
constexpr int32_t kSpool = name_code("SPOOL");
constexpr int32_t kField = name_code("FIELD");
constexpr int32_t kSpoolDrawing = name_code("SPLDRG");
// Owners with no weight of their own, and the elements that are no piping
// and are passed over with all below them.
constexpr std::array<int32_t, 3> kWeightless{name_code("PIPE"), name_code("ZONE"), name_code("SITE")};
constexpr std::array<int32_t, 3> kSkipped{name_code("EQUI"), name_code("STRU"), name_code("NOZZ")};

// Attributes.
constexpr int32_t kSpecification = name_code("SPRE");
constexpr int32_t kCatalogue = name_code("CATR");
constexpr int32_t kGeometryType = name_code("GTYP");
constexpr int32_t kComponentWeight = name_code("CWEI");
constexpr int32_t kComponentInsulation = name_code("CIWE");
constexpr int32_t kTubeWeight = name_code("UWEI");
constexpr int32_t kTubeInsulation = name_code("UIWE");
constexpr int32_t kLeaveTube = name_code("LSTU");
constexpr int32_t kHeadTube = name_code("HSTU");
constexpr int32_t kPosition = name_code("POS");
constexpr int32_t kDiameter = name_code("DIAM");
constexpr int32_t kInsulationDiameter = name_code("IDIAM");
constexpr int32_t kFluid = name_code("FLUREF");
constexpr int32_t kInsulationSpec = name_code("ISPE");
constexpr int32_t kMaterial = name_code("MATREF");
constexpr int32_t kProperties = name_code("MATPRP");
constexpr int32_t kDensityElement = name_code("MATDEN");
constexpr int32_t kDensity = name_code("DNST");
constexpr int32_t kThickness = name_code("INTHK");
constexpr int32_t kCatalogueComponent = name_code("SCOM");
constexpr int32_t kParameters = name_code("PARA");
constexpr int32_t kTubeGeometry = name_code("TUBE");
constexpr int32_t kHeadBore = name_code("HBOR");

// Statuses.
constexpr int32_t kCannotWeigh = 563;
constexpr int32_t kNullReference = 244;
constexpr int32_t kUnresolved = 245;
constexpr int32_t kNoTotal = 223;

// Kilograms per cubic metre to kilograms per cubic millimetre.
constexpr float kDensityScale = 1e-9F;

bool is_component(int32_t type) { return IPCOMP(type) != 0 || IHCOMP(type) != 0; }
bool is_list_type(int32_t type) { return type == kSpool || type == kField || type == kSpoolDrawing; }
// Types a walk may start from; others get status 563. A site is passed through as weightless when
// reached, but it is not accepted as a start.
bool accepted(int32_t type) {
    return type == kBranch || type == kHanger || type == kImpliedTube || is_component(type) ||
           one_of(kOwnersOfBranches, type) || is_list_type(type);
}

// A failed read and a stored zero look the same to the caller, and the callers take 0 as "not
// given" and fall back to another source. The error is cleared so that the next db_last_error test
// sees its own call's result.
float read_real(int32_t attribute) {
    float value = 0.0F;
    DGETR(attribute, value);
    if (db_last_error() != 0) value = 0.0F;
    db_clear_error();
    return value;
}

// Status 244 with the attribute and the element as inserts.
int32_t null_reference(int32_t attribute) {
    // The second insert is the element current at this moment, so call this before moving away
    // from the element that lacks the reference.
    MRSHSH(1, attribute);
    MRSREF(1, current_reference());
    return kNullReference;
}

// Status 245: the code looked for, the element reached and the start.
int32_t unresolved(int32_t looked_for, std::span<const int32_t, 2> start) {
    MRSHSH(1, looked_for);
    MRSREF(1, current_reference());
    MRSREF(2, start);
    return kUnresolved;
}

// From the element of the reference, two member levels down to the density
// element; its density in kilograms per cubic millimetre.
bool density_below(std::span<const int32_t, 2> material, std::span<const int32_t, 2> start, float& density,
                   int32_t& status) {
    // The moves below are not undone here. Both callers, BRFLUI and BRINWE, hold a stack guard of
    // their own and must go on doing so.
    if (!go_to_reference(material)) {
        status = unresolved(kProperties, start);
        return false;
    }
    // The second find starts from the element the first one made current, so the order of the two
    // codes matters: MATPRP below the material, then MATDEN below that.
    for (const int32_t level : {kProperties, kDensityElement}) {
        DFINDI(kDbDirectionFromStart, kTypeAttribute, level, level);
        if (db_last_error() != 0) {
            db_clear_error();
            status = unresolved(level, start);
            return false;
        }
    }
    // A density that cannot be read counts as 0 and still succeeds. With the scale, 1000 kilograms
    // per cubic metre becomes 1e-6 per cubic millimetre, which matches lengths and diameters in
    // millimetres.
    density = read_real(kDensity) * kDensityScale;
    return true;
}

// The catalogue element of the current element's specification attribute:
// 244 for a null specification, 245 for a null catalogue reference, unless
// a null catalogue is allowed.
bool catalogue_of(int32_t attribute, bool null_allowed, ElementRef& catalogue, int32_t& status) {
    // The guard brings back the caller's element, since BRTUWE goes on to read that element's own
    // bore and diameters after this call.
    const DB_StackGuard keep;
    ElementRef specification{};
    // A null specification fails even where a null catalogue is allowed; null_allowed bears on the
    // second reference alone.
    if (!read_reference(attribute, specification) || is_null_reference(specification)) {
        status = null_reference(attribute);
        return false;
    }
    const ElementRef start = current_reference();
    // A specification that cannot be reached and one without a readable CATR both end as a null
    // catalogue, so for the area kinds either passes, and the diameters then come from the
    // element.
    if (!go_to_reference(specification) || !read_reference(kCatalogue, catalogue)) catalogue = {};
    if (is_null_reference(catalogue) && !null_allowed) {
        status = unresolved(kCatalogue, start);
        return false;
    }
    return true;
}

// The catalogue's parameter of that number (1 the bore, 2 the outside
// diameter); 0 when there is none.
constexpr int kOutsideDiameterParameter = 2;
float parameter(int number) {
    std::array<float, 10> values{};
    // Goes in as the room in the array and is then compared as the number of values held: with one
    // parameter present, asking for number 2 gives 0 rather than an unset slot.
    int32_t count = static_cast<int32_t>(values.size());
    DGETRA(kParameters, values, count);
    const bool read = db_last_error() == 0 && count >= number;
    db_clear_error();
    return read ? values[static_cast<std::size_t>(number - 1)] : 0.0F;
}

// A tube's catalogue entry: a catalogue component of tube geometry.
bool is_tube_component() {
    if (current_element_type() != kCatalogueComponent) return false;
    int32_t geometry = 0;
    return read_integer(kGeometryType, geometry) && geometry == kTubeGeometry;
}

// The bore of the tube after the current element: a branch's or hanger's
// head bore, else the bore at the element's leave point.
float tube_bore(int32_t type) {
    if (type == kBranch || type == kHanger) return read_real(kHeadBore);
    std::array<float, 3> p{};
    std::array<float, 3> d{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    PLEAVE(p, d, bore, connection, number, found);
    return found ? bore : 0.0F;
}

// The element's outside diameter: its own diameter where it has one, else
// the bore of its tube.
float outside_diameter(int32_t type) {
    // BRINWE uses this as the diameter under the insulation, and must call it while the element
    // itself is still current.
    const float own = read_real(kDiameter);
    return own != 0.0F ? own : tube_bore(type);
}

bool area_kind(int32_t kind) { return kind == kOutsideArea || kind == kInsulationArea; }

// The centre-line length through the current component.
float centre_line(float& arrive_bore, float& leave_bore) {
    std::array<float, 3> arrive{};
    std::array<float, 3> arrive_direction{};
    std::array<float, 3> leave{};
    std::array<float, 3> leave_direction{};
    int32_t connection = 0;
    int32_t number = 0;
    bool arrived = false;
    bool left = false;
    PARRIV(arrive, arrive_direction, arrive_bore, connection, number, arrived);
    PLEAVE(leave, leave_direction, leave_bore, connection, number, left);
    // Without both points the length is 0, but the bores keep whatever was read. With length 0 a
    // component has no fluid and no computed insulation, while its whole catalogue weight still
    // counts.
    if (!arrived || !left) return 0.0F;
    float length = 0.0F;
    int32_t status = 0;
    const WeightReaders& readers = weight_readers();
    if (readers.centre_line != nullptr) readers.centre_line(arrive, leave, arrive_direction, leave_direction, length, status);
    return status == 0 ? length : 0.0F;
}

// The sum of one walk.
struct Sum {
    float weight = 0.0F;
    // Sum of weight times position, which BRCOFG divides by the total weight. For example 2 kg at
    // x = 100 and 6 kg at x = 500 give a moment of 3200 over 8 kg, so x = 400.
    std::array<float, 3> moment{};
    bool centre = false;
    void add(float w, std::span<const float, 3> at) {
        weight += w;
        if (!centre) return;
        for (std::size_t i = 0; i < 3; ++i) moment[i] += w * at[i];
    }
};

std::array<float, 3> position_of_current() {
    std::array<float, 3> p{};
    int32_t count = 3;
    DGETRA(kPosition, p, count);
    // An unreadable position counts as the origin, so the part still takes its share in the
    // centre.
    if (db_last_error() != 0) p = {};
    db_clear_error();
    return p;
}

// Works on the current element, so the tube's element must be current when this is called; no
// reader or a failed one gives the origin.
std::array<float, 3> tube_middle() {
    std::array<float, 3> p{};
    int32_t status = 0;
    const WeightReaders& readers = weight_readers();
    if (readers.tube_middle != nullptr) readers.tube_middle(p, status);
    return status == 0 ? p : std::array<float, 3>{};
}

// What one element reached by the walk adds; false with the status set when
// it stops the walk.
bool add_element(int32_t type, int32_t top_type, int32_t kind, float density, Sum& sum, int32_t& status) {
    // True without adding anything lets the walk go on to the members, so a pipe or zone is the
    // sum of what lies below it.
    if (one_of(kWeightless, type)) return true;
    if (type == kSkippableMemberType && !logical_is_set(kInclusionFlag)) return true;
    const ElementRef here = current_reference();
    // A component asked for by itself is weighed without the tube that follows it; reached from a
    // branch or a higher element, it brings that tube along.
    if (is_component(top_type)) {
        const float w = BRCMWE(here, kind, density, status);
        if (status != 0) return false;
        sum.add(w, position_of_current());
        return true;
    }
    const float t = BRTUWE(here, kind, density, status);
    // BRCMWE below sets status back to 0 at its start, so a failure of the tube must be returned
    // before it is called.
    if (status != 0) return false;
    if (t != 0.0F) sum.add(t, tube_middle());
    // These types have a tube but no component weight: for a branch or hanger it is the tube at
    // its head.
    if (type == kBranch || type == kHanger || type == kSkippableMemberType || type == kImpliedTube) return true;
    const float w = BRCMWE(here, kind, density, status);
    if (status != 0) return false;
    sum.add(w, position_of_current());
    return true;
}

// The elements a spool or field names, each weighed as a component or as a
// tube.
bool add_identified(int32_t type, int32_t kind, float density, Sum& sum, int32_t& status) {
    const WeightReaders& readers = weight_readers();
    if (readers.identified == nullptr) return true;
    std::vector<int32_t> entries;
    readers.identified(current_reference(), type, entries, status);
    if (status != 0) return false;
    const DB_StackGuard keep;
    // Each entry is three words, two of reference and one of type. Comparing e + 3 with the size,
    // not e with the size less 3, keeps an empty list from wrapping round; seven words give two
    // entries and the last word is left out.
    for (std::size_t e = 0; e + 3 <= entries.size(); e += 3) {
        const ElementRef element{entries[e], entries[e + 1]};
        const int32_t entry_type = entries[e + 2];
        // An element that cannot be reached is passed over and the rest are still summed. The move
        // is also needed for the position read after weighing, which is that of the current
        // element.
        if (!go_to_reference(element)) continue;
        const float w = entry_type == kImpliedTube ? BRTUWE(element, kind, density, status)
                                                   : BRCMWE(element, kind, density, status);
        if (status != 0) return false;
        sum.add(w, entry_type == kImpliedTube ? tube_middle() : position_of_current());
    }
    return true;
}

// The walk both routines share.
Sum walk(std::span<const int32_t, 2> element, int32_t type, int32_t kind, bool centre, bool needs_fluid,
         int32_t& status) {
    Sum sum;
    sum.centre = centre;
    status = 0;
    if (!accepted(type)) {
        status = kCannotWeigh;
        return sum;
    }
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        status = kCannotWeigh;
        return sum;
    }
    float density = 0.0F;
    if (needs_fluid) {
        // Read once from the starting element and used for every part of the walk, so a missing
        // fluid ends a wet request before anything is weighed.
        density = BRFLUI(element, type, status);
        if (status != 0) return sum;
    }
    if (is_list_type(type)) {
        if (type == kSpoolDrawing) {
            // The first move goes down to the first member, and return_up goes back to the drawing
            // so that the next forward move finds the following one. On a failure the loop leaves
            // from inside a member, and the guard above restores the position.
            for (bool more = move_down(kDbDirectionFromStart, 1); more; more = move_down(kDbDirectionForward, 1)) {
                if (!add_identified(current_element_type(), kind, density, sum, status)) return sum;
                return_up();
            }
            return sum;
        }
        add_identified(type, kind, density, sum, status);
        return sum;
    }
    if (!add_element(type, type, kind, density, sum, status)) return sum;
    // A component or an implied tube is complete with its own value; its members are not walked.
    if (is_component(type) || type == kImpliedTube) return sum;
    walk_tree_below([&](int32_t reached) {
        if (status != 0) return TreeStep::kStop;
        // Tested before weighing, because an element without a specification would end the whole
        // walk with status 244.
        if (one_of(kSkipped, reached)) return TreeStep::kPassMembers;
        if (!add_element(reached, type, kind, density, sum, status)) return TreeStep::kStop;
        return TreeStep::kGoOn;
    });
    return sum;
}

}  // namespace

WeightReaders& weight_readers() {
    // One shared set of callbacks for all the routines here. Each use tests its pointer first, so
    // a reader that is not installed counts as nothing measured or nothing listed.
    static WeightReaders readers;
    return readers;
}

void BRWGHT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, float& weight, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("krvdblib/BRWGHT");
    const Sum sum = walk(element, type, attribute, false, one_of(kContentWeightKinds, attribute), status);
    // Set on failure too, then holding what was summed before the walk stopped, so the status must
    // be looked at first. For the area kinds this is an area.
    weight = sum.weight;
}

void BRCOFG(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<float, 3> position,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("krvdblib/BRCOFG");
    std::fill(position.begin(), position.end(), 0.0F);
    const Sum sum = walk(element, type, attribute, true, one_of(kContentCentreKinds, attribute), status);
    if (status != 0) return;
    // No weight, no centre: the zero position, never a division by zero.
    if (sum.weight == 0.0F) {
        status = kNoTotal;
        return;
    }
    for (std::size_t i = 0; i < 3; ++i) position[i] = sum.moment[i] / sum.weight;
}

float BRFLUI(std::span<const int32_t, 2> element, int32_t type, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("krvdblib/BRFLUI");
    status = 0;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        status = kUnresolved;
        return 0.0F;
    }
    // A spool or field climbs from the first element it names.
    if (is_list_type(type) && weight_readers().identified != nullptr) {
        std::vector<int32_t> entries;
        // A status of its own: a list that cannot be read does not fail the fluid, and the climb
        // then starts from the spool or field itself.
        int32_t listed = 0;
        weight_readers().identified(element, type, entries, listed);
        if (listed == 0 && entries.size() >= 2) go_to_reference(ElementRef{entries[0], entries[1]});
    }
    // Taken after the move to the first named element, so the messages name the element the climb
    // really began at.
    const ElementRef start = current_reference();
    int32_t climbed = 0;
    CLIMBA(kFluid, climbed);
    ElementRef fluid{};
    if (climbed != 0 || !read_reference(kFluid, fluid) || is_null_reference(fluid)) {
        status = null_reference(kFluid);
        return 0.0F;
    }
    float density = 0.0F;
    if (!density_below(fluid, start, density, status)) return 0.0F;
    return density;
}

float BRINWE(std::span<const int32_t, 2> element, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("krvdblib/BRINWE");
    status = 0;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) return 0.0F;
    const ElementRef start = current_reference();
    const int32_t type = current_element_type();
    // Thickness and diameter belong to the element and must be read before the moves to the
    // insulation specification and its material.
    const float thickness = read_real(kThickness);
    const float diameter = outside_diameter(type);
    ElementRef specification{};
    // No insulation specification means no insulation: 0 with status 0. A specification that leads
    // to no material is an error, 245.
    if (!read_reference(kInsulationSpec, specification) || is_null_reference(specification)) return 0.0F;
    ElementRef material{};
    if (!go_to_reference(specification) || !read_reference(kMaterial, material) || is_null_reference(material)) {
        status = unresolved(kMaterial, start);
        return 0.0F;
    }
    float density = 0.0F;
    if (!density_below(material, start, density, status)) return 0.0F;
    // The ring between radius d/2 and d/2 + t, times density, so the result is a weight per
    // millimetre that callers multiply by the length. With d = 100 and t = 25 the ring is pi *
    // (2500 + 625), the same as pi * (75 * 75 - 50 * 50).
    return std::numbers::pi_v<float> * density * (diameter * thickness + thickness * thickness);
}

float BRTUWE(std::span<const int32_t, 2> element, int32_t kind, float density, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("krvdblib/BRTUWE");
    status = 0;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) return 0.0F;
    const int32_t type = current_element_type();
    float length = 0.0F;
    int32_t measured = 0;
    const WeightReaders& readers = weight_readers();
    if (readers.tube_length != nullptr) readers.tube_length(length, measured);
    // A gap of 1 or less is no tube. This comes before the specification is looked for, so an
    // element with no tube after it needs no tube specification.
    if (measured != 0 || length <= 1.0F) return 0.0F;
    const int32_t tube_attribute = type == kBranch || type == kHanger ? kHeadTube : kLeaveTube;
    ElementRef catalogue{};
    if (!catalogue_of(tube_attribute, area_kind(kind), catalogue, status)) return 0.0F;
    float per_length = 0.0F;
    float insulation_per_length = 0.0F;
    float catalogue_outside = 0.0F;
    // The catalogue can be null here for the area kinds alone, and those use neither of the two
    // weights, which stay 0.
    if (!is_null_reference(catalogue)) {
        // The inner guard ends with this block, so the bore and diameters below are read from the
        // element again and not from the catalogue.
        const DB_StackGuard at_catalogue;
        if (!go_to_reference(catalogue) || !is_tube_component()) {
            status = kCannotWeigh;
            return 0.0F;
        }
        per_length = read_real(kTubeWeight);
        insulation_per_length = read_real(kTubeInsulation);
        catalogue_outside = parameter(kOutsideDiameterParameter);
    }
    const float bore = tube_bore(type);
    const float own = read_real(kDiameter);
    // The catalogue's outside diameter wins over the element's own, which serves when the
    // catalogue is null or gives none.
    const float outside = catalogue_outside != 0.0F ? catalogue_outside : own;
    const float insulation_diameter = read_real(kInsulationDiameter);
    float value = 0.0F;
    if (kind == kOutsideArea) {
        value = std::numbers::pi_v<float> * outside * length;
    } else if (kind == kInsulationArea) {
        value = std::numbers::pi_v<float> * insulation_diameter * length;
    } else if (one_of(kBareKinds, kind)) {
        value = length * per_length;
    } else {
        // The catalogue's insulation weight per length wins; a zero there has it worked out from
        // the insulation specification, also per length.
        if (insulation_per_length == 0.0F) insulation_per_length = BRINWE(element, status);
        if (status != 0) return 0.0F;
        value = length * per_length + length * insulation_per_length;
    }
    // A full cylinder of fluid: bore 100, length 1000 and density 1e-6 give about 7.85 kg.
    if (one_of(kContentKinds, kind)) value += std::numbers::pi_v<float> / 4.0F * bore * bore * length * density;
    return value;
}

float BRCMWE(std::span<const int32_t, 2> element, int32_t kind, float density, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("krvdblib/BRCMWE");
    status = 0;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) return 0.0F;
    float d1 = 0.0F;
    float d2 = 0.0F;
    // Measured with the element current; d1 and d2 receive the arrive and leave bores even when
    // the length comes back as 0.
    const float length = centre_line(d1, d2);
    const float own_diameter = read_real(kDiameter);
    const float insulation_diameter = read_real(kInsulationDiameter);
    ElementRef catalogue{};
    if (!catalogue_of(kSpecification, area_kind(kind), catalogue, status)) return 0.0F;
    float weight = 0.0F;
    float insulation = 0.0F;
    if (!is_null_reference(catalogue)) {
        const DB_StackGuard at_catalogue;
        if (!go_to_reference(catalogue)) {
            status = kCannotWeigh;
            return 0.0F;
        }
        // Catalogue components weigh as a whole; no other catalogue type is
        // weighed by length here.
        if (current_element_type() != kCatalogueComponent) {
            status = kCannotWeigh;
            return 0.0F;
        }
        weight = read_real(kComponentWeight);
        insulation = read_real(kComponentInsulation);
    }
    float value = 0.0F;
    if (area_kind(kind)) {
        // One diameter of the element, where it has it, stands for both ends, which makes the
        // shape a plain cylinder; otherwise the two bores are the ends.
        const float replaced = kind == kOutsideArea ? own_diameter : insulation_diameter;
        const float a = replaced != 0.0F ? replaced : d1;
        const float b = replaced != 0.0F ? replaced : d2;
        // The side of a cut cone: pi times the sum of the radii times the slant. With a = 100, b =
        // 160 and length 40 the slant is sqrt(1600 + 900) = 50, so the area is pi * 130 * 50,
        // about 20420. With equal ends it becomes pi * a * length.
        value = std::numbers::pi_v<float> * (a + b) / 2.0F * std::sqrt(length * length + (b - a) * (b - a) / 4.0F);
    } else if (one_of(kBareKinds, kind)) {
        value = weight;
    } else {
        // The catalogue's value is for the whole component, while BRINWE answers per length, hence
        // the product here and none for the catalogue's value. A component of length 0 so gets no
        // computed insulation.
        if (insulation == 0.0F) insulation = BRINWE(element, status) * length;
        if (status != 0) return 0.0F;
        value = weight + insulation;
    }
    if (one_of(kContentKinds, kind)) {
        const float a = own_diameter != 0.0F ? own_diameter : d1;
        const float b = own_diameter != 0.0F ? own_diameter : d2;
        // The volume of a cut cone from its end diameters. Ends 100 and 200 over a length of 300
        // give pi / 12 * 70000 * 300, about 5.5 million cubic millimetres, or 5.5 kg at density
        // 1e-6. With equal ends it agrees with the cylinder in BRTUWE.
        value += std::numbers::pi_v<float> / 12.0F * (a * a + a * b + b * b) * length * density;
    }
    return value;
}

}  // namespace krv
