#pragma once
// What the session objects' source files share.
#include <memory>

#include "database/objects/db_element.h"
#include "database/project/sysdblib/session_values.h"

namespace krv {

// The one object of a session class: made by its instance() on first use,
// dropped by its deleteInstance(), else destroyed at the end of the process
// in the reverse order of first use.
template <class Object>
std::unique_ptr<Object>& sole_instance() {
    static std::unique_ptr<Object> instance;
    return instance;
}

// The element's reference as the routine layer takes it; null for a null
// element.
inline ElementWords element_words(const DB_Element& element) {
    ElementWords words{};
    if (element.isOK()) element->mrbRefno(words);
    return words;
}

}  // namespace krv
