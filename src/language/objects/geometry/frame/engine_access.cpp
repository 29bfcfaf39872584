/*
 * Passes the geometry code's variable tokens on to the macro engine's routines and the current
 * store. The array calls hand over directly, and the writers store a value and then unset the
 * variable if asked. No state is kept here: the position of an array walk lives behind ZEKNAI, so
 * a walk must begin with a restart.
 */
#include "language/objects/geometry/frame/engine_access.h"

#include <vector>

#include "language/macro/current_store.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/objects/geometry/object_values.h"

namespace krv {
namespace {

constexpr int32_t kNoFurtherElement = 77;

}  // namespace

int32_t zek_element(int32_t array, int32_t index) { return ZEKGET(array, index); }

bool zek_set_element(int32_t array, int32_t index, int32_t element, int32_t& error) {
    return zek_set_array_element(array, index, element, error);
}

int32_t zek_set_count(int32_t array) { return ZEKNSE(array); }

// The count is asked first because 0 is a valid highest index: an array holding only element 0
// answers 0, and an empty one -1.
int32_t zek_array_size(int32_t array) { return ZEKNDE(array) == 0 ? -1 : ZEKNAE(array); }

bool zek_next_element(int32_t array, bool restart, bool include_unset, int32_t& index, int32_t& element,
                      int32_t& status) {
    status = 0;
    if (ZEKNAI(array, restart, include_unset, index, element)) return true;
    status = kNoFurtherElement;
    return false;
}

bool zek_assign(int32_t destination, int32_t source) { return ZEKCPV(destination, source); }

void zek_put_real(int32_t token, bool set, double value) {
    ZEKSRV(token, value);
    // Unsetting has to come last, since storing a value sets the variable.
    if (!set) ZEKUNS(token);
}

void zek_put_bool(int32_t token, bool set, bool value) {
    ZEKSBV(token, value);
    if (!set) ZEKUNS(token);
}

void zek_put_string(int32_t token, bool set, std::string_view value) {
    std::vector<int32_t> words;
    words.reserve(value.size());
    // Going through unsigned char keeps bytes above 127 positive: 0xE9 becomes 233 and not -23.
    for (const char c : value) words.push_back(static_cast<unsigned char>(c));
    ZEKSSV(token, words, static_cast<int32_t>(words.size()));
    if (!set) ZEKUNS(token);
}

bool zek_value_as_bool(int32_t token, bool& value) { return zek_current_store().getBoolValue(token, value); }

}  // namespace krv
