// The methods of SELECTION. A receiver that holds no object makes every
// method but the constructor and ASSIGN do nothing.
#include "graphics/managers/selection/zek_selection_methods.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>

#include "database/dictionary/element_types.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/selection/zek_selection.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_tubi_element.h"

namespace krv {
namespace {

using Arguments = std::span<ZEKVariable* const>;
using Words = std::array<int32_t, 2>;

constexpr int32_t kSelectionMethodMessages = 147;
// The DBREF names no element.
constexpr int32_t kNoElement = 303;

// Null both for a null object and for an object of another type, so callers need just one test.
ZEKSelection* selection_of(ZEKBaseObject* object) { return dynamic_cast<ZEKSelection*>(object); }

// Index 0 is the receiver's own variable, so the argument sits at index 1 and count must be at
// least 2 for it to be there.
ZEKSelection* argument_selection(Arguments arguments, int32_t count) {
    return count > 1 && arguments[1] != nullptr ? selection_of(arguments[1]->getObject()) : nullptr;
}

// The two words of the DBREF argument; none when a member is missing or
// unset. Absolute: the first word made positive, so that an implied
// tube's segment name stands for its element; the most negative word has
// no positive twin and names nothing.
std::optional<Words> reference_words(Arguments arguments, int32_t count, bool absolute) {
    // Too few arguments, a missing or unset member and a member that is not a number all end the
    // same way, with no words. The callers decide whether that is an error, an unset result or
    // false.
    if (count < 2 || arguments[1] == nullptr) return std::nullopt;
    const ZEKVariable* first = arguments[1]->findMember("REF1");
    const ZEKVariable* second = arguments[1]->findMember("REF2");
    if (first == nullptr || second == nullptr || !first->VariableSet() || !second->VariableSet()) return std::nullopt;
    if (first->resolvedType() != zek_type::real || second->resolvedType() != zek_type::real) return std::nullopt;
    Words words{first->intValue(), second->intValue()};
    if (absolute) {
        // Tested before std::abs, whose result for INT_MIN is undefined. Otherwise the pair -12,
        // 34 becomes 12, 34; the second word is never changed.
        if (words[0] == INT_MIN) return std::nullopt;
        words[0] = std::abs(words[0]);
    }
    return words;
}

// A wrapper that names an element that exists.
std::unique_ptr<MUVO_Element> existing(MUVO_Element* element) {
    // Ownership is taken before the test, so a wrapper whose element is gone is deleted here and
    // the caller sees null.
    std::unique_ptr<MUVO_Element> owned(element);
    if (!gfx_element_alive(owned.get())) owned.reset();
    return owned;
}

// The significant element of the reference below the scope.
std::unique_ptr<MUVO_Element> significant_of(const Words& words, const DB_Noun* scope) {
    // Without a current factory no reference can be resolved; callers see the same null as for an
    // element that does not exist.
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    return factory != nullptr ? existing(factory->asSignificantElement(words.data(), scope)) : nullptr;
}

// The wrapper of the reference's own element.
std::unique_ptr<MUVO_Element> own_element_of(const Words& words) {
    // No scope takes part here, unlike significant_of: the reference gives exactly the element it
    // names. ADDOFFSPRING and SCOPE need that, because they work from the named element itself.
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    return factory != nullptr ? existing(factory->asMUVOElement(words.data())) : nullptr;
}

// The significant element of the argument's reference, or null; no error.
std::unique_ptr<MUVO_Element> argument_element(Arguments arguments, int32_t count, const DB_Noun* scope) {
    // The words go on with their sign as given, so a negative first word reaches the factory
    // unchanged.
    const std::optional<Words> words = reference_words(arguments, count, false);
    return words ? significant_of(*words, scope) : nullptr;
}

// The argument's element by the method's rule, or the method's error.
std::unique_ptr<MUVO_Element> element_or_error(Arguments arguments, int32_t count, const DB_Noun* scope,
                                               bool absolute, bool own) {
    // With own set, scope is ignored. Unreadable words, no factory and an element that no longer
    // exists all lead to the one kNoElement error.
    const std::optional<Words> words = reference_words(arguments, count, absolute);
    std::unique_ptr<MUVO_Element> element;
    if (words) element = own ? own_element_of(*words) : significant_of(*words, scope);
    // Raising the error does not leave this function: null still comes back, and every caller has
    // to test for it before using the element.
    if (element == nullptr) zek_routine_error(kSelectionMethodMessages, kNoElement, true);
    return element;
}

// Three results are possible: true, false, or a BOOLEAN left unset when value is empty.
// INSELECTION uses the unset one for a reference that names no element.
ZEKVariable* new_boolean(std::optional<bool> value) {
    ZEKVariable* result = zek_new_variable("BOOLEAN");
    if (result != nullptr && value) result->setBool(*value);
    return result;
}

// A null element gives a DBREF with nothing filled in, which is how SELECTED answers when it finds
// none. Otherwise both words are copied with their sign, and TYPE holds the type's hash, or 0 for
// an element without a type.
ZEKVariable* new_reference(const MUVO_Element* element) {
    ZEKVariable* result = zek_new_variable("DBREF");
    if (result == nullptr || element == nullptr) return result;
    const int32_t* words = element->getRef();
    const DB_Noun* type = element->getDBType();
    const std::array<std::pair<const char*, int32_t>, 3> members{
        {{"REF1", words[0]}, {"REF2", words[1]}, {"TYPE", type != nullptr ? type->hashValue() : 0}}};
    for (const auto& [name, value] : members) {
        // A member that is absent or not a number is passed over, and the others are still filled.
        ZEKVariable* member = result->findMember(name);
        if (member != nullptr && member->resolvedType() == zek_type::real) member->setIntValue(value);
    }
    // Marks the DBREF as a whole as set, once its members are written; the early return above
    // skips this for a null element.
    result->setSetFlag(true);
    return result;
}

// Collects the elements into a separate list, so that callers can go on to change a set without
// walking it at the same time.
MUVO_ElementList elements_of(const GFX_SelectedObjects& set) {
    MUVO_ElementList list;
    set.getSelectedObjects(list);
    return list;
}

// Works on the variable in arguments[0], not on the object passed in, and returns that same
// variable. The old selection is held by the unique_ptr until the function ends, so it is deleted
// only after the variable has been given its new object.
ZEKVariable* construct(ZEKBaseObject* /*object*/, Arguments arguments, int32_t /*count*/) {
    // Constructing again starts the variable afresh; the selection it held goes.
    const std::unique_ptr<ZEKSelection> replaced(selection_of(arguments[0]->getObject()));
    arguments[0]->setObject(new ZEKSelection());
    return arguments[0];
}

// An empty receiver gets a new selection even if the argument then turns out to be no selection.
// Only the elements cross over; the receiver keeps the scope it had.
ZEKVariable* assign(ZEKBaseObject* object, Arguments arguments, int32_t count) {
    ZEKSelection* receiver = selection_of(object);
    if (receiver == nullptr) {
        receiver = new ZEKSelection();
        arguments[0]->setObject(receiver);
    }
    const ZEKSelection* source = argument_selection(arguments, count);
    if (source == nullptr) return nullptr;
    // Taken before the set is renewed: a selection assigned to itself keeps
    // its elements.
    const MUVO_ElementList list = elements_of(source->set());
    // Renewing drops what the receiver held, so the result is a replacement and not a union;
    // ADDSELECTION is the method that joins two sets.
    receiver->renew();
    receiver->set().addToSelection(list);
    return nullptr;
}

// A receiver without a selection yields no variable at all, not a BOOLEAN that is false.
ZEKVariable* valid(ZEKBaseObject* object, Arguments, int32_t) {
    return selection_of(object) != nullptr ? new_boolean(true) : nullptr;
}

ZEKVariable* clear(ZEKBaseObject* object, Arguments, int32_t) {
    if (ZEKSelection* s = selection_of(object)) s->set().clearAndRefresh();
    return nullptr;
}

// What is added is the significant element found under the receiver's scope, which may differ from
// the element the reference names. On success the result is a new DBREF that is not filled in
// here; on failure it is null, after the error.
ZEKVariable* add(ZEKBaseObject* object, Arguments arguments, int32_t count) {
    ZEKSelection* s = selection_of(object);
    if (s == nullptr) return nullptr;
    const std::unique_ptr<MUVO_Element> element = element_or_error(arguments, count, s->scope(), false, false);
    if (element == nullptr) return nullptr;
    s->set().add(element.get());
    return zek_new_variable("DBREF");
}

// Replaces the contents with the views' current selection: the set is cleared first, then the
// elements are added one by one. The scope is not touched.
ZEKVariable* get_current(ZEKBaseObject* object, Arguments, int32_t) {
    ZEKSelection* s = selection_of(object);
    if (s == nullptr) return nullptr;
    s->set().clear();
    const MUVO_ElementList list = elements_of(GFX_SelectedObjects::instance());
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) s->set().add(e);
    return nullptr;
}

// The receiver and the manager are both tested before anything is cleared, so a call that cannot
// finish leaves the views' selection as it was. The macro's own set is only read.
ZEKVariable* set_current(ZEKBaseObject* object, Arguments, int32_t) {
    ZEKSelection* s = selection_of(object);
    GFX_GraphicsManager* manager = gfx_current_manager();
    if (s == nullptr || manager == nullptr) return nullptr;
    manager->ClearSelection();
    manager->setSelection(elements_of(s->set()), V3_ViewRegistry::instance().currentView());
    return nullptr;
}

// Adds every member of the draw list to what the set already holds. Unlike GETCURRENT it does not
// clear first, so a macro that wants only the drawn elements calls CLEAR before it.
ZEKVariable* get_all(ZEKBaseObject* object, Arguments, int32_t) {
    ZEKSelection* s = selection_of(object);
    GFX_GraphicsManager* manager = gfx_current_manager();
    if (s == nullptr || manager == nullptr) return nullptr;
    MUVO_ElementList list;
    manager->drawListMembers(list);
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) s->set().add(e);
    return nullptr;
}

