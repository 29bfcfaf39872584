/*
 * Reads single fields of an element by key and turns a null element or a failed read into a
 * default, so callers need no error handling of their own. The type tests sit in front of these
 * reads, and the two set functions fill the caller's message when a check has failed. The name
 * check goes the other way, from a name through the kernel's name table to a reference. No state
 * is kept between calls.
 */
#include "database/project/files/db_element_fields.h"

#include <array>
#include <vector>

#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "runtime/messages/mr_message.h"
#include "system/text/name_codes.h"

namespace krv {

bool is_element_of_type(const DB_Element& element, int32_t type) {
    if (element.isNull()) return false;
    const DB_Noun* noun = element->type();
    // An element whose type cannot be found counts as not of the type.
    return noun != nullptr && noun->hashValue() == type;
}

bool is_db_element(const DB_Element& element) { return is_element_of_type(element, name_code("DB")); }

void set_not_a_db_element(MR_Message& error, const DB_Element& element) {
    error.Reset(43, 44);
    error.Refno(1, element);
}

int32_t dbele_integer(const DB_Element& element, int32_t key) {
    int value = 0;
    if (element.isNull() || !element->mrbGetAtt(key, value)) return 0;
    return value;
}

bool dbele_logical(const DB_Element& element, int32_t key, bool fallback) {
    bool value = fallback;
    // Returns fallback itself, not value, so whatever a failed read left in value does not matter.
    if (element.isNull() || !element->mrbGetAtt(key, value)) return fallback;
    return value;
}

std::string dbele_text(const DB_Element& element, int32_t key) {
    std::string value;
    if (element.isNull() || !element->mrbGetAtt(key, value)) return {};
    return value;
}

DB_Element dbele_reference(const DB_Element& element, int32_t key) {
    DB_Element value;
    if (element.isNull() || !element->mrbGetAtt(key, value)) return DB_Element();
    return value;
}

std::string dbele_name(const DB_Element& element) {
    std::string name;
    if (element.isNull() || !element->mrbGetTableAtt(name_code("NAME"), name)) return {};
    return name;
}

bool dbele_name_leads_back(const DB_Element& element, const std::string& name) {
    // With no element or no name there is nothing to contradict, so the check passes.
    if (element.isNull() || name.empty()) return true;
    constexpr int32_t kDatabaseNumberBits = 0x1FFF;
    const int32_t* reference = element->asPointer();
    std::array<int32_t, 2> found{};
    // The low 13 bits of the first reference word select the database: 0x6005 gives 5.
    if (db_get_name_table_entry(reference[0] & kDatabaseNumberBits, name_code("NAME"), name,
                                static_cast<int32_t>(name.size()), found) == 0) {
        db_clear_error();
        return false;
    }
    // Both words must agree; the name may belong to another element of the same database.
    return found[0] == reference[0] && found[1] == reference[1];
}

void set_name_leads_elsewhere(MR_Message& error, const DB_Element& element) {
    error.Reset(43, 474);
    error.Int(1, element->asPointer()[0]);
    error.Int(2, element->asPointer()[1]);
}

bool dbele_foreign_project(const DB_Element& element, std::string& code) {
    std::vector<int> letters;
    if (element.isNull() || !element->mrbGetAtt(name_code("PROJ"), letters) || letters.size() != 3) return false;
    code.clear();
    // One character per value, from its low byte: 65, 66, 67 give ABC. On false, code keeps its
    // old content.
    for (const int letter : letters) code += static_cast<char>(letter & 0xFF);
    return true;
}

}  // namespace krv
