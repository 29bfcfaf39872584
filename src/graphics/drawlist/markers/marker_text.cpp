// Making a marker: its text, from the element's name or the marker's text
// expression, written at a place that depends on the element's type.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_names.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/section_frames.h"
#include "geometry/backend/tubes/tube_pieces.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "graphics/drawlist/markers/axes_markers.h"
#include "language/expressions/expression_evaluation.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

namespace names = drawlist_names;

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using Point = std::array<float, 3>;

constexpr std::size_t kLongestText = 1000;
constexpr std::string_view kTubePrefix = "Leave tube of ";

// The element's name, or its type and place when it has none.
std::string name_text(std::span<const int32_t, 2> element) {
    std::array<char, kLongestText> text{};
    int32_t length = 0;
    UTNAME(element, text, length);
    db_clear_error();
    return std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kLongestText)));
}

// The text of the expression for the current element; false after
// printing the evaluation error.
bool expression_text(std::span<const int32_t> expression, bool tube, std::string& text) {
    std::array<char, kLongestText> characters{};
    int32_t length = 0;
    int32_t status = 0;
    EXEVST(expression, tube, characters, length, status);
    if (status != 0) {
        MOLMES(status);
        db_clear_error();
        return false;
    }
    text.assign(characters.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kLongestText)));
    return true;
}

void write_marker(const Point& position, std::string_view text) {
    const auto length = static_cast<int32_t>(std::min(text.size(), kLongestText));
    pelvane::GLMK(position, text, length, length);
}

Point read_position(int32_t attribute) {
    Point position{};
    int32_t count = 3;
    DGETRA(attribute, position, count);
    db_clear_error();
    return position;
}

// The middle of the tube piece that leaves the element, in the frame of the
// element's tube-piece segment.
Point tube_middle(std::span<const int32_t, 2> element) {
    Point arrive{};
    Point arrive_direction{};
    Point leave{};
    Point leave_direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    std::array<int32_t, 4> flags{};
    std::array<int32_t, 2> reference{};
    std::array<float, 9> duct{};
    GTTUBE(element, arrive, arrive_direction, bore, connection, flags[0], flags[1], reference, leave,
           leave_direction, bore, connection, flags[2], flags[3], duct);
    db_clear_error();
    return {(arrive[0] + leave[0]) / 2.0F, (arrive[1] + leave[1]) / 2.0F, (arrive[2] + leave[2]) / 2.0F};
}

// A section's segment keeps the frame of the structure around it: without
// a catalogue reference it has no geometry, and with one its item tree holds
// the section's own frame. Its marker goes to the section's start. A fixing
// builds no item tree of its own, so its segment keeps that frame too: its
// marker goes to the origin of its reference position, where its catalogue
// geometry would stand. Every other structural element's segment stands at
// the element already, with or without a catalogue reference: a generic
// section and a panel at their position, joints at their node or along
// their section, fittings where their section or plate places them,
// negatives in their owner; nodes have no segment.
constexpr int32_t kSectionType = names::kStraightSectionType;
constexpr int32_t kSectionStart = name_code("POSS");
constexpr int32_t kFixingType = name_code("FIXING");

Point reference_origin() {
    Point origin{};
    int32_t status = 0;
    PICOPS(origin, status);
    db_clear_error();
    return status == 0 ? origin : Point{};
}

Point marker_position(int32_t type) {
    if (type == kSectionType) return read_position(kSectionStart);
    if (type == kFixingType) return reference_origin();
    return Point{};
}

bool open_segment(const pelvane::SegmentName& name) {
    if (pelvane::GLXIST(name) != 1) return false;
    pelvane::GLGOTO(name);
    return true;
}

}  // namespace

void MRKCRE(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> expression) {
    const Trace trace("markers/MRKCRE");
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return;
    }
    const bool tube = type == kImpliedTubeType;
    std::string text;
    if (expression.empty()) {
        text = name_text(element);
        if (tube) text = (std::string(kTubePrefix) + text).substr(0, kLongestText);
    } else if (!expression_text(expression, tube, text)) {
        return;
    }
    const pelvane::SegmentName segment{tube ? -element[0] : element[0], element[1]};
    if (!open_segment(segment)) return;
    if (tube) {
        write_marker(tube_middle(element), text);
    } else if (names::is_one_of(names::kBranchLikeTypes, type)) {
        // A run is marked at both ends.
        write_marker(read_position(names::kHeadPosition), text + " +");
        write_marker(read_position(names::kTailPosition), text + " -");
    } else {
        write_marker(marker_position(type), text);
    }
    MarkerEntry entry;
    entry.segment = segment;
    entry.expression.assign(expression.begin(), expression.end());
    marker_list().entries.push_back(std::move(entry));
}

}  // namespace krv
