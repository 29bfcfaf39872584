#pragma once
// The name texts of the transfer records and the helpers they share: an
// element's name as a text record, the current component's name, the pipe's
// name, the element whose attributes a header text shows, a reference as
// text, counted-text appending and the highlight marker.
// Implemented in name_texts.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The name of DNAMER as a text of that kind in the section; nothing for an
// unnamed element with no_reference_form. A bolt-report run also hands the
// name to the bolt report.
void DNAME(int32_t kind, std::span<const int32_t, 2> reference, int32_t section, bool no_reference_form);
// The current element's name as text kind -22.
void TNAME(bool instance);
// The name the drawing gives the pipe (or branch) element.
void PIPNAM(std::span<const int32_t, 2> element, std::string& name);
// Makes current the element whose attributes a header text shows.
void MOVATT(bool from_system, std::array<int32_t, 2>& reference, int32_t& type);
// Text kind -39: the reference as "a/b".
void SYSREC(std::span<const int32_t, 2> reference);
// Appends text to buffer after the separator (1 " $", -1 a line feed, 2 a
// blank, below 32 nothing, else that character); an empty buffer takes the
// text as it is.
void APPREC(std::string& buffer, std::string_view text, int32_t separator);

}  // namespace krv
