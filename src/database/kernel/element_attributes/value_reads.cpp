// Reading the attributes of the current element: values from its record and
// da list, its settings, and the defaults of its type.
#include <algorithm>
#include <cstdio>

#include "database/kernel/attributes/element_details.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/element_attributes/attribute_access.h"
#include "database/kernel/interface/kernel_name_codes.h"

namespace krv {
namespace {

void write_wrong_type(const DbDeferredDetail& detail, std::span<char> text) {
    std::snprintf(text.data(), text.size(), "%s:Actual type is %s", detail.prefix, db4_type_text(detail.first).c_str());
}

// The type asked of an ordinary attribute must be its own; a reference may be
// read from a reference table. A name read first as a plain text is refused
// so at every read, its caller asking again unread: the text is written when
// it is read.
bool type_fits(const Db4Descriptor& descriptor, int32_t type, const char* prefix) {
    if (type == descriptor.type() || (type == kDbTypeReference && descriptor.type() == kDbTypeReferenceTable)) {
        return true;
    }
    db_set_error_deferred(kDb4WrongType, {write_wrong_type, prefix, descriptor.type(), 0});
    return false;
}

// The attribute as the type asked makes it: whether its name is ordinary,
// its descriptor then, and whether its value is an array.
struct Asked {
    bool ordinary = false;
    bool array = false;
    Db4Descriptor descriptor;
};

bool ask(int32_t name, int32_t type, const char* prefix, Asked& asked) {
    asked.ordinary = db4_is_ordinary_name(name);
    asked.array = !db4_is_scalar_type(type);
    if (!asked.ordinary) return true;
    if (!db4_descriptor(name, asked.descriptor) || !type_fits(asked.descriptor, type, prefix)) return false;
    asked.array = db4_descriptor_array(asked.descriptor, type);
    return true;
}

void write_not_held(const DbDeferredDetail& detail, std::span<char> text) {
    std::snprintf(text.data(), text.size(), "%s:Attribute name is %s, current element type is %s", detail.prefix,
                  db4_name_text(detail.first).c_str(), db4_name_text(detail.second).c_str());
}

// What an attribute without a value reads as: nothing for a table, count 0
// and a zero value otherwise. A user-defined or special name is absent from
// an element (error 18 when absent_fails), not from a type's defaults.
bool read_absent(int32_t name, const Asked& asked, int32_t type, int32_t size, std::span<int32_t> values,
                 int32_t& count, const char* prefix, bool absent_fails, int32_t element_type) {
    if (type == kDbTypeIntegerTable || type == kDbTypeNameTable) {
        db_set_error(kDb4EntryAbsent);
        return false;
    }
    count = 0;
    if (size < 0) {
        db_set_error(kDb4ArrayTooSmall, "%s:Given size is %d", prefix, size);
        return false;
    }
    if (!asked.array || !asked.ordinary) std::fill_n(values.begin(), db4_offered(size, values.size()), 0);
    if (asked.ordinary || !absent_fails) return true;
    db_set_error_deferred(kDb4AttributeNotValid, {write_not_held, prefix, name, element_type});
    return false;
}

// Reads the da entry at `at`: an ordinary name in the form of its
// descriptor, a user-defined or special one in the type it carries, which a
// type asked (other than 0) must be.
bool read_entry(std::span<const int32_t> data, int32_t at, const Asked& asked, int32_t type, int32_t size,
                std::span<int32_t> values, int32_t& count, const char* prefix) {
    if (asked.ordinary) {
        return db4_read_da_entry(data, at, asked.array, asked.descriptor.type(), &asked.descriptor, size, values,
                                 count, prefix);
    }
    const int32_t stored = da_entry_type(data[static_cast<std::size_t>(at) + 1]);
    if (type != 0 && type != stored) {
        db_set_error(kDb4WrongType, "%s:Actual type is %s", prefix, db4_type_text(stored).c_str());
        return false;
    }
    return db4_read_da_entry(data, at, !db4_is_scalar_type(stored), stored, nullptr, size, values, count, prefix);
}

}  // namespace

bool db4_get_ce_att(int32_t name, int32_t type, int32_t size, std::span<int32_t> values, int32_t& count) {
    const Db5Section section("4.6.1a", "db4_get_ce_att");
    static constexpr const char* kPrefix = "4GCEA";
    Db4StackEntry* top = db4_current_entry_or_fail();
    if (top == nullptr) return false;
    Asked asked;
    if (!ask(name, type, kPrefix, asked)) return false;
    if (asked.ordinary && asked.descriptor.fixed()) {
        return db4_read_fixed(top->record(), 0, asked.descriptor, type, size, values, count, kPrefix);
    }
    if (top->da == nullptr && !db4_get_ce_da_list(false)) return false;
    int32_t at = -1;
    if (!db4_find_da_entry(top->da, name, at)) return false;
    if (at < 0) {
        return read_absent(name, asked, type, size, values, count, kPrefix, true, top->definition[kDefType]);
    }
    return read_entry(top->da->data(), at, asked, type, size, values, count, kPrefix);
}

bool db4_get_ce_settings(int32_t code, std::span<int32_t> values, int32_t& count) {
    const Db5Section section("4.6.1b", "db4_get_ce_settings");
    const Db4StackEntry* top = db4_current_entry_or_fail();
    if (top == nullptr) return false;
    const std::span<const int32_t> record = top->record();
    std::array<int32_t, 2> answer{};
    count = 1;
    switch (code) {
        case kDbSettingReference:
            answer = top->reference;
            count = 2;
            break;
        case kDbSettingOwnerReference:
            answer = {record[db4_record::kOwner], record[db4_record::kOwner + 1]};
            count = 2;
            break;
        case kDbSettingRecordAddress:
            answer = top->address;
            count = 2;
            break;
        case kDbSettingSession: answer[0] = top->sesno; break;
        case kDbLockAttribute:
            answer[0] = (static_cast<uint32_t>(record[db4_record::kListCounts]) & kDb4LockFlag) != 0 ? 1 : 0;
            break;
        case kDbSettingSoftType: answer[0] = top->definition[kDefType]; break;
        case kDbSettingHardType: answer[0] = top->definition[2]; break;
        case kDbSettingOwnedMembers: answer[0] = top->definition[kDefOwnedMembers]; break;
        case kDbSettingPrimary: answer[0] = top->definition[kDefPrimary]; break;
        default:
            count = 0;
            db_set_error(kDb4UnknownSetting, "4GCES:Attribute name is %s", db4_name_text(code).c_str());
            return false;
    }
    if (values.size() < static_cast<std::size_t>(count)) {
        db_set_error(kDb4ArrayTooSmall, "4GCES:Given size is %zu, required size is %d", values.size(), count);
        return false;
    }
    std::copy_n(answer.begin(), count, values.begin());
    return true;
}

bool db4_get_ce_att_default(int32_t name, int32_t type, int32_t size, std::span<int32_t> values, int32_t& count) {
    const Db5Section section("4.6.1c", "db4_get_ce_att_default");
    static constexpr const char* kPrefix = "4GCEAD";
    const Db4StackEntry* top = db4_current_entry_or_fail();
    if (top == nullptr) return false;
    Asked asked;
    if (!ask(name, type, kPrefix, asked)) return false;
    int32_t template_type = 0;
    if (!db2_get_db_int_att(top->dbno, kDbSelTemplateType, template_type)) return false;
    std::span<const int32_t> skeleton;
    std::span<const int32_t> da_skeleton;
    if (!db2_get_element_details(template_type, top->definition[kDefType], 1, skeleton, da_skeleton)) return false;
    if (asked.ordinary && asked.descriptor.fixed()) {
        return db4_read_fixed(skeleton, db4_record::kHeaderWords, asked.descriptor, type, size, values, count,
                              kPrefix);
    }
    Db4List skeleton_list;
    skeleton_list.words.assign(da_skeleton.begin(), da_skeleton.end());
    skeleton_list.used = static_cast<int32_t>(da_skeleton.size());
    int32_t at = -1;
    if (!db4_find_da_entry(&skeleton_list, name, at)) return false;
    if (at < 0) return read_absent(name, asked, type, size, values, count, kPrefix, false, 0);
    return read_entry(da_skeleton, at, asked, type, size, values, count, kPrefix);
}

}  // namespace krv
