#pragma once
// Turning one database element into graphics in its segments: the segment
// structure of a top element with its end arrows and tube piece, the model
// of an element (its representation level and line style, its item tree
// drawn primitive by primitive or as faceted bodies, in a second pass for
// translucent insulation), the walks of item trees that decide how, and the
// state one build leaves for the next: the stored transform, the model
// reference and the modelling library's message counter.
// Implemented in top_segments.cpp, model_component.cpp, element_model.cpp,
// faceted_drawing.cpp, item_tree_walks.cpp, model_export.cpp,
// model_state.cpp and modeller_messages.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// An element transform that places nothing elsewhere.
inline constexpr std::array<float, 12> kIdentityTransform{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

// The segment structure of a top element, with the draw-list colour,
// translucency and edges flag; it stays open.
void TOPCRE(std::span<const int32_t, 2> element, int32_t colour, int32_t translucency, bool edges);
// Deletes the segments of a top element.
void TOPDEL(std::span<const int32_t, 2> element);
// The element's model into the open segment (drawing true) or to the model
// export.
void MODCMP(std::span<const int32_t, 2> element, int32_t mode, int32_t export_argument);
// The current element's geometry.
void ELMODL(int32_t mode, int32_t type, int32_t level, int32_t line_style, int32_t export_argument);
// The item tree as faceted bodies; failed becomes 1 when a swept section
// could not be faceted and should be drawn primitive by primitive.
void GMDRAW(int32_t item, std::span<const float, 12> element_transform, int32_t type, bool now, int32_t& failed);
// Whether the first primitive with a sense is negative; transform receives
// its placement relative to the tree (the identity when there is none).
bool LNEGIT(int32_t item, std::span<float, 12> transform);
// Whether the tree subtracts a solid member from a combination.
bool LHOLY(int32_t item);
// The next item of the tree, the iterator made when it is 0; 0 at the end.
int32_t NXTITM(int32_t item, int32_t& iterator);
// The primitive items of a tree: 1 for a primitive item itself.
int32_t CPRMNO(int32_t item);
// Opens (start) or closes one element of the model export.
void EXPENV(int32_t type, int32_t item, int32_t export_argument, bool start);

void TFMSTO(std::span<const float, 12> transform);
void TFMGET(std::span<float, 12> transform);
void PTGMRF(std::span<const int32_t, 2> element);
void GTGMRF(std::span<int32_t, 2> element);

}  // namespace krv
