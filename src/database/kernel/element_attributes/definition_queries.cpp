// What element definitions tell: allowed member types and reference targets,
// the type lists and attribute lists of a definition, its information words,
// the details of one attribute, and the user-defined attributes an element
// carries.
#include <algorithm>
#include <array>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/attributes/definition_checks.h"
#include "database/kernel/attributes/element_details.h"
#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/element_attributes/attribute_access.h"
#include "database/kernel/interface/kernel_name_codes.h"

namespace krv {
namespace {

// Types of a list held in a definition or descriptor: count words from `at`.
struct TypeList {
    int32_t count = 0;  // -1: any type
    // A view into the definition or descriptor words, not a copy, so it must not outlive them. It
    // stays empty when count is 0 or negative.
    std::span<const int32_t> types;
};

// Turns a count word and a position word into a view of the types they describe. Both numbers come
// from stored words, so they are checked against the span before it is cut. With 13 words, 3 types
// at word 10 just fit, while 4 would end at word 14 and are refused.
bool type_list(std::span<const int32_t> words, int32_t count, int32_t at, TypeList& list, const char* prefix) {
    list.count = count;
    // Runs before the position is looked at: an empty or any-type list has no types to locate, so
    // its position word may hold anything.
    if (count <= 0) return true;
    // The sum is made in size_t because two large int32_t values could overflow. The test for a
    // negative position has to come first, as the cast would turn it into a huge number.
    if (at < 0 || static_cast<std::size_t>(at) + static_cast<std::size_t>(count) > words.size()) {
        db_consistency_error("%s:Type list of %d at word %d reaches beyond its %zu words", prefix, count, at,
                             words.size());
        return false;
    }
    list.types = words.subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(count));
    return true;
}

// Gives the reference targets of a descriptor. One too short to have the target count word counts
// as unrestricted, so it yields -1 rather than an error.
bool target_list(const Db4Descriptor& descriptor, TypeList& list, const char* prefix) {
    if (descriptor.words.size() <= static_cast<std::size_t>(kDescTargetCount)) {
        list.count = -1;
        return true;
    }
    return type_list(descriptor.words, descriptor.words[kDescTargetCount], kDescFirstTarget, list, prefix);
}

// Only a count of exactly -1 accepts whatever type is asked; a count of 0 leaves an empty view, in
// which nothing is found.
bool holds(const TypeList& list, int32_t type) {
    return list.count == -1 || std::find(list.types.begin(), list.types.end(), type) != list.types.end();
}

// The definition of the type in the current database, or the current
// element's for type 0; definitions of tables and other kinds are refused.
bool definition_of(int32_t element_type, std::span<const int32_t>& definition) {
    if (element_type == 0) {
        const Db4StackEntry* top = db4_current_entry_or_fail();
        if (top == nullptr) return false;
        definition = top->definition;
        return true;
    }
    // A negative current database number is raised to 0 before the lookup.
    const int32_t dbno = std::max(db4_get_current_dbno(), 0);
    if (!db2_get_element_definition(dbno, element_type, definition)) return false;
    if ((definition[kDefFlags] & kDefNotElementBits) == 0) return true;
    db_set_error(kDbNotAnElementType, "Element type is %s", db4_name_text(element_type).c_str());
    return false;
}

// Every descriptor of the definition in order; false with 406 for one that
// reaches beyond the definition.
template <class Visit>
bool for_each_descriptor(std::span<const int32_t> definition, Visit&& visit) {
    const auto size = static_cast<int32_t>(definition.size());
    int32_t at = kDefFirstDescriptor;
    for (int32_t i = 0; i < definition[kDefDescriptorCount]; ++i) {
        // The length word is read only where it lies inside the definition; otherwise 0 stands in,
        // which the next test refuses.
        const int32_t length = at + kDescLength < size ? definition[static_cast<std::size_t>(at) + 1] : 0;
        // Refusing very short lengths also guarantees that the walk moves forward, since the
        // length is the step to the next descriptor.
        if (length <= kDescLength || at + length > size) {
            db_consistency_error("4GALFE:Descriptor %d of element type %d reaches beyond its definition", i,
                                 definition[kDefType]);
            return false;
        }
        // The visitor can end the walk by returning false. It then has to set the error itself,
        // because none is set here.
        if (!visit(definition.subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(length)))) return false;
        at += length;
    }
    return true;
}

}  // namespace

