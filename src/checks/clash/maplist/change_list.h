#pragma once
// The map change list: the elements whose map entries must be refiled,
// gathered while commands run and refiled all at once before the map is
// next read. It is a tree of scratch-area elements that mirrors the element
// hierarchy: each node holds an element reference, its type and a flag (1
// refile it and everything below it; 0 a path node standing for an owner of
// listed elements), so that listing an element makes its listed descendants
// redundant and a branch can be refiled member by member.
//
// The tree operations are general: any list tree whose root is a scratch
// element takes them.
// Implemented in list_trees.cpp and change_list.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

struct ChangeNode {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t flag = 0;
};
// The words of a node (all 0 for a root or a handle that is no node).
ChangeNode read_change_node(int32_t node);

// ---- List trees
void GLSADD(int32_t root, std::span<const int32_t, 2> element, int32_t type, int32_t flag);
void GLSDEL(int32_t root, std::span<const int32_t, 2> element);
// Whether a child of the node holds the element; found is that child.
bool GLSFND(int32_t node, std::span<const int32_t, 2> element, int32_t& found);
// Forget the owner chains kept for additions and for deletions.
void GLSAIN();
void GLSDIN();
// Writes every node below the root through the debug output.
void GDUMPL(int32_t root);
// The next node in pre-order (with skip_children, past the node's
// children); false at the end.
bool MLSNXT(int32_t& node, bool skip_children);

// ---- The map change list
// Its root: 0 until MPCNIT made it.
int32_t map_change_list();
// A new empty list, nothing remembered of the last one.
void MPCNIT();
// The element's entries must be refiled; without force a repeat of the last
// element added is ignored.
void MLSADD(std::span<const int32_t, 2> element, int32_t type, bool force);
// The element was deleted.
void MPDEL(std::span<const int32_t, 2> element, int32_t type);
// Refiles everything listed and starts a new list.
void VDEMPR();
// Refiles the element and everything below it at once.
void VDEMPR(std::span<const int32_t, 2> element);

}  // namespace krv
