#pragma once
// Construction aids: lines, arcs, texts, arrows, spheres, boxes and
// cylinders placed in the 3D views by the aid command, each kind in its own
// list and under its own group segment (20 to 26) of the aids segment (2, 0),
// and the arrow that follows the current element (segment 27). Aids of one
// kind with the same aid number share one segment. The aid start (AIDINI) is
// declared with the draw list's other starts in drawlist_start.h.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "graphics/drawlist/drawlist_name_codes.h"

namespace krv {

using AidPoint = std::span<const float, 3>;

// The seven aid kinds, in the order of their lists and group segments.
enum class AidKind : int32_t { line = 0, text, arrow, arc, sphere, box, cylinder };
inline constexpr int32_t kAidKinds = 7;

// Where each kind lives: its group segment (n, 0), the words of its list's
// header (word 1 the entry count) and of each entry.
struct AidListLayout {
    int32_t group = 0;
    int32_t header = 0;
    int32_t entry = 0;
};
inline constexpr std::array<AidListLayout, kAidKinds> kAidListLayouts{{
    {20, 9, 9},      // lines: number, segment, style, start, end
    {21, 9, 1005},   // texts: number, segment, position, compiled text expression
    {22, 10, 10},    // arrows: number, segment, position, direction, length, head proportion
    {23, 11, 11},    // arcs: number, segment, first, second and third point
    {24, 6, 6},      // spheres: number, segment, centre, diameter
    {25, 12, 12},    // boxes: number, segment, solid, centre, angles, sides X, Y, Z
    {26, 6, 11},     // cylinders: number, segment, solid, centre, angles, diameter, height
}};
constexpr const AidListLayout& aid_layout(AidKind kind) { return kAidListLayouts[static_cast<std::size_t>(kind)]; }
// The aid number of an aid given none.
inline constexpr int32_t kNoAidNumber = -1;

// The aid lists (a shared record): one element of the aid area per kind,
// word 1 of each the entry count, the entries after the kind's header
// (entry word 1 the aid number, word 2 the aid segment number).
struct AidLists {
    int32_t area = 0;
    std::array<int32_t, kAidKinds> lists{};
};
AidLists& aid_lists();

// The aid settings others read (a shared record).
struct AidSettings {
    int32_t translucency = 0;  // 0 to 99
    bool ce_arrow_on = false;
    int32_t ce_arrow_kind = drawlist_names::kCeArrowKinds[2];  // one of the three kinds
    float ce_arrow_length = 100.0F;
    float ce_arrow_proportion = 0.2F;
};
AidSettings& aid_settings();

// The aid command's action routine, called with the step number.
void AIDL(int32_t& step);
// Draws and records a line aid; the macro language's geometry objects call it too.
void ALINDR(AidPoint start, AidPoint end, int32_t aid_number, int32_t style, int32_t colour);
// Draws and records an arc aid from the first to the second point through the third.
void AARCDR(AidPoint first, AidPoint second, AidPoint third, int32_t aid_number, int32_t style, int32_t colour);
// Deletes every entry of the list with that aid number with its segment;
// true when an entry with a non-zero segment was found.
bool AIDSGD(int32_t aid_number, int32_t list, int32_t count_word, int32_t first_entry_word, int32_t number_offset,
            int32_t segment_offset, int32_t entry_size);
// Deletes the group segment with all its aids, defines it again empty under
// (2, 0) and cuts the list to its header with count 0.
void AIDDSP(int32_t group, int32_t count_word, int32_t first_entry_word, int32_t list);
// AIDDSP on all seven lists.
void AIDDEL();
// Draws the current-element arrow for the current element.
void DRCEAR();

}  // namespace krv
