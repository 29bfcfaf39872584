// The meaning of a picked segment's name, of a pick number inside it, of a
// picked detail and of an aid segment.
#include <array>
#include <string_view>

#include "checks/clash/clash_display.h"
#include "graphics/drawlist/aids/construction_aids.h"
#include "graphics/drawlist/pick_services.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

using FeedbackTrace = RoutineTrace<kGeneralCommandsFlag>;

// Tested before the pin case, since both have a positive first word and a zero second word: {3, 0}
// is the axes, {5, 0} a pin.
constexpr int32_t kAxesWord = 3;

// The name is read and may be rewritten: when a clash aid was picked, the caller gets back the
// element behind it, not the aid's segment.
std::string_view segment_kind(std::span<int32_t, 2> name) {
    const int32_t first = name[0];
    const int32_t second = name[1];
    if (first > 0 && second != 0) return "ELEMENT";
    if (first == kAxesWord && second == 0) return "AXES";
    if (first > 0) return "PIN";
    if (first < 0 && second == 0) {
        const std::array<int32_t, 2> kept{first, second};
        std::array<int32_t, 2> recorded{};
        AIDPCK(first, recorded);
        // A zero first word means no element is recorded for this aid, so it stays a plain
        // construction aid.
        if (recorded[0] != 0) {
            // The clash aid hands its element back with the first word negated.
            name[0] = -recorded[0];
            name[1] = recorded[1];
            return "TUBING";
        }
        name[0] = kept[0];
        name[1] = kept[1];
        return "KORVALAID";
    }
    // Only names with a non-zero second word get here; the zero case has returned above.
    if (first < 0) return "TUBING";
    return "UNKNOWN";
}

// The sign of the first word parts p-points from d-points, so the geometry value must be tested
// before either.
std::string_view pick_number_kind(std::span<const int32_t, 2> pick) {
    const int32_t first = pick[0];
    const int32_t second = pick[1];
    if (first == kGeometryPick && second == 0) return "GEOM";
    if (first > 0 && second > 0) return "PLINE";
    if (first > 0 && second == 0) return "PPOINT";
    if (first > 0) return "UNKNOWN";
    if (second == 0) return "DPOINT";
    return "UNKNOWN";
}

}  // namespace

// FULL reads the two words as a segment name and may change them; RESTRICTED and DETAILED read
// them as a pick number and leave them alone. Trailing blanks in the option are ignored.
void PKDECD(std::span<char> kind, std::span<int32_t, 2> name, std::string_view option) {
    const FeedbackTrace trace("krv_feedback/PKDECD");
    const std::string_view wanted = trim_right(option);
    if (wanted == "FULL") {
        put_padded(kind, segment_kind(name));
    } else if (wanted == "RESTRICTED" || wanted == "DETAILED") {
        put_padded(kind, pick_number_kind(name));
    } else {
        put_padded(kind, "UNKNOWN");
    }
}

void PKDETL(std::span<char> kind, int32_t vertices, int32_t edges, int32_t faces, int32_t& shape) {
    const FeedbackTrace trace("krv_feedback/PKDETL");
    std::string_view text = "UNKNOWN";
    shape = 6;
    if (vertices >= 1) {
        text = "VERTEX";
        // A vertex wins over edges and faces, and a facet needs an edge count of zero: 0 vertices,
        // 2 edges and 1 face give EDGE and 9.
        shape = 8;
    } else if (faces > 0 && edges == 0) {
        text = "FACET";
        shape = 10;
    } else if (edges > 0) {
        text = "EDGE";
        shape = 9;
    }
    put_padded(kind, text);
}

void PKAID(std::span<char> kind, std::span<const int32_t, 2> segment, int32_t& aid_number) {
    const FeedbackTrace trace("krv_feedback/PKAID");
    // One index serves these texts, the aid lists and their layouts, so all three must keep the
    // same order.
    static constexpr std::array<std::string_view, kAidKinds> kKindTexts{"LINE",   "TEXT", "ARROW",   "ARC",
                                                                         "SPHERE", "BOX",  "CYLINDER"};
    put_padded(kind, "UNKNOWN");
    // Stays -1, with UNKNOWN, when no list holds the segment.
    aid_number = -1;
    const AidLists& lists = aid_lists();
    for (int32_t k = 0; k < kAidKinds; ++k) {
        const int32_t list = lists.lists[static_cast<std::size_t>(k)];
        if (list == 0 || !HQEXST(list)) continue;
        const AidListLayout& layout = kAidListLayouts[static_cast<std::size_t>(k)];
        const int32_t count = HGETI1(list, 1);
        for (int32_t n = 0; n < count; ++n) {
            // Entries follow the header words, counted from 1: with a header of 2 and entries of 5
            // words, the second starts at 2 + 1 + 5 = 8. Its first word is the aid number, its
            // second the segment's first word.
            const int32_t at = layout.header + 1 + n * layout.entry;
            if (HGETI1(list, at + 1) != segment[0]) continue;
            put_padded(kind, kKindTexts[static_cast<std::size_t>(k)]);
            aid_number = HGETI1(list, at);
            return;
        }
    }
}

}  // namespace krv
