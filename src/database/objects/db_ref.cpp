/*
 * Builds references that carry a type only for pseudo elements, and writes them as text.
 */
#include "database/objects/db_ref.h"

#include <ostream>

#include "database/dictionary/element_types.h"

namespace {

const DB_Noun* pseudo_only(const DB_Noun* type) {
    return type != nullptr && type->defined() == 4 ? type : nullptr;
}

}  // namespace

DB_Ref::DB_Ref(int32_t first, int32_t second, const DB_Noun* type)
    : words_{first, second}, pseudo_type_(pseudo_only(type)) {}

DB_Ref::DB_Ref(int32_t first, int32_t second, int type_key) : words_{first, second} {
    const DB_Noun* type = nullptr;
    // An unknown key leaves pseudo_type_ at its null default, so the result equals the plain
    // two-word reference.
    if (DB_Noun::findNoun(type_key, type)) pseudo_type_ = pseudo_only(type);
}

std::string DB_Ref::asPrintString() const {
    // Words 12 and 345 give "=12/345". The null test keeps the prefix off plain references
    // whatever NOUN_TUBI holds.
    std::string text = pseudo_type_ != nullptr && pseudo_type_ == NOUN_TUBI ? "ileave Tube of " : "";
    text += "=" + std::to_string(words_[0]) + "/" + std::to_string(words_[1]);
    return text;
}

std::ostream& operator<<(std::ostream& out, const DB_Ref& reference) {
    // The pseudo type is not shown, so references that differ only in it print alike.
    return out << '=' << reference[0] << '/' << reference[1];
}

std::ostream& write_db_ref(std::ostream& out, const DB_Ref& reference) { return out << reference; }
