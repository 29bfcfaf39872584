#pragma once
// The calls of both families on the attributes of the current element, its
// table attributes, its type's defaults and definitions. The routine layer's
// routines (upper-case names) leave a failure in the kernel error; the object
// layer's functions answer 1 on success and 0 when the kernel error is set
// afterwards. Counts are the caller's room (or number held, for a put) in and
// the number of values out; reference arrays count references of two words.
//
// The routine layer's logicals are -1 (true) and 0; a value put is true when
// its lowest bit is set. The object layer's are 1 and 0; a logical array put
// there is true where a value is not 0. Texts come back blank-padded; a text
// longer than the field gives 23 and leaves the field as it was.
// Implemented in attribute_get_calls.cpp, attribute_put_calls.cpp and
// attribute_definition_calls.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// ---------------------------------------------------------------------------
// Values of the current element: the routine layer.

// TYPE and SOFTYP are read from the element's settings.
void DGETI(int32_t name, int32_t& value);
void DGETIA(int32_t name, std::span<int32_t> values, int32_t& count);
void DGETR(int32_t name, float& value);
void DGETRA(int32_t name, std::span<float> values, int32_t& count);
// LOCK and PRMTYP are read from the element's settings.
void DGETL(int32_t name, int32_t& value);
void DGETLA(int32_t name, std::span<int32_t> values, int32_t& count);
// REF is the element's own reference, OWNER its owner's.
void DGETF(int32_t name, std::span<int32_t, 2> reference);
void DGETFA(int32_t name, std::span<int32_t> references, int32_t& count);
void DGETS(int32_t name, std::span<char> text, int32_t& characters);
// A text held one character per word: length in, the room; out, the characters.
void DGETA(int32_t name, std::span<int32_t> text, int32_t& length);

void DPUTI(int32_t name, int32_t value);
void DPUTIA(int32_t name, std::span<const int32_t> values, int32_t count);
void DPUTR(int32_t name, float value);
void DPUTRA(int32_t name, std::span<const float> values, int32_t count);
// LOCK sets the element's lock flag.
void DPUTL(int32_t name, int32_t value);
// At most 1,023 values (the bits of 32 words less one).
void DPUTLA(int32_t name, std::span<const int32_t> values, int32_t count);
// OWNER is not written. The X forms skip the check of the referenced
// elements' types.
void DPUTF(int32_t name, std::span<const int32_t, 2> reference);
void DPUTFA(int32_t name, std::span<const int32_t> references, int32_t count);
void DPUTX(int32_t name, std::span<const int32_t, 2> reference);
void DPUTXA(int32_t name, std::span<const int32_t> references, int32_t count);
// At most 512 characters; one blank stores an empty text. characters comes
// back as the number stored.
void DPUTS(int32_t name, std::string_view text, int32_t& characters);
void DPUTA(int32_t name, std::span<const int32_t> text, int32_t length);
// Removes a dynamic, user-defined or special attribute.
void DRMUDA(int32_t name);

// ---------------------------------------------------------------------------
// Table attributes: the routine layer. Integer tables count entries from 1.

void DGETIT(int32_t name, int32_t entry, std::span<int32_t> keys, int32_t& key_count, std::span<int32_t> values,
            int32_t& value_count);
// For each entry of an integer table, -1 when it is in use, else 0.
void DGTITE(int32_t name, std::span<int32_t> flags, int32_t& count);
void DPUTIT(int32_t name, int32_t entry, std::span<const int32_t> keys, int32_t key_count,
            std::span<const int32_t> values, int32_t value_count);
void DREMIT(int32_t name, int32_t entry);
void DGTNTS(int32_t name, std::span<char> text, int32_t& characters);
void DGTNTA(int32_t name, std::span<int32_t> text, int32_t& length);
// length: on 23 (too long) the greatest length the table takes.
void DPTNTA(int32_t name, std::span<const int32_t> text, int32_t& length);
void DREMNT(int32_t name);
// The row of the reference in a reference table.
void DGETFT(int32_t name, std::span<const int32_t, 2> reference, std::span<int32_t> values, int32_t& value_count);
void DPUTFT(int32_t name, std::span<const int32_t, 2> reference, std::span<const int32_t> values,
            int32_t value_count);
