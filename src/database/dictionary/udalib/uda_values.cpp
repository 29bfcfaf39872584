// The current element's values of user-defined attributes, with the
// definition's default where the element holds none.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>

#include "database/dictionary/nounlib/noun_classes.h"
#include "database/dictionary/udalib/uda_routines.h"
#include "database/dictionary/udalib/uda_tables.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using uda_attribute::kTypeWordAttribute;
using uda_attribute::kElementType;
using uda_attribute::kOtherForm;
using uda_attribute::kNoRoom;
using uda_attribute::kLongestText;
constexpr int32_t kAnyComponent = name_code("ALLP");
constexpr int32_t kAnyPrimary = name_code("PRIM");
constexpr int32_t kNozzle = name_code("NOZZ");
constexpr int32_t kPointHead = name_code("POHE");

// p is a 1-based position in table 3, so p = 1 with offset 5 reads cache[5]. It holds only until
// the table is next compacted, so do not keep it across another definition lookup.
int32_t word_at(int32_t p, int32_t offset) { return uda_tables().word(p + offset); }
bool has_default(int32_t p) { return word_at(p, uda_record::kDefaultKind) != kUdaNone; }
// The default is kept as the bits of a float in an integer word, for integer and logical
// attributes too; converting the word by value would give a wrong number.
float default_real(int32_t p) { return std::bit_cast<float>(word_at(p, uda_record::kDefault)); }

// The definition of the key for the current element's type.
int32_t definition_here(int32_t key, int32_t& status) {
    int32_t type = 0;
    DGETI(kTypeWordAttribute, type);
    // An unreadable type is not reported here: the lookup goes on with type 0, and its status
    // decides.
    if (db_last_error() != 0) {
        db_clear_error();
        type = 0;
    }
    int32_t p = 0;
    LXATT(type, key, p, status);
    return p;
}

// Reads one value or an array of the key into values; answers the kernel
// error left (0 when read). A value held in the other form is read so.
template <typename Value, typename Single, typename Array>
int32_t read_values(int32_t key, int32_t length, std::span<Value> values, int32_t& count, Single single, Array array) {
    const auto read_single = [&] {
        // With no room no read is made, and the count is 0.
        if (values.empty()) {
            count = 0;
            return;
        }
        single(key, values[0]);
        count = 1;
    };
    const auto read_array = [&] {
        count = static_cast<int32_t>(values.size());
        array(key, values, count);
    };
    // The defined length picks the form to try first. If length is 3 but the element holds a
    // single value, the array read can fail with kOtherForm, and the single read then delivers one
    // value.
    if (length == 1) read_single();
    else read_array();
    int32_t error = db_last_error();
    if (error == kOtherForm) {
        // Cleared before the second attempt, so that the error read afterwards belongs to that
        // attempt alone.
        db_clear_error();
        if (length == 1) read_array();
        else read_single();
        error = db_last_error();
    }
    // The kernel's error state is reset, but the code is still returned, because the caller tells
    // lack of room from a missing value by it.
    if (error != 0) db_clear_error();
    return error;
}

