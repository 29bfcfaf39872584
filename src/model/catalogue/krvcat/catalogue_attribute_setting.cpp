// A catalogue attribute holds either a plain value under its own code or a
// compiled expression under its negated code (the expression form), which
// the catalogue's evaluation prefers; every write of one form removes the
// other so that the value meant last is the one read. The compiled position
// and direction of a p-point are read as code under their own codes and keep
// no expression form.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "database/project/mdblib/mdb_queries.h"
#include "language/expressions/compile_state.h"
#include "language/expressions/compiled_results.h"
#include "language/values/position_operands.h"
#include "model/catalogue/catalogue_attribute_setting.h"
#include "model/catalogue/catalogue_definitions.h"
#include "model/catalogue/expression_checks.h"
#include "model/catalogue/krvcat/catalogue_messages.h"
#include "model/modelling/orient/orientation.h"
#include "module/reuse_flag.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kModule = catalogue_messages::kModule;
constexpr int32_t kMoreThanSixCodes = 2;
constexpr int32_t kTooManyValues = 18;
constexpr int32_t kForeignValue = 33;
constexpr int32_t kForeignReuse = 34;
constexpr int32_t kForeignExpression = 35;
constexpr int32_t kTextualReuse = 38;
constexpr int32_t kTextualExpression = 39;
constexpr int32_t kBadOperand = 40;
constexpr int32_t kBadReuseOperand = 41;
constexpr int32_t kNoEntry = 206;
constexpr int32_t kNotThreeWay = 207;
constexpr int32_t kUpperBelowLower = 208;
constexpr int32_t kParametersUnreadable = 211;
constexpr int32_t kCatalogueOnly = 255;
constexpr int32_t kNoConnectionType = 302;

constexpr int32_t kCatalogueDatabase = 2;
constexpr int32_t kTextResult = 3;
constexpr int32_t kCodeRoom = 1000;
constexpr int32_t kTextRoom = 256;
constexpr int32_t kSteepestAngle = 89;
// Equal to kCodeRoom by number only: this is a value stored in the list, not a size.
constexpr int32_t kCodeListEnd = 1000;
constexpr int32_t kWordItemScale = 40;
constexpr int32_t kWordItemKind = 7;
constexpr int32_t kPositionKind = 1;
constexpr int32_t kDirectionKind = 2;
constexpr int32_t kWrongPointKind = 561;
// An entry of the list of attributes a position evaluation read: the
// attribute, the element's two words and its type.
constexpr std::size_t kOperandEntryWords = 4;
// Kernel errors a read of a valid but unset attribute answers.
constexpr std::array<int32_t, 2> kUnsetReads{17, 23};

constexpr int32_t kParameters = name_code("PARA");
constexpr int32_t kConnection = name_code("PCON");
// The p-point types, the only ones that hold a connection type.
constexpr std::array<int32_t, 4> kConnectionHolders{name_code("PTCA"), name_code("PTMI"), name_code("PTAX"),
                                                    name_code("PTPOS")};
constexpr int32_t kCheckFlag = name_code("ECHK");
// The units of the component's dimensions and bores (steps 1 and 2).
constexpr std::array<int32_t, 2> kUnitAttributes{name_code("DUNIT"), name_code("BUNIT")};
// The component's weights, which may be given as expressions (steps 41 to 44).
constexpr std::array<int32_t, 4> kWeights{name_code("CWEI"), name_code("CIWE"), name_code("UWEI"),
                                          name_code("UIWE")};
constexpr int32_t kBoltThickness = name_code("BTHK");
constexpr int32_t kBoltDiameter = name_code("BDIA");
constexpr int32_t kBoltType = name_code("BTYP");
// The p-point's direction and position when given as a direction or position.
constexpr int32_t kPointDirection = name_code("PTCD");
constexpr int32_t kPointPosition = name_code("PTCP");
// Read as compiled code under their own codes.
constexpr std::array<int32_t, 2> kDirectExpressions{name_code("PTCD"), name_code("PTCP")};
// The unit keywords of steps 3 to 6.
constexpr std::array<int32_t, 4> kUnitWords{name_code("MM"), name_code("INCH"), name_code("FINC"),
                                            name_code("NONE")};