// The other set is listed in full before the receiver changes, so a selection can be given itself
// as the argument.
ZEKVariable* add_selection(ZEKBaseObject* object, Arguments arguments, int32_t count) {
    ZEKSelection* s = selection_of(object);
    ZEKSelection* other = argument_selection(arguments, count);
    if (s == nullptr || other == nullptr) return nullptr;
    s->set().addToSelection(elements_of(other->set()));
    return nullptr;
}

// The reference is read as absolute: an implied tube's -12, 34 is looked up as 12, 34. An element
// with nothing connected leaves the set unchanged and raises no error.
ZEKVariable* add_connected(ZEKBaseObject* object, Arguments arguments, int32_t count) {
    ZEKSelection* s = selection_of(object);
    if (s == nullptr) return nullptr;
    const std::unique_ptr<MUVO_Element> element = element_or_error(arguments, count, s->scope(), true, false);
    if (element == nullptr) return nullptr;
    MUVO_ElementList list;
    element->getConnected(list);
    if (!list.empty()) s->set().addToSelection(list);
    return nullptr;
}

ZEKVariable* add_branch_leg(ZEKBaseObject* object, Arguments arguments, int32_t count) {
    ZEKSelection* s = selection_of(object);
    if (s == nullptr) return nullptr;
    const std::unique_ptr<MUVO_Element> element = element_or_error(arguments, count, s->scope(), true, false);
    // Null in two cases: the lookup failed, which has already raised the error, or the element is
    // not a tube, which ends the method silently. The pointer is borrowed; element still owns the
    // wrapper.
    auto* tube = dynamic_cast<MUVO_TubiElement*>(element.get());
    if (tube == nullptr) return nullptr;
    MUVO_ElementList list;
    tube->getLegItems(list);
    if (!list.empty()) s->set().addToSelection(list);
    return nullptr;
}

