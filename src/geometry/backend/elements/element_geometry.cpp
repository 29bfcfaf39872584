/*
 * Chooses by element type how the current element's tree is made: through the element scan
 * (CRGMID) or by the primitive builder (CRKORV). GTGEOM returns the tree, its placement and a code
 * for the route taken. GTGEOM and JSPCL both work on the shared current element, so they save it
 * first and restore it and clear the error state before returning.
 */
#include "geometry/backend/elements/element_geometry.h"

#include <algorithm>
#include <array>

#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/builders/primitive_builders.h"
#include "geometry/backend/elements/entry_codes.h"
#include "geometry/backend/elements/entry_support.h"
#include "geometry/backend/builders/piping_context.h"
#include "geometry/backend/scan_options.h"
#include "geometry/backend/timing_scope.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_parameters.h"
#include "system/text/name_codes.h"

namespace krv {

using namespace entry_codes;

namespace {


// The types the primitive builder makes in the world's frame, whose
// placement comes with the element's own attributes.
inline constexpr std::array<int32_t, 10> kUnplacedTypes{
    name_code("DRAW"), name_code("BOUN"), name_code("TANP"), name_code("IPOI"), name_code("POIN"),
    name_code("POGO"), name_code("GRDM"), name_code("DATU"), name_code("PVOL"), name_code("RPLA")};

bool is_unplaced(int32_t type) {
    return std::find(kUnplacedTypes.begin(), kUnplacedTypes.end(), type) != kUnplacedTypes.end();
}

bool any_class(int32_t type, std::initializer_list<int32_t (*)(int32_t)> tests) {
    return std::any_of(tests.begin(), tests.end(), [type](auto test) { return test(type) > 0; });
}

}  // namespace

// The branches are tried in order, and JSPCL has to come before is_unplaced because DRAW, RPLA and
// PVOL can satisfy both. An RPLA owned by a ZONE fails JSPCL and is built as unplaced; under
// another owner type it keeps the builder's placement.
int32_t GTGEOM(int32_t& id, std::span<float, 12> transform) {
    int32_t stack = 0;
    DSAVE(stack);
    int32_t level = 0;
    ovx_representation_level(level);
    GATINS(level == 1 ? kTrue : 0);

    int32_t type = 0;
    DGETI(name_code("TYPE"), type);
    db_clear_error();
    std::array<int32_t, 2> own{};
    DGETF(name_code("REF"), own);
    db_clear_error();

    int32_t code = 0;
    id = 0;
    OVX_PipingContext& piping = ovx_piping_context();
    if (IPCOMP(type) > 0 || IHCOMP(type) > 0 || type == name_code("NOZZ")) {
        // The piping record and the catalogue context are set before the build, so that CRGMID
        // runs with this element in both.
        piping.element = own;
        piping.type = type;
        CSTCT2(own, type);
        id = cachelayer::CRGMID(own, transform);
        code = 4;
    } else if (any_class(type, {IFCOMP, IPFCOM, IECOMP, INCOMP})) {
        id = cachelayer::CRGMID(own, transform);
        code = 4;
    } else if (any_class(type, {IG2COM, IGMCOM, INGCOM, ICCOMP})) {
        id = cachelayer::CRGMID(own, transform);
        code = 4;
        CGTCT2(piping.element, piping.type);
    } else if (JSPCL(type)) {
        id = CRKORV(code, transform);
    } else if (is_unplaced(type)) {
        ovx_identity_reals(transform);
        // The shape is already in world co-ordinates, so the caller gets the identity and the
        // builder's placement is thrown away; passing it on would place the shape twice.
        std::array<float, 12> discarded{};
        id = CRKORV(code, discarded);
    } else if (type == name_code("PTSE") || type == name_code("PTSS")) {
        id = cachelayer::CRGMID(own, transform);
        code = 6;
    } else {
        // The transform is not written on this route.
        code = -1;
    }

    // Set to kTrue on the way out, whatever the level chose above.
    GATINS(kTrue);
    DRESTO(stack);
    db_clear_error();
    // A route that built nothing drops from 4 or 6 to 0, but -1 is kept, so a caller can tell an
    // empty result from a type without geometry.
    if (code > 0 && id == 0) code = 0;
    ovx_list_tree(id);
    return code;
}

// Finding the owner's type means moving to the owner, hence the save and restore. If the owner
// cannot be read or reached, owner_type stays 0, matches neither name, and the answer is true.
bool JSPCL(int32_t type) {
    if (type != name_code("DRAW") && type != name_code("RPLA") && type != name_code("PVOL")) return false;
    int32_t stack = 0;
    DSAVE(stack);
    std::array<int32_t, 2> owner{};
    DGETF(name_code("OWNER"), owner);
    int32_t owner_type = 0;
    if (db_last_error() == 0) {
        DGOTO(owner);
        if (db_last_error() == 0) DGETI(name_code("TYPE"), owner_type);
    }
    db_clear_error();
    DRESTO(stack);
    db_clear_error();
    return owner_type != name_code("SITE") && owner_type != name_code("ZONE");
}

namespace cachelayer {

// The placement is written to transform even when the id is 0, so callers must go by the id. The
// timing node is static and shared by all calls.
int32_t CRGMID(std::span<const int32_t, 2> reference, std::span<float, 12> transform) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "cachelayer::CRGMID", timing_switches().timing_on);
    D3_Transform placement;
    const int32_t id = ovx_build_element_item(DB_Ref(reference[0], reference[1]), placement);
    element_access::transform_to_reals(placement, transform);
    return id;
}

}  // namespace cachelayer

}  // namespace krv