// For these attributes the compiled code sits under the positive code, so a writer must ask here
// before it negates the attribute.
bool direct_expression(int32_t attribute) {
    return std::ranges::find(kDirectExpressions, attribute) != kDirectExpressions.end();
}

// Every step works on the element current when the command started.
void take_target(int32_t attribute) {
    // The target stays in the shared record until the next target step, so later steps write to
    // this element even when the current element has moved meanwhile.
    CatalogueSettingRecord& r = catalogue_setting();
    r.element = current_reference();
    r.type = current_element_type();
    r.attribute = attribute;
}

// The callers return straight after a refusal, since the code here treats LABORT as a call that
// can come back.
void refuse(int32_t number) {
    ERROR(kModule, number, true);
    LABORT();
}

// Hands ok back so that the caller can leave out whatever may follow only a successful write.
bool put_or_abandon(bool ok) {
    if (!ok) LABORT();
    return ok;
}

// A missing expression form is no error; one that cannot be removed is
// reported and abandons the command.
bool remove_expression_form(int32_t attribute) {
    const CatalogueSettingRecord& r = catalogue_setting();
    // True means that no expression form stands in the way, which includes an element that cannot
    // be reached and an attribute that has none. The guard keeps the caller's current element
    // across the move.
    const DB_StackGuard keep;
    if (!go_to_reference(r.element)) {
        db_clear_error();
        return true;
    }
    std::vector<int32_t> held(kCodeRoom);
    int32_t count = kCodeRoom;
    // The read only tests whether the expression form exists; the words it brings are not used.
    DGETIA(-attribute, held, count);
    if (db_last_error() != 0) {
        db_clear_error();
        return true;
    }
    DRMUDA(-attribute);
    // The number is taken before the error is cleared, because the message below still needs it.
    const int32_t error = db_last_error();
    if (error == 0) return true;
    db_clear_error();
    MOLMES(error);
    LABORT();
    return false;
}

// The plain value goes in first and the expression form is removed only once that has succeeded,
// so a refused write leaves the old expression in place. put_integers, put_word and put_reals keep
// the same order.
void put_integer(int32_t value) {
    const CatalogueSettingRecord& r = catalogue_setting();
    bool ok = false;
    BPUTI(r.attribute, value, r.element, r.type, ok);
    if (put_or_abandon(ok)) (void)remove_expression_form(r.attribute);
}

void put_integers(std::span<const int32_t> values) {
    const CatalogueSettingRecord& r = catalogue_setting();
    bool ok = false;
    BPUTIA(r.attribute, values, static_cast<int32_t>(values.size()), r.element, r.type, ok);
    if (put_or_abandon(ok)) (void)remove_expression_form(r.attribute);
}

void put_word(int32_t word) {
    const CatalogueSettingRecord& r = catalogue_setting();
    bool ok = false;
    BPUTW(r.attribute, word, r.element, r.type, ok);
    if (put_or_abandon(ok)) (void)remove_expression_form(r.attribute);
}

// The attribute is a parameter so that steps writing the component's parameters do not depend on
// the attribute in the record; the element and its type still come from there. An empty span
// writes a count of 0.
void put_reals(int32_t attribute, std::span<const float> values) {
    const CatalogueSettingRecord& r = catalogue_setting();
    bool ok = false;
    BPUTRA(attribute, values, static_cast<int32_t>(values.size()), r.element, r.type, ok);
    if (put_or_abandon(ok)) (void)remove_expression_form(attribute);
}

// The last compiled expression; false, with its error printed, when there
// is none.
bool compiled_expression(std::vector<int32_t>& code, int32_t& result_type) {
    code.assign(kCodeRoom, 0);
    int32_t status = 0;
    EXGTST(code, result_type, status);
    if (status != 0) {
        MOLMES(status);
        return false;
    }
    // Word 0 is the length and counts itself, so a code with 12 there is cut to 12 words. A length
    // outside 1 to 1000 counts as no expression.
    if (code[0] <= 0 || code[0] > kCodeRoom) return false;
    code.resize(static_cast<std::size_t>(code[0]));
    return true;
}

