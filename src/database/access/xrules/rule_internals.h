#pragma once
// What the rule routines share: the fixed codes they are bound to, the
// statuses they answer, the reads of a rule record and of the dependency
// lists, and the walk over a keyed record's sub-rules that never leaves the
// words read (records come from database files and may be damaged).
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv::xrules {

using RuleTrace = RoutineTrace<kGeneralCommandsFlag>;
using Element = std::span<const int32_t, 2>;

// ---- Fixed codes -------------------------------------------------------------------------
inline constexpr int32_t kDependants = name_code("RULDEP");        // references of the dependent rules' elements
inline constexpr int32_t kMasterAttributes = name_code("RULMAS");  // the attribute of this master read
inline constexpr int32_t kRuleAttributes = name_code("RULATT");    // the dependant's attribute whose rule it is
inline constexpr int32_t kWorldPosition = name_code("WORPOS");     // substituted by POS and ORI
inline constexpr int32_t kWorldOrientation = name_code("WORI");
inline constexpr int32_t kFirstSubstitute = name_code("POS");
inline constexpr int32_t kSecondSubstitute = name_code("ORI");
inline constexpr int32_t kDesignParameters = name_code("DESP");  // catalogue parameters of a design element
inline constexpr int32_t kHundredths = name_code("BANG");        // an integer held as hundredths
inline constexpr int32_t kTypeProperty = name_code("TYPE");
inline constexpr int32_t kSizeProperty = name_code("SIZE");
inline constexpr int32_t kUnitProperty = name_code("UNIT");
inline constexpr int32_t kDistanceClass = name_code("DIST");
inline constexpr int32_t kBoreClass = name_code("BORE");
inline constexpr int32_t kPlainDimension = name_code("UNKN");      // a number without a unit
inline constexpr int32_t kDefaultDimension = name_code("NONE");    // reported as plain too
inline constexpr int32_t kNoUnitGiven = name_code("UKNO");         // reported as plain too
inline constexpr int32_t kInches = name_code("INCH");
inline constexpr int32_t kFeetInches = name_code("FINC");
inline constexpr int32_t kSequenceType = name_code("RLST");
inline constexpr int32_t kSequenceMembers = name_code("RLMEMB");
inline constexpr int32_t kSequenceActive = name_code("RLACT");
static_assert(kPlainDimension == 815421 && kDefaultDimension == 640481 && kNoUnitGiven == 837210);

// ---- Sizes and statuses ------------------------------------------------------------------
inline constexpr int32_t kMostRecordWords = 500;
inline constexpr int32_t kMostReadWords = 1000;  // a record read with room to spare
inline constexpr int32_t kMostEntries = 500;     // of each dependency list
inline constexpr int32_t kMostMasters = 100;     // operand pairs of one rule
inline constexpr int32_t kKeyedForm = 10;
inline constexpr int32_t kDynamic = 1;
inline constexpr int32_t kUnsetAttribute = 18;  // the kernel's "attribute not present"
inline constexpr int32_t kMostText = 1000;            // characters of a rule's text or message
inline constexpr int32_t kMostTreeSteps = 10'000'000;  // a damaged tree cannot keep a walk going

inline constexpr int32_t kBarred = 16;
inline constexpr int32_t kLocked = 18;
inline constexpr int32_t kEvaluationFailed = 27;
inline constexpr int32_t kTooLong = 28;
inline constexpr int32_t kNoRule = 29;
inline constexpr int32_t kPutRefused = 33;
inline constexpr int32_t kWrongKind = 34;
inline constexpr int32_t kStatusNotChanged = 35;
inline constexpr int32_t kCannotRegister = 36;
inline constexpr int32_t kUnequalLists = 37;
inline constexpr int32_t kCannotUnregister = 38;
inline constexpr int32_t kUnreachable = 39;
inline constexpr int32_t kCycleExecutedAgain = 40;
inline constexpr int32_t kDiffers = 41;
inline constexpr int32_t kNotAllUpdated = 42;
inline constexpr int32_t kCannotStore = 43;
inline constexpr int32_t kNoSubRule = 45;
inline constexpr int32_t kKeyOutside = 46;
inline constexpr int32_t kExecuted = 49;
inline constexpr int32_t kMasterSkipped = 50;
inline constexpr int32_t kDatabaseError = 150;

// ---- Records -----------------------------------------------------------------------------
struct RuleRecord {
    std::vector<int32_t> words;  // as many as were read
    bool dynamic() const { return !words.empty() && words[0] == kDynamic; }
    bool keyed() const { return words.size() >= 2 && words[1] == kKeyedForm; }
};

// The current element's record of the attribute, with room for room words;
// false (the kernel error cleared) when it has none.
bool read_record(int32_t attribute, RuleRecord& record, int32_t room = kMostRecordWords);

// One sub-rule of a keyed record: its key and its code stream, which lies
// wholly within the words read.
struct SubRule {
    int32_t key = 0;
    int32_t start = 0;  // 1-based position of the key word
    std::span<const int32_t> code;
};
// The sub-rules of the keyed record's first length words in record order;
// complete is false when a length word below 1, or a code or count running
// past the words, ended the walk early.
std::vector<SubRule> sub_rules(std::span<const int32_t> record, int32_t length, bool& complete);

// The code stream of a plain record; empty when its length word is below 1 or
// runs past the words read.
std::span<const int32_t> plain_code(const RuleRecord& record);

// ---- Dependency lists --------------------------------------------------------------------
struct DependencyLists {
    std::vector<int32_t> dependants;  // two words each
    std::vector<int32_t> masters;
    std::vector<int32_t> rules;
    int32_t count() const { return static_cast<int32_t>(masters.size()); }
    void append(Element dependant, int32_t master, int32_t rule);
    void erase(int32_t index);
};
// The three lists of the current element, capacity entries each. A kernel
// error on one list is cleared and counts it empty; equal is false when the
// counts differ.
DependencyLists read_lists(int32_t capacity, bool& equal);
// Whether the current element's dependant list holds an entry.
bool has_dependants();
// Writes the three lists of the element (made current by the puts), giving
// the type to each put; false at the first refused put.
bool write_lists(Element element, int32_t type, const DependencyLists& lists);

// ---- Operands and inserts ----------------------------------------------------------------
struct Master {
    int32_t attribute = 0;
    std::array<int32_t, 2> element{};
};
// The distinct operand pairs of the last evaluation, null elements dropped,
// appended to the masters; false when there would be more than most.
bool append_operands(std::vector<Master>& masters, int32_t most = kMostMasters);

// Inserts (attribute, element) in slot 1 and the module-2 message printed.
void print_rule_message(int32_t number, int32_t attribute, Element element);
void set_rule_inserts(int32_t attribute, Element element);

// Whether the dictionary bars rules for the attribute of an element in a
// database of that type.
bool rules_barred_here(int32_t attribute);

// The attribute's data type, its sign dropped; 0 when it cannot be read.
int32_t attribute_kind(int32_t attribute);
int32_t attribute_size(int32_t attribute);

// The real rounded to the nearest integer, halves away from zero; false when
// it is not finite or no 32-bit integer holds it.
bool rounds_to_integer(float real, int32_t& integer);

// The attributes of the current element whose rules are flagged on; none
// when its attribute list cannot be read.
std::vector<int32_t> ruled_attributes();

}  // namespace krv::xrules
namespace krv {
struct RuleValue;
}
namespace krv::xrules {

// A number without a unit for a real attribute measured in inches, taken as
// inches and held in millimetres.
void scale_plain_numbers(int32_t attribute, int32_t kind, RuleValue& value);

}  // namespace krv::xrules
