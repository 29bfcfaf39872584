#pragma once
// The words of the specifications (their attributes, member types and
// keywords) and the reads of the current element that the search makes, each
// giving its default when the element lacks the attribute, with the kernel's
// error cleared.
// Implemented in specification_reads.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "model/catalogue/specification_search.h"
#include "system/text/name_codes.h"

namespace krv::specification {

inline constexpr int32_t kQuestion = name_code("QUES");
inline constexpr int32_t kQualifier = name_code("QUAL");
inline constexpr int32_t kDefaultValue = name_code("DEFA");
inline constexpr int32_t kDefaultText = name_code("DFLT");
inline constexpr int32_t kAnswerValue = name_code("ANSW");
inline constexpr int32_t kMaximumAnswer = name_code("MAXA");
inline constexpr int32_t kTextAnswer = name_code("TANS");
// Members of this type are notes, not answers.
inline constexpr int32_t kSkippedType = name_code("TEXT");

// The bore (asked with a connection as qualifier) and the head and tail bores.
inline constexpr int32_t kBore = name_code("PBOR");
inline constexpr int32_t kHeadBore = name_code("HBOR");
inline constexpr int32_t kTailBore = name_code("TBOR");
inline constexpr int32_t kElementType = name_code("TYPE");
// The yes/no attribute, answered by words: TRUE or its own name SHOP mean
// true, FALSE or FIELD false.
inline constexpr int32_t kYesNo = name_code("SHOP");
inline constexpr int32_t kFurtherText = name_code("STEX");
inline constexpr int32_t kFurtherValue = name_code("TEMP");

// Keywords, as the first four letters of a text packed.
inline constexpr int32_t kMemberSearch = name_code("SEAR");
inline constexpr int32_t kNoDefault = name_code("NODE");
inline constexpr int32_t kCatchAll = name_code("ALL");
inline constexpr int32_t kTrueWord = name_code("TRUE");
inline constexpr int32_t kOwnTrueWord = name_code("SHOP");
inline constexpr int32_t kFalseWord = name_code("FALS");
inline constexpr int32_t kOwnFalseWord = name_code("FIEL");

using Reference = std::array<int32_t, 2>;

bool is_bore(int32_t attribute);
// A bore as the specifications hold it: its nominal size in millimetres.
float nominal(float bore);

int32_t read_integer(int32_t attribute);  // 0 when missing
float read_real(int32_t attribute);       // 0.0 when missing
// Word 0 the length (0 when missing) and the characters after it; words past
// them are left as they were.
void read_text(int32_t attribute, AnswerText& text);
// The first length + 1 words of a text into another.
void copy_text(std::span<const int32_t> from, AnswerText& to);
Reference own_reference();
// The first four letters of a counted text packed; 0 for an empty text.
int32_t packed_word(std::span<const int32_t> text);
bool is_null(std::span<const int32_t, 2> reference);

}  // namespace krv::specification