// The attribute means something only when badattr is set.
struct CheckResult {
    bool textual = false;
    bool foreign = false;
    bool badattr = false;
    int32_t attribute = 0;
};

CheckResult check(std::span<const int32_t> code) {
    CheckResult c;
    // The target element is passed along because an operand is foreign only in relation to the
    // element that will hold the expression.
    CATCHK(catalogue_setting().element, code, c.textual, c.foreign, c.badattr, c.attribute);
    return c;
}

void refuse_operand(int32_t number, int32_t attribute) {
    // The attribute's name has to be set as the message's insert before refuse sends the message.
    MRSHSH(1, attribute);
    refuse(number);
}

// Writes the code as the target's expression and tells the module.
void put_expression(std::span<const int32_t> code, int32_t result_type) {
    const CatalogueSettingRecord& r = catalogue_setting();
    bool ok = false;
    // An expression goes to one of three places: reuse expressions through their own routine, the
    // p-point's direction and position under their own codes, and all others under the negated
    // code.
    if (is_reuse_expression(r.attribute)) {
        put_reuse_expression(r.attribute, code, result_type, r.element, r.type, ok);
    } else if (direct_expression(r.attribute)) {
        BPUTIA(r.attribute, code, static_cast<int32_t>(code.size()), r.element, r.type, ok);
        // These attributes keep no expression form, so one found under the negated code is taken
        // away after the write.
        if (ok && !remove_expression_form(r.attribute)) return;
    } else {
        BPUTIA(-r.attribute, code, static_cast<int32_t>(code.size()), r.element, r.type, ok);
    }
    if (!put_or_abandon(ok)) return;
    // Told only after a successful write, and with the positive attribute even when the code went
    // under the negated one. A reuse expression is announced a second time through SCRUSE.
    SCPUT(r.element, r.type, r.attribute);
    if (is_reuse_expression(r.attribute)) SCRUSE(r.element);
}

// Step 26: the connection expression may read another element only when it
// gives a text.
void connection_expression() {
    const CatalogueSettingRecord& r = catalogue_setting();
    {
        // A trial read: an attribute that is merely unset passes, while any other error, including
        // a failed move to the element, stops the step before an expression is fetched. The
        // guard's block ends here so that the current element is back before the expression is
        // checked.
        const DB_StackGuard keep;
        std::array<int32_t, 4> held{};
        int32_t count = static_cast<int32_t>(held.size());
        if (go_to_reference(r.element)) DGETIA(r.attribute, held, count);
        const int32_t error = db_last_error();
        db_clear_error();
        if (error != 0 && std::ranges::find(kUnsetReads, error) == kUnsetReads.end()) {
            MRSHSH(1, r.attribute);
            ERROR(41, 232, true);
            return LABORT();
        }
    }
    std::vector<int32_t> code;
    int32_t result_type = 0;
    if (!compiled_expression(code, result_type)) return;
    const CheckResult c = check(code);
    // A foreign expression that gives a text passes this line but must still pass the operand
    // check below.
    if (c.foreign && !c.textual) return refuse(kForeignValue);
    if (c.badattr) return refuse_operand(kBadOperand, c.attribute);
    put_expression(code, result_type);
}

// Step 36.
void target_expression() {
    const CatalogueSettingRecord& r = catalogue_setting();
    std::vector<int32_t> code;
    int32_t result_type = 0;
    if (!compiled_expression(code, result_type)) return;
    // The checks apply only while the element's check flag is 1. A flag that cannot be read stays
    // 0, which leaves the expression unchecked, and the p-point's direction and position skip the
    // flag altogether.
    if (!direct_expression(r.attribute)) {
        int32_t flag = 0;
        {
            const DB_StackGuard keep;
            if (go_to_reference(r.element)) DGETI(kCheckFlag, flag);
            db_clear_error();
        }
        if (flag == 1) {
            // The result type already tells a text, so this refusal comes before the expression is
            // evaluated for the other checks.
            if (result_type == kTextResult) return refuse(kTextualExpression);
            const CheckResult c = check(code);
            if (c.foreign) return refuse(kForeignExpression);
            if (c.badattr) return refuse_operand(kBadOperand, c.attribute);
        }
    }
    put_expression(code, result_type);
}

