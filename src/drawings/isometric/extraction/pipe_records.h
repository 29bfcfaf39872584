#pragma once
// The fixed 14-word records that the extraction of a pipe writes into output
// section 2: components, gaskets, supports, welds and end welds, bore
// changes, dimension and reference-dimension points, trim material, part
// component levels, type classes, change markers and the origin, with the
// information word of a component. Keys and material texts are passed packed
// (pack_key); bores as the words NOMBOR gives; positions in millimetres.
// Implemented in component_records.cpp, point_records.cpp,
// material_records.cpp and change_markers.cpp.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "drawings/isometric/extraction/transfer_file.h"

namespace krv {

using IsoPoint = std::span<const float, 3>;

// A position word: the integer part of 100 times the millimetres; rounded
// (halves away from zero) where a record rounds.
int32_t position_word(float millimetres);
int32_t rounded_position_word(float millimetres);
// The three position words from index first of the record.
void put_position_words(IsoRecord& record, std::size_t first, IsoPoint position);
// The class word of the trim record of a component kind, 0 for a kind
// without one.
int32_t trim_class_word(int32_t kind);
// Word 11 of a component record.
int32_t component_packed_word(int32_t kind, int32_t a, float r, int32_t c, int32_t m);

// The information word of the current element; leaves the skewed direction
// for text kind -40 in the walk words.
int32_t INFO14(int32_t ppoint, int32_t end_flag);

void BASREC(int32_t kind, IsoPoint position1, IsoPoint position2, int32_t bore, int32_t item, int32_t material,
            int32_t a, float r, int32_t c, int32_t m, int32_t key, int32_t word13, int32_t word14);
void GASREC(IsoPoint face1, IsoPoint face2, int32_t bore, int32_t item, float r, int32_t m, int32_t key,
            int32_t word14);
void HANREC(IsoPoint position, int32_t bore, int32_t item, int32_t m, std::span<const int32_t, 4> key);
// The trim material record of a component, gasket, bolt set or support of
// that kind, for a component with its own material; nothing for a kind
// without a class.
void TRMREC(int32_t kind, IsoPoint position1, IsoPoint position2, int32_t bore, int32_t item, int32_t word13,
            int32_t bolt_quantity, float bolt_length);
void WLDREC(IsoPoint position1, IsoPoint position2, int32_t bore, int32_t key, int32_t word14, int32_t word13,
            int32_t a, int32_t b);
// The end weld at a component end from its connection type (a name code);
// the unset type is made the null one in the caller's variable.
void PSKREC(IsoPoint position, int32_t bore, int32_t& connection_type);

void ZERREC(int32_t bore1, int32_t bore2, int32_t key);
void ZERRC1(IsoPoint position1, IsoPoint position2, int32_t bore, int32_t key);
void DIMREC(IsoPoint position, int32_t point_kind, int32_t key, int32_t word14);
void FLOREC(int32_t kind, IsoPoint position, int32_t key);
void RDMREC(int32_t kind, IsoPoint position1, IsoPoint position2, int32_t value, int32_t key);
void PCOREC(IsoPoint position, int32_t bore, int32_t type_word, std::string_view text);
void PCPREC();
// The open part-component levels (for the walk's checks).
int32_t part_component_level();
// Word 11 of a material item from its real and integer catalogue parameters.
int32_t material_quantity_word(float real_parameter, int32_t integer_parameter);
// The material items of the current element's extra-material references,
// each with its change marker, material-list records and spool text.
void MTOREC(int32_t bore, int32_t information, std::string_view spool_text, bool changed);
void REC250(int32_t element_type, int32_t word2);
void REC253(std::span<const int32_t, 2> element, int32_t element_type);
// The change marker of something made since the comparison session: every
// word marked.
void write_created_marker();
// Runs the reading with the item and model databases in the comparison
// session's state, and puts them back after it.
void in_comparison_session(const std::function<void()>& reading);
void AXEREC();

}  // namespace krv
