#pragma once
// The current scanner token of one kind as a text: the scanner copies it
// blank-padded into a buffer of the kind's size, and the text ends where the
// scanner says it does.
// Implemented in token_texts.cpp.
#include <string>

namespace krv {

std::string zek_token_variable_name();  // the name after '!' (257)
std::string zek_token_element_name();   // a name beginning with '/' (257)
std::string zek_token_word();           // (121)
std::string zek_token_number();         // a number or quoted text, as text (257)
std::string zek_token_colon_name();     // the name after '.' or ':' (65)

}  // namespace krv
