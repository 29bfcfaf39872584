// A length at either end of a tube piece highlighted: the piece drawn again
// as separate pieces, each in a sub-segment of its own, the highlighted ones
// in their colours and the rest as drawn.
#include <algorithm>
#include <array>
#include <cmath>

#include "checks/clash/clash_display.h"
#include "checks/clash/krvclx/highlight_list.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/tubes/tube_pieces.h"
#include "graphics/drawlist/build/implied_tubes.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/css/element_segments.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

// Highlights a length at one end of an implied tube by redrawing the tube as up to three
// consecutive pieces. PRTHIL measures the tube, merges the request with any highlight already
// listed for the other end, has draw_pieces build the pieces, and then brings the list into line
// with the new segment numbers. A tube has either one whole record or at most one length record
// for each end, never both kinds, and CHLHIR relies on the same rule.
constexpr int32_t kTubeModule = 61;
constexpr int32_t kTubeTooShort = 311;
constexpr float kShortestTube = 1.0F;

// Only the lowest bit counts: 3 and -1 are true, 2 is false.
bool logical(int32_t value) { return (value & 1) != 0; }

struct Tube {
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    float length = 0.0F;
    bool drawable = false;
};

// The tube leaving the component, in the component's frame.
Tube tube_of(std::span<const int32_t, 2> component) {
    Tube tube;
    const DB_StackGuard keep;
    // A component that cannot be reached yields a length of 0, which PRTHIL reports as a tube that
    // is too short.
    if (!go_to_reference(component)) {
        db_clear_error();
        return tube;
    }
    std::array<float, 3> start_direction{};
    std::array<float, 3> end_direction{};
    float start_bore = 0.0F;
    float end_bore = 0.0F;
    int32_t connection = 0;
    std::array<int32_t, 4> flags{};
    std::array<int32_t, 2> named{};
    std::array<float, 9> duct{};
    GTTUBD(component, tube.start, start_direction, start_bore, connection, flags[0], flags[1], named, tube.end,
           end_direction, end_bore, connection, flags[2], flags[3], duct);
    tube.length = std::hypot(tube.end[0] - tube.start[0], tube.end[1] - tube.start[1], tube.end[2] - tube.start[2]);
    bool aligned = false;
    tube.drawable = LIMPOK(tube.start, start_direction, start_bore, logical(flags[0]), logical(flags[1]), tube.end,
                           end_direction, end_bore, logical(flags[2]), logical(flags[3]), aligned) &&
                    aligned;
    db_clear_error();
    return tube;
}

// One piece of the tube, from and to distances along it from its start.
struct Piece {
    float from = 0.0F;
    float to = 0.0F;
    int32_t colour = 0;  // 0: as the tube is drawn
};

// Draws the pieces into sub-segments of the open tube segment; the numbers
// of their segments in order.
std::array<int32_t, 3> draw_pieces(std::span<const int32_t, 2> component, std::span<const Piece> pieces) {
    std::array<int32_t, 3> numbers{};
    std::size_t drawn = 0;
    for (const Piece& piece : pieces) {
        // Empty pieces are skipped, so the numbers are packed in drawing order and do not tell
        // which piece is which. A tube of 1000 with only its first 300 highlighted gives two
        // numbers and a trailing 0.
        if (!(piece.to > piece.from) || drawn == numbers.size()) continue;
        const int32_t number = css_next_segment_number();
        // The first piece goes in below the open tube segment and the later ones beside it, so a
        // single step up after the loop leaves the pieces, and a second leaves the tube segment.
        pelvane::GLDFSG(drawn == 0 ? pelvane::kChildSegment : pelvane::kSiblingSegment, {number, 0});
        if (piece.colour != 0) pelvane::GLSATT(pelvane::kAttributeColour, piece.colour);
        build_implied_tube_part(component, piece.from, piece.to);
        numbers[drawn++] = number;
    }
    if (drawn > 0) pelvane::GLOWNR();
    pelvane::GLOWNR();
    return numbers;
}

