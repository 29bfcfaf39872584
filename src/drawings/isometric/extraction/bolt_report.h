#pragma once
// The bolt report of a bolt-report run: the file opened on the report
// stream (mode 2 new, 4 append; a negative mode only opens it, for the
// bolt-file check), the header lines of each pipe (code 0 notes the header
// texts the user set; -6, -10 and -11 write one), isometric messages as
// report lines, the bolts' texts kept for the report, and the report written
// from the bolt summary.
// Implemented in bolt_report.cpp and bolt_items_text.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

void BLTHLN(int32_t code, std::string_view text);
// Message (33, number) with the current inserts as a line of the report.
void BLTWRT(int32_t number);
// Opens the bolt file of the option record; status 0 when open, else the
// file layer's error number.
void BLTOPN(int32_t mode, int32_t& status);
void BLTRPT();
void BLTCLS();
// The sheet text of the heading number, its underline for a negative one.
std::string bolt_heading_text(int32_t number);
// The code and description of a bolt item kept for the report.
void add_bolt_texts(int32_t pipe, int32_t item, std::string_view code, std::string_view description);
bool BLTMTL(int32_t pipe, int32_t item, std::string& code, std::string& description);
// The bolting item-code table's value of the attribute for a catalogue
// element; false when the table gives none.
bool BLTITC(std::span<const int32_t, 2> catalogue, int32_t attribute, std::string& text);

}  // namespace krv
