// The user-defined attribute tables until they are read from the dictionary
// databases: no attribute is defined, so every look-up fails and callers fall
// back to the name code's own text, their marker, or status 53.
#include "database/dictionary/attribute_texts.h"
#include "database/dictionary/user_attributes.h"

namespace krv {

void LXANAM(int32_t /*key*/, std::span<int32_t> /*name*/, int32_t& length, int32_t& index, int32_t& error) {
    length = 0;
    index = 0;
    error = 1;
}

bool LXNAME(std::span<const int32_t> /*name*/, int32_t /*length*/, int32_t& /*definition_type*/,
            int32_t& /*key*/) {
    return false;
}

void LXUNIT(int32_t /*key*/, int32_t& unit, std::span<int32_t> /*units*/, int32_t& count, int32_t& status) {
    unit = 0;
    count = 0;
    status = 2;
}

void LXATTI(int32_t /*key*/, int32_t /*property*/, int32_t& value, int32_t& status) {
    value = 0;
    status = 1;
}

bool LXCHOK(int32_t character) {
    if (character >= 128 && character <= 255) return true;
    if ((character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z')) return true;
    if (character >= '0' && character <= '9') return true;
    switch (character) {
        case '#': case '%': case '&': case '-': case '.': case '/': case '?': case '_': return true;
        default: return false;
    }
}

void LXRPTX(int32_t /*key*/, std::span<int32_t> /*text*/, int32_t& length, int32_t& status) {
    length = 0;
    status = 1;
}

void LXINIT() {}

namespace {
// No user-defined attribute is defined for any element type.
constexpr int32_t kNotOnType = 2;
template <typename Value>
void no_values(std::span<Value> /*values*/, int32_t& count, int32_t& status) {
    count = 0;
    status = kNotOnType;
}
}  // namespace

void LXGETF(int32_t /*key*/, std::span<int32_t> values, int32_t& count, int32_t& status) {
    no_values(values, count, status);
}
void LXGETL(int32_t /*key*/, std::span<int32_t> values, int32_t& count, int32_t& status) {
    no_values(values, count, status);
}
void LXGETR(int32_t /*key*/, std::span<float> values, int32_t& count, int32_t& status) {
    no_values(values, count, status);
}
void LXGETI(int32_t /*key*/, std::span<int32_t> values, int32_t& count, int32_t& status) {
    no_values(values, count, status);
}
void LXGETT(int32_t /*key*/, std::span<int32_t> text, int32_t& count, int32_t& status) {
    no_values(text, count, status);
}
void LXTEST(int32_t /*type*/, int32_t /*key*/, bool& carried) { carried = false; }

bool LXCHKT(int32_t /*key*/, std::span<const int32_t> /*references*/, int32_t /*count*/, int32_t& status) {
    status = 0;
    return true;
}

void LXEATT(int32_t /*type*/, std::span<int32_t> /*keys*/, int32_t& count) { count = 0; }

void LXALEN(int32_t /*key*/, int32_t& length, int32_t& status) {
    length = 0;
    status = 1;
}

}  // namespace krv

// ---- Start-up stage of the user-defined attributes ---------------------------
// The tables are empty until they are read from the dictionary databases, so
// the start-up has nothing to prepare.
#include "database/dictionary/user_attributes.h"

namespace krv {

void LXINI2() {}

// No attribute is defined, so there is no definition to show.
void LXDEF(int32_t /*key*/) {}

}  // namespace krv
