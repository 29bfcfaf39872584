#pragma once
// Our headless segment graphics library: a forest of named segments holding
// primitives, attributes that inherit at 0, row matrices (p_world = p · M),
// views rendered by a software z-buffer into a colour and an ID buffer that
// are copied into the kandor canvas, and picking from the ID buffer.
//
// Two faces: the core (VRG_*, radians, library y counted from the bottom)
// and the routine layer's GL* wrappers (degrees, toolkit y from the top
// where the callers pass toolkit pixels). Reals in are spans or values,
// answers go out by reference.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelvane {

using SegmentName = std::array<int32_t, 2>;
using Matrix = std::array<float, 16>;
inline constexpr SegmentName kNullName{0, 0};

// Segment kinds of GLDFSG: a child of the open segment, or its next sibling.
inline constexpr int32_t kChildSegment = 300;
inline constexpr int32_t kSiblingSegment = 301;
// GLGSEG / VRG_get_segment queries: the owner's name, the open one's name.
inline constexpr int32_t kQueryOwner = 302;
inline constexpr int32_t kQueryOpen = 303;

// Segment attributes (GLSATT numbers).
inline constexpr int32_t kAttributeColour = 1;
inline constexpr int32_t kAttributeStyle = 2;
inline constexpr int32_t kAttributeTranslucency = 3;
inline constexpr int32_t kAttributeEdges = 4;
inline constexpr int32_t kAttributeVisibility = 8;
inline constexpr int32_t kAttributePickable = 9;
inline constexpr int32_t kAttributeTag = 10;
inline constexpr int32_t kAttributeEdgeColour = 11;
inline constexpr int32_t kAttributeLineStyle = 12;

// The pick number GLPKPR answers when another segment, or none, is hit.
inline constexpr int32_t kNoPick = 100;
// The longest pick path GLGTPK writes.
inline constexpr int32_t kLargestPickPath = 2047;

// ---- The routine layer --------------------------------------------------------

// Start and stop. GLINIT starts an empty forest; GLSTOP forgets every
// segment and view. GLCHCL: a colour-table entry changed; colours are read
// from the table at each redraw, so the next GLUPDA shows it.
void GLINIT(int32_t zero, int32_t display);
void GLCHCL(int32_t entry);
void GLSTOP();
// "PELVANE 1.0".
void GLVRSN(std::string& version);

// Segments. GLDFSG with nothing open defines a root; kind 300 a child of
// the open segment, 301 its next sibling; either opens the new segment. A
// name already in use defines nothing and opens that segment. GLGOTO of a
// missing name leaves the open segment as it is.
int32_t GLXIST(const SegmentName& name);
void GLGOTO(const SegmentName& name);
void GLDFSG(int32_t kind, const SegmentName& name);
void GLOWNR();
void GLDELE(const SegmentName& name);
// Query 302 (owner) or 303 (open segment); false when there is none.
bool GLGSEG(int32_t query, SegmentName& name);

// Attributes and matrices of the open segment.
void GLSATT(int32_t attribute, int32_t value);
void GLSMAT(std::span<const float, 16> matrix);
// The segment's matrix relative to the second name's frame (the world for
// the null name): its own matrix times its owners'; the identity for a
// missing segment.
void GLGMAT(const SegmentName& name, const SegmentName& relative, std::span<float, 16> matrix);
void GLUNIT(std::span<float, 16> matrix);
// Stored only.
void GLHINT(int32_t hint, int32_t value);

// Primitives of the open segment (kinds: box 1, cylinder 2, circular torus
// 4, rectangular torus 5, sphere 6, snout 7, pyramid 8, dish 9, point 10,
// line 11, outline 16, facetted body 18, p-line 19, arc 20; + 50 for the
// negative variants). A record whose counts exceed its data defines nothing.
void GLDFPR(int32_t kind, const SegmentName& identifier, std::span<const int32_t> aux,
            std::span<const float> data, std::span<const float, 16> matrix);
