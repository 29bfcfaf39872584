// The typed getters until the attribute families exist: they answer what the
// kernel stores on the element, the element names (FLNM, FLNN, NAMN, NAMTYP)
// through ELNAME and the element's place among its owner's members (SEQU);
// nothing else is computed, so any other attribute the element does not
// store is 201. Positions, directions and orientations come in the stored
// frame, which only the null element or the element itself names.
#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/typed_getters.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/element_names.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/fortran_interface.h"
#include "database/dictionary/name_codes.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace krv {
namespace {

constexpr int32_t kCannotGive = 201;
constexpr int32_t kUnreachable = 202;
constexpr int32_t kNotSingle = 206;
constexpr int32_t kNoValue = 223;
constexpr int32_t kBadRange = 163;
constexpr int32_t kLogicalTrue = -1;

constexpr int32_t kSequence = name_code("SEQU");
constexpr int32_t kTypedNameAttribute = name_code("NAMTYP");
constexpr int32_t kTypedNameForm = 194006549;
constexpr std::array<int32_t, 3> kNameForms{name_code("FLNM"), name_code("FLNN"), name_code("NAMN")};
constexpr int32_t kWordKind = 6;

// The kernel's current stack as the caller left it, brought back on every
// path: the getters move the current element to read.
class KernelStackKeeper {
public:
    KernelStackKeeper() { saved_ = db_save_stack(number_) == 1; }
    ~KernelStackKeeper() {
        if (saved_) db_restore_stack(number_);
        db_clear_error();
    }
    KernelStackKeeper(const KernelStackKeeper&) = delete;
    KernelStackKeeper& operator=(const KernelStackKeeper&) = delete;

private:
    int32_t number_ = 0;
    bool saved_ = false;
};

// 201 with the attribute and the element as the message's inserts.
int32_t cannot_give(GetterElement element, int32_t attribute) {
    db_clear_error();
    MRSHSH(1, attribute);
    MRSREF(1, element);
    return kCannotGive;
}

// Makes the element current; 202 with its reference as insert 1 when it
// cannot be reached.
bool reach(GetterElement element, int32_t& status) {
    if (db_go_to_element(element) == 1) return true;
    db_clear_error();
    MRSREF(1, element);
    status = kUnreachable;
    return false;
}

const DB_Attribute* definition(int32_t attribute) {
    const DB_Attribute* found = nullptr;
    return DB_Attribute::findAttribute(attribute, found) ? found : nullptr;
}

bool is_word(int32_t attribute) {
    const DB_Attribute* found = definition(attribute);
    return found != nullptr && found->type() == kWordKind;
}

// The kernel's data type and size of the attribute on the current element,
// the kernel's own settings included.
bool stored_kind(int32_t attribute, int32_t& kind, int32_t& size) {
    size = 1;
    if (attribute == kDbSettingHardType) {
        kind = kDbTypeInteger;
        return true;
    }
    if (attribute == kDbSettingReference || attribute == kDbOwnerAttribute) {
        kind = kDbTypeReference;
        return true;
    }
    if (db_get_attribute_info(0, attribute, kDbAttInfoType, kind) &&
        db_get_attribute_info(0, attribute, kDbAttInfoSize, size)) {
        size = std::max(size, 1);
        return true;
    }
    db_clear_error();
    return false;
}

// The stored values of the current element's attribute as words (reals by
// their bits), if the kernel keeps it in one of the kinds given.
bool stored_words(int32_t attribute, int32_t scalar, int32_t array, std::vector<int32_t>& words) {
    int32_t kind = 0;
    int32_t size = 0;
    if (!stored_kind(attribute, kind, size) || (kind != scalar && kind != array)) return false;
    int32_t count = 0;
    bool read = false;
    if (kind == kDbTypeInteger) {
        words.resize(1);
        read = db_get_integer(attribute, words[0]) == 1;
        count = 1;
    } else if (kind == kDbTypeReal) {
        float value = 0;
        read = db_get_real(attribute, value) == 1;
        words.assign(1, std::bit_cast<int32_t>(value));
        count = 1;
    } else if (kind == kDbTypeLogical) {
        words.resize(1);
        read = db_get_logical(attribute, words[0]) == 1;
        count = 1;
    } else if (kind == kDbTypeReference) {
        words.resize(2);
        read = db_get_reference(attribute, std::span<int32_t, 2>(words.data(), 2)) == 1;
        count = 2;
    } else if (kind == kDbTypeIntegerArray) {
        words.resize(static_cast<std::size_t>(size));
        count = size;
        read = db_get_int_array(attribute, words, count) == 1;
    } else if (kind == kDbTypeLogicalArray) {
        words.resize(static_cast<std::size_t>(size));
        count = size;
        read = db_get_log_array(attribute, words, count) == 1;
    } else if (kind == kDbTypeRealArray) {
        std::vector<float> reals(static_cast<std::size_t>(size));
        count = size;
        read = db_get_real_array(attribute, reals, count) == 1;
        count = std::clamp(count, 0, size);
        words.resize(static_cast<std::size_t>(count));
        std::transform(reals.begin(), reals.begin() + count, words.begin(),
                       [](float r) { return std::bit_cast<int32_t>(r); });
    } else if (kind == kDbTypeReferenceArray) {
        words.resize(2 * static_cast<std::size_t>(size));
        count = size;
        read = db_get_ref_array(attribute, words, count) == 1;
        count = 2 * std::clamp(count, 0, size);
    }
    if (!read) {
        db_clear_error();
        return false;
    }
    words.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int32_t>(words.size()))));
    return true;
}

