#pragma once
// The opcodes of the expression code stream: the one table that the compile
// actions append from, the interpreter executes and the printer writes back.
//
// A code stream is a counted array of at most 1,000 words: word 1 its length
// L (itself included), word 2 its kind (1 for an expression), then the code
// in postfix order, each opcode followed by its inline words where it has
// them. The family of an opcode is the opcode divided by 100: only operands
// (family 1) and change tests (family 19) carry inline words; every other
// opcode is one word that takes its operands from the value stacks.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace krv {

inline constexpr int32_t kCodeStreamWords = 1000;
inline constexpr int32_t kExpressionStreamKind = 1;

// The words of a logical constant (after opcode 103).
inline constexpr int32_t kTrueWord = 201;
inline constexpr int32_t kFalseWord = 202;

namespace op {
// Operands: 101 a value-with-units block; 102 n and n characters; 103 a
// logical word; 104 a variable group (kind, index, n, n characters); 105 an
// identifier block; 106 five words, an element part, a frame part; 107 to
// 109 and 115 a position, direction or orientation block; 112 and 113 a
// p-point or p-line block and a frame part; 114 a name code.
inline constexpr int32_t kValue = 101;
inline constexpr int32_t kText = 102;
inline constexpr int32_t kLogical = 103;
inline constexpr int32_t kVariable = 104;
inline constexpr int32_t kIdentifier = 105;
inline constexpr int32_t kAttribute = 106;
inline constexpr int32_t kPosition = 107;
inline constexpr int32_t kDirection = 108;
inline constexpr int32_t kOrientation = 109;
inline constexpr int32_t kPi = 111;
inline constexpr int32_t kPpoint = 112;
inline constexpr int32_t kPline = 113;
inline constexpr int32_t kWord = 114;
inline constexpr int32_t kAt = 115;
// Parts of operand blocks: the element (1601 the current one, 1602 an
// identifier block follows) and the frame (1701 the default, 1702 an
// identifier block follows).
inline constexpr int32_t kCurrentElement = 1601;
inline constexpr int32_t kIdentifiedElement = 1602;
inline constexpr int32_t kDefaultFrame = 1701;
inline constexpr int32_t kIdentifiedFrame = 1702;
// Change tests: 1901 a count and three words an entry, then an element part;
// 1902 and 1903 an element part.
inline constexpr int32_t kModified = 1901;
inline constexpr int32_t kCreated = 1902;
inline constexpr int32_t kDeleted = 1903;

inline constexpr int32_t kOr = 301;
inline constexpr int32_t kAnd = 302;
inline constexpr int32_t kNot = 303;
inline constexpr int32_t kOrMixed = 304;
inline constexpr int32_t kOrReals = 305;
inline constexpr int32_t kAndMixed = 306;
inline constexpr int32_t kAndReals = 307;

// Comparisons by the kinds of their operands, in the order real, logical,
// text, reference, position, direction, orientation for EQ (401 ...) and
// NEQ (501 ...); orderings of reals and positions.
inline constexpr int32_t kEqReal = 401;
inline constexpr int32_t kEqText = 402;
inline constexpr int32_t kEqLogical = 403;
inline constexpr int32_t kEqReference = 404;
inline constexpr int32_t kEqPosition = 405;
inline constexpr int32_t kEqDirection = 406;
inline constexpr int32_t kEqOrientation = 407;
inline constexpr int32_t kNeqReal = 501;
inline constexpr int32_t kNeqText = 502;
inline constexpr int32_t kNeqLogical = 503;
inline constexpr int32_t kNeqReference = 504;
inline constexpr int32_t kNeqPosition = 505;
inline constexpr int32_t kNeqDirection = 506;
inline constexpr int32_t kNeqOrientation = 507;
inline constexpr int32_t kGtReal = 601;
inline constexpr int32_t kGtPosition = 602;
inline constexpr int32_t kLtReal = 603;
inline constexpr int32_t kLtPosition = 604;
inline constexpr int32_t kGeReal = 605;
inline constexpr int32_t kGePosition = 606;
inline constexpr int32_t kLeReal = 607;
inline constexpr int32_t kLePosition = 608;
inline constexpr int32_t kBetween = 609;
inline constexpr int32_t kStrictBetween = 610;
inline constexpr int32_t kInsetRealStart = 701;
inline constexpr int32_t kInsetRealMember = 702;
inline constexpr int32_t kInsetRealEnd = 703;
inline constexpr int32_t kInsetTextStart = 704;
inline constexpr int32_t kInsetTextMember = 705;
inline constexpr int32_t kInsetTextEnd = 706;

inline constexpr int32_t kNegate = 801;
inline constexpr int32_t kPlus = 802;
inline constexpr int32_t kMinus = 803;
inline constexpr int32_t kTimes = 804;
inline constexpr int32_t kDivide = 805;
inline constexpr int32_t kSin = 901;
inline constexpr int32_t kCos = 902;
inline constexpr int32_t kTan = 903;
inline constexpr int32_t kAsin = 904;
inline constexpr int32_t kAcos = 905;
inline constexpr int32_t kAtan = 906;
inline constexpr int32_t kAtant = 907;
inline constexpr int32_t kSqrt = 1001;
inline constexpr int32_t kPow = 1002;
inline constexpr int32_t kLog = 1003;
inline constexpr int32_t kAlog = 1004;
inline constexpr int32_t kInt = 1005;
inline constexpr int32_t kNint = 1006;
inline constexpr int32_t kAbs = 1007;
inline constexpr int32_t kMax = 1008;
inline constexpr int32_t kMin = 1009;
inline constexpr int32_t kNombore = 1010;
inline constexpr int32_t kDistconvert = 1011;
inline constexpr int32_t kComp = 1101;
inline constexpr int32_t kArrayOfPosition = 1102;
inline constexpr int32_t kArrayOfDirection = 1103;

inline constexpr int32_t kVval = 1201;
inline constexpr int32_t kVlog = 1202;
inline constexpr int32_t kVtext = 1203;
inline constexpr int32_t kDef = 1204;
inline constexpr int32_t kUndef = 1205;
inline constexpr int32_t kVvalIndexed = 1206;
inline constexpr int32_t kVlogIndexed = 1207;
inline constexpr int32_t kVtextIndexed = 1208;
inline constexpr int32_t kDefIndexed = 1209;
inline constexpr int32_t kUndefIndexed = 1210;
inline constexpr int32_t kArraysize = 1211;
inline constexpr int32_t kArraywidth = 1212;
inline constexpr int32_t kLen = 1301;
inline constexpr int32_t kConcatenate = 1309;
inline constexpr int32_t kReal = 1401;

inline constexpr int32_t kDuplicate = 1501;
inline constexpr int32_t kSwap = 1502;
inline constexpr int32_t kRotate = 1503;
inline constexpr int32_t kBadref = 1801;
inline constexpr int32_t kUnsetReal = 1802;
inline constexpr int32_t kUnsetReferenceArray = 1811;
inline constexpr int32_t kValidReal = 1812;
inline constexpr int32_t kValidReferenceArray = 1821;
}  // namespace op

