// Wrappers: making the element current, deleting it and moving it within its
// owner's members.
#include <array>

#include "database/dictionary/element_types.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/wrapper_errors.h"
#include "model/elements/wrappers/wrapper_plugs.h"
#include "model/elements/wrappers/wrapper_trace.h"
#include "module/current_element.h"

namespace {

// Makes the element that the words name, whatever their signs, the kernel's
// current element; a failure leaves only the cleared error behind.
bool made_current(const int32_t* reference) {
    const std::array<int32_t, 2> words{krv::magnitude(reference[0]), krv::magnitude(reference[1])};
    if (krv::db_go_to_element(words) != 0) return true;
    krv::db_clear_error();
    return false;
}

}  // namespace

void MUVO_Element::setCE() const {
    const WrapperTrace trace("MUVO_Element::setCE");
    if (!made_current(getRef())) return;
    krv::NEWCE();
    krv::wrapper_show_current_element();
}

void MUVO_Element::setCE_NoUpdate() const {
    const WrapperTrace trace("MUVO_Element::setCE_NoUpdate");
    if (!made_current(getRef())) return;
    krv::NEWCE();
}

bool MUVO_Element::isTopLevelObject() const {
    const DB_StackGuard guard;
    made_current(getRef());
    const DB_Noun* type = getDBType();
    return type != nullptr && krv::LISTOP(type->hashValue());
}

bool MUVO_Element::deleteElement() { return deleted(true); }

bool MUVO_Element::deleteElement_NoUpdate() { return deleted(false); }

bool MUVO_Element::deleted(bool update) {
    // The ends and tubes of branches and hangers are not elements one
    // deletes; saying nothing is what the views expect.
    if (element_.isNull() || krv::is_attr_element(element_) || krv::is_tubi_element(element_)) return false;
    if (!element_->elDelete()) {
        krv::wrapper_error_alert(krv::wrapper_error_text());
        return false;
    }
    if (update) setCE();
    return true;
}

bool MUVO_Element::reordered(bool done) {
    if (!done) error_ = krv::wrapper_error_text();
    return done;
}

// After a branch's head is its first place, before its tail its last.
bool MUVO_Element::reorderAfter(const MUVO_Element* other) {
    if (other == nullptr) return false;
    if (dynamic_cast<const MUVO_HposElement*>(other) != nullptr) return reordered(element_->reorderBeforeFirst());
    const DB_Element place(DB_Ref(other->getRef()[0], other->getRef()[1]));
    return reordered(element_->reorderAfter(place));
}

bool MUVO_Element::reorderBefore(const MUVO_Element* other) {
    if (other == nullptr) return false;
    if (dynamic_cast<const MUVO_TposElement*>(other) != nullptr) return reordered(element_->reorderAfterLast());
    const DB_Element place(DB_Ref(other->getRef()[0], other->getRef()[1]));
    return reordered(element_->reorderBefore(place));
}
