#pragma once
// How the factories classify elements and picked references. Each test is
// false for the null element. A picked reference (w0, w1) carries in its
// signs what was drawn: both positive the element itself (a branch's head
// for a branch); w0 negative the implied tube the element carries; w1
// negative a branch's tail or a piping element's insulation; both negative
// the insulation of an implied tube.
// Implemented in element_type_tests.cpp.
#include <cstdint>

#include "database/objects/db_element.h"

class DB_Noun;

namespace krv {

bool is_of_type(const DB_Element& element, const DB_Noun* type);
bool is_pipe_element(const DB_Element& element);
bool is_branch_element(const DB_Element& element);
bool is_tubi_element(const DB_Element& element);
// By the class numbers of piping and hanger components.
bool is_piping_element(const DB_Element& element);
bool is_hang_element(const DB_Element& element);
bool is_equip_element(const DB_Element& element);
// A branch or a hanger: their ends are wrapped as attribute points.
bool is_attr_element(const DB_Element& element);
// Some owner below the first world is a structure.
bool is_struct_element(const DB_Element& element);
// The type is picked as a whole (PICK).
bool is_significant_type(const DB_Element& element);

// The size of a reference word; the one negative word without a positive
// counterpart names nothing (0).
int32_t magnitude(int32_t word);
// The element abs(w0)/abs(w1), and its implied tube (pseudo type TUBI).
DB_Element picked_element(const int32_t* reference);
DB_Element picked_tube(const int32_t* reference);
// w0 < 0 < w1 and the element abs(w0)/w1 exists and carries implied tubes.
bool is_tubi_reference(const int32_t* reference);
bool is_head_reference(const int32_t* reference);
// The element a factory wraps for a picked reference: the implied tube for
// a tube reference, else the element the two positive words name; the null
// element for any other negative word and for an element that is not there.
DB_Element referenced_element(const int32_t* reference);
// The element a pick starts the walk up from: abs(w0)/w1 when w1 is
// positive and w0 is too or names a tube's carrier; the null element when
// the words name nothing that is there.
DB_Element picked_start(const int32_t* reference);
bool is_tail_reference(const int32_t* reference);

}  // namespace krv