// Step 59.
void catalogue_only_expression() {
    const CatalogueSettingRecord& r = catalogue_setting();
    // The database is tested first, so an element outside a catalogue is refused whether or not an
    // expression was compiled.
    if (MDBTYP(r.element) != kCatalogueDatabase) return refuse(kCatalogueOnly);
    std::vector<int32_t> code;
    int32_t result_type = 0;
    // Without an expression this step abandons the command, whereas steps 26 and 36 simply return.
    if (!compiled_expression(code, result_type)) return LABORT();
    put_expression(code, result_type);
}

// Step 60.
void clear_target() {
    const CatalogueSettingRecord& r = catalogue_setting();
    if (!remove_expression_form(r.attribute)) return;
    // Removing the expression form is enough for an ordinary attribute, whose plain value is
    // untouched. The directly coded ones hold their expression under their own code, so they are
    // emptied by writing no words.
    if (direct_expression(r.attribute)) {
        bool ok = false;
        BPUTIA(r.attribute, std::span<const int32_t>{}, 0, r.element, r.type, ok);
        if (!put_or_abandon(ok)) return;
    }
    SCPUT(r.element, r.type, r.attribute);
    if (is_reuse_expression(r.attribute)) SCRUSE(r.element);
}

// Step 63: both reuse expressions must pass before checks are switched on.
void switch_checks_on() {
    // Replaces the target attribute in the record, so a value step that follows needs a target
    // step of its own.
    take_target(kCheckFlag);
    const CatalogueSettingRecord& r = catalogue_setting();
    for (const int32_t attribute : reuse_expressions()) {
        std::vector<int32_t> code;
        {
            const DB_StackGuard keep;
            if (go_to_reference(r.element)) code = reuse_expression_code(attribute);
            db_clear_error();
        }
        // A reuse expression that is not set has nothing to check and does not block the flag.
        if (code.empty()) continue;
        const CheckResult c = check(code);
        if (c.textual) return refuse(kTextualReuse);
        if (c.foreign) return refuse(kForeignReuse);
        if (c.badattr) return refuse_operand(kBadReuseOperand, c.attribute);
    }
    bool ok = false;
    // Written after the loop, so one refused expression leaves the flag as it was.
    BPUTI(kCheckFlag, 1, r.element, r.type, ok);
    put_or_abandon(ok);
}

// Whether every attribute the last position evaluation read belongs to the
// element.
bool reads_only(std::span<const int32_t, 2> element) {
    int32_t list = 0;
    DOATST(list);
    // No list means that the evaluation read no attribute, which counts as reading only the
    // element itself.
    if (list == 0 || !HQEXST(list)) return true;
    bool own = true;
    {
        const std::span<const int32_t> words = HQIXIR(list);
        // The condition drops an incomplete entry at the end: 10 words give two entries of four.
        for (std::size_t at = 0; at + kOperandEntryWords <= words.size(); at += kOperandEntryWords) {
            // The loop runs on after a foreign entry instead of returning, so the list is deleted
            // below in either case. The span over its words ends with this block, before that
            // deletion.
            if (words[at + 1] != element[0] || words[at + 2] != element[1]) own = false;
        }
    }
    HDLTEL(list);
    return own;
}

