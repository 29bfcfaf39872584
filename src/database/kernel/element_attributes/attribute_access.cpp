// Descriptors, da list entries, value sizes and the reading of a stored value
// that the attribute operations share.
#include "database/kernel/element_attributes/attribute_access.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/page_frames.h"

namespace krv {
namespace {

// std::lround of a positive item's words, without the library call that
// every scalar put and read made: below 2^31 the integer part and the
// fraction of a float are exact, and a half rounds up as lround rounds it.
int32_t words_per_item(float words) {
    if (!(words < 2147483648.0f)) return static_cast<int32_t>(std::lround(words));
    auto whole = static_cast<int32_t>(words);
    if (words - static_cast<float>(whole) >= 0.5f) ++whole;
    return whole;
}

int32_t words_from_items(float per_word, int32_t type, int32_t count) {
    if (per_word <= 0.0f) return 0;
    if (db4_is_scalar_type(type)) count = 1;
    if (per_word > 1.0f) {
        const auto items = static_cast<int32_t>(per_word);
        return db4_is_scalar_type(type) ? 1 : (count + items - 1) / items;
    }
    return count * words_per_item(1.0f / per_word);
}

// What a type's items per word come to, kept for the value it was made from:
// every attribute read and put sizes its value, and the division and the
// rounding were a tenth of a plain read.
struct TypeWords {
    float per_word = 0.0f;  // 0: no words, as words_from_items gives
    int32_t fixed = -1;     // the words of any count, -1 where the count counts
    int32_t items = 0;      // items a word holds, 0 where an item takes words
    int32_t shift = -1;     // log2 of items where that is whole
    int32_t per_item = 0;   // words an item takes
};

TypeWords type_words(float per_word, int32_t type) {
    TypeWords kept;
    kept.per_word = per_word;
    if (!(per_word > 0.0f)) {
        kept.fixed = 0;
    } else if (db4_is_scalar_type(type)) {
        kept.fixed = words_from_items(per_word, type, 1);
    } else if (per_word > 1.0f) {
        kept.items = static_cast<int32_t>(per_word);
        if (std::has_single_bit(static_cast<uint32_t>(kept.items))) {
            kept.shift = std::countr_zero(static_cast<uint32_t>(kept.items));
        }
    } else {
        kept.per_item = words_per_item(1.0f / per_word);
    }
    return kept;
}

bool db4_words_kept = true;

}  // namespace

int32_t db4_words_for_values(int32_t type, int32_t count) {
    if (type < 0 || type > kDb5HighestTypeCode) return 0;
    const float per_word = db5_control().items_per_word[static_cast<std::size_t>(type)];
    static constinit std::array<TypeWords, kDb5HighestTypeCode + 1> kept_words{};
    TypeWords& kept = kept_words[static_cast<std::size_t>(type)];
    if (per_word != kept.per_word || !db4_words_kept) {
        if (db4_words_kept) kept = type_words(per_word, type);
        return words_from_items(per_word, type, count);
    }
    if (kept.fixed >= 0) return kept.fixed;
    if (kept.items > 0) {
        const int32_t rounded_up = count + kept.items - 1;
        return rounded_up >= 0 && kept.shift >= 0 ? rounded_up >> kept.shift : rounded_up / kept.items;
    }
    return count * kept.per_item;
}

void db4_set_words_kept(bool on) { db4_words_kept = on; }

int32_t db4_value_words(int32_t type, int32_t count, const Db4Descriptor* descriptor) {
    if (type == kDbTypeIntegerTable && descriptor != nullptr && descriptor->entries() > 0) {
        return static_cast<int32_t>(static_cast<int64_t>(count) * descriptor->table_words() / descriptor->entries());
    }
    return db4_words_for_values(type, count);
}

bool db4_find_da_entry(const Db4List* list, int32_t name, int32_t& at) {
    at = -1;
    if (list == nullptr) return true;
    const std::span<const int32_t> data = list->data();
    const auto used = static_cast<int32_t>(data.size());
    int32_t here = 0;
    while (here < used) {
        if (here + kDaEntryHeaderWords > used ||
            here + kDaEntryHeaderWords + da_entry_words(data[static_cast<std::size_t>(here) + 1]) > used) {
            db_consistency_error("4FDAE:Da list entry at word %d runs past the list's %d words", here, used);
            return false;
        }
        if (data[static_cast<std::size_t>(here)] == name) {
            at = here;
            return true;
        }
        here += kDaEntryHeaderWords + da_entry_words(data[static_cast<std::size_t>(here) + 1]);
    }
    return true;
}

std::string db4_name_text(int32_t name) {
    DbNameText text;
    return db1_dehash(name, text);
}

bool db4_descriptor(int32_t name, Db4Descriptor& descriptor) {
    return db4_get_att_dets({}, name, descriptor.words);
}

namespace {

// Gives count values of words words from source, checking the caller's size.
bool give(std::span<const int32_t> source, int32_t words, int32_t count, int32_t size, std::span<int32_t> values,
          int32_t& out_count, const char* prefix) {
    if (size < words) {
        db_set_error(kDb4ArrayTooSmall, "%s:Given size is %d", prefix, size);
        return false;
    }
    std::copy_n(source.begin(), words, values.begin());
    out_count = count;
    return true;
}

}  // namespace

bool db4_read_fixed(std::span<const int32_t> words, int32_t first, const Db4Descriptor& descriptor,
                    int32_t type, int32_t size, std::span<int32_t> values, int32_t& count, const char* prefix) {
    size = db4_offered(size, values.size());
    const int32_t at = descriptor.offset() - first;
    const auto length = static_cast<int32_t>(words.size());
    if (at < 0 || at >= length) {
        db_set_error(kDb4OffsetOutsideRecord, "%s:Attribute name is %s, attribute offset is %d", prefix,
                     db4_name_text(descriptor.name()).c_str(), descriptor.offset());
        return false;
    }
    const auto from = static_cast<std::size_t>(at);
    if (descriptor.type() == kDbTypeLogical) {
        const int32_t bit = (static_cast<uint32_t>(words[from]) >> descriptor.bit()) & 1u;
        const std::array<int32_t, 1> value{bit};
        return give(value, 1, 1, size, values, count, prefix);
    }
    const bool array = db4_descriptor_array(descriptor, type);
    const int32_t stored = array ? words[from] : 1;
    const int32_t data_at = array ? at + 1 : at;
    const int32_t data_words = db4_value_words(descriptor.type(), stored, &descriptor);
    // The count word comes from the file: a value reaching past the record is
    // damage, never something to copy.
    if (stored < 0 || data_words < 0 || data_at + data_words > length) {
        db_set_error(kDb4OffsetOutsideRecord, "%s:Attribute name is %s, attribute offset is %d", prefix,
                     db4_name_text(descriptor.name()).c_str(), descriptor.offset());
        return false;
    }
    return give(words.subspan(static_cast<std::size_t>(data_at)), data_words, stored, size, values, count, prefix);
}

bool db4_read_da_entry(std::span<const int32_t> data, int32_t at, bool array, int32_t type,
                       const Db4Descriptor* descriptor, int32_t size, std::span<int32_t> values,
                       int32_t& count, const char* prefix) {
    size = db4_offered(size, values.size());
    const auto from = static_cast<std::size_t>(at);
    const int32_t stored_words = da_entry_words(data[from + 1]);
    const std::span<const int32_t> entry = data.subspan(from + kDaEntryHeaderWords, static_cast<std::size_t>(stored_words));
    if (!array) return give(entry, stored_words, 1, size, values, count, prefix);
    const int32_t stored = stored_words > 0 ? entry[0] : 0;
    const int32_t words = db4_value_words(type, stored, descriptor);
    if (stored < 0 || words < 0 || words + 1 > stored_words) {
        db_consistency_error("%s:Da entry of %s holds %d words for %d values", prefix,
                             db4_name_text(data[from]).c_str(), stored_words, stored);
        return false;
    }
    return give(entry.subspan(1), words, stored, size, values, count, prefix);
}

}  // namespace krv
