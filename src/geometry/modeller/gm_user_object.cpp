/*
 * Ties an object's presence in the registry to its lifetime and validates it lazily, when its
 * state is first asked for.
 */
#include "geometry/modeller/gm_user_object.h"

#include "geometry/modeller/gm_object_registry.h"

GM_UserObject::GM_UserObject() { GM_ObjectRegistry::instance().add(*this); }

GM_UserObject::GM_UserObject(const GM_UserObject& /*other*/) { GM_ObjectRegistry::instance().add(*this); }

GM_UserObject::~GM_UserObject() { GM_ObjectRegistry::instance().remove(*this); }

int32_t GM_UserObject::state() {
    // validate() must leave a state other than 2, or every call validates again.
    if (state_ == gm_state_unvalidated) validate();
    return state_;
}

bool GM_UserObject::isValid() {
    const int32_t s = state();
    return s == 1 || s == 4;
}

std::string GM_UserObject::name() const {
    std::string text = " ";
    text += shortName();
    text += std::to_string(id_);
    text += ' ';
    return text;
}

std::string GM_UserObject::nameWithMemory() const {
    // The unsigned cast prints a negative count as a large positive number.
    return name() + "[" + std::to_string(static_cast<uint32_t>(memoryUse())) + "] ";
}