// Step 31: the p-point's direction takes a direction, its position a
// position, reading nothing but the element itself.
void point_code() {
    const CatalogueSettingRecord& r = catalogue_setting();
    std::vector<int32_t> code(kCodeRoom, 0);
    int32_t kind = 0;
    int32_t status = 0;
    DOGTST(code, kind, status);
    if (status != 0) {
        ERROR(2, status, true);
        return LABORT();
    }
    // A negative length becomes 0, and one beyond the room is cut to it, so the resize keeps only
    // words that were fetched.
    const int32_t length = std::clamp(code[0], 0, kCodeRoom);
    code.resize(static_cast<std::size_t>(length));
    std::array<float, 3> value{};
    std::array<int32_t, 3> flags{};
    int32_t evaluated_kind = 0;
    // Evaluated for the list of attributes it reads, not for the value. reads_only looks at the
    // last evaluation, so it has to follow before another one is made.
    DOEVST(code, r.element, r.type, evaluated_kind, value, flags, status);
    db_clear_error();
    if (!reads_only(r.element)) return refuse(kForeignValue);
    // The target of step 70 asks for a direction; any other target asks for a position.
    const int32_t wanted = r.attribute == kPointDirection ? kDirectionKind : kPositionKind;
    if (kind != wanted) {
        ERROR(2, kWrongPointKind, true);
        return LABORT();
    }
    bool ok = false;
    BPUTIA(r.attribute, code, length, r.element, r.type, ok);
    put_or_abandon(ok);
}

// Step 28: the parameter item made from a word becomes the p-point's
// connection type. No other element type carries a connection type, so one
// is refused there before anything is removed.
void write_item() {
    const CatalogueSettingRecord& r = catalogue_setting();
    if (std::ranges::find(kConnectionHolders, r.type) == kConnectionHolders.end()) {
        MRSHSH(1, r.type);
        return refuse(kNoConnectionType);
    }
    // Names the connection attribute itself, so it does not depend on the attribute of the last
    // target step. The item must have been filled by step 27.
    if (!remove_expression_form(kConnection)) return;
    bool ok = false;
    BPUTIA(kConnection, r.item, static_cast<int32_t>(r.item.size()), r.element, r.type, ok);
    put_or_abandon(ok);
}

// ---- Lists of reals --------------------------------------------------------------------

void append_value(float value) {
    CatalogueSettingRecord& r = catalogue_setting();
    // The position is where the next value goes, not always the end: after step 23 it can stand
    // inside a loaded list, and the value then replaces the entry there.
    if (r.position >= kCatalogueValueRoom) return refuse(kTooManyValues);
    r.values[static_cast<std::size_t>(r.position++)] = value;
}

void read_list() {
    CatalogueSettingRecord& r = catalogue_setting();
    r.values.fill(0.0F);
    r.capacity = 0;
    // Target 2 edits the given values of the definitions record; otherwise the parameters are
    // loaded from the element. Either way the values are in r.values before step 23 chooses a
    // place among them.
    if (r.list_target == 2) {
        const CatalogueDefinitionRecord& d = catalogue_definitions();
        r.capacity = std::clamp(d.given_count, 0, kGivenValues);
        std::copy_n(d.given.begin(), r.capacity, r.values.begin());
        return;
    }
    const DB_StackGuard keep;
    int32_t count = kCatalogueValueRoom;
    if (go_to_reference(r.element)) DGETRA(kParameters, r.values, count);
    const int32_t error = db_last_error();
    db_clear_error();
    if (error != 0 && std::ranges::find(kUnsetReads, error) == kUnsetReads.end()) {
        return refuse(kParametersUnreadable);
    }
    // capacity counts the values that were loaded, not the room. Parameters that are unset make an
    // empty list.
    r.capacity = error != 0 ? 0 : std::clamp(count, 0, kCatalogueValueRoom);
}

void set_position(int32_t number) {
    CatalogueSettingRecord& r = catalogue_setting();
    const int32_t position = number - 1;
    // The place just after the last value is allowed, so that a list can grow: with 5 values
    // loaded the numbers 1 to 6 pass and 7 is refused.
    if (position < 0 || position > r.capacity) {
        MRSINT(1, number);
        return refuse(kNoEntry);
    }
    r.position = position;
}