// While the open segment has a primitive of that index (from 0).
bool GLGPRI(int32_t index, SegmentName& identifier, int32_t& kind);
// The point of a marker (kind 10) and the ends of a p-line (kind 19) of that
// index; false for another kind or no such primitive.
bool GLGPPT(int32_t index, SegmentName& identifier, std::span<float, 3> point);
bool GLGPLN(int32_t index, SegmentName& identifier, std::span<float, 6> ends);
// Shows (on 1) or hides (on 0) the primitive of that kind and identifier in
// the open segment, or every primitive of the kind for the null name. Kind 0
// is the body class: every solid kind.
void GLSPAT(int32_t kind, const SegmentName& identifier, int32_t attribute, int32_t on);

// Marker texts of the open segment (used_length characters, at most the
// declared length), drawn last in the toolkit font with the first cell's
// bottom left pixel at the point; they write no ID.
void GLMK(std::span<const float, 3> position, std::string_view text, int32_t declared_length, int32_t used_length);
void GLUNMK();
// Flashing: the segment draws in the view's highlight colour.
void GLFL(const SegmentName& name, const SegmentName& relative);
void GLUNFL(const SegmentName& name, const SegmentName& relative);

// Views. GLVCRE takes the canvas's two handles (kandor token "?", second
// handle "@") and answers the view number in the first; 0 when the token is
// no canvas.
void GLVCRE(int32_t& handle_and_view, int32_t second_handle);
void GLVSIZ(int32_t view, int32_t width, int32_t height);
void GLVSEG(int32_t view, const SegmentName& contents);
void GLVDEL(int32_t view);
void GLVCEN(int32_t view, std::span<const float, 3> centre);
void GLVCLP(int32_t view, float back, float front);
void GLVTWT(int32_t view, float degrees);
// The unit vector from the centre towards the eye and the distance to it.
void GLVDIR(int32_t view, std::span<const float, 3> direction, float distance);
void GLVANG(int32_t view, float degrees);
void GLVSCA(int32_t view, float scale);
void GLVPRJ(int32_t view, int32_t projection);
void GLVSTY(int32_t view, int32_t style);
void GLVBKI(int32_t view, int32_t colour);
void GLSTFI(int32_t view, int32_t colour);
// Clip planes 1 to 6 (point, normal into the kept side) and their switches:
// operation 1 on, 0 off, 2 and 3 the mode, 4 the clip colour.
void GLVMCP(int32_t view, int32_t plane, std::span<const float, 3> point, std::span<const float, 3> normal);
void GLVMCA(int32_t view, int32_t operation, int32_t value);
// Redraws the view, or every view for 0.
void GLUPDA(int32_t view);
// Dumps the segments of the range first to last in the given mode; the
// headless toolkit has no dump to write.
void GLDUMP(int32_t first, int32_t last, int32_t mode);
// Copies the rectangle of the last picture into the canvas; done 0 when
// the view has no picture of its current size.
void GLVRPR(int32_t view, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t& done);

// Picking, toolkit pixels with y from the top. GLGTPK: the hit segment and
// its owners to the root, two words each, cut at count (at most 2,047);
// count out tells the words written, 0 for no hit.
void GLGTPK(int32_t view, int32_t& count, std::span<int32_t> buffer, int32_t x, int32_t y);
// The identifier of the primitive under the pixel in the named segment (name
// unchanged while over it), pick number 100 when another segment is hit.
void GLPKPR(int32_t view, SegmentName& name, int32_t& pick, int32_t x, int32_t y);
// The same with both words of the identifier (a p-line's is its element's
// reference): (100, 0) when another segment, or none, is hit.
void GLPKPR(int32_t view, SegmentName& name, SegmentName& pick, int32_t x, int32_t y);
// One detail of the primitive under the pixel, name and pick as GLPKPR: the
// nearest mesh vertex within 5 pixels (count 1), the nearest edge of the
// facet (count 1), the facet's points (count = points written, at most
// face.size() / 3) and the primitive's world matrix; all counts 0 for none.
void GLPKDT(int32_t view, SegmentName& name, int32_t& pick, int32_t x, int32_t y, std::span<float, 3> vertex,
            int32_t& vertex_count, std::span<float, 6> edge, int32_t& edge_count, std::span<float> face,
            int32_t& face_count, std::span<float, 16> matrix);
// The model point under the pixel, y from the bottom: the stored depth
// unprojected, or the plane through the view centre where nothing is drawn.
void GLGPOS(int32_t view, int32_t x, int32_t y, std::span<float, 3> point);

// ---- The core -----------------------------------------------------------------

