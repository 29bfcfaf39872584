// Element handles until the database elements exist: no reference names an
// element yet, so every handle is invalid, has no attribute values and takes
// its type from the pseudo type its reference carries.
#include "database/objects/db_element.h"

std::string DB_Ref::asPrintString() const {
    return "=" + std::to_string(words_[0]) + "/" + std::to_string(words_[1]);
}

bool DB_ElementActual::isValid() const { return false; }

bool DB_ElementActual::getString(const DB_Attribute& /*attribute*/, std::string& text) const {
    text.clear();
    return false;
}

const DB_Noun* DB_ElementActual::type() const { return reference_.pseudoType(); }

namespace {

// Every null handle shares one record, as the pool's null element.
const std::shared_ptr<const DB_ElementActual>& null_record() {
    static const auto record = std::make_shared<const DB_ElementActual>(DB_Ref());
    return record;
}

}  // namespace

DB_Element::DB_Element() : actual_(null_record()) {}

DB_Element::DB_Element(const DB_Ref& reference)
    : actual_(reference.isNull() && reference.pseudoType() == nullptr
                  ? null_record()
                  : std::make_shared<const DB_ElementActual>(reference)) {}

// ---- Current-element stack guard --------------------------------------------
// The kernel's saved stacks are not reached yet: with nothing made current by
// the guarded code there is nothing to bring back.
#include "database/objects/stack_guard.h"

DB_StackGuard::DB_StackGuard() = default;
DB_StackGuard::~DB_StackGuard() = default;
