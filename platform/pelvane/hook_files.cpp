// The hooks for tests, snapshots and the dump command: the tree dump, the
// PNG and ids files of a view's picture, the picture itself and counters.
#include <algorithm>
#include <cstdio>

#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"
#include "platform/pelvane/library.h"
#include "platform/pelvane/render.h"

namespace pelvane {
namespace {

std::string hex_word(int32_t word) {
    // Exactly "0x", eight digits and the closing zero. The cast below keeps the top bit as a
    // digit, so -1 reads 0xffffffff.
    char text[11];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<uint32_t>(word));
    return text;
}

std::string number(double value) {
    char text[32];
    // Adding 0.0 turns a negative zero into a plain one, so equal trees don't differ by "-0". Six
    // significant digits are kept: 1234567 reads 1.23457e+06.
    std::snprintf(text, sizeof text, "%.6g", value + 0.0);
    return text;
}

// Each value brings its own leading space, so 1 and 2.5 give " 1 2.5"; an empty list gives " -" to
// keep its place in the line visible.
template <typename Values>
std::string listed(const Values& values) {
    if (values.empty()) return " -";
    std::string text;
    for (const auto value : values) text += ' ' + number(static_cast<double>(value));
    return text;
}

// Writes a segment, its primitives and markers, then its children one level deeper. The owner's
// world matrix is handed down, so no level has to climb back to the root.
void dump_segment(const Segment& segment, const Matrix& owner_world, int32_t depth, std::string& out) {
    const std::string indent(static_cast<std::size_t>(2 * depth), ' ');
    out += indent + "segment " + std::to_string(segment.name[0]) + ' ' + std::to_string(segment.name[1]) + " kind " +
           std::to_string(segment.kind) + " attributes";
    bool any = false;
    // Counts from 1 because slot 0 is unused. A zero is left out, so the dump shows what is set on
    // this segment, not the value it inherits.
    for (int32_t n = 1; n <= kAttributeCount; ++n) {
        const int32_t value = segment.attributes[static_cast<std::size_t>(n)];
        if (value == 0) continue;
        out += ' ' + std::to_string(n) + '=' + std::to_string(value);
        any = true;
    }
    if (!any) out += " -";
    if (segment.flashed) out += " flashed";
    out += " matrix" + listed(segment.matrix) + '\n';
    const Matrix world = multiply(segment.matrix, owner_world);
    for (const Primitive& primitive : segment.primitives) {
        out += indent + "  primitive " + std::to_string(primitive.kind) + " identifier " +
               std::to_string(primitive.identifier[0]) + ' ' + std::to_string(primitive.identifier[1]) + " aux" +
               listed(primitive.aux) + " data" + listed(primitive.data);
        if (!primitive.shown) out += " hidden";
        if (primitive.flashed) out += " flashed";
        const Matrix m = multiply(primitive.matrix, world);
        // Lowest x, y, z and then highest, in the world: points (1, 2, 3) and (4, 0, 5) give 1 0 3
        // 4 2 5.
        std::array<float, 6> box{};
        bool first = true;
        // The mesh is read without a test, so each primitive must hold one before a dump.
        for (const Point3& p : primitive.mesh->points) {
            const Point3 w = transform_point(m, p);
            for (std::size_t i = 0; i < 3; ++i) {
                // The first point replaces the zeros the box starts with; taking the minimum with
                // them would draw the origin into every box. If no point comes, first stays true
                // and the box reads " -".
                box[i] = first ? w[i] : std::min(box[i], w[i]);
                box[i + 3] = first ? w[i] : std::max(box[i + 3], w[i]);
            }
            first = false;
        }
        out += " box" + (first ? std::string(" -") : listed(box)) + '\n';
    }
    for (const MarkerText& marker : segment.markers) {
        out += indent + "  marker" + listed(marker.position) + " \"" + marker.text + "\"";
        if (marker.look) {
            out += " colours " + hex_word(marker.look->text_colour) + " " + hex_word(marker.look->back_colour) +
                   " size " + std::to_string(marker.look->size);
        }
        out += '\n';
    }
    for (const Segment* child : segment.children) dump_segment(*child, world, depth + 1, out);
}

bool write_bytes(const std::string& path, const std::string& bytes) {
    // The file is then opened as a new one, so an older file of that name has to go first. The
    // result is dropped, since there may be none to delete.
    static_cast<void>(os::delete_file(path));
    const os::Handle file = os::open_file(path, os::Access::write, os::Existence::create_new);
    if (file == os::invalid_handle) return false;
    const bool written = os::write_file(file, bytes.data(), bytes.size()) == static_cast<int64_t>(bytes.size());
    // The close stands first so that it also runs after a short write; behind "written &&" the
    // handle would stay open.
    return os::close_file(file) && written;
}

void append_int(std::string& bytes, int32_t value) {
    const auto word = static_cast<uint32_t>(value);
    // Lowest byte first on any machine: 258 becomes the bytes 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((word >> shift) & 0xFF);
}

}  // namespace