// Common path of LXGETI, LXGETL and LXGETR: find the definition, check its data type against
// kinds, read the element, then fall back on the default. The callers supply the two kernel reads
// and the conversion of the default from its stored float.
template <typename Value, typename Single, typename Array, typename Default>
void get_values(int32_t key, std::span<Value> values, int32_t& count, int32_t& status,
                std::initializer_list<int32_t> kinds, Single single, Array array, Default from_default) {
    // On entry count is the caller's room; a negative one becomes 0 and one beyond the span is cut
    // to its size. It is zeroed next, so every early return reports no values.
    const int32_t room = std::clamp<int32_t>(count, 0, static_cast<int32_t>(values.size()));
    count = 0;
    const int32_t p = definition_here(key, status);
    if (status != 0) return;
    const int32_t type_word = word_at(p, uda_record::kType);
    if (std::find(kinds.begin(), kinds.end(), type_word) == kinds.end()) {
        status = kUdaWrongKind;
        return;
    }
    const int32_t length = word_at(p, uda_record::kValues);
    int32_t got = 0;
    const int32_t error = read_values(key, length, values.first(static_cast<std::size_t>(room)), got, single, array);
    if (error == kNoRoom) {
        status = kUdaTooLong;
        return;
    }
    // Any other error is taken as the element holding no value. The default stands in only for
    // single-valued attributes; an array without values ends with count 0 and the status
    // unchanged.
    if (error != 0) {
        got = 0;
        if (length == 1 && room > 0 && from_default(p, values[0])) got = 1;
    }
    // Never reports more than the definition allows: 3 values read with a defined length of 2 give
    // 2, and a negative length gives 0.
    count = std::min(got, std::max(length, 0));
    if (uda_debug_level() >= 5) {
        uda_debug("Error=" + std::to_string(error) + ", ILEN=" + std::to_string(length) + ", IPTT=" + std::to_string(p) +
                  "Default=" + std::to_string(has_default(p) ? default_real(p) : 0.0f));
    }
}

}  // namespace

void LXGETI(int32_t key, std::span<int32_t> values, int32_t& count, int32_t& status) {
    get_values(key, values, count, status, {kUdaInteger}, [](int32_t k, int32_t& v) { DGETI(k, v); },
               [](int32_t k, std::span<int32_t> v, int32_t& c) { DGETIA(k, v, c); },
               [](int32_t p, int32_t& v) {
                   if (!has_default(p)) return false;
                   // Truncates toward zero, 2.9 to 2 and -2.9 to -2. LXDFLT compares with the same
                   // rounding, so the two must change together.
                   v = static_cast<int32_t>(std::trunc(default_real(p)));
                   return true;
               });
}

void LXGETL(int32_t key, std::span<int32_t> values, int32_t& count, int32_t& status) {
    get_values(key, values, count, status, {kUdaLogical}, [](int32_t k, int32_t& v) { DGETL(k, v); },
               [](int32_t k, std::span<int32_t> v, int32_t& c) { DGETLA(k, v, c); },
               [](int32_t p, int32_t& v) {
                   if (!has_default(p)) return false;
                   // True is -1 here, and only a stored default of exactly 1.0 gives it; any other
                   // default is false.
                   v = default_real(p) == 1.0f ? -1 : 0;
                   return true;
               });
}

void LXGETR(int32_t key, std::span<float> values, int32_t& count, int32_t& status) {
    // Positions, directions and orientations are read as plain floats, so they share the path of
    // reals.
    get_values(key, values, count, status, {kUdaReal, kUdaPosition, kUdaDirection, kUdaOrientation},
               [](int32_t k, float& v) { DGETR(k, v); }, [](int32_t k, std::span<float> v, int32_t& c) { DGETRA(k, v, c); },
               [](int32_t p, float& v) {
                   if (!has_default(p)) return false;
                   v = default_real(p);
                   return true;
               });
}

// References count two words each.
void LXGETF(int32_t key, std::span<int32_t> values, int32_t& count, int32_t& status) {
    // Room is counted in references, not words: a span of 7 words with count 5 gives room for 3.
    const int32_t room = std::clamp<int32_t>(count, 0, static_cast<int32_t>(values.size() / 2));
    count = 0;
    const int32_t p = definition_here(key, status);
    if (status != 0) return;
    if (word_at(p, uda_record::kType) != kUdaReference) {
        status = kUdaWrongKind;
        return;
    }
    const int32_t length = word_at(p, uda_record::kValues);
    const auto single = [&] {
        if (room == 0) return;
        DGETF(key, values.first<2>());
        count = 1;
    };
    const auto array = [&] {
        count = room;
        DGETFA(key, values.first(static_cast<std::size_t>(2 * room)), count);
    };
    // Same order of attempts as read_values, but on word pairs. No default is consulted: an
    // element without a value gives count 0 and leaves the status as it was.
    if (length == 1) single();
    else array();
    int32_t error = db_last_error();
    if (error == kOtherForm) {
        db_clear_error();
        if (length == 1) array();
        else single();
        error = db_last_error();
    }
    if (error != 0) db_clear_error();
    if (error == kNoRoom) {
        count = 0;
        status = kUdaTooLong;
        return;
    }
    // A failed array read may leave count at the room it was given, so it is reset before the
    // limit by length.
    if (error != 0) count = 0;
    count = std::min(count, std::max(length, 0));
}

