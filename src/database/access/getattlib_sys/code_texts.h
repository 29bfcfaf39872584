#pragma once
// The readable texts of the codes the system database stores.
// Implemented in code_texts.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv::system_family {

// Each gives the empty text for a code without a name.
std::string_view access_mode_text(int32_t code);
std::string_view claim_mode_text(int32_t code);
// A user's access class, and the other coding of the class-coded type.
std::string_view user_class_text(int32_t code);
std::string_view coded_class_text(int32_t code);
std::string_view file_kind_text(int32_t code);
// These give the code's decimal digits for a code without a name.
std::string character_set_text(int32_t code);
std::string font_style_text(int32_t code);

}  // namespace krv::system_family