// The current element's place (from 1) among its owner's members.
bool sequence(int32_t& place) {
    int32_t status = 0;
    int32_t state = 0;
    CRETUR(status);
    const bool found = status == 0 && db_get_locn_in_list(state, place) == 1 && state == 0;
    db_clear_error();
    return found;
}

// The values first..last (from 1; 0 and 0 all) of every value read, written
// within the room, their number in count. values_per_item words make one value.
template <typename Out, typename Convert>
void deliver(const std::vector<int32_t>& words, int32_t values_per_item, int32_t first, int32_t last,
             std::span<Out> room, int32_t& count, int32_t& status, Convert convert) {
    const auto items = static_cast<int32_t>(words.size()) / values_per_item;
    int32_t from = 0;
    int32_t to = items;
    if (first != 0 || last != 0) {
        from = std::min(std::max(first, 1) - 1, items);
        to = std::clamp(last, from, items);
    }
    count = to - from;
    if (count == 0) {
        status = kNoValue;
        return;
    }
    const auto begin = static_cast<std::size_t>(from * values_per_item);
    const std::size_t n = std::min(room.size(), static_cast<std::size_t>(count * values_per_item));
    for (std::size_t i = 0; i < n; ++i) room[i] = convert(words[begin + i]);
    status = 0;
}

bool bad_range(int32_t first, int32_t last, int32_t& status) {
    if (first >= 0 && last >= first) return false;
    status = kBadRange;
    return true;
}

// The all-values getters of the stored kinds given.
template <typename Out, typename Convert>
void get_all(GetterElement element, int32_t attribute, int32_t first, int32_t last, int32_t scalar,
             int32_t array, int32_t values_per_item, std::span<Out> room, int32_t& count, int32_t& status,
             Convert convert) {
    count = 0;
    if (bad_range(first, last, status)) return;
    const KernelStackKeeper keeper;
    if (!reach(element, status)) return;
    std::vector<int32_t> words;
    if (attribute == kSequence && scalar == kDbTypeInteger) {
        int32_t place = 0;
        if (!sequence(place)) {
            status = cannot_give(element, attribute);
            return;
        }
        words.assign(1, place);
    } else if (!stored_words(attribute, scalar, array, words)) {
        status = cannot_give(element, attribute);
        return;
    }
    deliver(words, values_per_item, first, last, room, count, status, convert);
}

int32_t same(int32_t word) { return word; }

// One value of a single-valued attribute, through its all-values getter.
template <typename Getter>
void get_one(int32_t attribute, int32_t& value, int32_t& status, Getter all_values) {
    const DB_Attribute* found = definition(attribute);
    if (found == nullptr || found->size() != 1) {
        MRSHSH(1, attribute);
        status = kNotSingle;
        return;
    }
    std::array<int32_t, 1> one{};
    int32_t count = 0;
    all_values(std::span<int32_t>(one), count, status);
    if (status == 0) value = one[0];
}

