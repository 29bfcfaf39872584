#pragma once
// The clash display: clashing elements drawn in a clash colour, obstructions
// in an obstruction colour, a length at either end of a tube piece drawn as
// pieces of its own, and the display list of elements whose clashes are
// shown, checked again silently after every change of the model. The
// highlight list and the display list are elements of the clash memory
// area "Clasher".
// Implemented in krvclx/.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// Colour codes of the highlight list: a negative code is minus an explicit
// colour number.
inline constexpr int32_t kClashColourCode = 1;
inline constexpr int32_t kObstructionColourCode = 2;
inline constexpr int32_t kNoColourCode = -200;
inline constexpr int32_t kClashColour = 192;
inline constexpr int32_t kObstructionColour = 191;

// Kinds of highlight record.
inline constexpr int32_t kWholeHighlight = 0;
inline constexpr int32_t kLengthAtEnd = 1;
inline constexpr int32_t kLengthAtStart = 2;

inline constexpr int32_t kHighlightRecordWords = 8;

// The two lists' clash-area elements, and the automatic update of the
// CLASHDISPLAY command (off at module start).
struct ClashDisplayLists {
    int32_t highlights = 0;
    int32_t display = 0;
    bool automatic_update = false;
};
ClashDisplayLists& clash_display_lists();

// One record of the highlight list; the reference's first word is negated
// for a tube.
struct HighlightRecord {
    std::array<int32_t, 2> reference{};
    int32_t code = 0;
    int32_t kind = kWholeHighlight;
    int32_t length = 0;
    std::array<int32_t, 3> segments{};
};
int32_t highlight_count();
// Record 1 to highlight_count().
HighlightRecord highlight_record(int32_t index);

// The colour number of a colour code.
int32_t clash_colour_of(int32_t code);

// CHLCOD's states.
inline constexpr int32_t kHighlightSameCode = 0;
inline constexpr int32_t kHighlightOtherCode = 1;
inline constexpr int32_t kHighlightNotListed = 2;
inline constexpr int32_t kHighlightTubeLengths = 3;

// The records of kinds 1 (index 0) and 2 (index 1) that CHLCOD reports.
struct TubeLengthRecords {
    std::array<bool, 2> found{};
    std::array<int32_t, 2> lengths{};
    std::array<int32_t, 2> indexes{};
    std::array<int32_t, 2> codes{};
};

// The clash facility at module start: its area, settings and two lists.
void DCXINI();
// Highlights a clash pair: the first in the clash colour, the second in the
// obstruction colour.
void CRGRAP(std::span<const int32_t, 2> first, bool first_tube, std::span<const int32_t, 2> second,
            bool second_tube);
// Highlights an element (its tube with the flag) through the elements that
// draw it.
void CHLHIL(std::span<const int32_t, 2> reference, bool tube, int32_t code);
// Highlights one drawn element and keeps the highlight list up to date.
void CHLHIR(std::span<const int32_t, 2> reference, int32_t code, std::span<const int32_t, 2> drawn);
// Looks the reference (tube sign included) up in the highlight list.
void CHLCOD(std::span<const int32_t, 2> reference, int32_t code, int32_t& state, int32_t& index,
            TubeLengthRecords& lengths);
// Whether the element has a record in the highlight list.
bool clash_coloured(std::span<const int32_t, 2> reference);
// Removes all clash highlighting.
void CHLLOL();
// Removes the clash highlighting of an element and of everything below it.
void CHLITM(std::span<const int32_t, 2> reference);
// Highlights a length of the tube leaving a component: end codes 3 and 5
// from the tube's start, 4 and 6 from its end; the pieces are drawn with the
// representation word given.
void PRTHIL(std::span<const int32_t, 2> reference, int32_t end_code, float length, int32_t code,
            int32_t drawing_options);
// The component whose highlighted tube piece a picked segment shows, first
// word negated; a null first word when none.
void AIDPCK(int32_t segment, std::span<int32_t, 2> reference);
// Writes the commands that recreate the current highlighting into the query
// output buffer.
void RECENH();
// Renews the clash display after model changes.
void UPCLSH();
// The display list: an element added, its elements checked again, emptied.
void CKLADD(std::span<const int32_t, 2> reference);
void CKLDIS();
void CKLMTY();
// The check-list entries of an element and its tubes.
void CLLADD(std::span<const int32_t, 2> reference);
// Whether a tube leaves the current element.
bool LTUBOK();

}  // namespace krv