// Starts from the named element itself, since a climb to a significant element would gather the
// children of some other parent. The scope is handed on to addChildren.
ZEKVariable* add_offspring(ZEKBaseObject* object, Arguments arguments, int32_t count) {
    ZEKSelection* s = selection_of(object);
    if (s == nullptr) return nullptr;
    const std::unique_ptr<MUVO_Element> element = element_or_error(arguments, count, s->scope(), false, true);
    if (element != nullptr) s->set().addChildren(element.get(), s->scope());
    return nullptr;
}

// Resolves the reference by the same rule as ADD, so the reference that added an element also
// takes it out, as long as the scope has not been changed in between. Whatever the set counts as
// its associates goes too.
ZEKVariable* remove(ZEKBaseObject* object, Arguments arguments, int32_t count) {
    ZEKSelection* s = selection_of(object);
    if (s == nullptr) return nullptr;
    const std::unique_ptr<MUVO_Element> element = element_or_error(arguments, count, s->scope(), false, false);
    if (element != nullptr) s->set().removeObjectAndAssociates(element.get());
    return nullptr;
}

// Keeps the type of the named element, not the element. Later lookups through this receiver use
// the new scope, while elements already held stay as they are.
ZEKVariable* scope(ZEKBaseObject* object, Arguments arguments, int32_t count) {
    ZEKSelection* s = selection_of(object);
    if (s == nullptr) return nullptr;
    const std::unique_ptr<MUVO_Element> element = element_or_error(arguments, count, s->scope(), false, true);
    // An element without a type leaves the earlier scope in force, so the scope never becomes null
    // here.
    if (element != nullptr && element->getDBType() != nullptr) s->setScope(element->getDBType());
    return nullptr;
}

