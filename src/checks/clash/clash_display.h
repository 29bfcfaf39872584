#pragma once
// What the draw list asks of the clash display: highlighting elements in a
// colour of their own, lowlighting them again, and the highlight of a length
// of a tube piece. The display keeps the segments it highlighted, so that a
// lowlight restores exactly those.
// Implemented in pending.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

// The clash display's shared record: the segment names it highlighted (a
// tube piece's first word negated), oldest first, and the two words of its
// state that a length highlight is given.
struct ClashHighlightRecord {
    std::vector<std::array<int32_t, 2>> highlighted;
    std::array<int32_t, 2> length_state{};
    // On while clash highlighting is shown.
    bool shown = false;
    // The automatic clash update: on, the graphics update after a change
    // also checks the display's elements again. Off at module start.
    bool automatic_update = false;
};
ClashHighlightRecord& clash_highlight_record();

// Highlights the element's segment, or its tube-piece segment when the
// implied-tube flag is set, and records it. Colour word 1 gives colour 192,
// 2 colour 191, a negative word that colour index.
void CHLHIL(std::span<const int32_t, 2> element, bool implied_tube, int32_t colour);
// Lowlights one recorded item (first word negated for a tube piece).
void CHLITM(std::span<const int32_t, 2> element);
// Lowlights every recorded item and empties the record.
void CHLLOL();
// The clash colour code recorded for an element, 0 when none.
int32_t CHLCOD(std::span<const int32_t, 2> element);
// Highlights a clash pair: the first element (its tube) with colour word
// 1, the second with 2.
void CRGRAP(std::span<const int32_t, 2> first, bool first_tube, std::span<const int32_t, 2> second,
            bool second_tube);
// Highlights a length of a tube piece as temporary segments.
void PRTHIL(std::span<const int32_t, 2> item, int32_t kind, float length, int32_t colour, int32_t state1,
            int32_t state2);
// Brings the clash highlighting up to date after a model change.
void UPCLSH();
// Checks the listed elements and displays the clashes found.
void CKLDIS();
// Empties the clash display list.
void CKLMTY();

}  // namespace krv