// The text within the room, blank-padded; its whole length.
void put_text(std::string_view text, std::span<char> room, int32_t& length) {
    std::fill(room.begin(), room.end(), ' ');
    std::copy_n(text.begin(), std::min(text.size(), room.size()), room.begin());
    length = static_cast<int32_t>(text.size());
}

// A stored text or name table, or the names of a word attribute's codes.
bool stored_text(int32_t attribute, std::string& text) {
    int32_t kind = 0;
    int32_t size = 0;
    if (!stored_kind(attribute, kind, size)) return false;
    if (kind == kDbTypeText || kind == kDbTypeNameTable) {
        std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
        int32_t characters = 0;
        const bool read = kind == kDbTypeText ? db_get_string(attribute, buffer, characters) == 1
                                              : db_get_name_table(attribute, buffer, characters) == 1;
        if (!read) {
            db_clear_error();
            return false;
        }
        text.assign(buffer.data(), static_cast<std::size_t>(std::clamp(characters, 0, size)));
        return true;
    }
    std::vector<int32_t> codes;
    if (!is_word(attribute) || !stored_words(attribute, kDbTypeInteger, kDbTypeIntegerArray, codes)) return false;
    text.clear();
    for (const int32_t code : codes) {
        if (!text.empty()) text += ' ';
        text += DB_FortranInterface::hashValueToString(code);
    }
    return true;
}

// The element's name in the form that the attribute names.
bool element_name(GetterElement element, int32_t attribute, std::string& text, int32_t& status) {
    const bool typed = attribute == kTypedNameAttribute;
    if (!typed && std::find(kNameForms.begin(), kNameForms.end(), attribute) == kNameForms.end()) return false;
    std::array<int32_t, 256> words{};
    int32_t length = 0;
    int32_t error = 0;
    ELNAME(element, 0, typed ? kTypedNameForm : attribute, words, length, error);
    status = error;
    text.clear();
    for (int32_t i = 0; i < std::clamp(length, 0, static_cast<int32_t>(words.size())); ++i) {
        text += static_cast<char>(words[static_cast<std::size_t>(i)]);
    }
    return true;
}

// Positions, directions and orientations: three stored reals.
void get_three(GetterElement element, int32_t attribute, GetterElement wrt, std::span<float, 3> value,
               int32_t& status) {
    const bool stored_frame = (wrt[0] == 0 && wrt[1] == 0) || (wrt[0] == element[0] && wrt[1] == element[1]);
    const KernelStackKeeper keeper;
    if (!reach(element, status)) return;
    std::vector<int32_t> words;
    if (!stored_frame || !stored_words(attribute, kDbTypeReal, kDbTypeRealArray, words) || words.size() != 3) {
        status = cannot_give(element, attribute);
        return;
    }
    std::transform(words.begin(), words.end(), value.begin(), [](int32_t w) { return std::bit_cast<float>(w); });
    status = 0;
}

}  // namespace

void GATSTR(GetterElement element, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
            std::span<char> text, int32_t& length, int32_t& status) {
    length = 0;
    const KernelStackKeeper keeper;
    if (!reach(element, status)) return;
    std::string value;
    if (element_name(element, attribute, value, status)) {
        if (status == 0) put_text(value, text, length);
        return;
    }
    if (!stored_text(attribute, value)) {
        status = cannot_give(element, attribute);
        return;
    }
    put_text(value, text, length);
    status = 0;
}

void GATINT(GetterElement element, int32_t /*type*/, int32_t attribute, int32_t first, int32_t last,
            int32_t /*qualifier*/, std::span<int32_t> values, int32_t& count, int32_t& status) {
    get_all(element, attribute, first, last, kDbTypeInteger, kDbTypeIntegerArray, 1, values, count, status, same);
}

void GATWRH(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last,
            int32_t qualifier, std::span<int32_t> values, int32_t& count, int32_t& status) {
    GATINT(element, type, attribute, first, last, qualifier, values, count, status);
}

void GATREA(GetterElement element, int32_t /*type*/, int32_t attribute, int32_t first, int32_t last,
            int32_t /*qualifier*/, std::span<float> values, int32_t& count, int32_t& status) {
    get_all(element, attribute, first, last, kDbTypeReal, kDbTypeRealArray, 1, values, count, status,
            [](int32_t w) { return std::bit_cast<float>(w); });
}

