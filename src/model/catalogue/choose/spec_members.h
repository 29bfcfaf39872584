#pragma once
// A member of a specification as the choice reads it (its type, answers and
// text answer), the members of a selector in order, and the bore comparisons
// of the walks.
// Implemented in spec_members.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/catalogue/sellib/specification_reads.h"
#include "model/catalogue/specification_search.h"
#include "system/text/name_codes.h"

namespace krv::choice {

inline constexpr int32_t kSelectorType = name_code("SELE");
inline constexpr int32_t kComponentType = name_code("SPCO");

// The message modules of the choice and of the specification search.
inline constexpr int32_t kChooseModule = 61;
inline constexpr int32_t kSearchModule = 42;

// The type words of the tube and rod members of a specification.
inline constexpr int32_t kTubeWord = name_code("TUBE");
inline constexpr int32_t kRodWord = name_code("ROD");
inline constexpr int32_t kArrive = name_code("ARRI");
inline constexpr int32_t kLeave = name_code("LEAV");
inline constexpr int32_t kOnWord = name_code("ON");


struct Member {
    specification::Reference reference{};
    int32_t type = 0;
    float answer = 0.0F;
    float maximum = 0.0F;
    AnswerText text{};
    bool is_selector() const { return type == kSelectorType; }
    bool is_component() const { return type == kComponentType; }
};

// The current element as a member; the kernel's error is cleared.
Member read_member();
// The members of the element in order (none when it cannot be reached); the
// current element is kept.
std::vector<Member> members_of(std::span<const int32_t, 2> element);
// The selector members, or the component members when there are none.
std::vector<Member> members_of_kind(std::span<const int32_t, 2> element);

bool has_text(const AnswerText& text);
bool same_text(std::span<const int32_t> a, std::span<const int32_t> b);

// Nominal bores equal within the walks' tolerance, and exactly.
bool same_bore(float a, float b);
bool same_bore_exactly(float a, float b);

// The index (from 0) of the latest answer of the attribute with the
// qualifier (kSearchAppended: any), or -1.
int32_t find_answer(int32_t attribute, int32_t qualifier);

}  // namespace krv::choice