void write_list() {
    const CatalogueSettingRecord& r = catalogue_setting();
    // Takes the longer of the two so that entries behind a replaced one are kept. With 5 values,
    // replacing number 2 leaves position 2 and writes 5; adding two from number 6 leaves position
    // 7 and writes 7.
    const int32_t count = std::max(r.position, r.capacity);
    if (r.list_target != 2) return put_reals(kParameters, std::span<const float>(r.values).first(count));
    CatalogueDefinitionRecord& d = catalogue_definitions();
    if (count > kGivenValues) return refuse(kTooManyValues);
    d.given.fill(0.0F);
    // The given values and their count must be in the definitions record before PARSET, because
    // what goes to the element afterwards is that record's parameters, not the given values.
    std::copy_n(r.values.begin(), count, d.given.begin());
    d.given_count = count;
    PARSET();
    put_reals(kParameters, std::span<const float>(d.parameters).first(
                               static_cast<std::size_t>(std::clamp(d.parameter_count, 0, kComputedParameters))));
}

// ---- Codes and other plain values ------------------------------------------------------

void append_code(int32_t code) {
    CatalogueSettingRecord& r = catalogue_setting();
    // Refused before the store, so code_count never runs past the array.
    if (r.code_count >= kCatalogueCodeRoom) return refuse(kMoreThanSixCodes);
    r.codes[static_cast<std::size_t>(r.code_count++)] = code;
}

void write_codes() {
    CatalogueSettingRecord& r = catalogue_setting();
    // Fewer codes than there is room for end with a terminator.
    if (r.code_count < kCatalogueCodeRoom) r.codes[static_cast<std::size_t>(r.code_count++)] = kCodeListEnd;
    // Codes 101, 2 and 3 are written as the four words 101, 2, 3, 1000; a full list has no
    // terminator. The terminator is counted in code_count, so the next list must begin with step
    // 13 or 14, which reset it.
    put_integers(std::span<const int32_t>(r.codes).first(static_cast<std::size_t>(r.code_count)));
}

void write_angle() {
    const float degrees = catalogue_setting().angle;
    // Exactly 89 degrees either way is accepted. The angle is stored in hundredths: 45.5 becomes
    // 4550.
    if (std::fabs(degrees) > static_cast<float>(kSteepestAngle)) {
        ERROR(61, 84, true);
        return LABORT();
    }
    put_integer(static_cast<int32_t>(std::lround(degrees * 100.0F)));
}

void write_text() {
    const CatalogueSettingRecord& r = catalogue_setting();
    std::array<int32_t, kTextRoom + 1> text{};
    // Word 0 takes the length and the text starts at word 1, which is why the array is one word
    // longer than the room.
    text[0] = std::clamp(TKNUMA(std::span<int32_t>(text).subspan(1)), 0, kTextRoom);
    if (!remove_expression_form(r.attribute)) return;
    bool ok = false;
    BPUTTX(r.attribute, text, text[0], r.element, r.type, ok);
    put_or_abandon(ok);
}

void write_distance_list() {
    const CatalogueSettingRecord& r = catalogue_setting();
    // The position serves as the count here, so step 10 must have set it to 0 before the first
    // value.
    put_reals(r.attribute, std::span<const float>(r.values).first(static_cast<std::size_t>(r.position)));
}

}  // namespace

CatalogueSettingRecord& catalogue_setting() {
    // One record for the whole program: a command reaches SDJC as separate calls, and what one
    // step leaves for the next is kept here.
    static CatalogueSettingRecord record;
    return record;
}