void LXGETT(int32_t key, std::span<int32_t> text, int32_t& count, int32_t& status) {
    const int32_t room = std::clamp<int32_t>(count, 0, static_cast<int32_t>(text.size()));
    count = 0;
    const int32_t p = definition_here(key, status);
    if (status != 0) return;
    const int32_t type_word = word_at(p, uda_record::kType);
    // Texts and words are both held one character per integer, so one read serves both.
    if (type_word != kUdaText && type_word != kUdaWord) {
        status = kUdaWrongKind;
        return;
    }
    const int32_t length = word_at(p, uda_record::kValues);
    int32_t read = room;
    DGETA(key, text.first(static_cast<std::size_t>(room)), read);
    const int32_t error = db_last_error();
    if (error != 0) db_clear_error();
    if (error == kNoRoom) {
        status = kUdaTooLong;
        return;
    }
    if (error != 0) {
        read = 0;
        if (has_default(p)) {
            // The default's characters lie in the record's list, and the smallest bound wins: 12
            // listed, room for 8 and a length of 10 copy 8.
            read = std::min({word_at(p, uda_record::kListCount), room, length});
            for (int32_t i = 0; i < read; ++i) text[static_cast<std::size_t>(i)] = word_at(p, uda_record::kList + i);
        }
    }
    // A text read from the element is also cut to the defined length, which can make count smaller
    // than the number read.
    count = std::clamp(read, 0, std::max(length, 0));
    if (uda_debug_level() > 4) {
        uda_debug("DTYP=" + std::to_string(type_word) + "MLEN=" + std::to_string(length) + ", ICOPY=" +
                  std::to_string(read) + ", ILEN=" + std::to_string(count) + "MVAL=" + std::to_string(error));
    }
}

