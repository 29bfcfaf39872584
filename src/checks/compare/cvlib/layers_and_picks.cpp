// A picture's layers shown and hidden, and a pick in a picture turned back
// into the schematic object it draws.
#include <array>
#include <vector>

#include "checks/compare/cvlib/comparison_view.h"
#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Walks the segment tree of a picture in both directions. Going down, it finds the layers
// container among the top-level segments and reads or switches the layers that are its children.
// Going up, it climbs from a picked segment through its owners to the one that carries a schematic
// reference. The kind slot steers both walks, and 0 stands for no segment.
constexpr float kPickAperture = 2.0F;

int32_t kind_of(int32_t segment) {
    std::array<int32_t, 1> value{};
    int32_t status = 0;
    GKQPEL(segment, view_slot::kKind, 1, value, status);
    return value[0];
}

int32_t related(int32_t segment, std::string_view relation) {
    int32_t result = 0;
    GQUREL("SEGMENT", segment, relation, result);
    // Negative answers become 0 too, so the loops can end on a plain test against 0.
    return result > 0 ? result : 0;
}

// Opens the picture with no segment current and answers its first top-level
// segment of the layers kind, 0 when it has none.
int32_t layers_container(int32_t picture) {
    GSTPIC(picture);
    GSTCPA({0, 0, 0});
    int32_t container = 0;
    GQUREL("PICTURE", picture, "DFIRST", container);
    while (container > 0 && kind_of(container) != view_kind::kLayers) container = related(container, "NEXT");
    return container > 0 ? container : 0;
}

}  // namespace

void CVSUND(int32_t picture, int32_t layer, bool visible) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cvlib/CVSUND");
    const int32_t container = layers_container(picture);
    if (container == 0) return;
    for (int32_t child = related(container, "DFIRST"); child != 0; child = related(child, "NEXT")) {
        // A layer's number is kept in its kind, counted on from the container's 13: layer 3 has
        // kind 16. Only the first match is switched, and an unknown layer changes nothing.
        if (kind_of(child) == view_kind::kLayers + layer) {
            GSTSGA(child, "VIS", visible);
            return;
        }
    }
}

std::vector<PictureLayer> picture_layers(int32_t picture) {
    std::vector<PictureLayer> layers;
    const int32_t container = layers_container(picture);
    if (container == 0) return layers;
    for (int32_t child = related(container, "DFIRST"); child != 0; child = related(child, "NEXT")) {
        // The same sum backwards: kind 16 is listed as layer 3.
        layers.push_back({kind_of(child) - view_kind::kLayers, GQUSGA(child, "VIS, SEG")});
    }
    return layers;
}

void CV2DPK(int32_t picture, std::span<const float, 2> point, int32_t level, std::span<int32_t, 2> reference,
            PickElement& item, int32_t& found, int32_t& kind) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cvlib/CV2DPK");
    // On a miss only found is set; reference, item and kind keep what the caller had in them, so
    // found must be tested first.
    found = 0;
    const std::array<int32_t, 3> at_position{0, 0, 1};
    const std::array<float, 3> position{point[0], point[1], kPickAperture};
    PickElement continuation{};
    PickElement hit{};
    if (!GKPICK(picture, at_position, position, {}, continuation, hit)) return;
    int32_t segment = hit[0];
    int32_t segment_kind = kind_of(segment);
    // A hit inside an object's drawing climbs to the drawing; the hit
    // segment itself counts when it is one.
    if (segment_kind != view_kind::kDirect) {
        while (segment_kind != view_kind::kDrawing && segment_kind != view_kind::kSheetDrawing) {
            segment = related(segment, "OWNER");
            // The climb passed the top level without meeting a drawing, so the hit belongs to no
            // object.
            if (segment == 0) return;
            segment_kind = kind_of(segment);
        }
    }
    if (level == 2) {
        // Only the direct owner is tried. When it is a group, the reference and item answered are
        // the group's, not those of the drawing that was hit.
        const int32_t group = related(segment, "OWNER");
        if (group == 0 || kind_of(group) != view_kind::kGroup) return;
        segment = group;
        segment_kind = view_kind::kGroup;
    }
    std::array<int32_t, 2> words{};
    int32_t status = 0;
    GKQPEL(segment, view_slot::kReference, 2, words, status);
    reference[0] = words[0];
    reference[1] = words[1];
    // After a level 2 climb the kind is the group's, so the answer is then 1.
    kind = segment_kind == view_kind::kSheetDrawing ? 2 : 1;
    // The item names the segment climbed to, with the other two words 0, rather than the exact
    // place hit.
    item = {segment, 0, 0};
    found = 1;
}

}  // namespace krv
