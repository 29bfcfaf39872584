#pragma once
// Report templates: a template file parsed into words (text segments, keys
// and line ends) and each reported clash written through it.
// Implemented in report_templates.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The words of a ReportTemplate element: a text segment is 0, its count
// (at most 120) and its characters; a key is its number 1 to 8; a line end
// is -1.
inline constexpr int32_t kTemplateTextSegment = 0;
inline constexpr int32_t kTemplateLineEnd = -1;
inline constexpr int32_t kTemplateLineRoom = 120;

// Parses one line into the template element (nothing is stored while it
// is 0); clears no_key_yet when a key is met; error 0 or the number of the
// fault (57 too long, 58 an open key, 59 an unknown key).
void CRCLMT(std::string_view line, int32_t report_template, bool& no_key_yet, int32_t& error);
// Writes one clash through the current template.
void CRMACR(int32_t number, int32_t kind, int32_t pair, std::span<const int32_t, 2> reference1, bool tube1,
            std::span<const int32_t, 2> reference2, bool tube2, std::span<const float, 3> position);

}  // namespace krv