std::string pelvane_dump_tree() {
    std::string out;
    for (const Segment* root : library().roots) dump_segment(*root, identity_matrix(), 0, out);
    return out;
}

// False means no such view, and picture is then left as it was. A view not yet drawn still gives
// true, with width and height 0. The depth keys are not passed on.
bool pelvane_view_picture(int32_t view, ViewPicture& picture) {
    const View* v = find_view(view);
    if (v == nullptr) return false;
    picture.width = v->picture.width;
    picture.height = v->picture.height;
    picture.colour = v->picture.colour;
    picture.ids = v->picture.ids;
    return true;
}

bool pelvane_view_camera(int32_t view, ViewCamera& camera) {
    const View* v = find_view(view);
    if (v == nullptr) return false;
    // The two empty braces are the planes and their switches, filled by the loop below; each plane
    // is six numbers, its point and then its normal.
    camera = {v->centre, v->direction, v->distance, v->angle, v->twist, v->scale, v->projection, v->style, v->front, v->back,
              {}, {}};
    for (std::size_t i = 0; i < v->planes.size(); ++i) {
        const ClipPlane& plane = v->planes[i];
        camera.planes[i] = {plane.point[0], plane.point[1], plane.point[2], plane.normal[0], plane.normal[1], plane.normal[2]};
        camera.planes_on[i] = plane.active;
    }
    return true;
}

bool pelvane_write_png(int32_t view, const std::string& path) {
    const View* v = find_view(view);
    // An empty picture counts as a failure here, while the ids file is written for one with its
    // header alone.
    if (v == nullptr || v->picture.width == 0 || v->picture.height == 0) return false;
    return kandor::kandor_write_raster_png(picture_raster(v->picture), path);
}

bool pelvane_write_ids(int32_t view, const std::string& path) {
    const View* v = find_view(view);
    if (v == nullptr) return false;
    std::string bytes = "PLVIDS01";
    // The header is 16 bytes, the 8-letter tag and two words, and each pixel adds five words, 20
    // bytes. A picture of 2 by 1 makes 56 bytes. Whoever reads these files depends on this order
    // and size.
    bytes.reserve(16 + v->picture.ids.size() * 20);
    append_int(bytes, v->picture.width);
    append_int(bytes, v->picture.height);
    for (const PixelId& id : v->picture.ids) {
        append_int(bytes, id.segment[0]);
        append_int(bytes, id.segment[1]);
        append_int(bytes, id.identifier[0]);
        append_int(bytes, id.identifier[1]);
        append_int(bytes, id.face);
    }
    return write_bytes(path, bytes);
}

std::vector<int32_t> pelvane_views() {
    std::vector<int32_t> numbers;
    for (const auto& view : library().views) numbers.push_back(view->number);
    return numbers;
}

Counters pelvane_counters() { return library().counters; }

void pelvane_set_whole_renders(bool on) { library().whole_renders = on; }

void pelvane_set_pixel_rectangle_picks(bool on) { library().pixel_rectangle_picks = on; }

void pelvane_set_part_by_part_changes(bool on) { library().part_by_part_changes = on; }

void pelvane_set_colours_read_every_update(bool on) { library().colours_read_every_update = on; }

bool write_snapshot_files(const std::string& base) {
    bool written = true;
    for (const auto& view : library().views) {
        // A view with nothing drawn is passed over and doesn't make the snapshot fail.
        if (view->picture.width == 0 || view->picture.height == 0) continue;
        const std::string stem = base + "-view" + std::to_string(view->number);
        // The call stands before "&& written" so that one failed file doesn't keep the later ones
        // from being tried; the failure still reaches the result.
        written = pelvane_write_png(view->number, stem + ".png") && written;
        written = pelvane_write_ids(view->number, stem + ".ids") && written;
    }
    // The tree is written even when no view has a picture.
    return write_bytes(base + "-segments.txt", pelvane_dump_tree()) && written;
}

}  // namespace pelvane
