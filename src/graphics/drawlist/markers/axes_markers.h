#pragma once
// The axes aid and the element markers of the 3D views. The axes are one
// segment under the aids segment; a marker is a text label in its element's
// segment, recorded in the marker list so that it can be refreshed when the
// element changes and removed when it leaves the draw list.
// MRKINI, of the draw list's start-up, is declared in drawlist_start.h.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

// The axes as last drawn (cleared by AXEDEL and by the aids' start-up).
struct AxesRecord {
    std::array<float, 3> position{0.0F, 0.0F, 0.0F};
    float height = 1000.0F;
    bool on = false;
};
AxesRecord& axes_record();

// One marker: the segment name of the marked element (its first word
// negated for an implied tube) and the marker's text expression (code words
// of the expression layer; empty: the element's name is used).
struct MarkerEntry {
    std::array<int32_t, 2> segment{0, 0};
    std::vector<int32_t> expression;
};
struct MarkerList {
    std::vector<MarkerEntry> entries;
};
MarkerList& marker_list();

// AXES command action.
void RAXES(int32_t& step);
// Draws the axes of that height at the position and records them.
void AXECRE(float height, std::span<const float, 3> position);
void AXEDEL();
// Three full axis lines from -height to +height under the axes transform.
void AXEPAR(std::span<const float, 16> transform, float height);
// The axis labels at the label distance: x, y, z and their negatives in
// lower case, else E, N and U.
void AXELAB(bool lower_case, float distance);

// MARK and UNMARK command action.
void TAG(int32_t& step);
// Marks one element with the text expression (empty: its name).
void MRKELE(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> expression);
// Makes the marker of one element again after it changed.
void RMKELE(std::span<const int32_t, 2> element, int32_t type);
// Removes the marker of one element, and all markers.
void UNMELE(std::span<const int32_t, 2> element, int32_t type);
void UNMALL();
// True when a marker is recorded under the segment name, with its entry
// (1 first) and its text expression.
bool LMARKD(std::span<const int32_t, 2> segment, int32_t& entry, std::vector<int32_t>& expression);
// Writes the marker text into the element's segment and records it.
void MRKCRE(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> expression);
// Removes the marker of entry n (1 first) while its segment exists.
void MRKDEL(int32_t entry);
// Called as the element is deleted: the working grid's origin element moves
// off it.
void GRELDL(std::span<const int32_t, 2> element);

}  // namespace krv
