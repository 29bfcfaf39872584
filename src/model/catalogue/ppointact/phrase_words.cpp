// The keywords of the phrases by step. The bolting words, and the p-line
// words the printer writes under another name or leaves out, have codes of
// their own; steps without a fixed word take the word the scanner read.
#include "model/catalogue/ppointact/phrase_words.h"

#include <array>
#include <span>

#include "model/catalogue/ppoint_results.h"
#include "model/catalogue/ppointact/phrase_buffer.h"
#include "module/sp/token_accessors.h"
#include "system/text/name_codes.h"

namespace krv::ppoint_phrase {
namespace {

constexpr int32_t kKeywordCode = 20;

struct StepWord {
    int32_t step;
    PhraseWord word;
};

// Each row gives the step, the name code and the result kind. Step 11 writes 20 and PPCO and makes
// the kind 3; step 16 writes 20 and the scanned word with kind 6; step 19 writes the scanned word
// and leaves the kind alone. Steps 30, 41 and 42 are absent because PPID deals with them before it
// looks here.
constexpr auto kPpointWords = std::to_array<StepWord>({
    {11, {name_code("PPCO"), 3}},   {12, {name_code("PPBO"), 2}},  {13, {name_code("PPOS"), 6}},
    {14, {name_code("PDIR"), 7}},   {15, {name_code("PGRD"), 2}},  {16, {0, 6}},
    {17, {0, 6}},                   {18, {0, 2}},                  {19, {0, kKeepKind}},
    {20, {0, kKeepKind}},           {21, {0, kKeepKind}},          {22, {name_code("E"), 2}},
    {23, {name_code("W"), 2}},      {24, {name_code("N"), 2}},     {25, {name_code("S"), 2}},
    {26, {name_code("U"), 2}},      {27, {name_code("D"), 2}},     {28, {0, 3}},
    {29, {0, 2}},                   {31, {name_code("BSPRE"), 4}},                  {32, {name_code("BRTXT"), 3}},
    {33, {name_code("BSTXT"), 3}},  {34, {name_code("BTTXT"), 3}}, {35, {name_code("BXTXT"), 3}},
    {36, {name_code("BYTXT"), 3}},  {37, {name_code("BZTXT"), 3}}, {38, {name_code("BBDIA"), 2}},
    {39, {name_code("BBLEN"), 2}},  {40, {name_code("BNOFF"), 2}}, {43, {0, 4}},
    {44, {0, 4}},                   {45, {0, 13}},
});

// PLNPOS looks here last, after its own codes and cases. Those take the steps up to 20 that are
// missing here, so a row added for one of them, such as 5, would never be reached.
constexpr auto kPositionWords = std::to_array<StepWord>({
    {1, {name_code("PLPOS"), 6}}, {7, {name_code("PLPOSD"), 6}}, {10, {0, 6}},
    {16, {name_code("PLDIS"), 2}}, {17, {0, 4}}, {18, {name_code("PLKEY"), 3}}, {19, {0, 4}},
});

// Steps 2 to 4, the axes, and step 7 are handled in PLNDIR before this lookup.
constexpr auto kDirectionWords = std::to_array<StepWord>({
    {1, {name_code("PLDIR"), 7}}, {5, {name_code("PLDIRD"), 7}}, {6, {0, 7}},
});

constexpr auto kGeneralWords = std::to_array<StepWord>({
    {1, {name_code("PLPOFF"), 8}}, {2, {name_code("PLSEG"), 13}}, {3, {name_code("PLDOFF"), 1}},
    {4, {name_code("PLREF"), 1}},  {5, {name_code("PLID"), 3}},   {6, {name_code("PLKEY"), 3}},
    {7, {name_code("PLPRO"), 3}},  {8, {0, 3}},
});

// The pointer leads into a constant table, so it stays valid for the whole run. The first row with
// the step wins, and null makes the calling action report an unknown step.
const PhraseWord* find(std::span<const StepWord> table, int32_t step) {
    for (const StepWord& entry : table) {
        if (entry.step == step) return &entry.word;
    }
    return nullptr;
}

}  // namespace

const PhraseWord* ppoint_word(int32_t step) { return find(kPpointWords, step); }
const PhraseWord* pline_position_word(int32_t step) { return find(kPositionWords, step); }
const PhraseWord* pline_direction_word(int32_t step) { return find(kDirectionWords, step); }
const PhraseWord* pline_general_word(int32_t step) { return find(kGeneralWords, step); }

void keyword_token(const PhraseWord& word) {
    append_pair(kKeywordCode, word.code != 0 ? word.code : TKWRD6());
    // The last keyword that carries a kind decides the phrase's result. The kind is set even if
    // the pair found no room, which does no harm as the phrase then has an error.
    if (word.kind != kKeepKind) set_kind(word.kind);
}

}  // namespace krv::ppoint_phrase
