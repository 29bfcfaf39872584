#pragma once
// The walks of the picture store, which never change it: pictures,
// segments, groups and records reported event by event to a visitor, with
// instances followed into the segments they name; and the small questions
// of the store (boxes, attribute chains, the edit position, links, owners,
// element lists).
//
// Events (the ints are those of the picture output's operations):
//   'I' entering an element: (element, link code, 0); link 6 a first child,
//       3 a next sibling, 9 an instanced segment
//   'K' an attribute of it: (element, attribute 1 to 5, value); the visitor
//       sets word 1 to 0 to skip the element
//   'L' its transform: (element, link code, 0) and six reals
//   'O' / 'P' a group opens / closes: (number, 1 plain or outline, 2 area,
//       the area value or 0)
//   '=' a text: (PRN, element, first word of its internal text, its words)
//       and the six placement reals
//   '>' '?' '@' 'A' 'B' 'C' 'D' a primitive of class 2, 3, 4, 5, 7, 8, 9:
//       (PRN, element, first data word, data words)
//   'F' an instance: (1, the picture element holding the master, the master
//       segment) and its six reals; the visitor sets word 1 to 0 to enter it
//   'J' climbing to an owner, or leaving an instance: the ints of the last 'I'
// A walk started on an element never steps to that element's siblings or
// owner; climbing back to it is a 'J'. The walk runs on the store's stacks,
// so a deep nesting costs words of the kernel area, not the machine stack.
// Implemented in traversal_engine.cpp, traversal_entries.cpp, store_helpers.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

using TraversalVisitor = std::function<void(int32_t event, std::span<int32_t> ints, std::span<const float> reals)>;

// Modes of GKTRAV: 1 an element and (by its link) everything below it, 2 the
// element alone, 3 one group (arguments: element, word of its header), 4 the
// records from a first to a last word (arguments: element, first, last).
void GKTRAV(const TraversalVisitor& visitor, int32_t mode, std::span<const int32_t> arguments);
// The children of a picture in order, with everything below them; an unknown
// picture is error 4 (fatal).
void GKTRPC(const TraversalVisitor& visitor, int32_t picture);
// From a position (segment, group number, record ordinal): the segment with
// everything below it (no group), one group (no ordinal) or one record.
void GKTRPS(const TraversalVisitor& visitor, const std::array<int32_t, 3>& position, int32_t link);
void GKTREL(const TraversalVisitor& visitor, int32_t element, int32_t link);
// The records of the open segment's current group after the record of
// ordinal from (from 0 or less: from its first record) up to the record of
// ordinal to; nothing for to 0.
void GKTRED(const TraversalVisitor& visitor, int32_t from, int32_t to);
// The forms of modes 1 to 4 under their own names; GKTREM answers whether
// the element was entered (not skipped).
void GKTRTR(const TraversalVisitor& visitor, int32_t element, int32_t link);
bool GKTREM(const TraversalVisitor& visitor, int32_t element, int32_t link);
void GKTRGR(const TraversalVisitor& visitor, int32_t element, int32_t group_word);
void GKTRPR(const TraversalVisitor& visitor, int32_t element, int32_t first, int32_t last);

// The engine's own entries: the children of a picture element (reported
// without the picture itself), and an element alone, answering whether it
// was entered.
void walk_picture_element(const TraversalVisitor& visitor, int32_t picture);
bool walk_entering(const TraversalVisitor& visitor, int32_t element, int32_t link);

// The window box of a picture's record; an unknown picture is error 4 (fatal).
bool GKPCBX(int32_t picture, std::array<float, 4>& box);
// The chain of a segment's contexts, top first: a frame for the picture
// (handle 0: visible, detectable, then highlighted, erasable, blanking 0 and
// the base transform), then one per segment from the top of the picture
// down to the segment (its handle, its five flags as 0 or 1, its transform
// or the identity), each followed by extra zero words when extra is above
// 0; going down each frame takes on the effective values (visible and
// detectable only when the frame above has them, the others when either
// has them, the transform the frame above's applied after its own). Extra
// -1 makes every frame the handle alone. Appended to the list element.
bool GKATCH(int32_t element, int32_t extra, const KernelTransform& base, int32_t list);
// The number of the store's current picture, 0 when none.
float GKPCNO();
// The edit position: the open segment, its current group's number and its
// current record's ordinal (zeros when no group is current).
void GKEDPS(std::array<int32_t, 3>& position);
// The element at a link code, 0 when none.
int32_t GKLINK(int32_t element, int32_t link);
// True when the element is the open segment or one of its owners.
bool GKISAN(int32_t element);
// The number of the picture that holds an element; error 30 (fatal) when
// none does.
bool GKELPC(int32_t element, int32_t& picture);
// The picture element (or an element) and everything below it, depth
// first, appended to the list element.
bool GKPCLS(int32_t picture, int32_t list);
bool GKELLS(int32_t element, int32_t list);

}  // namespace krv
