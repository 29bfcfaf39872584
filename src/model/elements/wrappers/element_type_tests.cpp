/*
 * Classifies elements by noun and class number, and turns the signed word pair of a pick into an
 * element handle. The reference functions strip signs with magnitude, build a DB_Ref from the
 * result and then ask the type tests whether the signs fit that element. picked_element and
 * picked_tube hand back a handle without asking whether the element exists, while
 * referenced_element and picked_start check it and give the null element instead. No state is kept
 * between calls.
 */
#include "model/elements/wrappers/element_type_tests.h"

#include <cstdlib>
#include <limits>

#include "database/dictionary/element_types.h"
#include "model/elements/wrappers/owner_walk.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int kPipingClass = name_code("PIPC");
constexpr int kHangerClass = name_code("HNGC");
constexpr int kSignificant = name_code("PICK");

// The result is 0 for a null element and for one without a noun, so the comparisons with 1 below
// turn out false for both.
int class_number(const DB_Element& element, int property) {
    if (element.isNull()) return 0;
    const DB_Noun* type = element->type();
    return type == nullptr ? 0 : type->getInt(property);
}

}  // namespace

// std::abs of the lowest int32_t has no representable result, so that word is caught first: -5
// gives 5, -2147483648 gives 0.
int32_t magnitude(int32_t word) {
    return word == std::numeric_limits<int32_t>::min() ? 0 : std::abs(word);
}

// Nouns are compared by address, with isOK asked before the type is read.
bool is_of_type(const DB_Element& element, const DB_Noun* type) {
    return element.isOK() && element->type() == type;
}

bool is_pipe_element(const DB_Element& element) { return is_of_type(element, NOUN_PIPE); }
bool is_branch_element(const DB_Element& element) { return is_of_type(element, NOUN_BRAN); }
bool is_tubi_element(const DB_Element& element) { return is_of_type(element, NOUN_TUBI); }
bool is_piping_element(const DB_Element& element) { return class_number(element, kPipingClass) == 1; }
bool is_hang_element(const DB_Element& element) { return class_number(element, kHangerClass) == 1; }
bool is_equip_element(const DB_Element& element) { return is_of_type(element, NOUN_EQUI); }

bool is_attr_element(const DB_Element& element) {
    return is_of_type(element, NOUN_BRAN) || is_of_type(element, NOUN_HANG);
}

// The walk starts at the owner, so the element's own type does not count. Returning false from the
// callback stops it: at a world with found still false, or at the first structure with found true.
bool is_struct_element(const DB_Element& element) {
    if (element.isNull()) return false;
    bool found = false;
    walk_owners(element->owner(), [&](const DB_Element& owner) {
        if (is_of_type(owner, NOUN_WORL)) return false;
        found = is_of_type(owner, NOUN_STRU);
        return !found;
    });
    return found;
}

bool is_significant_type(const DB_Element& element) {
    if (element.isNull()) return false;
    const DB_Noun* type = element->type();
    return type != nullptr && type->getBool(kSignificant);
}

DB_Element picked_element(const int32_t* reference) {
    return DB_Element(DB_Ref(magnitude(reference[0]), magnitude(reference[1])));
}

DB_Element picked_tube(const int32_t* reference) {
    return DB_Element(DB_Ref(magnitude(reference[0]), magnitude(reference[1]), NOUN_TUBI));
}

// For (-12, 34) the carrier is 12/34. It has to exist and be a branch, a hanger or a component of
// either class; otherwise the signs alone do not make a tube.
bool is_tubi_reference(const int32_t* reference) {
    if (reference[0] >= 0 || reference[1] <= 0) return false;
    const DB_Element carrier = picked_element(reference);
    if (!carrier->isValid()) return false;
    return is_attr_element(carrier) || is_piping_element(carrier) || is_hang_element(carrier);
}

// The tube test comes first because the sign check after it rejects each negative word. (-12, 34)
// gives the tube of 12/34 if that element can carry one, (12, 34) the element itself, and (12,
// -34) the null element.
DB_Element referenced_element(const int32_t* reference) {
    if (reference[0] < 0 && is_tubi_reference(reference)) return picked_tube(reference);
    // A negative word names no element but a tube; the handle of one would
    // stand for an element that is not there.
    if (reference[0] <= 0 || reference[1] <= 0) return DB_Element();
    DB_Element element(DB_Ref(reference[0], reference[1]));
    return element->isValid() ? element : DB_Element();
}

// Unlike referenced_element this gives the carrier and not its tube, since owners are walked from
// a stored element: (-12, 34) starts at 12/34.
DB_Element picked_start(const int32_t* reference) {
    if (reference[1] <= 0 || reference[0] == 0) return DB_Element();
    if (reference[0] < 0 && !is_tubi_reference(reference)) return DB_Element();
    DB_Element element(DB_Ref(magnitude(reference[0]), reference[1]));
    return element->isValid() ? element : DB_Element();
}

bool is_head_reference(const int32_t* reference) {
    return reference[0] > 0 && reference[1] > 0 && is_branch_element(picked_element(reference));
}

// Differs from the head test in the sign of the second word: with 12/34 a branch, (12, 34) is its
// head and (12, -34) its tail.
bool is_tail_reference(const int32_t* reference) {
    return reference[0] > 0 && reference[1] < 0 && is_branch_element(picked_element(reference));
}

}  // namespace krv
