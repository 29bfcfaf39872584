#pragma once
// What the session objects' source files share.
#include <memory>

#include "database/objects/db_element.h"
#include "database/project/sysdblib/session_values.h"
#include "support/lasting_record.h"

namespace krv {

// The one object of a session class: made by its instance() on first use,
// dropped by its deleteInstance(), else never destroyed. The end of the
// session (MVCLOS) closes what the objects hold; destroying them at the end
// of the process would reach the MDB, the kernel and the files in whatever
// order the static objects happen to go.
template <class Object>
std::unique_ptr<Object>& sole_instance() {
    static LastingRecord<std::unique_ptr<Object>> instance;
    return instance.get();
}

// The element's reference as the routine layer takes it; null for a null
// element.
inline ElementWords element_words(const DB_Element& element) {
    ElementWords words{};
    if (element.isOK()) element->mrbRefno(words);
    return words;
}

}  // namespace krv