void DPUTXT(int32_t name, std::span<const int32_t, 2> reference, std::span<const int32_t> values,
            int32_t value_count);
void DREMFT(int32_t name);

// ---------------------------------------------------------------------------
// Defaults and definitions: the routine layer.

void DGETDI(int32_t name, int32_t& value);
void DGETDR(int32_t name, float& value);
void DGETDL(int32_t name, int32_t& value);
void DGTDIA(int32_t name, std::span<int32_t> values, int32_t& count);
void DGTDRA(int32_t name, std::span<float> values, int32_t& count);
void DGTDLA(int32_t name, std::span<int32_t> values, int32_t& count);
void DGETDS(int32_t name, std::span<char> text, int32_t& characters);
// The attributes of an element type's definition (0: the current element's),
// with their data types.
void DGETAL(int32_t element_type, std::span<int32_t> names, std::span<int32_t> types, int32_t& count);
void DGETAT(int32_t element_type, int32_t name, int32_t selector, int32_t& value);
void DGETEL(int32_t element_type, int32_t selector, int32_t& value);
void DGETRT(int32_t element_type, int32_t selector, std::span<int32_t> types, int32_t& count);
// The user-defined and special attributes of the current element.
void DGETUL(std::span<int32_t> names, int32_t& count, std::span<int32_t> types);

// ---------------------------------------------------------------------------
// The object layer. db_get_element_info, db_get_element_list and
// db_get_attribute_info are in schema_calls.h.

int32_t db_get_integer(int32_t name, int32_t& value);
int32_t db_get_int_array(int32_t name, std::span<int32_t> values, int32_t& count);
int32_t db_get_real(int32_t name, float& value);
int32_t db_get_real_array(int32_t name, std::span<float> values, int32_t& count);
int32_t db_get_logical(int32_t name, int32_t& value);
int32_t db_get_log_array(int32_t name, std::span<int32_t> values, int32_t& count);
int32_t db_get_reference(int32_t name, std::span<int32_t, 2> reference);
int32_t db_get_ref_array(int32_t name, std::span<int32_t> references, int32_t& count);
int32_t db_get_string(int32_t name, std::span<char> text, int32_t& characters);
int32_t db_get_int_table(int32_t name, int32_t entry, std::span<int32_t> keys, int32_t& key_count,
                         std::span<int32_t> values, int32_t& value_count);
int32_t db_get_name_table(int32_t name, std::span<char> text, int32_t& characters);
int32_t db_get_ref_table(int32_t name, std::span<const int32_t, 2> reference, std::span<int32_t> values,
                         int32_t& value_count);

int32_t db_put_integer(int32_t name, int32_t value);
int32_t db_put_int_array(int32_t name, std::span<const int32_t> values, int32_t count);
int32_t db_put_real(int32_t name, float value);
int32_t db_put_real_array(int32_t name, std::span<const float> values, int32_t count);
int32_t db_put_logical(int32_t name, int32_t value);
int32_t db_put_log_array(int32_t name, std::span<const int32_t> values, int32_t count);
int32_t db_put_reference(int32_t name, std::span<const int32_t, 2> reference);
int32_t db_put_ref_array(int32_t name, std::span<const int32_t> references, int32_t count);
int32_t db_put_string(int32_t name, std::string_view text, int32_t& characters);
int32_t db_put_int_table(int32_t name, int32_t entry, std::span<const int32_t> keys, int32_t key_count,
                         std::span<const int32_t> values, int32_t value_count);
int32_t db_put_name_table(int32_t name, std::string_view text, int32_t& characters);

}  // namespace krv
