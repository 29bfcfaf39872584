#pragma once
// The setters and queries of a form's words and strings: flag bits, type,
// docking state, colour, focus, size and position, callbacks and titles,
// and the forms-wide states that the definition commands ask about.
// Implemented in form_attributes.cpp and form_texts.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// Flag bits of word 3: on 1 sets, any other value clears; bits of 32 and
// more are ignored (and read false).
void FSFBAT(int32_t form, int32_t bit, int32_t on);
bool FQFBAT(int32_t form, int32_t bit);
void FSFRSZ(int32_t form);
bool VUXRSZ(int32_t form);
void FSFNOQ(int32_t form);
bool FQFQIT(int32_t form);
// Replaceable, never for the built-in system forms (names beginning VOSK).
bool VUKLOK(int32_t form);
// Controlled by the graphics object layer: a form's word 27 (1 also makes
// it not replaceable), a gadget's word 15.
void FSGCTL(int32_t element, int32_t value);

// Form types.
void VFBLOK(int32_t form);
void VFMAIN(int32_t form);
void VFDOCM(int32_t form, bool keep_state);
void VFDILG(int32_t form, bool docking, int32_t state);
// The display state, only while no definition or show is open: a docking
// dialog takes any non-zero state, other forms 0 or 1.
void FSFDST(int32_t form, int32_t state);
void FQFDST(int32_t form, bool& docking, int32_t& state);

void VFCOLR(int32_t form, int32_t colour);
void FSFFCS(int32_t form, int32_t gadget);
// Maximised, for document forms only; status 0.
void FSFMXD(int32_t form, bool flag, int32_t& status);
// The size in characters and lines, kept as screen fractions; it is also
// the content extent of the definition.
void FSFSZE(int32_t form, float width, float height);
// The position as screen fractions, honoured when the form is placed.
void FSFPSN(int32_t form, float x, float y);

// Callback texts by kind: INIT, AUTO, OK, CANCEL, EXTERNAL (others ignored).
void FSFCBK(int32_t form, std::string_view kind, std::string_view text);
void FSFREV(int32_t form, std::string_view text);
std::string FQFREV(int32_t form);
void FSFTTL(int32_t form, std::string_view text);
std::string FQFTTL(int32_t form);
void FSFITT(int32_t form, std::string_view text);
std::string FQFITT(int32_t form);
// String 1 of any forms element.
std::string FQFNAM(int32_t element);
std::string FQUNAM(int32_t element);

// Word 2 (the form's object token) and word 11 (its window).
int32_t FQFTKN(int32_t form);
int32_t FQFOBJ(int32_t element);
int32_t FQFWGT(int32_t form);
bool FQFMAI(int32_t form);
bool VUXAPL(int32_t form);
bool VFXBLK(int32_t form);
// A document form counts only while the application window exists.
bool VUXDOC(int32_t form);

// The current main form (0 for none); the cancel state of the last choose
// or alert form; the content extent of the definition; whether a form is
// being defined; whether code (450 to 452, 549 to 551) is the state now.
int32_t VFXMFM();
bool VUXCAN();
void FZQFSZ(float& width, float& height);
bool FQST52();
bool FQSTAT(int32_t code);

}  // namespace krv