// False covers both an element that the set does not hold and one that it holds but that cannot be
// moved. A reference that cannot be resolved raises no error.
ZEKVariable* is_modifiable(ZEKBaseObject* object, Arguments arguments, int32_t count) {
    ZEKSelection* s = selection_of(object);
    if (s == nullptr) return nullptr;
    const std::unique_ptr<MUVO_Element> element = argument_element(arguments, count, s->scope());
    const GFX_Graphical* held = s->set().getObjectInSelection(element.get());
    return new_boolean(held != nullptr && held->movable());
}

// Asks the set as a whole, where ISMODIFIABLE asks about one element in it.
ZEKVariable* is_selection_modifiable(ZEKBaseObject* object, Arguments, int32_t) {
    ZEKSelection* s = selection_of(object);
    return s != nullptr ? new_boolean(s->set().isMovable()) : nullptr;
}

ZEKVariable* in_selection(ZEKBaseObject* object, Arguments arguments, int32_t count) {
    ZEKSelection* s = selection_of(object);
    if (s == nullptr) return nullptr;
    const std::unique_ptr<MUVO_Element> element = argument_element(arguments, count, s->scope());
    // Unset instead of false: the macro can tell a reference that names nothing from an element
    // that is not selected.
    if (element == nullptr) return new_boolean(std::nullopt);
    return new_boolean(s->set().isObjectInSelection(element.get()));
}

// Each entry is a new DBREF built from the wrapper, so the array does not refer to the set. An
// empty selection gives an empty ARRAY, not null.
ZEKVariable* get_selection(ZEKBaseObject* object, Arguments, int32_t) {
    ZEKSelection* s = selection_of(object);
    if (s == nullptr) return nullptr;
    ZEKVariable* array = zek_new_variable("ARRAY");
    if (array == nullptr) return nullptr;
    const MUVO_ElementList list = elements_of(s->set());
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) array->append(new_reference(e));
    return array;
}