bool db4_check_el_type_against_ce(int32_t element_type) {
    const Db5Section section("4.10.2", "db4_check_el_type_against_ce");
    const Db4StackEntry* top = db4_current_entry_or_fail();
    if (top == nullptr) return false;
    const std::span<const int32_t> definition = top->definition;
    TypeList members;
    if (!type_list(definition, definition[kDefMemberCount], definition[kDefMemberList], members, "4CETACE")) {
        return false;
    }
    // An empty member list is told apart before the search, which would otherwise report it as a
    // refused type (4) instead of as an element that takes no members (5).
    if (members.count == 0) {
        db_set_error(kDb4NoMembersAllowed);
        return false;
    }
    if (holds(members, element_type)) return true;
    db_set_error(kDb4MemberTypeRefused, "4CETACE:Element type is %s, current element type is %s",
                 db4_name_text(element_type).c_str(), db4_name_text(definition[kDefType]).c_str());
    return false;
}

// Moves the current element to each reference in turn and compares the type found there with the
// attribute's targets, between a save and a restore of the current stack. The first refused
// reference ends the loop.
bool db4_check_el_type_against_ref_att(std::span<const int32_t> references, int32_t name) {
    const Db5Section section("4.10.3", "db4_check_el_type_against_ref_att");
    // User-defined and special names have no descriptor and so no target list to check against;
    // they pass without a look at the references.
    if (!db4_is_ordinary_name(name)) return true;
    Db4Descriptor descriptor;
    // Must come before the loop: the name is looked up in the current element's definition, and
    // the loop changes which element is current.
    if (!db4_descriptor(name, descriptor)) return false;
    TypeList targets;
    if (!target_list(descriptor, targets, "4CETARA")) return false;
    int32_t saved = 0;
    if (!db4_save_ce_stack(saved)) return false;
    bool passed = true;
    // Takes two words at a time and needs both, so an empty span passes and a single word left at
    // the end is not looked at.
    for (std::size_t at = 0; passed && at + 1 < references.size(); at += 2) {
        const std::array<int32_t, 2> reference{references[at], references[at + 1]};
        if (reference[0] == 0 && reference[1] == 0) continue;
        // The current entry is read only after the move has succeeded, which the order of the two
        // operands ensures.
        passed = db4_set_ce_from_extref(reference, kDb4GoTo) && holds(targets, db4_current_entry()->definition[kDefType]);
        if (!passed) {
            // Drops whatever a failed move reported, so that an unreachable reference and one of
            // the wrong type both come back as 22 with the reference in the text.
            db4_forget_error();
            db_set_error(kDb4TargetRefused, "4CETARA:Reference is =%d/%d", reference[0], reference[1]);
        }
    }
    // The stack comes back whatever the check found; its own failure is the
    // one reported when the check passed.
    const int32_t code = db_last_error();
    // Copied into a string of its own because restoring the stack may set another error; code and
    // text are put back afterwards.
    const std::string detail(db_error_detail());
    const bool restored = db4_restore_saved_stack(saved);
    if (!passed) {
        db_set_error(code, "%s", detail.c_str());
        return false;
    }
    return restored;
}

bool db4_get_list_from_el_def(int32_t element_type, int32_t selector, std::span<int32_t> list, int32_t& size) {
    const Db5Section section("4.10.4", "db4_get_list_from_el_def");
    static constexpr const char* kPrefix = "4GLFED";
    std::span<const int32_t> definition;
    if (!definition_of(element_type, definition)) return false;
    TypeList types;
    if (selector == kDbListMembers) {
        if (!type_list(definition, definition[kDefMemberCount], definition[kDefMemberList], types, kPrefix)) return false;
    } else if (selector == kDbOwnerAttribute) {
        if (!type_list(definition, definition[kDefOwnerCount], definition[kDefOwnerList], types, kPrefix)) return false;
    } else {
        Db4Descriptor descriptor;
        if (!db4_get_att_dets(definition, selector, descriptor.words)) return false;
        // Only types that carry targets have a list to give; asking for another attribute's list
        // is a wrong type, not an empty answer.
        if (!descriptor_has_targets(descriptor.type())) {
            db_set_error(kDb4WrongType, "%s:Actual type is %s", kPrefix, db4_type_text(descriptor.type()).c_str());
            return false;
        }
        if (!target_list(descriptor, types, kPrefix)) return false;
    }
    // The count is given back before the size is checked, so a caller whose
    // array was too small learns how much room the list needs.
    const int32_t needed = std::max(types.count, 0);
    // The offer is kept aside because size is overwritten next, while the comparison and the error
    // text still need it. With 3 words offered for 5 types, size comes back as 5 with error 23.
    const int32_t given = size;
    size = types.count;
    if (needed > db4_offered(given, list.size())) {
        db_set_error(kDb4ArrayTooSmall, "%s:Given size is %d, required size is %d", kPrefix, given, needed);
        return false;
    }
    std::copy(types.types.begin(), types.types.end(), list.begin());
    return true;
}

