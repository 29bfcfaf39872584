// Piping components: the route lock, radius and catalogue choices, moving
// and turning, and the bends and elbows made before or after a component.
#include <array>
#include <memory>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/elements/wrappers/branch_walk.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "model/elements/wrappers/wrapper_errors.h"
#include "model/elements/wrappers/wrapper_plugs.h"
#include "model/elements/wrappers/wrapper_trace.h"
#include "piping/autorouter/router/component_placing.h"
#include "piping/router/router/specification_choice.h"

namespace {

// The real the placing is handed in place of a selection value.
constexpr float kNoSelection = -1.0F;
// Handed by placed() to all three specification choices, since a new element has no bore of its
// own to give them.
constexpr double kDerivedBore = -1.0;

// Narrows three doubles for the ROMDEX call. The casts are needed because a braced list refuses an
// implicit double to float conversion.
std::array<float, 3> singles(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

// Shows the database layer's last error and clears it.
void alert_last_error() {
    // The text is taken before the error is cleared and shown last, so the message still describes
    // the failure.
    const std::string text = krv::wrapper_error_text();
    krv::db_clear_error();
    krv::wrapper_error_alert(text);
}

// Deletes a creation that could not be finished; a refusal leaves the
// element in the branch, which the user must learn.
void discard(const DB_Element& made) {
    DB_Element element = made;
    if (!element->elDelete()) alert_last_error();
}

}  // namespace

// locked() and placed() treat false from here as a failed creation and delete the new element.
bool MUVO_PipeElement::setRLOCK(int lock) {
    const WrapperTrace trace("MUVO_PipeElement::setRLOCK");
    DB_Element target = element();
    return target->putAtt(*ATT_RLOC, lock);
}

bool MUVO_PipeElement::setRadius(double radius) {
    const WrapperTrace trace("MUVO_PipeElement::setRadius");
    DB_Element target = element();
    return target->putAtt(*ATT_RADI, radius);
}

// Writes a null reference to SPRE, the attribute isSelected() reads, so an elbow or bend can count
// as a placeholder in isBLOB() afterwards.
bool MUVO_PipeElement::deselect() {
    const WrapperTrace trace("MUVO_PipeElement::deselect");
    DB_Element target = element();
    return target->putAtt(*ATT_SPRE, DB_Element());
}

// Common path of the three choices: the attribute's hash tells ROMSEL which reference to choose,
// and the target says on which element. The null test must stay first, because the two reference
// words are read straight from the target's pointer. Status 0 is success.
bool MUVO_PipeElement::selected(const DB_Attribute& attribute, const DB_Element& target, double bore) {
    if (target.isNull()) return false;
    const int32_t* words = target->asPointer();
    const std::array<int32_t, 2> reference{words[0], words[1]};
    float single = static_cast<float>(bore);
    int32_t status = 0;
    krv::ROMSEL(reference, attribute.hashValue(), single, true, status);
    return status == 0;
}

bool MUVO_PipeElement::select(double bore) {
    const WrapperTrace trace("MUVO_PipeElement::select");
    return selected(*ATT_SPRE, element(), bore);
}

bool MUVO_PipeElement::selectLSTU(double bore) {
    const WrapperTrace trace("MUVO_PipeElement::selectLSTU");
    return selected(*ATT_LSTU, element(), bore);
}

// The head tube is held by the branch, not by the component. On a component the choice is
// therefore made on its owner, on a branch wrapper on the branch itself, and a pipe is refused.
bool MUVO_PipeElement::selectHSTU(double bore) {
    const WrapperTrace trace("MUVO_PipeElement::selectHSTU");
    if (krv::is_pipe_element(element())) return false;
    const DB_Element branch = krv::is_branch_element(element()) ? element() : getBranchEle();
    return selected(*ATT_HSTU, branch, bore);
}

bool MUVO_PipeElement::gotoElement() const {
    const WrapperTrace trace("MUVO_PipeElement::gotoElement");
    const std::array<int32_t, 2> words{getRef()[0], getRef()[1]};
    // Here a non-zero result means success, the reverse of the ROMSEL and ROMDEX status. On
    // failure the error is cleared so that it does not linger for a later alert.
    if (krv::db_go_to_element(words) != 0) return true;
    krv::db_clear_error();
    return false;
}

bool MUVO_PipeElement::changeTypeTo(const DB_Noun* type) {
    DB_Element target = element();
    return target->changeTypeTo(type);
}

// ROMDEX gets its data in the owner's co-ordinates, so world input is first taken back through the
// inverse of the owner's transform. With an owner shifted by (100, 0, 0) and not turned, world
// point (150, 0, 0) becomes (50, 0, 0), while a direction (1, 0, 0) stays as it is.
bool MUVO_PipeElement::reposition(const D3_Point& p, const D3_Vector& arrive, const D3_Vector& leave, bool world) {
    const WrapperTrace trace("MUVO_PipeElement::reposition");
    D3_Point point = p;
    D3_Vector arrive_local = arrive;
    D3_Vector leave_local = leave;
    if (world) {
        std::unique_ptr<MUVO_Element> owner_wrapper(owner());
        // Without an owner wrapper the frame comes from a plain wrapper of the owning element, so
        // the transform below has an object to work on.
        if (owner_wrapper == nullptr) owner_wrapper = std::make_unique<MUVO_Element>(getBranchEle());
        const D3_Transform back = owner_wrapper->getTransform().inverse();
        point = back.apply(point);
        arrive_local = back.applyToVector(arrive_local);
        leave_local = back.applyToVector(leave_local);
    }
    const std::array<int32_t, 2> words{getRef()[0], getRef()[1]};
    const auto arrive_single = singles(arrive_local.x(), arrive_local.y(), arrive_local.z());
    const auto leave_single = singles(leave_local.x(), leave_local.y(), leave_local.z());
    const auto point_single = singles(point.x(), point.y(), point.z());
    int32_t status = 0;
    krv::ROMDEX(words, arrive_single, leave_single, point_single, kNoSelection, status);
    return status == 0;
}

// Accepts just the elbow and bend nouns and refuses a pipe before anything is created. The result
// is a raw pointer the caller owns; locked() and placed() take it over at once.
MUVO_PipeElement* MUVO_PipeElement::created(const DB_Noun* type, bool after) {
    if (type != NOUN_ELBO && type != NOUN_BEND) return nullptr;
    if (krv::is_pipe_element(element())) return nullptr;
    DB_Element made;
    if (krv::is_branch_element(element())) {
        DB_Element branch = element();
        // Member positions count from 1. On a branch with 4 members, "after" creates at position 1
        // and "before" at position 5.
        made = branch->create(after ? 1 : krv::stored_member_count(branch) + 1, type);
    } else {
        made = after ? element()->createAfter(type) : element()->createBefore(type);
    }
    // There is no usable element to delete here, so the error is shown and null goes back, which
    // locked() and placed() pass on.
    if (made.isNull() || !made->isValid()) {
        alert_last_error();
        return nullptr;
    }
    return std::make_unique<MUVO_PipeElement>(made).release();
}

// Takes ownership of the wrapper. Null means created() has already failed and told the user, so
// nothing more is done.
MUVO_PipeElement* MUVO_PipeElement::locked(MUVO_PipeElement* made, int rlock) {
    std::unique_ptr<MUVO_PipeElement> wrapper(made);
    if (wrapper == nullptr) return nullptr;
    if (wrapper->exists() && wrapper->setRLOCK(rlock)) return wrapper.release();
    // A creation whose lock was refused is deleted, so the branch does not keep a half-made
    // component.
    discard(wrapper->element());
    return nullptr;
}

// Takes ownership of the new wrapper and either finishes every step or deletes the element. The
// "after" flag must be the one given to created(), since it decides whether a head tube is due.
MUVO_PipeElement* MUVO_PipeElement::placed(MUVO_PipeElement* made, bool after, const D3_Point& p,
                                           const D3_Vector& arrive, const D3_Vector& leave, int rlock) {
    std::unique_ptr<MUVO_PipeElement> wrapper(made);
    if (wrapper == nullptr) return nullptr;
    // A head tube is chosen just for a component created as the first member of a branch, that is
    // with "after" on a branch wrapper. In other cases the test is true without any choice being
    // made.
    const bool head_tube = !after || !krv::is_branch_element(element()) || wrapper->selectHSTU(kDerivedBore);
    // The chain stops at the first step that fails: catalogue item, position and directions, leave
    // tube, then lock. The last argument of reposition() marks the given data as world
    // co-ordinates.
    if (head_tube && wrapper->select(kDerivedBore) && wrapper->reposition(p, arrive, leave, true) &&
        wrapper->selectLSTU(kDerivedBore) && wrapper->setRLOCK(rlock)) {
        return wrapper.release();
    }
    discard(wrapper->element());
    return nullptr;
}

MUVO_PipeElement* MUVO_PipeElement::createBendOrElbowAfter(const DB_Noun* type, int rlock) {
    const WrapperTrace trace("MUVO_PipeElement::createBendOrElbowAfter");
    return locked(created(type, true), rlock);
}

MUVO_PipeElement* MUVO_PipeElement::createBendOrElbowBefore(const DB_Noun* type, int rlock) {
    const WrapperTrace trace("MUVO_PipeElement::createBendOrElbowBefore");
    return locked(created(type, false), rlock);
}

MUVO_PipeElement* MUVO_PipeElement::createBendOrElbowAfter(const DB_Noun* type, D3_Point p, D3_Vector arrive,
                                                           const D3_Vector& leave, int rlock) {
    const WrapperTrace trace("MUVO_PipeElement::createBendOrElbowAfter");
    return placed(created(type, true), true, p, arrive, leave, rlock);
}

MUVO_PipeElement* MUVO_PipeElement::createBendOrElbowBefore(const DB_Noun* type, D3_Point p, D3_Vector arrive,
                                                            const D3_Vector& leave, int rlock) {
    const WrapperTrace trace("MUVO_PipeElement::createBendOrElbowBefore");
    return placed(created(type, false), false, p, arrive, leave, rlock);
}
