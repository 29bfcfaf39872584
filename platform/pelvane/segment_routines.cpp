// The routine layer over the core's segments, attributes and primitives.
#include <algorithm>

#include "platform/kandor/event_script.h"
#include "platform/pelvane/call_log.h"
#include "platform/pelvane/library.h"
#include "platform/pelvane/matrices.h"

namespace pelvane {
namespace {

// Looks up a primitive of the open segment by its index, counted from 0. Null comes back when no
// segment is open or the index is negative or past the end. The pointer leads into the segment's
// own list, so the callers read from it at once and do not keep it.
const Primitive* open_primitive(int32_t index) {
    const Segment* open = library().open;
    if (open == nullptr || index < 0 || static_cast<std::size_t>(index) >= open->primitives.size()) return nullptr;
    return &open->primitives[static_cast<std::size_t>(index)];
}

}  // namespace

// Both arguments go only to the log. Initialising empties the forest, so a second call drops every
// segment, while views and hints stay until GLSTOP.
void GLINIT(int32_t zero, int32_t display) {
    log_call("GLINIT", zero, display);
    VRG_initialise();
    kandor::kandor_set_snapshot_writer(write_snapshot_files);
}

void GLCHCL(int32_t entry) { log_call("GLCHCL", entry); }

// Undoes GLINIT: the forest, views, hints, hits and features go first, then an empty writer
// replaces write_snapshot_files in kandor.
void GLSTOP() {
    log_call("GLSTOP");
    VRG_terminate();
    kandor::kandor_set_snapshot_writer({});
}

void GLVRSN(std::string& version) { version = "PELVANE 1.0"; }

// Answers 1 or 0 and leaves the open segment as it was.
int32_t GLXIST(const SegmentName& name) {
    log_call("GLXIST", name);
    return VRG_query_exist(name);
}

void GLGOTO(const SegmentName& name) {
    log_call("GLGOTO", name);
    VRG_goto(name);
}

// The result is dropped because 1 covers two cases: a refused call, and a name already held, whose
// segment is then opened. A caller that must tell them apart asks GLXIST beforehand.
void GLDFSG(int32_t kind, const SegmentName& name) {
    log_call("GLDFSG", kind, name);
    static_cast<void>(VRG_define_segment(kind, name));
}

void GLOWNR() {
    log_call("GLOWNR");
    VRG_goto_owner();
}

void GLDELE(const SegmentName& name) {
    log_call("GLDELE", name);
    VRG_delete_segment(name);
}

// On false the name is left untouched, so callers test the result before reading it.
bool GLGSEG(int32_t query, SegmentName& name) {
    log_call("GLGSEG", query);
    return VRG_get_segment(query, name) != 0;
}

void GLSATT(int32_t attribute, int32_t value) {
    log_call("GLSATT", attribute, value);
    VRG_set_attribute(attribute, value);
}

void GLSMAT(std::span<const float, 16> matrix) {
    log_call("GLSMAT", matrix);
    VRG_set_matrix(matrix);
}

// When relative names no segment, the matrix is the one to the top of the forest; when name itself
// is unknown, it is the unit matrix.
void GLGMAT(const SegmentName& name, const SegmentName& relative, std::span<float, 16> matrix) {
    log_call("GLGMAT", name, relative);
    VRG_get_matrix(name, relative, matrix);
}

void GLUNIT(std::span<float, 16> matrix) { VRG_identity_matrix(matrix); }

void GLHINT(int32_t hint, int32_t value) {
    log_call("GLHINT", hint, value);
    VRG_set_hint(hint, value);
}

void GLDFPR(int32_t kind, const SegmentName& identifier, std::span<const int32_t> aux, std::span<const float> data,
            std::span<const float, 16> matrix) {
    log_call("GLDFPR", kind, identifier, aux, data, matrix);
    static_cast<void>(VRG_define_primitive(kind, identifier, aux, data, matrix));
}

bool GLGPRI(int32_t index, SegmentName& identifier, int32_t& kind) {
    return VRG_get_primitive(index, identifier, kind) != 0;
}

// Answers for kind 10 only. The index counts primitives of all kinds, so a caller walking the list
// gets false, with nothing written, at the others.
bool GLGPPT(int32_t index, SegmentName& identifier, std::span<float, 3> point) {
    const Primitive* primitive = open_primitive(index);
    if (primitive == nullptr || primitive->kind != 10 || primitive->data.size() < 3) return false;
    identifier = primitive->identifier;
    // Where the point stands in its segment: a marker is often defined at
    // its own origin and placed by its matrix.
    const Point3 placed = transform_point(primitive->matrix, {primitive->data[0], primitive->data[1], primitive->data[2]});
    std::copy(placed.begin(), placed.end(), point.begin());
    return true;
}

bool GLGPLN(int32_t index, SegmentName& identifier, std::span<float, 6> ends) {
    const Primitive* primitive = open_primitive(index);
    if (primitive == nullptr || primitive->kind != 19 || primitive->data.size() < 6) return false;
    identifier = primitive->identifier;
    std::copy_n(primitive->data.begin(), 6, ends.begin());
    return true;
}

void GLSPAT(int32_t kind, const SegmentName& identifier, int32_t attribute, int32_t on) {
    log_call("GLSPAT", kind, identifier, attribute, on);
    VRG_set_prim_attribute(kind, identifier, attribute, on);
}

void GLMK(std::span<const float, 3> position, std::string_view text, int32_t declared_length, int32_t used_length) {
    // The smaller length wins and is held between 0 and the text's size: used 12, declared 8 and a
    // text of 20 give 8, and a negative length gives an empty text.
    const auto used = static_cast<std::size_t>(std::clamp<int64_t>(
        std::min(used_length, declared_length), 0, static_cast<int64_t>(text.size())));
    log_call("GLMK", position, text.substr(0, used));
    VRG_segment_text(position, text.substr(0, used));
}

void GLUNMK() {
    log_call("GLUNMK");
    VRG_delete_texts();
}

// The second name is only logged; the flashing goes by the first.
void GLFL(const SegmentName& name, const SegmentName& relative) {
    log_call("GLFL", name, relative);
    VRG_flash_segment(name, true);
}

void GLUNFL(const SegmentName& name, const SegmentName& relative) {
    log_call("GLUNFL", name, relative);
    VRG_flash_segment(name, false);
}

}  // namespace pelvane