// Fills both arrays in step, so the room is the smallest of size and the two spans. Entries
// already written stay when the walk fails.
bool db4_get_att_list_for_element(int32_t element_type, std::span<int32_t> names, std::span<int32_t> types,
                                  int32_t& size) {
    const Db5Section section("4.10.5", "db4_get_att_list_for_element");
    std::span<const int32_t> definition;
    if (!definition_of(element_type, definition)) return false;
    const int32_t offered = db4_offered(db4_offered(size, names.size()), types.size());
    int32_t number = 0;
    const bool ok = for_each_descriptor(definition, [&](std::span<const int32_t> descriptor) {
        if (number >= offered) {
            // The text names the next entry needed, not the total: with room for 3 of 5
            // descriptors it says 4. The full number is what db4_get_element_info gives for
            // kDbInfoAttributeCount.
            db_set_error(kDb4ArrayTooSmall, "4GALFE:Given size is %d, required size is %d", size, number + 1);
            return false;
        }
        names[static_cast<std::size_t>(number)] = descriptor[kDescName];
        types[static_cast<std::size_t>(number)] = descriptor[kDescType];
        ++number;
        return true;
    });
    // Set after the walk, on failure too, so it tells how many entries were filled; the error text
    // above still needs the caller's figure.
    size = number;
    return ok;
}

bool db4_get_element_info(int32_t template_type, int32_t element_type, int32_t selector, int32_t& value) {
    const Db5Section section("4.10.6", "db4_get_element_info");
    std::span<const int32_t> definition;
    if (template_type != 0) {
        // Receives the second span of the details, which is not needed here. On this path an
        // element type of 0 does not stand for the current element, as definition_of is not
        // called.
        std::span<const int32_t> unused;
        if (!db2_get_element_details(template_type, element_type, 0, definition, unused)) return false;
    } else if (!definition_of(element_type, definition)) {
        return false;
    }
    int32_t word = 0;
    switch (selector) {
        case kDbSettingHardType: word = 2; break;
        case kDbSettingOwnedMembers: word = kDefOwnedMembers; break;
        case kDbSettingPrimary: word = kDefPrimary; break;
        case kDbInfoAttributeCount: word = kDefDescriptorCount; break;
        case kDbInfoMemberTypeCount: word = kDefMemberCount; break;
        default:
            db_set_error(kDb4UnknownSelector);
            return false;
    }
    value = definition[static_cast<std::size_t>(word)];
    return true;
}