// Compares the current element's stored value with the default in the record for the given type.
// The type is the caller's and is not read from the element, so the two have to agree. The data
// type word then picks the comparison; a type word matching none of the branches answers false.
bool LXDFLT(int32_t key, int32_t type, int32_t& status) {
    int32_t type_word = 0;
    LXATYP(key, type_word, status);
    if (status != 0) return false;
    int32_t p = 0;
    LXATT(type, key, p, status);
    if (status != 0) return false;
    const int32_t length = word_at(p, uda_record::kValues);
    if (type_word == kUdaText || type_word == kUdaWord) {
        std::array<int32_t, kLongestText> text{};
        int32_t read = kLongestText;
        DGETA(key, text, read);
        // For texts, a read error counts as no value held, which answers true.
        if (db_last_error() != 0) {
            db_clear_error();
            return true;
        }
        if (!has_default(p)) return false;
        // The default is limited to the defined length, as LXGETT does, before lengths and then
        // characters are compared.
        const int32_t listed = std::min(word_at(p, uda_record::kListCount), length);
        if (read != listed) return false;
        for (int32_t i = 0; i < read; ++i) {
            if (text[static_cast<std::size_t>(i)] != word_at(p, uda_record::kList + i)) return false;
        }
        return true;
    }
    // Turns a failed read into the answer. kOtherForm and kNoRoom mean the element does hold
    // something, only not as one value, so it is not at its default; any other error counts as
    // holding none and gives true.
    const auto settled = [](int32_t error) {
        db_clear_error();
        return error != kOtherForm && error != kNoRoom;
    };
    if (type_word == kUdaInteger || type_word == kUdaLogical) {
        int32_t value = 0;
        if (type_word == kUdaInteger) DGETI(key, value);
        else DGETL(key, value);
        if (const int32_t error = db_last_error(); error != 0) return settled(error);
        // Once a value was read, an array attribute or one without a default cannot match.
        if (length != 1 || !has_default(p)) return false;
        // With a stored default of 2.7, an element value of 2 counts as the default, since LXGETI
        // would deliver 2.
        if (type_word == kUdaInteger) return value == static_cast<int32_t>(std::trunc(default_real(p)));
        // Compares truth, not numbers: any nonzero value matches a default of 1.0.
        return (value != 0) == (default_real(p) == 1.0f);
    }
    if (type_word == kUdaReal || type_word == kUdaPosition || type_word == kUdaDirection ||
        type_word == kUdaOrientation) {
        float value = 0;
        DGETR(key, value);
        if (const int32_t error = db_last_error(); error != 0) return settled(error);
        if (length != 1 || !has_default(p)) return false;
        // The tolerance is absolute: 1.00005 matches a default of 1.0, while 1.001 does not.
        return std::fabs(value - default_real(p)) <= 0.0001f;
    }
    if (type_word == kUdaReference) {
        std::array<int32_t, 2> reference{};
        DGETF(key, reference);
        if (const int32_t error = db_last_error(); error != 0) return settled(error);
        // For references the null reference plays the part of the default; the record's default
        // words are not looked at.
        return reference[0] == 0 && reference[1] == 0;
    }
    return false;
}

bool LXCHKT(int32_t key, std::span<const int32_t> references, int32_t count, int32_t& status) {
    // Looked up before the loop moves to other elements, because the definition depends on the
    // type of the element current at the call.
    const int32_t p = definition_here(key, status);
    if (status != 0) return false;
    if (word_at(p, uda_record::kType) != kUdaReference) {
        status = kUdaWrongKind;
        return false;
    }
    const int32_t listed = word_at(p, uda_record::kListCount);
    // An empty list allows every type, and the references are then not even checked for existence.
    if (listed == 0) return true;
    // DGOTO below changes the current element; the guard restores it on every return path.
    const DB_StackGuard guard;
    // Two words make a reference, so 5 words allow at most 2 and the odd last word is ignored.
    count = std::min<int32_t>(count, static_cast<int32_t>(references.size() / 2));
    for (int32_t i = 0; i < count; ++i) {
        const std::array<int32_t, 2> reference{references[static_cast<std::size_t>(2 * i)],
                                               references[static_cast<std::size_t>(2 * i + 1)]};
        // A null reference points at nothing and passes.
        if (reference[0] == 0 && reference[1] == 0) continue;
        DGOTO(reference);
        // The first reference that cannot be reached ends the check, and later ones are not
        // examined.
        if (db_last_error() != 0) {
            db_clear_error();
            status = kUdaNoElement;
            return false;
        }
        int32_t type = 0;
        DGETI(kElementType, type);
        if (db_last_error() != 0) db_clear_error();
        bool accepted = false;
        for (int32_t e = 0; e < listed && !accepted; ++e) {
            const int32_t entry = word_at(p, uda_record::kList + e);
            // An entry accepts its own type, or a whole class when it is kAnyComponent or
            // kAnyPrimary. kNozzle and kPointHead are held out of the primary class, so a list
            // with only kAnyPrimary refuses them; they need their own entry or the component
            // class.
            accepted = entry == type || (entry == kAnyComponent && IPCOMP(type) != 0) ||
                       (entry == kAnyPrimary && IECOMP(type) != 0 && type != kNozzle && type != kPointHead);
        }
        if (!accepted) {
            status = kUdaTypeRefused;
            return false;
        }
    }
    return true;
}

}  // namespace krv