constexpr int32_t opcode_family(int32_t opcode) { return opcode / 100; }

// An opcode with the name the printer writes for it.
struct OpcodeEntry {
    int32_t code;
    std::string_view name;
};

// Every opcode, in ascending order.
inline constexpr std::array kOpcodes = std::to_array<OpcodeEntry>({
    {101, "value"}, {102, "text"}, {103, "logical"}, {104, "variable"}, {105, "ID"}, {106, "ATTRIB"},
    {107, "position"}, {108, "direction"}, {109, "orientation"}, {111, "PI"}, {112, "p-point"},
    {113, "p-line"}, {114, "WORD"}, {115, "AT"},
    {301, "OR"}, {302, "AND"}, {303, "NOT"}, {304, "OR"}, {305, "OR"}, {306, "AND"}, {307, "AND"},
    {401, "EQ"}, {402, "EQ"}, {403, "EQ"}, {404, "EQ"}, {405, "EQ"}, {406, "EQ"}, {407, "EQ"},
    {501, "NEQ"}, {502, "NEQ"}, {503, "NEQ"}, {504, "NEQ"}, {505, "NEQ"}, {506, "NEQ"}, {507, "NEQ"},
    {601, "GT"}, {602, "GT"}, {603, "LT"}, {604, "LT"}, {605, "GE"}, {606, "GE"}, {607, "LE"}, {608, "LE"},
    {609, "BETWEEN"}, {610, "SBETWEEN"},
    {701, "INSET"}, {702, "INSET"}, {703, "INSET"}, {704, "INSET"}, {705, "INSET"}, {706, "INSET"},
    {801, "-"}, {802, "+"}, {803, "-"}, {804, "*"}, {805, "/"},
    {901, "SIN"}, {902, "COS"}, {903, "TAN"}, {904, "ASIN"}, {905, "ACOS"}, {906, "ATAN"}, {907, "ATANT"},
    {1001, "SQRT"}, {1002, "POW"}, {1003, "LOG"}, {1004, "ALOG"}, {1005, "INT"}, {1006, "NINT"},
    {1007, "ABS"}, {1008, "MAX"}, {1009, "MIN"}, {1010, "NOMBORE"}, {1011, "DISTCONVERT"},
    {1101, "COMP"}, {1102, "ARRAY"}, {1103, "ARRAY"},
    {1201, "VVAL"}, {1202, "VLOG"}, {1203, "VTEXT"}, {1204, "DEF"}, {1205, "UNDEF"}, {1206, "VVAL"},
    {1207, "VLOG"}, {1208, "VTEXT"}, {1209, "DEF"}, {1210, "UNDEF"}, {1211, "ARRAYSIZE"},
    {1212, "ARRAYWIDTH"},
    {1301, "LEN"}, {1302, "UPC"}, {1303, "LOWC"}, {1304, "SUBS"}, {1305, "SUBS"}, {1306, "AFT"},
    {1307, "BEF"}, {1308, "MAT"}, {1309, "+"}, {1310, "DLEN"}, {1311, "DMAT"}, {1312, "DSUBS"},
    {1313, "DSUBS"}, {1314, "TRIM"}, {1315, "TRIM"}, {1316, "TRIM"}, {1317, "MATCHWILD"},
    {1318, "MATCHWILD"}, {1319, "MATCHWILD"}, {1320, "EMPTY"}, {1321, "OCCUR"}, {1322, "REPLACE"},
    {1323, "REPLACE"}, {1324, "REPLACE"}, {1325, "IDOCCUR"}, {1326, "AFTERD"},
    {1401, "REAL"}, {1402, "STR"}, {1403, "STR"}, {1404, "DIST"}, {1406, "DIST"}, {1407, "PART"},
    {1408, "PART"}, {1409, "STR"}, {1410, "STR"}, {1411, "STR"}, {1412, "STR"}, {1413, "STR"},
    {1414, "STR"}, {1415, "STR"}, {1416, "HASH"}, {1417, "UNHASH"},
    {1501, "duplicate"}, {1502, "swap"}, {1503, "rotate"},
    {1601, "current element"}, {1602, "element"}, {1701, "default frame"}, {1702, "frame"},
    {1801, "BADREF"}, {1802, "UNSET"}, {1803, "UNSET"}, {1804, "UNSET"}, {1805, "UNSET"}, {1806, "UNSET"},
    {1807, "UNSET"}, {1808, "UNSET"}, {1809, "UNSET"}, {1810, "UNSET"}, {1811, "UNSET"},
    {1812, "VALID"}, {1813, "VALID"}, {1814, "VALID"}, {1815, "VALID"}, {1816, "VALID"}, {1817, "VALID"},
    {1818, "VALID"}, {1819, "VALID"}, {1820, "VALID"}, {1821, "VALID"},
    {1901, "MODIFIED"}, {1902, "CREATED"}, {1903, "DELETED"},
});

// Every opcode lies below this bound: the interpreter asks the table once an
// opcode, through an index of the table by number.
inline constexpr int32_t kOpcodeBound = 2000;

// For each number below the bound, one more than its place in the table, 0
// where it has none.
inline constexpr auto kOpcodePlaces = [] {
    std::array<int16_t, kOpcodeBound> places{};
    for (std::size_t i = 0; i < kOpcodes.size(); ++i) {
        places[static_cast<std::size_t>(kOpcodes[i].code)] = static_cast<int16_t>(i + 1);
    }
    return places;
}();

// The entry of an opcode; null for a number the table does not list.
constexpr const OpcodeEntry* find_opcode(int32_t code) {
    if (code <= 0 || code >= kOpcodeBound) return nullptr;
    const int16_t place = kOpcodePlaces[static_cast<std::size_t>(code)];
    return place == 0 ? nullptr : &kOpcodes[static_cast<std::size_t>(place - 1)];
}

}  // namespace krv