void VRG_initialise();
void VRG_terminate();
void VRG_goto(const SegmentName& name);
int32_t VRG_query_exist(const SegmentName& name);
// 0 on success, 1 for a name in use or a kind it does not know.
int32_t VRG_define_segment(int32_t code, const SegmentName& name);
void VRG_delete_segment(const SegmentName& name);
// 300 first child, 301 next sibling, 302 owner; non-zero on success.
int32_t VRG_goto_segment(int32_t code, SegmentName& name);
int32_t VRG_get_segment(int32_t code, SegmentName& name);
void VRG_goto_owner();
void VRG_set_attribute(int32_t number, int32_t value);
int32_t VRG_get_attribute(int32_t number);
void VRG_set_prim_attribute(int32_t kind, const SegmentName& key, int32_t number, int32_t on);
// 0 on success, 1 when the record is refused.
int32_t VRG_define_primitive(int32_t kind, const SegmentName& key, std::span<const int32_t> aux,
                             std::span<const float> data, std::span<const float, 16> matrix);
int32_t VRG_get_primitive(int32_t index, SegmentName& key, int32_t& kind);
void VRG_segment_text(std::span<const float, 3> position, std::string_view text);
// A text on the open segment by its record: where it stands, its matrix and
// its key; the mode and frame words, the text, back and frame colours, its
// size and scale.
struct TextRecord {
    std::array<float, 3> position{};
    Matrix matrix{};
    SegmentName key{};
};
void VRG_segment_text(std::string_view text, const TextRecord& record, int32_t mode, int32_t text_colour,
                      int32_t frame, int32_t back_colour, int32_t size, int32_t frame_colour, float scale);
void VRG_delete_texts();
void VRG_identity_matrix(std::span<float, 16> matrix);
void VRG_set_matrix(std::span<const float, 16> matrix);
void VRG_get_matrix(const SegmentName& name, const SegmentName& relative, std::span<float, 16> matrix);
void VRG_flash_segment(const SegmentName& name, bool on);
void VRG_set_hint(int32_t hint, int32_t value);

// A new view on the kandor canvas of the token; 0 when the token is no canvas.
int32_t VRG_create_window(int32_t canvas_token);
// The view of a window number (the number its creation answered); 0 while
// there is none.
int32_t VRG_get_window(int32_t window);
void VRG_delete_window(int32_t view);
void VRG_set_view_size(int32_t view, int32_t width, int32_t height);
void VRG_set_view_contents(int32_t view, const SegmentName& contents);
void VRG_set_view_centre(int32_t view, std::span<const float, 3> centre);
void VRG_set_view_scale(int32_t view, float scale);
// Radians.
void VRG_set_view_angle(int32_t view, float angle);
void VRG_set_view_twist(int32_t view, float angle);
void VRG_set_view_direction(int32_t view, std::span<const float, 3> direction, float distance);
void VRG_set_view_projection(int32_t view, int32_t projection);
void VRG_set_view_style(int32_t view, int32_t style);
// View attributes: 1 antialiasing (0 off), 2 the quality of rendering (0
// plain), stored for the caller (the headless picture is the same); 3 the
// background colour, 4 the highlight colour. Other numbers are ignored.
inline constexpr int32_t kViewAntialias = 1;
inline constexpr int32_t kViewQuality = 2;
inline constexpr int32_t kViewBackground = 3;
inline constexpr int32_t kViewHighlight = 4;
void VRG_set_view_attribute(int32_t view, int32_t number, int32_t value);
// The attribute's value; 0 for an unknown view or number.
int32_t VRG_get_view_attribute(int32_t view, int32_t number);
void VRG_set_clipping_planes(int32_t view, float far_distance, float near_distance);
void VRG_define_model_clipplane(int32_t view, int32_t index, std::span<const float, 3> point,
                                std::span<const float, 3> normal);
void VRG_set_clipplane_attribute(int32_t view, int32_t operation, int32_t value);
void VRG_update(int32_t view);
// 1 when the rectangle was copied from a picture of the view's current size.
int32_t VRG_view_repair(int32_t view, int32_t x0, int32_t y0, int32_t x1, int32_t y1);