// Does one step of a command for each call. A target step has to come before the value steps,
// which take the element, its type and mostly the attribute from the record. A step number not
// listed does nothing.
void SDJC(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("krvcat/SDJC");
    CatalogueSettingRecord& r = catalogue_setting();
    switch (step) {
        // Targets.
        case 1:
        case 2: return take_target(kUnitAttributes[static_cast<std::size_t>(step - 1)]);
        case 25:
        case 34: return take_target(kConnection);
        case 41:
        case 42:
        case 43:
        case 44: return take_target(kWeights[static_cast<std::size_t>(step - 41)]);
        // Steps 35 and 51 rely on the order of the two entries that reuse_expressions gives.
        case 35: return take_target(reuse_expressions()[0]);
        case 51: return take_target(reuse_expressions()[1]);
        case 47: return take_target(TKWRD6());
        case 49: return take_target(kBoltThickness);
        case 65: return take_target(kBoltDiameter);
        case 66: return take_target(kBoltType);
        case 70: return take_target(kPointDirection);
        case 71: return take_target(kPointPosition);
        // Plain values.
        case 3:
        case 4:
        case 5:
        case 6: return put_word(kUnitWords[static_cast<std::size_t>(step - 3)]);
        case 7: {
            const int32_t value = TKVALI();
            if (value < 0 || value > 2) return refuse(kNotThreeWay);
            return put_integer(value);
        }
        // Held back until step 9, so that nothing is written before both limits are known and
        // found in order; equal limits pass.
        case 8: r.lower = TKVALI(); return;
        case 9: {
            const int32_t upper = TKVALI();
            if (upper < r.lower) return refuse(kUpperBelowLower);
            return put_integers(std::array<int32_t, 2>{r.lower, upper});
        }
        case 10: r.position = 0; return;
        case 11: {
            float value = 0.0F;
            // A value that cannot be obtained ends the step with the list and its position
            // unchanged.
            if (!EXGERU(name_code("DIST"), value)) return;
            return append_value(value);
        }
        case 12: return write_distance_list();
        case 13:
        case 14:
            r.code_count = 0;
            // Steps 13 and 14 start a new list, while 15 and 16 add to it. The odd steps mark
            // their code with 100 more: 7 becomes 107.
            return append_code(TKVALI() + (step == 13 ? 100 : 0));
        case 15:
        case 16: return append_code(TKVALI() + (step == 15 ? 100 : 0));
        case 17: return write_codes();
        case 18:
        case 19:
            take_target(kParameters);
            r.list_target = step == 18 ? 1 : 2;
            r.position = 0;
            // Without a later step 21 the capacity stays 0, and write_list then replaces the whole
            // list with just the values appended.
            r.capacity = 0;
            return;
        case 20: {
            float value = 0.0F;
            if (!EXGERU(name_code("DIST"), value)) return;
            return append_value(value);
        }
        case 21: return read_list();
        case 22: return append_value(static_cast<float>(TKWRDH()));
        case 23: return set_position(TKVALI());
        case 24: return write_list();
        // Takes the finished item that PARAM copied at its step 13, not the one it may be
        // building.
        case 32: return put_integers(catalogue_definitions().item_for_setting);
        case 27: {
            // A word as a parameter item: scale 1, the word's code split at
            // 1000 into the two argument words.
            const int32_t word = TKWRDH();
            // A word with code 654321 gives the item 40, 7, 654, 321. It waits in the record until
            // step 28 writes it.
            r.item = {kWordItemScale, kWordItemKind, word / 1000, word % 1000};
            return;
        }
        case 28: return write_item();
        case 31: return point_code();
        case 33: {
            const CatalogueDefinitionRecord& d = catalogue_definitions();
            bool ok = false;
            // The pair comes from the definitions record, so AXIS must have set both the kind and
            // the value by now.
            BPUTIA(r.attribute, std::array<int32_t, 2>{d.axis_kind, d.axis_value}, 2, r.element, r.type, ok);
            put_or_abandon(ok);
            return;
        }
        case 46: r.angle = angle_value().degrees; return;
        case 45: return write_angle();
        // The empty list writes the parameters with no values and also removes their expression
        // form.
        case 61: return put_reals(kParameters, {});
        case 62: return write_text();
        case 68: return put_word(TKWRDH());
        // Expressions.
        case 26: return connection_expression();
        case 36: return target_expression();
        case 59: return catalogue_only_expression();
        case 60: return clear_target();
        case 63: return switch_checks_on();
        case 64: {
            // Must run before the write, which takes the element from the record. Switching the
            // checks off looks at no expression, unlike step 63.
            take_target(kCheckFlag);
            bool ok = false;
            BPUTI(kCheckFlag, 0, r.element, r.type, ok);
            put_or_abandon(ok);
            return;
        }
        default: return;
    }
}

}  // namespace krv
