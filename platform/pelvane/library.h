#pragma once
// The library's one record: the segment forest with the open segment, the
// views, the shape cache, hints, counters and the call log's file. Internal
// to platform/pelvane/.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/os/files.h"
#include "platform/pelvane/matrices.h"
#include "platform/pelvane/pelvane.h"
#include "platform/pelvane/segment_index.h"
#include "platform/pelvane/shapes.h"

namespace pelvane {

inline constexpr int32_t kAttributeCount = 12;

struct Primitive {
    int32_t kind = 0;
    SegmentName identifier{};
    std::vector<int32_t> aux;
    std::vector<float> data;
    Matrix matrix{};
    std::shared_ptr<const Mesh> mesh;
    bool shown = true;
    bool flashed = false;
    Box3 box;  // the mesh through the matrix, in the segment's frame
};

// Where a subtree draws: a box round its primitives (shown or not), marker
// points and children, the longest marker text below it in characters (a
// text reaches beyond its point on the screen), and unbounded when a matrix
// on the way is not affine.
struct Reach {
    Box3 box;
    int32_t text = 0;
    bool unbounded = false;
    void add(const Reach& other);
};

// The look a text was given, when it was given one.
struct TextLook {
    int32_t text_colour = 0;
    int32_t back_colour = 0;
    int32_t size = 0;
    SegmentName key{};
};

struct MarkerText {
    Point3 position{};
    std::string text;
    std::optional<TextLook> look;
};

struct Segment {
    SegmentName name{};
    int32_t kind = kChildSegment;
    Segment* owner = nullptr;
    std::vector<Segment*> children;
    std::array<int32_t, kAttributeCount + 1> attributes{};  // [0] unused; 0 inherits
    Matrix matrix{};
    std::vector<Primitive> primitives;
    std::vector<MarkerText> markers;
    bool flashed = false;
    // The subtree's reach in the segment's own frame, and through its own
    // matrix in its owner's frame, kept while known (damage.h). A segment
    // whose reach is not known has owners whose reach is not known either.
    Reach reach;
    Reach placed;
    bool reach_known = true;
    bool placed_known = false;
    // With many children, the placed reach of each run of kChildBlock of
    // them, in order, made with the reach: a render drawing only part of
    // the picture passes over a run that lies outside at once, and a child
    // changed makes only its own run be made again. Cleared when children
    // come or go; index_hint is where the segment last stood among its
    // owner's children.
    struct ChildBlock {
        Reach reach;
        bool stale = true;
    };
    std::vector<ChildBlock> child_blocks;
    std::size_t index_hint = 0;
};
inline constexpr std::size_t kChildBlock = 64;

struct ClipPlane {
    Point3 point{};
    Point3 normal{0, 0, 1};
    bool active = false;
    int32_t mode = 2;  // 2 drops everything on the negative side, 3 only faces
    bool operator==(const ClipPlane&) const = default;
};

// What one render leaves: colour 0xRRGGBB, IDs and the depth key per pixel,
// rows from the top.
struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> colour;
    std::vector<PixelId> ids;
    std::vector<float> depth;
};

// Everything of a view that its picture depends on besides the forest and
// the colour table; a picture drawn with other settings is drawn whole again.
struct ViewSettings {
    int32_t width = 0;
    int32_t height = 0;
    SegmentName contents{};
    Point3 centre{};
    Point3 direction{0, 0, 1};  // from the centre towards the eye
    float distance = 1000.0F;
    float angle = 1.0471976F;  // radians
    float twist = 0.0F;        // radians
    float scale = 0.002F;
    int32_t projection = 1;
    int32_t style = 2;
    int32_t background = 0;
    int32_t highlight = static_cast<int32_t>(0x80FFFF00u);
    int32_t antialias = 0;
    int32_t quality = 0;
    bool depth_limits = false;
    float front = 0.0F;
    float back = 0.0F;
    std::array<ClipPlane, 6> planes{};
    int32_t clip_colour = 0;
    bool operator==(const ViewSettings&) const = default;
};

// A change since a view's picture was drawn: a box in the world round what
// was or is drawn there.
struct Change {
    Box3 box;
    int32_t text = 0;
    // The segment whose part it was, while no matrix or segment changed:
    // the next part of the same segment joins it.
    const Segment* part_of = nullptr;
    uint64_t matrix_changes = 0;
    uint64_t forest_changes = 0;
    // The later parts of that segment, in its own frame, carried into the
    // world once when the change is read (change_box): a segment's
    // primitives are defined and cleared one after another.
    Box3 local;
    Matrix world{};
};

