// Changing the attributes of the current element: values in its record and
// da list, removing dynamic ones, and its lock flag.
#include <algorithm>
#include <vector>

#include "database/kernel/control/attribute_put_notice.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/element_attributes/attribute_access.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/pages/page_frames.h"

namespace krv {
namespace {

// Elements of these types keep their da list on their own page, where it
// grows in place.
bool grows_in_place(const Db4StackEntry& entry) { return entry.definition[kDefFlags] >= kDefGrowInPlaceFlags; }

// The words an own-page element's da list may still take on its page.
int32_t room_on_own_page(const Db4StackEntry& entry) {
    const int32_t used = entry.da != nullptr ? entry.da->used : 0;
    return db5_control().settings.page_size - entry.length - 1 - db4_list_chunk::kHeaderWords - used;
}

bool no_room(int32_t name) {
    db_set_error(kDb4NoRoomOnPage, "4SCEA:Attribute name is %s", db4_name_text(name).c_str());
    return false;
}

// A list of kDb4CountByWalking data words or more would be counted by walking
// its chunks when read again, and would lose the zero words at its end.
bool list_may_hold(int32_t name, int32_t used) {
    if (used < kDb4CountByWalking) return true;
    db_set_error(kDb4NoRoomOnPage, "4SCEA:Attribute name is %s, da list would be %d words",
                 db4_name_text(name).c_str(), used);
    return false;
}

// Makes the list's data words fit used words, growing its block when needed.
bool reserve(Db4List& list, int32_t used) {
    if (static_cast<int32_t>(list.words.size()) >= used) return true;
    const int32_t capacity = (used + kDb4ListHeaderWords + 3) * 5 / 4;
    if (!db5_resize(list.words, static_cast<std::size_t>(capacity - kDb4ListHeaderWords), "da list")) return false;
    list.capacity = capacity;
    return true;
}

// Changes the entry at `at` to hold words data words, moving the words after
// it; the list must have room for the change.
void resize_entry(Db4List& list, int32_t at, int32_t old_words, int32_t words) {
    const auto end_of_entry = list.words.begin() + at + kDaEntryHeaderWords + old_words;
    const auto tail_end = list.words.begin() + list.used;
    if (words < old_words) {
        std::copy(end_of_entry, tail_end, end_of_entry - (old_words - words));
    } else if (words > old_words) {
        std::copy_backward(end_of_entry, tail_end, tail_end + (words - old_words));
    }
    list.used += words - old_words;
    list.words[static_cast<std::size_t>(at) + 1] =
        da_type_and_words(da_entry_type(list.words[static_cast<std::size_t>(at) + 1]), words);
}

void remove_entry(Db4List& list, int32_t at) {
    const int32_t words = kDaEntryHeaderWords + da_entry_words(list.words[static_cast<std::size_t>(at) + 1]);
    std::copy(list.words.begin() + at + words, list.words.begin() + list.used, list.words.begin() + at);
    std::fill(list.words.begin() + list.used - words, list.words.begin() + list.used, 0);
    list.used -= words;
    list.changed = 1;
}

// The entry's data words: an array's count word, then the values.
void write_entry_data(Db4List& list, int32_t at, bool array, int32_t count, std::span<const int32_t> values,
                      int32_t value_words) {
    auto to = list.words.begin() + at + kDaEntryHeaderWords;
    if (array) *to++ = count;
    std::copy_n(values.begin(), value_words, to);
    list.changed = 1;
}

struct NewValue {
    int32_t name;
    int32_t type;  // as stored in a da entry
    bool array;
    int32_t count;
    std::span<const int32_t> values;
    int32_t value_words;
    int32_t data_words() const { return value_words + (array ? 1 : 0); }
};

bool set_fixed(Db4StackEntry& top, const Db4Descriptor& descriptor, const NewValue& value) {
    const std::span<int32_t> record = top.record();
    const int32_t at = descriptor.offset();
    const auto length = static_cast<int32_t>(record.size());
    const int32_t end = at + (value.array ? 1 : 0) + value.value_words;
    if (at >= length || end > length) {
        db_set_error(kDb4OffsetOutsideRecord, "4SCEA:Attribute name is %s,attribute offset is %d",
                     db4_name_text(value.name).c_str(), at);
        return false;
    }
    auto& word = record[static_cast<std::size_t>(at)];
    if (descriptor.type() == kDbTypeLogical) {
        const uint32_t bit = 1u << descriptor.bit();
        const bool set = value.count > 0 && (value.values[0] & 1) != 0;
        word = static_cast<int32_t>((static_cast<uint32_t>(word) & ~bit) | (set ? bit : 0u));
    } else {
        auto to = record.begin() + at;
        if (value.array) *to++ = value.count;
        std::copy_n(value.values.begin(), value.value_words, to);
    }
    db1_set_update_flag_on_page(top.frame);
    return true;
}

bool set_dynamic(Db4StackEntry& top, bool ordinary, const NewValue& value) {
    if (!db4_get_ce_da_list(true)) return false;
    if (top.da == nullptr) {
        db_set_error(kDbOutOfMemory);
        return false;
    }
    Db4List& list = *top.da;
    int32_t at = -1;
    if (!db4_find_da_entry(&list, value.name, at)) return false;
    const bool empty = value.array ? value.count == 0 : ordinary && value.values[0] == 0;
    const int32_t words = value.data_words();
    if (at >= 0) {
        const int32_t stored_type = da_entry_type(list.words[static_cast<std::size_t>(at) + 1]);
        if (!ordinary && stored_type != value.type) {
            db_set_error(kDb4WrongType, "4SCEA:Actual type is %s", db4_type_text(stored_type).c_str());
            return false;
        }
        const int32_t old_words = da_entry_words(list.words[static_cast<std::size_t>(at) + 1]);
        if (grows_in_place(top)) {
            // The list lies on the element's own page: the entry keeps its
            // place, and the words after it move when its size changes, as
            // far as the page has room.
            if (words > old_words && words - old_words > room_on_own_page(top)) return no_room(value.name);
            if (!list_may_hold(value.name, list.used + words - old_words) ||
                !reserve(list, list.used + words - old_words)) {
                return false;
            }
            resize_entry(list, at, old_words, words);
        } else if (empty) {
            return db4_remove_ce_dyn_att(value.name, 0);
        } else if (words < old_words) {
            resize_entry(list, at, old_words, words);
        } else if (words > old_words) {
            if (!list_may_hold(value.name, list.used + words - old_words)) return false;
            remove_entry(list, at);
            at = -1;
        }
        if (at >= 0) {
            write_entry_data(list, at, value.array, value.count, value.values, value.value_words);
            return true;
        }
    } else if (grows_in_place(top) && words + kDaEntryHeaderWords > room_on_own_page(top)) {
        return no_room(value.name);
    } else if (empty) {
        return true;
    }
    if (!list_may_hold(value.name, list.used + kDaEntryHeaderWords + words) ||
        !reserve(list, list.used + kDaEntryHeaderWords + words)) {
        return false;
    }
    at = list.used;
    list.words[static_cast<std::size_t>(at)] = value.name;
    list.words[static_cast<std::size_t>(at) + 1] = da_type_and_words(value.type, words);
    list.used += kDaEntryHeaderWords + words;
    write_entry_data(list, at, value.array, value.count, value.values, value.value_words);
    return true;
}

}  // namespace

bool db4_set_ce_att(int32_t name, int32_t type, std::span<const int32_t> values, int32_t& count) {
    const Db5Section section("4.6.2a", "db4_set_ce_att");
    DbAttributePutNotice notice;
    if (!db4_update_ce()) return false;
    Db4StackEntry& top = *db4_current_entry();
    const bool ordinary = db4_is_ordinary_name(name);
    Db4Descriptor descriptor;
    NewValue value{name, type, !db4_is_scalar_type(type), count, values, 0};
    if (ordinary) {
        if (!db4_descriptor(name, descriptor)) return false;
        if (type == kDbTypeReference && descriptor.type() == kDbTypeReferenceTable && values.size() >= 2) {
            // A reference written to a reference table files its row too, as
            // it may be read back as a plain reference. The table's rows
            // are more than the element's own words: nobody is told.
            notice.withhold();
            int32_t words = 2;
            return db4_set_ce_table_att(name, 0, kDbTypeReferenceTable, values.first(2), words, {});
        }
        if (type != descriptor.type()) {
            db_set_error(kDb4WrongType, "4SCEA:Actual type is %s", db4_type_text(descriptor.type()).c_str());
            return false;
        }
        if (count < 0 || count > descriptor.size()) {
            db_set_error(kDb4ArrayTooSmall, "4SCEA:Given size is %d, required size is %d", count, descriptor.size());
            count = descriptor.size();
            return false;
        }
        value.array = db4_descriptor_array(descriptor, type);
    } else if (db4_words_for_values(type, 1) == 0) {
        // A user-defined entry carries its type: one the kernel cannot size
        // could never be read back.
        db_set_error(kDb4WrongType, "4SCEA:Given type is %d", type);
        return false;
    } else if (count < 0) {
        db_set_error(kDb4ArrayTooSmall, "4SCEA:Given size is %d, required size is %d", count, 0);
        count = 0;
        return false;
    }
    value.value_words = value.array ? db4_value_words(type, count, ordinary ? &descriptor : nullptr)
                                    : db4_value_words(type, 1, nullptr);
    // The words given must hold what the count says; a scalar needs its
    // words even to tell that it is empty.
    if (value.value_words > static_cast<int32_t>(values.size()) || (!value.array && values.empty())) {
        db_set_error(kDb4ArrayTooSmall, "4SCEA:Given size is %zu, required size is %d", values.size(),
                     value.value_words);
        return false;
    }
    if (ordinary && descriptor.fixed()) return set_fixed(top, descriptor, value);
    return set_dynamic(top, ordinary, value);
}

bool db4_remove_ce_dyn_att(int32_t name, int32_t type) {
    const Db5Section section("4.6.2b", "db4_remove_ce_dyn_att");
    const DbAttributePutNotice notice;
    if (!db4_update_ce()) return false;
    Db4StackEntry& top = *db4_current_entry();
    if (db4_is_ordinary_name(name)) {
        Db4Descriptor descriptor;
        if (!db4_descriptor(name, descriptor)) return false;
        if (type > 0 && type != descriptor.type()) {
            db_set_error(kDb4WrongType, "4RCEDA:Actual type is %s", db4_type_text(descriptor.type()).c_str());
            return false;
        }
        if (descriptor.fixed()) {
            db_set_error(kDb4FixedNotRemovable);
            return false;
        }
    }
    if (top.da == nullptr && !db4_get_ce_da_list(false)) return false;
    int32_t at = -1;
    if (!db4_find_da_entry(top.da, name, at)) return false;
    if (at < 0) {
        db_set_error(kDb4AttributeNotValid, "4RCEDA:Attribute name is %s, current element type is %s",
                     db4_name_text(name).c_str(), db4_name_text(top.definition[kDefType]).c_str());
        return false;
    }
    remove_entry(*top.da, at);
    return true;
}

bool db4_set_ce_lock(int32_t value) {
    const Db5Section section("4.6.2c", "db4_set_ce_lock");
    const DbAttributePutNotice notice;
    if (db4_current_entry_or_fail() == nullptr || !db4_update_ce()) return false;
    int32_t& word = db4_current_entry()->record()[db4_record::kListCounts];
    const uint32_t cleared = static_cast<uint32_t>(word) & ~kDb4LockFlag;
    word = static_cast<int32_t>(cleared | ((value & 1) != 0 ? kDb4LockFlag : 0u));
    db1_set_update_flag_on_page(db4_current_entry()->frame);
    return true;
}

}  // namespace krv
