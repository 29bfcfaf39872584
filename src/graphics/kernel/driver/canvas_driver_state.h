#pragma once
// The canvas driver's one state record: its device attribute tables, the
// words of its entry (output state, options, pen cache), of its view control
// (view table, picture list, PRN lists, transient drawing) and of its picture
// and primitive output (segment and output contexts).
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "graphics/kernel/driver/device_tables.h"
#include "graphics/kernel/driver/hatching.h"
#include "graphics/kernel/driver/primitive_definitions.h"
#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

inline constexpr int32_t kCanvasDriverSlot = 7;
inline constexpr int32_t kDriverNotProvided = 3;  // error: operation not provided

// Element types of the point lists the driver hands on.
inline constexpr int32_t kPolylineElement = 2;
inline constexpr int32_t kPolyconicElement = 3;
inline constexpr int32_t kSegmentSetElement = 5;

// A word of a request's ints or reals, 0 past their end.
inline int32_t int_at(std::span<const int32_t> ints, std::size_t i) { return i < ints.size() ? ints[i] : 0; }
inline float real_at(std::span<const float> reals, std::size_t i) { return i < reals.size() ? reals[i] : 0.0F; }
inline constexpr int32_t kOutputContexts = 8;
inline constexpr int32_t kPrnKinds = 4;

// PRN kinds.
inline constexpr int32_t kTextPrn = 1;
inline constexpr int32_t kMarkerPrn = 2;
inline constexpr int32_t kLinearPrn = 3;
inline constexpr int32_t kFillPrn = 4;

// Output states.
inline constexpr int32_t kOutputIdle = 1;
inline constexpr int32_t kOutputOpen = 2;
inline constexpr int32_t kOutputRunning = 3;

// Transient words.
inline constexpr int32_t kNormalDrawing = 127;
inline constexpr int32_t kTransientDrawing = 255;

// Blanking codes.
inline constexpr int32_t kBlankSkip = 51;
inline constexpr int32_t kBlankDraw = 52;
inline constexpr int32_t kBlankCollect = 53;

// Work elements: their element types tell polylines 2, polyconics 3 and
// segment sets 5.
namespace driver_work {
enum : int32_t { kPoints = 0, kPointsB = 1, kPolyline = 2, kPolyconic = 3, kSegments = 4, kClip = 5, kText = 6 };
inline constexpr int32_t kCount = 7;
}  // namespace driver_work

// A segment context: the segment being drawn and its effective attributes,
// transform and blanking codes (for blanking primitives, for lines and
// fills, for text and markers).
struct SegmentContext {
    int32_t segment = 0;
    int32_t visible = 1;
    int32_t detectable = 1;
    int32_t highlighted = 0;
    int32_t erasable = 0;
    int32_t blanking = 0;
    KernelTransform transform = kIdentityTransform;
    std::array<int32_t, 3> codes{kBlankSkip, kBlankDraw, kBlankDraw};
};

// An output context: one view that shows the current output picture.
struct OutputContext {
    int32_t fill_buffer = 0;
    int32_t join_a = 0;
    int32_t join_b = 0;
    KernelBox device_box{};
    KernelTransform view_transform = kIdentityTransform;
    KernelTransform combined = kIdentityTransform;
    int32_t background = 1;
    int32_t highlight = 1;
    int32_t view = 0;
    int32_t canvas = 0;
    int32_t mark_position = 0;  // the view record's redraw-mark word in the view table
    bool mark_unshown = false;  // the mark is known not to be 1
    int32_t blanks = 0;         // collected-blanks list element
};

struct SavedOutput {
    SegmentContext segment;
    int32_t context_count = 0;
    std::array<OutputContext, kOutputContexts> contexts{};
    int32_t picture = 0;
    int32_t current_context = 1;
    std::size_t stack_size = 0;
};

// The drawing settings the pen cache loads for the primitive output.
struct PenSettings {
    int32_t boxing_level = 0;
    int32_t boxing_flags = 0;
    int32_t text_quality = 3;
    int32_t marker_glyph = 8196;
    int32_t marker_scale = 3;
    int32_t line_picture = kNoEntry;
    int32_t line_glyph = kNoEntry;
};

struct CanvasDriverState {
    std::array<int32_t, kDeviceTableLists> tables{};  // elements of the six lists
    // Entry, state and options.
    int32_t slot = kCanvasDriverSlot;
    int32_t output_state = kOutputIdle;
    int32_t two_phase = 1;
    int32_t trace = 0;
    int32_t vertex_counter = -1;
    int32_t canvas_token = 0;
    std::array<int32_t, 2> last_pen{-32767, -32767};
    int32_t last_pen_position = 0;
    bool pen_visible = false;
    PenSettings settings;
    std::array<int32_t, driver_work::kCount> work{};
    float curve_tolerance = 1.0F;
    float marker_scale = 2.0F;
    float default_hatch = 1.0F;
    bool open = false;
    std::vector<float> reals_buffer;   // element words handed to the GDI layer
    std::vector<float> mapped_buffer;  // primitive data mapped into a context
    std::vector<float> span_buffer;    // the hatch spans of a fill pass, in its first span_count words
    std::size_t span_count = 0;        // (the buffer only grows, so a span is four stores)
    std::map<int32_t, FillBuffer> fill_buffers;  // by their elements
    FillScratch fill_scratch;
    std::pair<float, float> fill_rotation{1.0F, 0.0F};
    int32_t collecting = 0;  // the fill buffer that clipped outlines go to
    bool fill_open = false;  // a filled glyph outline is open across strokes
    // View control.
    int32_t view_table = 0;
    int32_t picture_list = 0;
    std::array<int32_t, kPrnKinds> prns{};
    // The definitions bound by "Define primitive attributes", a record list
    // per attribute kind (1 to 10).
    std::array<int32_t, kPrimitiveAttributeKinds> primitive_bundles{};
    int32_t transient = kNormalDrawing;
    int32_t exclusive_or = 0;
    int32_t segment_highlight = 2;
    int32_t auto_blanking = 0;
    // Picture output.
    int32_t picture = 0;
    int32_t found = 0;
    int32_t drawing_mode = 1;
    int32_t blanking_level = 3;
    int32_t saved_value = 0;
    std::vector<SegmentContext> segment_stack;  // the context stack
    std::vector<SavedOutput> saved_outputs;     // whole output states around redraws
    SegmentContext segment;
    std::array<OutputContext, kOutputContexts> contexts{};
    int32_t context_count = 0;
    int32_t current_context = 1;
};

CanvasDriverState& canvas_driver();

}  // namespace krv
