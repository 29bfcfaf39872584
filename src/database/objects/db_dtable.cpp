/*
 * Gives the kernel's translation table a map-like face: each call turns handles into pairs of
 * reference words, calls the kernel, and builds handles again from the words it answers. No pairs
 * are held here, so an iterator carries only its current pair and asks the kernel for the next one
 * by key. A nonzero code from the kernel ends a walk or means that a lookup found nothing.
 */
#include "database/objects/db_dtable.h"

#include <array>
#include <cstdint>

#include "database/kernel/interface/translation_calls.h"

namespace {

std::array<int32_t, 2> words_of(const DB_Element& element) {
    const int32_t* words = element->ref().asPointer();
    return {words[0], words[1]};
}

}  // namespace

DB_DTable& DB_DTable::instance() {
    // Stateless: the table is the kernel's.
    static DB_DTable table;
    return table;
}

void DB_DTable::initialise() { krv::dt_reset(); }

void DB_DTable::insert(const DB_Element& old_element, const DB_Element& new_element) {
    int32_t code = 0;
    krv::dt_insert(words_of(old_element), words_of(new_element), code);
}

DB_Element DB_DTable::operator[](const DB_Element& old_element) const {
    std::array<int32_t, 2> value{};
    int32_t code = 0;
    krv::dt_lookup(words_of(old_element), value, code);
    if (code != 0) return DB_Element();
    return DB_Element(DB_Ref(value[0], value[1]));
}

DB_DTable::iterator DB_DTable::find(const DB_Element& old_element) const {
    iterator found;
    const DB_Element value = (*this)[old_element];
    // A default iterator is what end() returns, so a missing key compares equal to end().
    if (value.isNull()) return found;
    found.first = old_element;
    found.second = value;
    found.valid_ = true;
    return found;
}

DB_DTable::iterator DB_DTable::begin() const {
    iterator first;
    first.step_from(DB_Ref(0, 0));
    return first;
}

void DB_DTable::iterator::step_from(const DB_Ref& key) {
    std::array<int32_t, 2> walked{key.asPointer()[0], key.asPointer()[1]};
    std::array<int32_t, 2> value{};
    int32_t code = 0;
    // The kernel overwrites walked with the key of the pair it answers, hence the copy of key.
    krv::dt_next(walked, value, code);
    if (code != 0) {
        *this = iterator();
        return;
    }
    first = DB_Element(DB_Ref(walked[0], walked[1]));
    second = DB_Element(DB_Ref(value[0], value[1]));
    valid_ = true;
}

DB_DTable::iterator& DB_DTable::iterator::operator++() {
    if (valid_) step_from(first->ref());
    return *this;
}

bool operator==(const DB_DTable::iterator& a, const DB_DTable::iterator& b) {
    if (a.valid_ != b.valid_) return false;
    // Two iterators that are not valid are equal without looking at their pairs, which is how a
    // loop against end() stops.
    if (!a.valid_) return true;
    return a.first == b.first && a.second == b.second;
}