// Deletes the open segment's primitives of the kind with the key; kind 0
// with the null key deletes all of them.
void VRG_delete_primitive(int32_t kind, const SegmentName& key);
// A mark (a short text at a point, as a marker text) on the open segment;
// unmarking drops every mark of it.
void VRG_mark_segment(std::span<const float, 3> position, std::string_view text);
void VRG_unmark_segment();
// The primitives with the key in the named segment draw in the view's
// highlight colour until unflashed.
void VRG_flash_primitive(const SegmentName& segment, const SegmentName& key);
void VRG_unflash_primitive(const SegmentName& segment, const SegmentName& key);

// The view's world-to-eye transform as a row matrix: rows 1 to 3 the model
// axes in eye axes (x right, y up, z towards the eye), row 4 the shift; the
// identity for an unknown view.
void VRG_get_view_matrix(int32_t view, std::span<float, 16> matrix);
// The pen width of overlays (the rubber band), in pixels; 1 until set.
void VRG_width(float width);
// The rubber band between two corners (toolkit pixels), drawn over the
// picture in the canvas only, never into the picture or its IDs; four zeros
// take it away.
void VRG_view_rectangle(int32_t view, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// Hands the view's picture to the printer: the headless printer keeps it
// (pelvane_printed); 1 when there was a picture.
int32_t VRG_view_print(int32_t view);
// Renders the view at width x height into the clipboard (pelvane_clipboard);
// 1 when done.
int32_t VRG_view_copy(int32_t view, int32_t width, int32_t height);
// Repairs the region (x, y, width, height in toolkit pixels) from the last
// picture; repaired 0 when the view has no picture of its current size.
void VRG_view_repair(int32_t view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t& repaired);

// Library pixels: y from the bottom.
int32_t VRG_pick(int32_t view, int32_t x, int32_t y, std::span<int32_t> path);
// The model point under the pixel (y from the bottom): the stored depth
// unprojected, or the plane through the view centre where nothing is drawn.
void VRG_get_pos(int32_t view, int32_t x, int32_t y, std::span<float, 3> point);
// The model point at the pixel and a pick depth (the depth from the eye over
// the eye's distance to the centre, as VRG_pick_zrange gives it).
void VRG_get_pos3(int32_t view, int32_t x, int32_t y, float depth, std::span<float, 3> point);

// Pick lists, toolkit pixels (y from the top). A pick fills the library's
// hit list, read with VRG_pick_next_segment or VRG_pick_next; the next pick
// replaces it. Only segments at or under start count (the null name: all).
// VRG_pick: every segment drawn within tolerance pixels (a square) of the
// point, nearest pixel first, each once with the primitive key of that pixel.
int32_t VRG_pick(int32_t view, int32_t x, int32_t y, int32_t tolerance, const SegmentName& start, int32_t mode,
                 int32_t& count);
// Mode 10: the segments drawn wholly inside the rectangle (corners
// included); any other mode: those with a pixel inside it; in the order of
// their first pixel, rows from the top.
int32_t VRG_pick_rectangle(int32_t view, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t mode,
                           int32_t& count);
// The pick depths (as VRG_get_pos3 takes them) of the nearest and farthest
// pixel of the last pick's hits; both 0 when it hit nothing.
void VRG_pick_zrange(float& zmin, float& zmax);
// The next hit: its segment (and the primitive key); 0 when none is left.
int32_t VRG_pick_next_segment(SegmentName& segment);
int32_t VRG_pick_next(SegmentName& segment, SegmentName& key);

// Features of the primitives drawn at a pixel (toolkit pixels), wanted by
// kind bits: 1 p-points (a point and its direction), 2 p-lines (two ends and
// a direction), 4 vertices, 8 edges (two ends), 16 faces (four corners; a
// triangle's last corner repeated). A new feature pick (any mode) lists the
// features of the hit primitive and of the p-points and p-lines of its
// segment within 6 pixels; mode 1 lets the caller go on through the list.
int32_t VRG_pick_feature(int32_t view, int32_t x, int32_t y, const SegmentName& start, int32_t kinds, int32_t mode);
// The next listed feature: its kind, segment, the primitive's world matrix
// and its points in the primitive's own frame (a direction is given as the
// point one unit along it from the origin), at most coordinates.size() / 3;
// answers the points written, 0 when none is left.
int32_t VRG_pick_next_feature(int32_t& kind, SegmentName& segment, std::span<float, 16> matrix,
                              std::span<float> coordinates);
// The detail of the primitive at the pixel (as GLPKDT) with the points in
// the primitive's own frame and its world matrix: the nearest vertex within
// 5 pixels, the nearest edge of the face, and the face's corners (at most
// face.size() / 3). The segment is the hit one under start.
void VRG_pick_detail(int32_t view, int32_t x, int32_t y, const SegmentName& start, SegmentName& segment,
                     std::span<float, 3> point, int32_t& point_count, std::span<float, 6> edge, int32_t& edge_count,
                     std::span<float> face, int32_t& face_count, std::span<float, 16> matrix);

// Every call of the routine layer is written to this file, one line each,
// from now on; an empty path stops the log.
void VRG_set_dump_file(std::string_view path);

// ---- Hooks for tests, snapshots and the dump command -------------------------

// The forest depth first, two spaces of indent a level, numbers with 6
// significant digits, "-" for an empty list:
//   segment A B kind K attributes N=V ... [flashed] matrix M1 ... M16
//     primitive KIND identifier I J aux ... data ... [hidden] box X0 Y0 Z0 X1 Y1 Z1
//     marker X Y Z "TEXT"
// (attributes listed are those not 0; the box is the primitive's world box).
std::string pelvane_dump_tree();
// The view's last picture as an 8-bit RGB PNG / as the ids file
// ("PLVIDS01", width, height, then segment, identifier and face per pixel,
// little-endian int32, rows from the top); false when there is no such view
// or the file cannot be written.
bool pelvane_write_png(int32_t view, const std::string& path);
bool pelvane_write_ids(int32_t view, const std::string& path);

struct PixelId {
    SegmentName segment{};
    SegmentName identifier{};
    int32_t face = 0;
    bool operator==(const PixelId&) const = default;
};
// The view's last picture: colours 0xRRGGBB and IDs, rows from the top.
struct ViewPicture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> colour;
    std::vector<PixelId> ids;
};
// False when there is no such view.
bool pelvane_view_picture(int32_t view, ViewPicture& picture);
// A view's camera as last set: centre, direction towards the eye and its
// distance, angle and twist (radians), scale, projection, style and the
// clipping distances; false when there is no such view.
struct ViewCamera {
    std::array<float, 3> centre{};
    std::array<float, 3> direction{};
    float distance = 0;
    float angle = 0;
    float twist = 0;
    float scale = 0;
    int32_t projection = 0;
    int32_t style = 0;
    float front = 0;
    float back = 0;
    // The model clip planes: point and normal, and whether each is on.
    std::array<std::array<float, 6>, 6> planes{};
    std::array<bool, 6> planes_on{};
};
bool pelvane_view_camera(int32_t view, ViewCamera& camera);
// The views that exist, in creation order.
std::vector<int32_t> pelvane_views();