struct View : ViewSettings {
    int32_t number = 0;
    int32_t canvas = 0;
    int32_t second_handle = 0;
    // The rubber band's corners (toolkit pixels) while one is shown.
    bool band = false;
    std::array<int32_t, 4> band_corners{};
    Picture picture;
    uint64_t picture_hidden_changes = 0;  // the library's count when it was drawn
    // Raised whenever anything draws into the picture.
    uint64_t picture_writes = 0;
    // Each segment shown in the picture: its first pixel (rows from the top)
    // and its count of pixels, as the picture stood at picture_writes ==
    // segments_at; made by the first rectangle pick after a write.
    struct SegmentPixels {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    mutable std::unordered_map<uint64_t, SegmentPixels> segment_pixels;
    mutable uint64_t segments_at = UINT64_MAX;
    // The last rectangle scan: each segment with pixels inside the box, in
    // the order of its first pixel in the picture, kept while the picture,
    // the box and the settings its depths were read with stand (the two
    // picks of a fence read the rectangle once).
    struct ScannedSegment {
        SegmentName segment{};
        SegmentName key{};
        float depth = 0;
        float far_depth = 0;
        bool outside = false;
    };
    mutable std::vector<ScannedSegment> scanned;
    mutable std::array<int32_t, 4> scanned_box{};
    mutable uint64_t scanned_at = UINT64_MAX;
    mutable ViewSettings scanned_with;
    // What the picture was drawn with, and what has changed under the view's
    // contents since (damage.h): the next render draws only there, unless
    // changed_whole.
    ViewSettings drawn_with;
    std::vector<uint32_t> drawn_colours;
    uint64_t drawn_colours_revision = UINT64_MAX;  // the colour table's revision they were read at
    // The canvas's write count when it last held the picture, but for the
    // pixels the picture has changed in since (unshown: x0, y0, x1, y1,
    // empty while x0 > x1); another count means something else wrote it.
    uint64_t shown_writes = UINT64_MAX;
    std::array<int32_t, 4> unshown{0, 0, -1, -1};
    // The contents' segment, as found at the forest's count of definitions
    // and deletions.
    Segment* contents_found = nullptr;
    uint64_t contents_found_at = UINT64_MAX;
    std::vector<Change> changes;
    bool changed_whole = true;
};

// One entry of a pick list: the segment, the primitive key at the pixel that
// found it and that pixel's pick depth.
struct PickHit {
    SegmentName segment{};
    SegmentName key{};
    float depth = 0;
};

// One listed feature of a feature pick: points in the primitive's frame.
struct FeatureHit {
    int32_t kind = 0;
    SegmentName segment{};
    Matrix matrix{};
    std::vector<Point3> points;
};

// The last frame a change was noted through (damage.cpp), with its matrix
// to the world, as the forest's counts stood.
struct KeptWorld {
    const Segment* frame = nullptr;
    uint64_t matrix_changes = UINT64_MAX;
    uint64_t forest_changes = UINT64_MAX;
    bool affine = false;
    Matrix world{};
};

struct Library {
    SegmentIndex segments;
    // The last look-up's answer (null: no such segment), forgotten whenever
    // a segment is made or deleted: a segment is asked for and then opened,
    // and updates do so for thousands of segments of a large forest.
    uint64_t looked_up_key = 0;
    Segment* looked_up = nullptr;
    bool looked_up_kept = false;
    std::vector<Segment*> roots;
    Segment* open = nullptr;
    std::vector<std::unique_ptr<View>> views;
    int32_t next_view = 1;
    ShapeCache shapes;
    std::map<int32_t, int32_t> hints;
    Counters counters;
    os::Handle log_file = os::invalid_handle;
    float width = 1.0F;
    std::vector<PickHit> hits;
    std::size_t next_hit = 0;
    float zmin = 0;
    float zmax = 0;
    std::vector<FeatureHit> features;
    std::size_t next_feature = 0;
    int32_t printed = 0;
    Picture last_print;
    Picture clipboard;
    // Raised whenever a primitive is hidden: a view's picture drawn at an
    // older count may still name it at its pixels. (A primitive shown is
    // drawn over the pictures at once.)
    uint64_t hidden_changes = 0;
    // Every render draws the whole picture (pelvane_set_whole_renders).
    bool whole_renders = false;
    // Rectangle picks read every pixel (pelvane_set_pixel_rectangle_picks).
    bool pixel_rectangle_picks = false;
    // Each part of a segment has its box carried into the world as it is
    // noted (pelvane_set_part_by_part_changes).
    bool part_by_part_changes = false;
    // Each update reads the colour table's 255 entries to see whether the
    // picture's colours still hold (pelvane_set_colours_read_every_update).
    bool colours_read_every_update = false;
    // Raised whenever a segment is defined or deleted, and whenever a
    // segment's matrix changes.
    uint64_t forest_changes = 0;
    uint64_t matrix_changes = 0;
    KeptWorld kept_world;
};

Library& library();

inline uint64_t name_key(const SegmentName& name) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(name[0])) << 32) | static_cast<uint32_t>(name[1]);
}
Segment* find_segment(const SegmentName& name);
View* find_view(int32_t number);
// The view for a pick at a pixel (y from the top): the screen shows a
// primitive the moment it is shown or hidden (a flashed candidate's
// markers), so a picture whose pixel there names a primitive hidden since it
// was drawn is drawn again before its ID buffer is read; with no pixel given
// any such picture is. Null for no such view.
const View* view_for_pick(int32_t number, int32_t x = -1, int32_t row = -1);
// Forgets every segment (the views stay, showing nothing).
void clear_forest();
// The segment's matrix times its owners' to the root.
Matrix world_matrix(const Segment& segment);
// The attribute in force: the first non-zero one from the segment up.
int32_t inherited_attribute(const Segment& segment, int32_t number);
// A colour word as 0xRRGGBB: a toolkit table index or 0x80RRGGBB; false for
// anything else (no colour).
bool resolve_colour(int32_t colour, uint32_t& rgb);
// A toolkit snapshot's share: base-view<n>.png and .ids for every view with
// a picture, and base-segments.txt, the tree dump.
bool write_snapshot_files(const std::string& base);

}  // namespace pelvane
