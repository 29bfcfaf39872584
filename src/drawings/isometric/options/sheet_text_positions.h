#pragma once
// The texts, attribute values and tables placed on the isometric sheet. A
// pending position is filled by the small placing commands and stored by
// TXTPOS as one entry of the user-position list (19 words and a text each,
// in the area "User-pos. t+b"); the table boxes keep their columns in
// element lists of the same area; the attribute texts are compiled text
// expressions with the selections they apply to.
// Implemented in sheet_text_positions.cpp, sheet_tables.cpp,
// sheet_text_reports.cpp and attribute_texts.cpp.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace krv {

inline constexpr int32_t kPositionWords = 19;
inline constexpr int32_t kPositionsPerKind = 100;
inline constexpr int32_t kPipeAttributeCounter = 599;
inline constexpr int32_t kSystemAttributeCounter = 2499;
inline constexpr int32_t kFreeTextCounter = 2599;
inline constexpr int32_t kTableColumns = 20;

// Entry kinds (word 2).
inline constexpr int32_t kPipeAttributeEntry = 1;
inline constexpr int32_t kSystemAttributeEntry = 2;
inline constexpr int32_t kFreeTextEntry = 3;
inline constexpr int32_t kFixedItemEntry = 4;

// The pending position; lengths in hundredths of a millimetre.
struct IsoPendingPosition {
    int32_t sizeMode = 0;
    int32_t charHeight = 210;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    int32_t positionX = 0;
    int32_t positionY = 0;
    int32_t tableFlag = 0;
    int32_t tableValueB = 0;
    int32_t tableValueA = 0;
    int32_t attributeQualifier = 0;
    int32_t attributeCode = 0;
    int32_t attributeSecond = 0;
    std::string itemText;  // at most 20 characters
    int32_t slot = 0;
    int32_t angle = 0;
    int32_t deletionKind = 0;
    int32_t systemFlag = 0;
    int32_t fixedItemFlag = 0;
    int32_t boxKind = 0;
    int32_t boxWordA = 0;
    int32_t boxWordB = 0;
    int32_t box5Count = 100;
    int32_t box5Size = 20;
    int32_t box5First = 0;
    int32_t box5Second = 0;
    std::string freeText;  // at most 120 characters
    int32_t alignmentA = 0;
    int32_t alignmentB = 0;
    int32_t extraFlag = 0;
    // A value of the line was refused, so the line stores nothing.
    bool refused = false;
};

// The pending words kept between commands: the position, the slot counters
// of the three kinds, the pending table column, and the query's own words.
struct IsoSheetTextWords {
    IsoPendingPosition pending;
    int32_t pipeCounter = kPipeAttributeCounter;
    int32_t systemCounter = kSystemAttributeCounter;
    int32_t textCounter = kFreeTextCounter;
    // TABLDF's pending column.
    int32_t column = 0;
    int32_t columnWidth = 0;
    int32_t columnAttribute = 0;
    int32_t columnQualifier = 0;
    int32_t columnSecond = 0;
    std::string columnHeading;
    int32_t columnHeadingLength = 0;
    std::string columnAttributeText;
    // QTXTP's words.
    int32_t queryBoxKind = 0;
    int32_t querySystemFlag = 0;
    int32_t queryColumn = 0;
    std::array<int32_t, 3> queryColumnFlags{};
    int32_t queryTextKind = 0;
    std::string queryText;
};
IsoSheetTextWords& iso_sheet_text_words();

// One entry of the user-position list.
struct IsoUserPosition {
    std::array<int32_t, kPositionWords + 1> words{};  // 1 to 19
    std::string text;
};
std::vector<IsoUserPosition> user_positions();
void store_user_positions(const std::vector<IsoUserPosition>& entries);

// One column of a table box.
struct IsoTableColumn {
    int32_t width = 0;
    int32_t attribute = 0;
    int32_t qualifier = 0;
    int32_t second = 0;
    std::string heading;
    std::string attributeText;
};
std::vector<IsoTableColumn> table_columns(int32_t box);
void store_table_columns(int32_t box, const std::vector<IsoTableColumn>& columns);

// The attribute texts: a compiled expression and the selection it applies
// to (empty for every element).
struct IsoAttributeText {
    std::vector<int32_t> expression;
    std::vector<int32_t> selection;
};
std::vector<IsoAttributeText>& iso_attribute_texts();

void TXTPOS(int32_t& step);
void RELTXT(int32_t& step);
void XYPOSN(int32_t& step);
void CHSIZE(int32_t& step);
void XYOFFS(int32_t& step);
void TABDEF(int32_t& step);
void POSSIZ(int32_t& step);
void SORTBY(int32_t& step);
void TABLDF(int32_t& step);
void QTXTP(int32_t& step);
void ATTEXT(int32_t& step);
void QATTEX(int32_t& step);

// The entries of the user-position list chosen by the selector (0 all).
void QTEXTP(int32_t selector, int32_t mode);
void QTXTPN(const IsoUserPosition& entry, int32_t mode);
bool LQTXTP(int32_t selector, const IsoUserPosition& entry);
void QTXTPU(int32_t mode);
void QTXTPT(int32_t number, int32_t kind, int32_t mode);

}  // namespace krv