bool db4_get_att_info(int32_t element_type, int32_t name, int32_t selector, int32_t& value) {
    const Db5Section section("4.10.7", "db4_get_att_info");
    // The attribute's size, data type and extra word, and whether it is a
    // name table keyed with its element.
    std::array<int32_t, 3> answer{};
    bool name_table_keyed = false;
    bool name_table = false;
    // Names are sorted by where their details live. The first three are answered from constants,
    // without a definition or a current element; ordinary names go to the descriptor and the rest
    // to the da list.
    if (name == kDbLockAttribute) {
        answer = {1, kDbTypeLogical, 0};
    } else if (name == kDbOwnerAttribute) {
        answer = {2, kDbTypeReference, 0};
    } else if (name == kDbSettingSoftType) {
        answer = {1, kDbTypeInteger, 0};
    } else if (db4_is_ordinary_name(name)) {
        std::span<const int32_t> definition;
        Db4Descriptor descriptor;
        if (!definition_of(element_type, definition) || !db4_get_att_dets(definition, name, descriptor.words)) {
            return false;
        }
        answer = {descriptor.size(), descriptor.type(), descriptor.words[kDescExtraWord]};
        name_table = descriptor.type() == kDbTypeNameTable;
        if (name_table && selector == kDbAttInfoKeyedNameTable) {
            std::span<const int32_t> table_definition;
            // A name table has a definition of its own, filed under the attribute's name as its
            // element type. It is fetched only for the selector that needs it.
            if (!db2_get_element_definition(std::max(db4_get_current_dbno(), 0), name, table_definition)) return false;
            // A definition too short to have the keying word counts as not keyed. A keying word of
            // 8 gives 1, and 7 gives 0.
            name_table_keyed = table_definition.size() > static_cast<std::size_t>(kTableDefKeying) &&
                               table_definition[kTableDefKeying] > kTableDefKeyedAbove;
        }
    } else {
        Db4StackEntry* top = db4_current_entry_or_fail();
        if (top == nullptr) return false;
        // The da list is fetched on first need. It can still be null after a successful call,
        // which db4_find_da_entry treats as a list without the name. This branch ignores
        // element_type and uses the current element.
        if (top->da == nullptr && !db4_get_ce_da_list(false)) return false;
        int32_t at = -1;
        if (!db4_find_da_entry(top->da, name, at)) return false;
        if (at < 0) {
            db_set_error(kDb4AttributeNotValid, "4GAI:Attribute name is %s, current element type is %s",
                         db4_name_text(name).c_str(), db4_name_text(top->definition[kDefType]).c_str());
            return false;
        }
        const std::span<const int32_t> data = top->da->data();
        const auto from = static_cast<std::size_t>(at);
        // An array entry begins its data with its count word: a type 7 entry of two values has 3
        // data words, and its size is answered as 2. An entry without data answers 0, as there is
        // no word to read.
        answer = {da_entry_words(data[from + 1]) > 0 ? data[from + 2] : 0, da_entry_type(data[from + 1]), 0};
        name_table = true;  // a da entry answers the keyed question with 0
    }
    switch (selector) {
        case kDbAttInfoSize: value = answer[0]; return true;
        case kDbAttInfoType: value = answer[1]; return true;
        case kDbAttInfoExtraWord: value = answer[2]; return true;
        case kDbAttInfoKeyedNameTable:
            // For anything but a name table or a da entry the keyed question has no answer and
            // ends in the unknown selector error below.
            if (name_table) {
                value = name_table_keyed ? 1 : 0;
                return true;
            }
            break;
        default: break;
    }
    db_set_error(kDb4UnknownSelector);
    return false;
}

bool db4_get_uda_atts(std::span<int32_t> names, std::span<int32_t> types, int32_t& size) {
    const Db5Section section("4.10.8", "db4_get_uda_atts");
    Db4StackEntry* top = db4_current_entry_or_fail();
    if (top == nullptr) return false;
    if (top->da == nullptr && !db4_get_ce_da_list(false)) return false;
    const int32_t offered = db4_offered(db4_offered(size, names.size()), types.size());
    int32_t number = 0;
    if (top->da != nullptr) {
        const std::span<const int32_t> data = top->da->data();
        std::size_t at = 0;
        while (at + kDaEntryHeaderWords <= data.size()) {
            const int32_t name = data[at];
            // The da list also holds dynamic attributes with ordinary names. They are passed over
            // here because the definition's descriptors already list them.
            if (!db4_is_ordinary_name(name)) {
                if (number >= offered) {
                    // The text is made before size is overwritten, so it shows what the caller
                    // gave.
                    db_set_error(kDb4ArrayTooSmall, "4GUDAA:Given size is %d, required size is %d", size, number + 1);
                    size = number;
                    return false;
                }
                names[static_cast<std::size_t>(number)] = name;
                types[static_cast<std::size_t>(number)] = da_entry_type(data[at + 1]);
                ++number;
            }
            // Steps over skipped entries as well as listed ones. An entry with 3 data words moves
            // the position on by 5, its two header words included.
            at += kDaEntryHeaderWords + static_cast<std::size_t>(da_entry_words(data[at + 1]));
        }
    }
    size = number;
    return true;
}

}  // namespace krv