// The array begins with the significant element of the reference and goes on with what each
// getAncestor call returns, until one returns null. A reference that names no element gives an
// empty ARRAY and no error.
ZEKVariable* ancestors(ZEKBaseObject* object, Arguments arguments, int32_t count) {
    ZEKSelection* s = selection_of(object);
    if (s == nullptr) return nullptr;
    ZEKVariable* array = zek_new_variable("ARRAY");
    if (array == nullptr) return nullptr;
    std::unique_ptr<MUVO_Element> element = argument_element(arguments, count, s->scope());
    while (element != nullptr) {
        array->append(new_reference(element.get()));
        // The ancestor is asked for while the present wrapper still exists; reset then stores the
        // new one and deletes the old, so no wrapper is left over.
        element.reset(element->getAncestor(NOUN_WORL));
    }
    return array;
}

// The receiver supplies only its scope; what its set holds plays no part. The answer is the
// element that ADD would take for the same reference, without adding it and without an error when
// there is none.
ZEKVariable* selected(ZEKBaseObject* object, Arguments arguments, int32_t count) {
    ZEKSelection* s = selection_of(object);
    if (s == nullptr) return nullptr;
    const std::unique_ptr<MUVO_Element> element = argument_element(arguments, count, s->scope());
    return new_reference(element.get());
}

// The receiver only has to be a selection; neither its set nor its scope is used. An unreadable
// reference or a missing factory gives false, unlike INSELECTION, which leaves its result unset
// when no element is found.
ZEKVariable* is_selectable(ZEKBaseObject* object, Arguments arguments, int32_t count) {
    if (selection_of(object) == nullptr) return nullptr;
    const std::optional<Words> words = reference_words(arguments, count, false);
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    return new_boolean(words && factory != nullptr && factory->isSignificantElement(words->data()));
}

// Each row gives the macro name, the type of the one argument and the callback. An empty type
// means that only the receiver is declared. Callbacks read the argument at index 1, so a row must
// name the type its callback expects there.
constexpr std::array kSelectionMethods{
    SelectionMethod{"SELECTION", "", construct},
    SelectionMethod{"ASSIGN", "SELECTION", assign},
    SelectionMethod{"VALID", "", valid},
    SelectionMethod{"CLEAR", "", clear},
    SelectionMethod{"ADD", "DBREF", add},
    SelectionMethod{"GETCURRENT", "", get_current},
    SelectionMethod{"SETCURRENT", "", set_current},
    SelectionMethod{"GETALL", "", get_all},
    SelectionMethod{"ADDSELECTION", "SELECTION", add_selection},
    SelectionMethod{"ADDCONNECTED", "DBREF", add_connected},
    SelectionMethod{"ADDBRANCHLEG", "DBREF", add_branch_leg},
    SelectionMethod{"ADDOFFSPRING", "DBREF", add_offspring},
    SelectionMethod{"REMOVE", "DBREF", remove},
    SelectionMethod{"SCOPE", "DBREF", scope},
    SelectionMethod{"ISMODIFIABLE", "DBREF", is_modifiable},
    SelectionMethod{"ISSELECTIONMODIFIABLE", "", is_selection_modifiable},
    SelectionMethod{"INSELECTION", "DBREF", in_selection},
    SelectionMethod{"GETSELECTION", "", get_selection},
    SelectionMethod{"ANCESTORS", "DBREF", ancestors},
    SelectionMethod{"SELECTED", "DBREF", selected},
    SelectionMethod{"ISSELECTABLE", "DBREF", is_selectable},
};

}  // namespace

// The span stays valid for the whole run, because the table has static storage.
std::span<const SelectionMethod> selection_methods() { return kSelectionMethods; }

}  // namespace krv