// The representation word the pieces are drawn with, put back on leaving.
class DrawingOptions {
public:
    explicit DrawingOptions(int32_t word) : saved_(representation_settings().words[0]) {
        representation_settings().words[0] = word;
    }
    ~DrawingOptions() { representation_settings().words[0] = saved_; }
    DrawingOptions(const DrawingOptions&) = delete;
    DrawingOptions& operator=(const DrawingOptions&) = delete;

private:
    int32_t saved_;
};

}  // namespace

void PRTHIL(std::span<const int32_t, 2> reference, int32_t end_code, float length, int32_t code,
            int32_t drawing_options) {
    const Tube tube = tube_of(reference);
    if (tube.length <= kShortestTube) return ERROR(kTubeModule, kTubeTooShort, true);
    length = std::min(length, tube.length);
    // This test comes before the segment or the list is touched, so a tube that cannot be drawn
    // keeps its present look and records.
    if (!tube.drawable) return;
    const std::array<int32_t, 2> name{-reference[0], reference[1]};
    // The segment stays open until draw_pieces closes it, so nothing between the two may return
    // early.
    tube_segment_renew(name);

    int32_t state = 0;
    int32_t index = 0;
    TubeLengthRecords lengths;
    CHLCOD(name, 0, state, index, lengths);
    // Either remaining state means a whole highlight, which the length record is to replace. The
    // second look-up resets state and index, which would otherwise refer to the removed record.
    if (state != kHighlightTubeLengths && state != kHighlightNotListed) {
        highlight_remove(index);
        CHLCOD(name, 0, state, index, lengths);
    }
    const bool from_start = end_code == 3 || end_code == 5;
    const int32_t kind = from_start ? kLengthAtStart : kLengthAtEnd;
    const std::size_t own = static_cast<std::size_t>(kind - 1);
    const std::size_t other = 1 - own;
    // The sign is turned for the list: a colour number of 5 is stored as -5 and drawn in colour 5.
    const int32_t colour = clash_colour_of(-code);

    // The pieces from the start: the start's highlight, the middle, the
    // end's highlight.
    const float other_length = lengths.found[other] ? std::min(static_cast<float>(lengths.lengths[other]), tube.length) : 0.0F;
    const int32_t other_colour = lengths.found[other] ? clash_colour_of(lengths.codes[other]) : 0;
    const float at_start = from_start ? length : other_length;
    const float at_end = from_start ? other_length : length;
    const int32_t start_colour = from_start ? colour : other_colour;
    const int32_t end_colour = from_start ? other_colour : colour;
    // Where the two highlights overlap, the start's wins. In a tube of 1000 with 700 at the start
    // and 500 at the end, this gives 700: the middle is empty and the end piece runs from 700 to
    // 1000. With 300 and 200 the middle runs from 300 to 800.
    const float middle_end = std::max(at_start, tube.length - at_end);
    const std::array<Piece, 3> pieces{Piece{0.0F, at_start, start_colour}, Piece{at_start, middle_end, 0},
                                      Piece{middle_end, tube.length, end_colour}};
    std::array<int32_t, 3> numbers{};
    {
        // The options last only for this block, so the former representation word is back before
        // the records are written.
        const DrawingOptions options(drawing_options);
        numbers = draw_pieces(reference, pieces);
    }

    HighlightRecord record{name, -code, kind, static_cast<int32_t>(length), numbers};
    // Highlighting the same end again overwrites its record, keeping one for each end; neither
    // writing nor appending moves the other end's record, so its index still holds below.
    if (lengths.found[own]) {
        highlight_write(lengths.indexes[own], record);
    } else {
        highlight_append(record);
    }
    if (lengths.found[other]) {
        HighlightRecord kept = highlight_record(lengths.indexes[other]);
        // The other end was redrawn as well, so its old segment numbers are stale. AIDPCK finds
        // the tube from a segment by these numbers; the code and length stay as they were.
        kept.segments = numbers;
        highlight_write(lengths.indexes[other], kept);
    }
}

}  // namespace krv
