#pragma once
// The selection of a specification component by answers: the answers the
// current element implies, those the command adds, and the search that puts
// the component found into the element's target attribute; or a component
// named directly, by a short code, or re-read from the present one.
// Command actions get the step of their graph; the others work on the
// current element E with its type T. Failures set the choose record's action
// word to kChoiceFailed.
// Implemented in specselect/.
#include <array>
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

// The dictionary's names of the selection's targets and answers, by role.
namespace selection_names {

inline constexpr int32_t kSpecReference = name_code("SPRE");
inline constexpr int32_t kTubeReference = name_code("LSTU");
inline constexpr int32_t kHeadTubeReference = name_code("HSTU");
inline constexpr int32_t kRodReference = name_code("LSRO");
inline constexpr int32_t kHeadRodReference = name_code("HSRO");
// The second target word that asks for the tube or rod after the component.
inline constexpr int32_t kFollowOn = name_code("SPRTUB");
// The piping-side and hanger-side further element types, whose bore is
// their own head bore.
inline constexpr int32_t kPipingFurtherType = name_code("BRAN");
inline constexpr int32_t kHangerFurtherType = name_code("HANG");
inline constexpr int32_t kPipingSpecification = name_code("PSPE");
inline constexpr int32_t kHangerSpecification = name_code("HSPE");

// Answers.
inline constexpr int32_t kElementType = name_code("TYPE");
inline constexpr int32_t kBore = name_code("PBOR");
inline constexpr int32_t kConnection = name_code("PCON");
inline constexpr int32_t kElementValue1 = name_code("ANGL");
inline constexpr int32_t kElementValue2 = name_code("RADI");
inline constexpr int32_t kElementValue3 = name_code("LENG");
inline constexpr int32_t kBranchValue1 = name_code("TEMP");
inline constexpr int32_t kBranchValue2 = name_code("PRES");
inline constexpr int32_t kFurtherValue = name_code("PRAT");
inline constexpr int32_t kYesNo = name_code("SHOP");
inline constexpr int32_t kWord = name_code("STYP");
inline constexpr int32_t kFurtherText = name_code("STEX");
// The integer attribute whose name code's letters are the default type answer.
inline constexpr int32_t kDefaultType = name_code("TYPE");

}  // namespace selection_names

// ---- Command actions ------------------------------------------------------------------

void SELEC(int32_t& step);
void SELTY(int32_t& step);
void WIID(int32_t& step);
void WIVL(int32_t& step);
void WIWOR(int32_t& step);

// ---- Routines ---------------------------------------------------------------------------

// The answers E implies, preset in the answer table.
void SLDEFQ(std::span<const int32_t, 2> element, int32_t type);
// The bore and connection type at which E connects; status 0, else the
// p-point's status (the defaults 0 and the default connection word).
void GEBOCO(float& bore, int32_t& connection, int32_t& status);
// The search by the answers, its result put into E's target attribute.
void GODOSL(std::span<const int32_t, 2> element, int32_t type);
// The component the command's element identification names.
void SLSPCO(std::span<const int32_t, 2> element, int32_t type);
// The answers of E's present component added to the table.
void RESELQ(std::span<const int32_t, 2> element, int32_t type);
// The component named by the specification's name and the typed short code.
void SHORTC(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> code, int32_t length);
// The head tube of a branch for the bore.
void CNHSTU(std::span<const int32_t, 2> element, float bore);
void SINHSE(bool quiet);
void SSETKY(int32_t target, int32_t second_target);
void SNSPEC(std::span<const int32_t, 2> specification);

}  // namespace krv
