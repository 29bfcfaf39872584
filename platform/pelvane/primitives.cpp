// Primitives and marker texts of the open segment.
#include <algorithm>

#include "platform/pelvane/damage.h"
#include "platform/pelvane/library.h"
#include "platform/pelvane/render.h"

namespace pelvane {
namespace {

// The kinds of the body class (kind 0 of a visibility switch): every solid.
bool in_class(int32_t kind, int32_t primitive_kind) {
    return kind == 0 ? solid_kind(primitive_kind) : primitive_kind == kind;
}

// Reports the primitive's box, already in the segment's coordinates, as changed. The last argument
// tells whether its matrix is not affine.
void note_primitive(const Segment& segment, const Primitive& primitive) {
    note_change(segment, primitive.box, 0, !affine_matrix(primitive.matrix));
}

// A marker has no extent of its own, so its box is a single point, and the length of its text goes
// along with it. The length is capped before the cast because size() can exceed what int32_t
// holds.
void note_marker(const Segment& segment, const MarkerText& marker) {
    Box3 at;
    at.add(marker.position);
    note_change(segment, at, static_cast<int32_t>(std::min<std::size_t>(marker.text.size(), INT32_MAX)), false);
}

void add_marker(Segment& segment, MarkerText marker) {
    segment.markers.push_back(std::move(marker));
    forget_reach(&segment);
    // Uses the stored marker, because the argument has been moved from. Changes to the list of
    // markers or primitives go with a forget_reach, while showing, hiding and flashing do not.
    note_marker(segment, segment.markers.back());
}

}  // namespace

// Adds a primitive to the open segment and returns 0, or returns 1 with the segment unchanged when
// none is open, the matrix is not finite or no mesh comes of the data. Note that VRG_get_primitive
// uses 1 for success.
int32_t VRG_define_primitive(int32_t kind, const SegmentName& key, std::span<const int32_t> aux,
                             std::span<const float> data, std::span<const float, 16> matrix) {
    Library& lib = library();
    if (lib.open == nullptr || !finite_matrix(matrix)) return 1;
    std::shared_ptr<const Mesh> mesh = lib.shapes.find(kind, aux, data);
    if (mesh == nullptr) return 1;
    Primitive primitive;
    primitive.kind = kind;
    primitive.identifier = key;
    primitive.aux.assign(aux.begin(), aux.end());
    primitive.data.assign(data.begin(), data.end());
    std::copy(matrix.begin(), matrix.end(), primitive.matrix.begin());
    // The box needs the mesh's bounds, so it must be worked out before the pointer is moved away
    // below.
    primitive.box = transform_box(primitive.matrix, mesh->bounds);
    primitive.mesh = std::move(mesh);
    lib.open->primitives.push_back(std::move(primitive));
    forget_reach(lib.open);
    note_primitive(*lib.open, lib.open->primitives.back());
    ++lib.counters.primitives_defined;
    return 0;
}

// Indexes count from 0 in the order of definition. A result of 0 leaves key and kind as they were,
// so a caller can step up from 0 until it gets one.
int32_t VRG_get_primitive(int32_t index, SegmentName& key, int32_t& kind) {
    const Segment* open = library().open;
    if (open == nullptr || index < 0 || static_cast<std::size_t>(index) >= open->primitives.size()) return 0;
    const Primitive& primitive = open->primitives[static_cast<std::size_t>(index)];
    key = primitive.identifier;
    kind = primitive.kind;
    return 1;
}

// Shows or hides primitives of the open segment; attribute 1 is the one acted on. Kind 0 stands
// for every solid and a null key for every identifier, so (0, null, 1, 0) hides all solids at
// once.
void VRG_set_prim_attribute(int32_t kind, const SegmentName& key, int32_t number, int32_t on) {
    Segment* open = library().open;
    if (open == nullptr || number != 1) return;
    for (Primitive& primitive : open->primitives) {
        if (!in_class(kind, primitive.kind) || (key != kNullName && primitive.identifier != key)) continue;
        const bool was = primitive.shown;
        primitive.shown = on != 0;
        // Setting the state it already has reports and draws nothing. Hiding is counted in
        // hidden_changes, while showing draws the primitive at once.
        if (was != primitive.shown) note_primitive(*open, primitive);
        if (was && !primitive.shown) ++library().hidden_changes;
        if (!was && primitive.shown) draw_shown_primitive(*open, primitive);
    }
}

void VRG_segment_text(std::span<const float, 3> position, std::string_view text) {
    Segment* open = library().open;
    if (open == nullptr) return;
    // A marker with no look of its own; the overload below stores colours, size and key in a
    // TextLook.
    add_marker(*open, {{position[0], position[1], position[2]}, std::string(text), std::nullopt});
}

// The mode, the frame, its colour and the scale are accepted but have no effect.
void VRG_segment_text(std::string_view text, const TextRecord& record, int32_t /*mode*/, int32_t text_colour,
                      int32_t /*frame*/, int32_t back_colour, int32_t size, int32_t /*frame_colour*/,
                      float /*scale*/) {
    Segment* open = library().open;
    if (open == nullptr) return;
    const Point3 at{record.position[0], record.position[1], record.position[2]};
    add_marker(*open, {at, std::string(text), TextLook{text_colour, back_colour, size, record.key}});
}

void VRG_delete_texts() {
    Segment* open = library().open;
    if (open == nullptr || open->markers.empty()) return;
    // The markers must be reported before the clear, since their positions and texts are gone
    // after it.
    for (const MarkerText& marker : open->markers) note_marker(*open, marker);
    open->markers.clear();
    forget_reach(open);
}

// Kind 0 with a null key deletes everything, curves included. Any other pair must match both kind
// and identifier exactly, so neither value works as a wildcard alone, unlike in
// VRG_set_prim_attribute.
void VRG_delete_primitive(int32_t kind, const SegmentName& key) {
    Segment* open = library().open;
    if (open == nullptr) return;
    const bool all = kind == 0 && key == kNullName;
    const auto going = [&](const Primitive& p) { return all || (p.kind == kind && p.identifier == key); };
    bool any = false;
    for (const Primitive& primitive : open->primitives) {
        if (!going(primitive)) continue;
        // Reported while the primitive still exists, as its box is needed; the erase below uses
        // the same test and so removes just the ones reported.
        note_primitive(*open, primitive);
        any = true;
    }
    // With no match the segment's reach is kept, since nothing has changed.
    if (!any) return;
    std::erase_if(open->primitives, going);
    forget_reach(open);
}

void VRG_mark_segment(std::span<const float, 3> position, std::string_view text) { VRG_segment_text(position, text); }

void VRG_unmark_segment() { VRG_delete_texts(); }

namespace {

// Works on a segment found by name, which need not be the open one. Primitives already in the
// wanted state are skipped, so repeated calls report no change.
void flash_primitives(const SegmentName& segment, const SegmentName& key, bool on) {
    Segment* found = find_segment(segment);
    if (found == nullptr) return;
    for (Primitive& primitive : found->primitives) {
        if (primitive.identifier != key || primitive.flashed == on) continue;
        note_primitive(*found, primitive);
        primitive.flashed = on;
    }
}

}  // namespace

void VRG_flash_primitive(const SegmentName& segment, const SegmentName& key) { flash_primitives(segment, key, true); }
void VRG_unflash_primitive(const SegmentName& segment, const SegmentName& key) { flash_primitives(segment, key, false); }

}  // namespace pelvane