void GATLOG(GetterElement element, int32_t /*type*/, int32_t attribute, int32_t first, int32_t last,
            int32_t /*qualifier*/, std::span<int32_t> values, int32_t& count, int32_t& status) {
    get_all(element, attribute, first, last, kDbTypeLogical, kDbTypeLogicalArray, 1, values, count, status,
            [](int32_t w) { return w != 0 ? kLogicalTrue : 0; });
}

void GATREF(GetterElement element, int32_t /*type*/, int32_t attribute, int32_t first, int32_t last,
            int32_t /*qualifier*/, std::span<int32_t> references, int32_t& count, int32_t& status) {
    get_all(element, attribute, first, last, kDbTypeReference, kDbTypeReferenceArray, 2, references, count, status,
            same);
}

void GATIDR(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& handle,
            int32_t& count, int32_t& status) {
    std::vector<int32_t> pairs(2 * static_cast<std::size_t>(kGetterReferenceRoom));
    GATREF(element, type, attribute, 0, 0, qualifier, pairs, count, status);
    if (status != 0) return;
    count = std::min(count, kGetterReferenceRoom);
    std::vector<int32_t> entries;
    {
        const KernelStackKeeper keeper;
        for (int32_t i = 0; i < count; ++i) {
            const std::array<int32_t, 2> reference{pairs[2 * static_cast<std::size_t>(i)],
                                                   pairs[2 * static_cast<std::size_t>(i) + 1]};
            int32_t element_type = 0;
            if (db_go_to_element(reference) != 1 || db_get_integer(kDbSettingHardType, element_type) != 1) {
                db_clear_error();
                element_type = 0;
            }
            entries.insert(entries.end(), {reference[0], reference[1], element_type});
        }
    }
    if (handle == 0) {
        PCRTAR();
        PCRTEL(0, 0, handle);
    }
    if (handle == 0) {
        status = cannot_give(element, attribute);
        return;
    }
    HPUTIA(handle, 1, entries, static_cast<int32_t>(entries.size()));
}

void GATINQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& value,
            int32_t& status) {
    get_one(attribute, value, status, [&](std::span<int32_t> one, int32_t& count, int32_t& got) {
        GATINT(element, type, attribute, 0, 0, qualifier, one, count, got);
    });
}

void GATWRQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& value,
            int32_t& status) {
    GATINQ(element, type, attribute, qualifier, value, status);
}

void GATREQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, float& value,
            int32_t& status) {
    int32_t word = 0;
    get_one(attribute, word, status, [&](std::span<int32_t> one, int32_t& count, int32_t& got) {
        std::array<float, 1> real{};
        GATREA(element, type, attribute, 0, 0, qualifier, real, count, got);
        one[0] = std::bit_cast<int32_t>(real[0]);
    });
    if (status == 0) value = std::bit_cast<float>(word);
}

void GATLGQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& value,
            int32_t& status) {
    get_one(attribute, value, status, [&](std::span<int32_t> one, int32_t& count, int32_t& got) {
        GATLOG(element, type, attribute, 0, 0, qualifier, one, count, got);
    });
}

void GATIDQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
            std::span<int32_t, 2> reference, int32_t& element_type, int32_t& status) {
    int32_t handle = 0;
    int32_t count = 0;
    GATIDR(element, type, attribute, qualifier, handle, count, status);
    if (status == 0 && count == 0) status = kNoValue;
    if (status == 0) {
        std::array<int32_t, 3> entry{};
        HGETIA(handle, 1, entry, 3);
        reference[0] = entry[0];
        reference[1] = entry[1];
        element_type = entry[2];
    }
    if (handle != 0) HDLTEL(handle);
}

void GATPOS(GetterElement element, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/, GetterElement wrt,
            int32_t /*wrt_type*/, std::span<float, 3> value, int32_t& status) {
    get_three(element, attribute, wrt, value, status);
}

void GATDIR(GetterElement element, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/, GetterElement wrt,
            int32_t /*wrt_type*/, std::span<float, 3> value, int32_t& status) {
    get_three(element, attribute, wrt, value, status);
}

void GATORI(GetterElement element, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/, GetterElement wrt,
            int32_t /*wrt_type*/, std::span<float, 3> value, int32_t& status) {
    get_three(element, attribute, wrt, value, status);
}

}  // namespace krv
