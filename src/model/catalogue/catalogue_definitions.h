#pragma once
// The catalogue definition commands and the design data: the encodings the
// catalogue commands build (argument codes, parameter items, axis codes,
// p-line axis pairs, the formula store), the design-data record that stands
// in for a design element when catalogue components are shown on their own,
// and the compatibility answer of two connection types.
// Implemented in krvcat/.
#include <array>
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

inline constexpr int32_t kFormulaStoreWords = 200;
inline constexpr int32_t kFormulaConstants = 39;
inline constexpr int32_t kGivenValues = 40;
inline constexpr int32_t kComputedParameters = 200;
inline constexpr int32_t kFormulaEnd = -1000;
// The store's words, counted from 1 as the records do (word 0 is not used).
using FormulaStore = std::array<int32_t, kFormulaStoreWords + 1>;

// The catalogue definition record: every value persists from command to
// command until the next one overwrites it.
struct CatalogueDefinitionRecord {
    // Argument code and its modifiers.
    int32_t argument = 0;
    bool design = true;
    bool twice = false;
    float sign = 1.0F;
    // Parameter item: the factor, and scale, kind, first and second argument;
    // the item handed to the attribute setting.
    float factor = 1.0F;
    std::array<int32_t, 4> item{};
    std::array<int32_t, 4> item_for_setting{};
    // Axis code.
    float axis_sign = 1.0F;
    int32_t first_axis = 0;
    bool angle_flag = false;
    int32_t axis_kind = 0;
    int32_t axis_value = 0;
    // P-line axis pair.
    std::array<int32_t, 2> pair_element{};
    int32_t pair_element_type = 0;
    float pair_sign = 1.0F;
    int32_t pair_first_axis = 0;
    float pair_first_factor = 1.0F;
    bool pair_literal = false;
    int32_t pair_code = 0;
    int32_t pair_value = 0;
    // Formula store: records from word 1, ended by kFormulaEnd; next is the
    // word of the next record, fill the next word of the record being
    // written (0 when none is open).
    FormulaStore store{};
    int32_t next = 0;
    int32_t fill = 0;
    std::array<float, kFormulaConstants> constants{};
    int32_t constant_count = 0;
    int32_t highest = 0;
    // Given values and the computed parameter list.
    std::array<float, kGivenValues> given{};
    int32_t given_count = 0;
    std::array<float, kComputedParameters> parameters{};
    int32_t parameter_count = 0;
    // The list a catalogue query writes: 1 the given values, 2 the store.
    int32_t listing = 1;
};
CatalogueDefinitionRecord& catalogue_definitions();

// Empties the formula store: next record 1, word 1 the end, no constants.
void empty_formula_store();

// ---- Catalogue definition commands (action routines) --------------------------

void ARG(int32_t& step);
void PARAM(int32_t& step);
void AXIS(int32_t& step);
void PLAXI(int32_t& step);
void FORMU(int32_t& step);
void QCAT(int32_t& step);

// The record of formula number in the store, index out.
bool LGTFOR(int32_t number, int32_t& index, FormulaStore& store, int32_t& next);
// Removes the record at index, which must carry number.
bool LFOREM(int32_t number, int32_t index, FormulaStore& store, int32_t& next);
// The parameter list from the given values and the formulas.
void PARSET();
// One formula's tokens (the words after its number) into result.
void PARCAL(int32_t number, std::span<const int32_t> tokens, int32_t length, float& result,
            std::span<const float> constants, int32_t constant_count, std::span<const float> given,
            int32_t given_count);
// Writes one formula to the query buffer.
void QFORMU(int32_t number, std::span<const int32_t> tokens, int32_t length, std::span<const float> constants);

// ---- Design data --------------------------------------------------------------

inline constexpr int32_t kSelectedParameters = 100;

struct DesignDataRecord {
    int32_t area = 0;          // "Design general", made on first need
    int32_t list_element = 0;  // the triples: kind, number, value (a real word)
    int32_t triple_count = 0;
    std::array<int32_t, 2> specification{};
    float first_bore = -100000.0F;
    float second_bore = 150.0F;
    bool specification_set = false;
    float height = 100.0F;
    float angle = 9000.0F;
    float radius = 225.0F;
    float further_value = 0.0F;
    std::array<float, kSelectedParameters> selected{};
    int32_t selected_count = 0;
    int32_t kind = 0;    // the parameter kind of the command
    int32_t number = 0;  // its parameter number
};
DesignDataRecord& design_data();

void USDAT(int32_t& step);
void QKRVD(int32_t& step);
void QPTDP(int32_t item);
// kind 0 writes every triple.
void QPTDPV(int32_t kind, int32_t item);
void SELIPA(std::span<const int32_t, 2> spec, float value, float& bore, std::span<float> params, int32_t& count,
            int32_t& status);
void KRVCA(int32_t& step);

// Whether two connection types fit, by the compatibility table: the
// keyword COMPAT when the pair is there, INCOMP when it is not.
inline constexpr int32_t kCompatibleWord = name_code("COMPAT");
inline constexpr int32_t kIncompatibleWord = name_code("INCOMP");
int32_t CMPTBL(int32_t type1, int32_t type2);

}  // namespace krv
