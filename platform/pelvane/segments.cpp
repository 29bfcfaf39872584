// The segment forest: roots in definition order, children in order under
// their owner, one segment open at a time.
#include <algorithm>

#include "platform/kandor/kandor.h"
#include "platform/pelvane/damage.h"
#include "platform/pelvane/library.h"

namespace pelvane {
namespace {

// The live list that holds the segment: its owner's children, or the roots when it has no owner.
// Callers insert into and erase from it directly.
std::vector<Segment*>& siblings_of(Library& lib, const Segment& segment) {
    return segment.owner != nullptr ? segment.owner->children : lib.roots;
}

// Climbs the owners from segment. The top counts as inside itself, and a null segment is inside
// nothing, so the open segment can be passed without a test.
bool inside(const Segment* segment, const Segment& top) {
    for (; segment != nullptr; segment = segment->owner) {
        if (segment == &top) return true;
    }
    return false;
}

// Children go first, while the list being walked still exists; erasing from the index destroys the
// segment, and the reference is dead afterwards. The caller must already have taken the top
// segment out of its siblings' list, since only the index is changed here.
void erase_subtree(Library& lib, Segment& segment) {
    for (Segment* child : segment.children) erase_subtree(lib, *child);
    ++lib.counters.segments_deleted;
    lib.looked_up_kept = false;
    ++lib.forest_changes;
    lib.segments.erase(name_key(segment.name));
}

}  // namespace

// The one state that all routines share, made at the first call.
Library& library() {
    static Library lib;
    return lib;
}

// Keeps the last answer, since calls often name the same segment in a row. A miss is kept too, as
// null, so whatever adds or deletes a segment must reset looked_up_kept, or a new segment would
// not be found and a deleted one would be handed out.
Segment* find_segment(const SegmentName& name) {
    Library& lib = library();
    const uint64_t key = name_key(name);
    if (lib.looked_up_kept && lib.looked_up_key == key) return lib.looked_up;
    lib.looked_up = lib.segments.find(key);
    lib.looked_up_key = key;
    lib.looked_up_kept = true;
    return lib.looked_up;
}

// The index owns the segments, so the roots, the open segment and the kept look-up are plain
// pointers that must be dropped along with it. The shape cache is emptied at the same time.
void clear_forest() {
    Library& lib = library();
    lib.looked_up_kept = false;
    ++lib.forest_changes;
    lib.segments.clear();
    lib.roots.clear();
    lib.open = nullptr;
    lib.shapes.clear();
    note_whole_change();
}

// Multiplies outward: the segment's own matrix first, then its owner's, up to the root. The
// product is worked out anew at each call.
Matrix world_matrix(const Segment& segment) {
    Matrix m = segment.matrix;
    for (const Segment* owner = segment.owner; owner != nullptr; owner = owner->owner) m = multiply(m, owner->matrix);
    return m;
}

// The nearest value that is not 0 wins, starting at the segment itself. As 0 means unset, a
// segment cannot use it to cancel its owner's value. Numbers run from 1 to kAttributeCount and
// index the array directly.
int32_t inherited_attribute(const Segment& segment, int32_t number) {
    if (number < 1 || number > kAttributeCount) return 0;
    for (const Segment* s = &segment; s != nullptr; s = s->owner) {
        if (s->attributes[static_cast<std::size_t>(number)] != 0) return s->attributes[static_cast<std::size_t>(number)];
    }
    return 0;
}

bool resolve_colour(int32_t colour, uint32_t& rgb) {
    const auto word = static_cast<uint32_t>(colour);
    // A top byte of 0x80 marks a colour given directly: 0x80FF8000 yields 0xFF8000. Such a word is
    // negative as an int32_t, so it must be tested before the table's range, which would refuse
    // it.
    if ((word & 0xFF000000u) == 0x80000000u) {
        rgb = word & 0x00FFFFFFu;
        return true;
    }
    if (colour < 1 || colour > kandor::kColourTableSize) return false;
    float r = 0, g = 0, b = 0;
    kandor::CT_get_actual_rgb(colour, r, g, b);
    // Clamps, then rounds to the nearest step: 0.5 becomes 128, and 1.2 becomes 255.
    const auto byte = [](float f) { return static_cast<uint32_t>(std::clamp(f, 0.0F, 1.0F) * 255.0F + 0.5F); };
    rgb = (byte(r) << 16) | (byte(g) << 8) | byte(b);
    return true;
}

void VRG_initialise() { clear_forest(); }

void VRG_terminate() {
    Library& lib = library();
    clear_forest();
    lib.views.clear();
    lib.hints.clear();
    lib.hits.clear();
    lib.features.clear();
    lib.width = 1.0F;
}

// An unknown name leaves the open segment as it was.
void VRG_goto(const SegmentName& name) {
    if (Segment* segment = find_segment(name)) library().open = segment;
}

int32_t VRG_query_exist(const SegmentName& name) { return find_segment(name) != nullptr ? 1 : 0; }

// Returns 0 only when a segment was made. A name already held opens that segment where it stands,
// whatever the code asks, and returns 1, as a wrong code or the null name does.
int32_t VRG_define_segment(int32_t code, const SegmentName& name) {
    Library& lib = library();
    if ((code != kChildSegment && code != kSiblingSegment) || name == kNullName) return 1;
    if (Segment* existing = find_segment(name)) {
        lib.open = existing;
        return 1;
    }
    auto made = std::make_unique<Segment>();
    Segment* segment = made.get();
    segment->name = name;
    segment->kind = code;
    segment->matrix = identity_matrix();
    // With nothing open there is no place to relate to, so both codes add a root at the end.
    if (lib.open == nullptr) {
        lib.roots.push_back(segment);
    } else if (code == kChildSegment) {
        segment->owner = lib.open;
        lib.open->children.push_back(segment);
    } else {
        // A sibling goes right after the open segment, not at the end: with A and B under one
        // owner and A open, defining C gives A, C, B.
        segment->owner = lib.open->owner;
        std::vector<Segment*>& siblings = siblings_of(lib, *lib.open);
        siblings.insert(std::find(siblings.begin(), siblings.end(), lib.open) + 1, segment);
    }
    // The owner's runs of children are made again: a child put among them
    // moves the later ones on.
    forget_children_runs(segment->owner);
    // The look-up above has just kept a miss for this very name, which would hide the new segment.
    lib.looked_up_kept = false;
    ++lib.forest_changes;
    lib.segments.insert(std::move(made));
    lib.open = segment;
    ++lib.counters.segments_defined;
    return 0;
}

void VRG_delete_segment(const SegmentName& name) {
    Library& lib = library();
    Segment* segment = find_segment(name);
    if (segment == nullptr) return;
    // The open segment must not point into what is about to be destroyed. It moves to the deleted
    // segment's owner, or to null when a root goes.
    if (inside(lib.open, *segment)) lib.open = segment->owner;
    // Noted while the subtree still exists and hangs in its place.
    note_change(*segment);
    forget_children_runs(segment->owner);
    std::vector<Segment*>& siblings = siblings_of(lib, *segment);
    siblings.erase(std::find(siblings.begin(), siblings.end(), segment));
    erase_subtree(lib, *segment);
}

// Moves the open segment to its first child, next sibling or owner. With no such segment it
// returns 0 and changes neither the open segment nor the name.
int32_t VRG_goto_segment(int32_t code, SegmentName& name) {
    Library& lib = library();
    if (lib.open == nullptr) return 0;
    Segment* target = nullptr;
    if (code == kChildSegment) {
        if (!lib.open->children.empty()) target = lib.open->children.front();
    } else if (code == kSiblingSegment) {
        std::vector<Segment*>& siblings = siblings_of(lib, *lib.open);
        auto at = std::find(siblings.begin(), siblings.end(), lib.open);
        if (at != siblings.end() && at + 1 != siblings.end()) target = *(at + 1);
    } else if (code == kQueryOwner) {
        target = lib.open->owner;
    }
    if (target == nullptr) return 0;
    lib.open = target;
    name = target->name;
    return 1;
}

int32_t VRG_get_segment(int32_t code, SegmentName& name) {
    const Segment* open = library().open;
    const Segment* answer = nullptr;
    if (open != nullptr) answer = code == kQueryOwner ? open->owner : code == kQueryOpen ? open : nullptr;
    if (answer == nullptr) return 0;
    name = answer->name;
    return 1;
}

// At a root the open segment stays.
void VRG_goto_owner() {
    Library& lib = library();
    if (lib.open != nullptr && lib.open->owner != nullptr) lib.open = lib.open->owner;
}

void VRG_set_attribute(int32_t number, int32_t value) {
    Library& lib = library();
    if (lib.open == nullptr || number < 1 || number > kAttributeCount) return;
    int32_t& attribute = lib.open->attributes[static_cast<std::size_t>(number)];
    // Noted before the new value is written, and only for a real change; the counter below counts
    // repeated values as well.
    if (attribute != value) note_change(*lib.open);
    attribute = value;
    ++lib.counters.attributes_set;
}

int32_t VRG_get_attribute(int32_t number) {
    const Segment* open = library().open;
    if (open == nullptr || number < 1 || number > kAttributeCount) return 0;
    return open->attributes[static_cast<std::size_t>(number)];
}

void VRG_identity_matrix(std::span<float, 16> matrix) {
    const Matrix unit = identity_matrix();
    std::copy(unit.begin(), unit.end(), matrix.begin());
}

void VRG_set_matrix(std::span<const float, 16> matrix) {
    Library& lib = library();
    if (lib.open == nullptr || !finite_matrix(matrix)) return;
    ++lib.counters.matrices_set;
    if (std::equal(matrix.begin(), matrix.end(), lib.open->matrix.begin())) return;
    // Where the subtree drew and where it now draws.
    const Reach before = placed_reach(*lib.open);
    std::copy(matrix.begin(), matrix.end(), lib.open->matrix.begin());
    ++lib.matrix_changes;
    // The kept reach belongs to the old matrix and is dropped before the move is noted.
    forget_placed_reach(*lib.open);
    note_move(*lib.open, before);
}

void VRG_get_matrix(const SegmentName& name, const SegmentName& relative, std::span<float, 16> matrix) {
    Matrix answer = identity_matrix();
    if (const Segment* segment = find_segment(name)) {
        answer = world_matrix(*segment);
        // Goes from the segment up to the top and back down into the frame by its inverse; a
        // segment asked for relative to itself gives the unit matrix, up to rounding.
        if (const Segment* frame = find_segment(relative)) answer = multiply(answer, inverse_affine(world_matrix(*frame)));
    }
    std::copy(answer.begin(), answer.end(), matrix.begin());
}

void VRG_flash_segment(const SegmentName& name, bool on) {
    Segment* segment = find_segment(name);
    if (segment == nullptr || segment->flashed == on) return;
    note_change(*segment);
    segment->flashed = on;
}

void VRG_set_hint(int32_t hint, int32_t value) { library().hints[hint] = value; }

}  // namespace pelvane
