#pragma once
// What the identifier routines share: the item kinds of a block, a bounds-
// checked reader of its words, and the library's one record of navigation
// words. Blocks come from compiled code streams, so every word count and
// length inside one is checked against the block before it is used.
#include <cstdint>
#include <string_view>
#include <optional>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

namespace identifier_item {
inline constexpr int32_t kReference = 3;
inline constexpr int32_t kName = 4;
inline constexpr int32_t kAttribute = 5;
inline constexpr int32_t kType = 6;
inline constexpr int32_t kCount = 7;
inline constexpr int32_t kLast = 8;
inline constexpr int32_t kFirst = 9;
inline constexpr int32_t kPrevious = 10;
inline constexpr int32_t kNext = 11;
inline constexpr int32_t kTail = 12;
inline constexpr int32_t kHead = 13;
inline constexpr int32_t kMember = 14;
inline constexpr int32_t kCurrent = 15;
inline constexpr int32_t kSame = 16;
inline constexpr int32_t kEnd = 17;
inline constexpr int32_t kOf = 18;
inline constexpr int32_t kTube = 19;
inline constexpr int32_t kArrive = 20;
inline constexpr int32_t kLeave = 21;
inline constexpr int32_t kClosest = 22;
inline constexpr int32_t kQualifierMarker = 34;
inline constexpr int32_t kPlineFirst = 35;
inline constexpr int32_t kPlineSecond = 36;
inline constexpr int32_t kLine = 37;
inline constexpr int32_t kLineSecond = 38;
}  // namespace identifier_item

// The keyword that stands for an item without operands, as the text of an
// identifier and the item trace write it; empty for any other item.
constexpr std::string_view identifier_word(int32_t kind) {
    switch (kind) {
        case identifier_item::kLast: return "LAST";
        case identifier_item::kFirst: return "FIRST";
        case identifier_item::kPrevious: return "PREV";
        case identifier_item::kNext: return "NEXT";
        case identifier_item::kTail: return "TAIL";
        case identifier_item::kHead: return "HEAD";
        case identifier_item::kMember: return "MEMBER";
        case identifier_item::kCurrent: return "CE";
        case identifier_item::kSame: return "SAME";
        case identifier_item::kEnd: return "END";
        case identifier_item::kOf: return "OF";
        case identifier_item::kTube: return "TUBE";
        case identifier_item::kArrive: return "IARRIVE";
        case identifier_item::kLeave: return "ILEAVE";
        default: return "";
    }
}

namespace identifier_status {
inline constexpr int32_t kNullNotAllowed = 106;
inline constexpr int32_t kNotFound = 107;
inline constexpr int32_t kWrongType = 108;
inline constexpr int32_t kNameNotFound = 109;
inline constexpr int32_t kNoOwnerOfType = 111;
inline constexpr int32_t kAboveWorld = 112;
inline constexpr int32_t kNothingFound = 113;
inline constexpr int32_t kAttributeOfNull = 114;
inline constexpr int32_t kItemAfterNull = 115;
inline constexpr int32_t kInvalidItem = 117;
inline constexpr int32_t kTypeNotAllowed = 118;
inline constexpr int32_t kNoTube = 120;
inline constexpr int32_t kTubeTooShort = 121;
inline constexpr int32_t kCountInTubeMode = 122;
inline constexpr int32_t kNoPlineOrClosest = 132;
inline constexpr int32_t kDatabaseError = 150;
inline constexpr int32_t kOwnerUnreachable = 151;
// A reference attribute's value names an element the attribute cannot hold.
inline constexpr int32_t kBadReference = 205;
inline constexpr int32_t kTextTooLong = 221;
}  // namespace identifier_status

inline constexpr int32_t kNullResultType = name_code("NULL");
inline constexpr int32_t kUserType = name_code("USER");

// The words of a block, counted from 1 as the block counts them, limited to
// its length word.
class IdentifierBlock {
public:
    explicit IdentifierBlock(std::span<const int32_t> words) : words_(words) {}

    // The length word when it is at least 2 and the block holds that many
    // words.
    std::optional<int32_t> length() const {
        if (words_.empty()) return std::nullopt;
        const int32_t l = words_[0];
        if (l < 2 || static_cast<std::size_t>(l) > words_.size()) return std::nullopt;
        return l;
    }
    int32_t at(int32_t position) const { return words_[static_cast<std::size_t>(position - 1)]; }
    // count words from first on, when they lie within words from..to.
    std::optional<std::span<const int32_t>> run(int32_t first, int32_t count, int32_t from, int32_t to) const {
        if (count < 0 || first < from || first > to + 1 || count > to - first + 1) return std::nullopt;
        return words_.subspan(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(count));
    }
    std::span<const int32_t> words() const { return words_; }

private:
    std::span<const int32_t> words_;
};

// The operands of the item whose kind word is at position p, in storage
// order (a counted run ends with its count); nothing when they do not fit
// between word 3 and the kind word. Kinds without operands have none.
std::optional<std::span<const int32_t>> item_operands(const IdentifierBlock& block, int32_t p, int32_t kind);

// The library's navigation words and tube flag (one record for the process).
struct IdentifierLibrary {
    int32_t first_word = name_code("FIRST");
    int32_t last_word = name_code("LAST");
    int32_t next_word = name_code("NEXT");
    int32_t previous_word = name_code("PREV");
    bool tube = false;
};
IdentifierLibrary& identifier_library();

// The direction word of the navigation word kind (8 to 11).
int32_t navigation_direction(int32_t kind);

// The item trace of the evaluator, while the layer's trace flag is above 1.
bool tracing_items();
void trace_item(int32_t pointer, int32_t kind, std::span<const int32_t> operands);

}  // namespace krv
