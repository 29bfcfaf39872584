#pragma once
// The short ways of reading an attribute from an element reference
// (`!e.NAME`): the word a macro names resolved once to its attribute and its
// handle type, kept while the dictionary and the databases stay as they
// were, and the handle's element reference filled without the assignment
// dispatch. Neither is taken while a trace would show the steps they leave
// out. Implemented in cxlib/attribute_shortcuts.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

struct CxAttributeWord {
    int32_t code = 0;
    // "DBATT", "DBARRATT", "DBATTQUALINT" or "DBATTQUALWORD".
    std::string_view handle;
};

// Whether the short ways may be taken now.
bool cx_attribute_shortcuts_usable();

// The kept resolution of the word, written in capitals; none while the short
// ways stand aside, or once the dictionary or any database changed since it
// was kept.
const CxAttributeWord* cx_kept_attribute_word(const std::string& word);
void cx_keep_attribute_word(const std::string& word, int32_t code, std::string_view handle);

// Tests run the same macros the long way (ZEKATTSHORTCUTS=OFF).
void set_attribute_shortcuts(bool on);

}  // namespace krv
