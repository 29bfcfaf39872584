#pragma once
// Reads of the DB element that describes an ordinary database: straight from
// the kernel by name code, so that a field the element does not carry reads
// as its default.
#include <cstdint>
#include <string>

#include "database/objects/db_element.h"

class MR_Message;

namespace krv {

// Whether the element is of the type of that name code.
bool is_element_of_type(const DB_Element& element, int32_t type);
bool is_db_element(const DB_Element& element);
// 43/44 naming the element.
void set_not_a_db_element(MR_Message& error, const DB_Element& element);

// The integer field; 0 when unset or unreadable.
int32_t dbele_integer(const DB_Element& element, int32_t key);
// The logical field; fallback when unreadable.
bool dbele_logical(const DB_Element& element, int32_t key, bool fallback);
// The text field; empty when unreadable.
std::string dbele_text(const DB_Element& element, int32_t key);
// The element named by the reference field; the null element when none.
DB_Element dbele_reference(const DB_Element& element, int32_t key);
// The element's name, with its leading slash.
std::string dbele_name(const DB_Element& element);
// Whether the name, looked up in the element's database, leads back to the
// element: the name a damaged record or name table gives leads elsewhere or
// nowhere.
bool dbele_name_leads_back(const DB_Element& element, const std::string& name);
// 43/474 for such a name of an element of the system database; the name
// itself is left out, as its damaged characters may be any.
void set_name_leads_elsewhere(MR_Message& error, const DB_Element& element);
// Whether PROJ names a foreign project: exactly three values, one per letter.
bool dbele_foreign_project(const DB_Element& element, std::string& code);

}  // namespace krv