struct Counters {
    int64_t segments_defined = 0;
    int64_t segments_deleted = 0;
    int64_t primitives_defined = 0;
    int64_t matrices_set = 0;
    int64_t attributes_set = 0;
    int64_t renders = 0;
    int64_t renders_in_part = 0;  // of those, the ones that drew only what changed
};
Counters pelvane_counters();
// With on, every render draws the whole picture, as before renders drew only
// what changed since the picture was drawn (tests compare the two ways).
void pelvane_set_whole_renders(bool on);
// With on, a rectangle pick reads every pixel one by one, as before it passed
// over runs of one segment outside the rectangle (tests compare the two).
void pelvane_set_pixel_rectangle_picks(bool on);
// With on, each primitive or text noted as changed has its box carried into
// the world at once, as before the later parts of one segment joined its
// change in the segment's own frame (tests compare the two).
void pelvane_set_part_by_part_changes(bool on);
// With on, each update reads the whole colour table to see whether the
// picture's colours still hold, as before an unchanged table was known by
// its revision (tests compare the two).
void pelvane_set_colours_read_every_update(bool on);

// What the headless printer was given last (the number of pictures printed
// and the last one) and what the clipboard holds; empty pictures before.
int32_t pelvane_printed(ViewPicture& last);
ViewPicture pelvane_clipboard();
// The overlay pen width.
float pelvane_width();

}  // namespace pelvane
