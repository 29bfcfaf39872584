/*
 * Lays out a column's text in blank-padded field lines and gives the macro language access to the
 * settings. position does the main work: a widest field gets one line as wide as the widest value
 * plus the indents, while a fixed field has its text fitted or split; blankField gives an empty
 * field by the same width rule. WIDTH and INDENT pass through setWidth and setIndents, which
 * refuse a bad combination, and the handler then raises the error. The date format is an owned
 * copy, while the FORMAT is a reference to a macro variable that is looked up anew at each use.
 */
#include "language/objects/reporting/column_format.h"

#include <algorithm>
#include <array>

#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/reporting/class_methods.h"
#include "language/objects/reporting/class_types.h"
#include "language/objects/reporting/evaluator.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

constexpr int32_t kCentre = 1;
constexpr int32_t kRight = 2;

// Shared by WIDTH and INDENT for a refused combination; the earlier settings still stand when it
// is raised.
void raise_bad_width() { zek_raise_error(2, 844, 1); }

// Lengthens only: a line already at or beyond the length stays as it is, and the test keeps the
// unsigned subtraction from wrapping round.
void pad_to(std::string& line, std::size_t length) {
    if (line.size() < length) line.append(length - line.size(), ' ');
}

ZEKVariable* set_format(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKColumnFormat* format = class_object<ZEKColumnFormat>(self);
    if (format == nullptr || arguments.size() < 2 || arguments[1] == nullptr) return nullptr;
    const ZEKVariable* variable = arguments[1]->resolve();
    // A variable without a value leaves the earlier FORMAT in place; dropping it is the task of
    // clear_format.
    if (variable->VariableSet()) format->setFormatVariable(variable);
    return nullptr;
}

// FORMAT with a STRING: no FORMAT; the text itself means nothing.
ZEKVariable* clear_format(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    if (ZEKColumnFormat* format = class_object<ZEKColumnFormat>(self)) format->setFormatVariable(nullptr);
    return nullptr;
}

ZEKVariable* set_date_format(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKColumnFormat* format = class_object<ZEKColumnFormat>(self);
    const ZEKDateFormat* date = argument_object<ZEKDateFormat>(arguments, 1);
    // An argument that yields no DATEFORMAT is ignored, whereas passing null on to setDateFormat
    // would drop the one already held.
    if (format != nullptr && date != nullptr) format->setDateFormat(date);
    return nullptr;
}

ZEKVariable* set_width(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKColumnFormat* format = class_object<ZEKColumnFormat>(self);
    int32_t width = 0;
    // The conditions run left to right, so setWidth sees only a width that was read, and the error
    // stands for a refusal, not for an unreadable argument.
    if (format != nullptr && zek_integer_argument(arguments, 1, width) && !format->setWidth(width)) {
        raise_bad_width();
    }
    return nullptr;
}

// Leaves width untouched, so going back to a fixed field takes a new WIDTH call, which clears the
// flag.
ZEKVariable* set_widest(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    if (ZEKColumnFormat* format = class_object<ZEKColumnFormat>(self)) format->widest = true;
    return nullptr;
}

ZEKVariable* set_indent(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKColumnFormat* format = class_object<ZEKColumnFormat>(self);
    int32_t left = 0;
    int32_t right = 0;
    // Both indents have to be read before either is applied, because setIndents judges their sum.
    if (format != nullptr && zek_integer_argument(arguments, 1, left) && zek_integer_argument(arguments, 2, right) &&
        !format->setIndents(left, right)) {
        raise_bad_width();
    }
    return nullptr;
}

ZEKVariable* set_date(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    if (ZEKColumnFormat* format = class_object<ZEKColumnFormat>(self)) format->dateColumn = true;
    return nullptr;
}

ZEKVariable* get_width(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKColumnFormat* format = class_object<ZEKColumnFormat>(self);
    if (format == nullptr) return nullptr;
    if (!format->widest) return zek_real_result(format->width);
    // A widest field has no fixed number to give, so the macro gets a REAL in which no value is
    // stored here.
    return zek_new_variable("REAL");
}

ZEKVariable* get_widest(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKColumnFormat* format = class_object<ZEKColumnFormat>(self);
    return format != nullptr ? zek_boolean_result(format->widest) : nullptr;
}

// A value other than kCentre and kRight reports LEFT, in step with leadingBlanks, which puts no
// blanks ahead for it.
ZEKVariable* get_justification(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKColumnFormat* format = class_object<ZEKColumnFormat>(self);
    if (format == nullptr) return nullptr;
    return zek_string_result(format->justification == kCentre  ? "CENTRE"
                             : format->justification == kRight ? "RIGHT"
                                                               : "LEFT");
}

// One handler serves both indents: the member pointer is a template argument, so the registration
// picks the field.
template <int32_t ZEKColumnFormat::*Indent>
ZEKVariable* get_indent(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKColumnFormat* format = class_object<ZEKColumnFormat>(self);
    return format != nullptr ? zek_real_result(format->*Indent) : nullptr;
}

ZEKVariable* get_format(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKColumnFormat* format = class_object<ZEKColumnFormat>(self);
    if (format == nullptr) return nullptr;
    // This is the macro's own variable and not a copy, unlike the answer of get_date_format. Once
    // it is gone, a new FORMAT variable is answered instead.
    if (ZEKVariable* variable = format->formatVariable()) return variable;
    return zek_new_variable("FORMAT");
}

ZEKVariable* get_date_format(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKColumnFormat* format = class_object<ZEKColumnFormat>(self);
    if (format == nullptr) return nullptr;
    ZEKVariable* result = zek_new_variable("DATEFORMAT");
    if (result != nullptr && format->dateFormat() != nullptr) {
        zek_store_object(*result, std::make_unique<ZEKDateFormat>(*format->dateFormat()));
    }
    return result;
}

}  // namespace

ZEKColumnFormat::ZEKColumnFormat() { const MTR_Entry trace(kActionsFlag, "ZEKColumnFormat::null constructor"); }

// Token and serial are copied as they are, so both objects refer to the same macro FORMAT; the
// date format is duplicated because each object owns its own.
ZEKColumnFormat::ZEKColumnFormat(const ZEKColumnFormat& other)
    : ZEKBaseObject(), leftIndent(other.leftIndent), rightIndent(other.rightIndent),
      justification(other.justification), width(other.width), widest(other.widest), dateColumn(other.dateColumn),
      formatToken_(other.formatToken_), formatSerial_(other.formatSerial_),
      dateFormat_(other.dateFormat_ != nullptr ? std::make_unique<ZEKDateFormat>(*other.dateFormat_) : nullptr) {
    const MTR_Entry trace(kActionsFlag, "ZEKColumnFormat::copy constructor");
}

ZEKColumnFormat::~ZEKColumnFormat() { const MTR_Entry trace(kActionsFlag, "ZEKColumnFormat::destructor"); }

void ZEKColumnFormat::assign(const ZEKColumnFormat& source) {
    const MTR_Entry trace(kActionsFlag, "ZEKColumnFormat::assign");
    if (&source == this) return;
    leftIndent = source.leftIndent;
    rightIndent = source.rightIndent;
    justification = source.justification;
    width = source.width;
    widest = source.widest;
    dateColumn = source.dateColumn;
    formatToken_ = source.formatToken_;
    formatSerial_ = source.formatSerial_;
    // Makes a copy owned by this object; a source without a date format clears the one held here.
    setDateFormat(source.dateFormat_.get());
}

bool ZEKColumnFormat::setWidth(int32_t fixed) {
    // With the default indents of 2 and 0, a width of 1 is refused and 2 is accepted. A width
    // equal to the indents leaves no room for text, and position then writes blank fields.
    if (fixed < leftIndent + rightIndent) return false;
    width = fixed;
    widest = false;
    return true;
}

// A width of 0 sets no limit, so indents can be given before the first WIDTH. With width 10,
// indents of 6 and 4 pass, while 6 and 5 are refused.
bool ZEKColumnFormat::setIndents(int32_t left, int32_t right) {
    // The last fixed width counts even while the field is widest.
    if (width > 0 && width < left + right) return false;
    leftIndent = left;
    rightIndent = right;
    return true;
}

// Two numbers are stored and no pointer, so nothing dangles when the macro drops the variable.
// Null stores 0 for both.
void ZEKColumnFormat::setFormatVariable(const ZEKVariable* variable) {
    formatToken_ = variable != nullptr ? variable->token() : 0;
    formatSerial_ = variable != nullptr ? variable->serial() : 0;
}

ZEKVariable* ZEKColumnFormat::formatVariable() const {
    ZEKVariable* variable = zek_variable_of(formatToken_);
    // A record taken again for another variable has a new creation number.
    if (variable == nullptr || variable->serial() != formatSerial_) return nullptr;
    return variable;
}

void ZEKColumnFormat::setDateFormat(const ZEKDateFormat* format) {
    dateFormat_ = format != nullptr ? std::make_unique<ZEKDateFormat>(*format) : nullptr;
}

// When centring, an odd blank goes to the right: 5 characters in a room of 10 get (10 - 5) / 2 = 2
// ahead, and position fills in the other 3 behind. The early return keeps room - length from
// wrapping round.
std::size_t ZEKColumnFormat::leadingBlanks(std::size_t length, std::size_t room) const {
    if (length >= room) return 0;
    if (justification == kCentre) return (room - length) / 2;
    return justification == kRight ? room - length : 0;
}

// What is still missing behind the text is left for the caller to pad. Negative indents count as
// 0, because converting them to size_t would give huge lengths.
std::string ZEKColumnFormat::indented(std::string_view text, std::size_t room) const {
    std::string line(leadingBlanks(text.size(), room) + static_cast<std::size_t>(std::max(leftIndent, 0)), ' ');
    line += text;
    line.append(static_cast<std::size_t>(std::max(rightIndent, 0)), ' ');
    return line;
}

// Lines are appended, so what the deque already holds stays in front, and the answer counts just
// the lines added by this call.
int32_t ZEKColumnFormat::position(std::string_view text, std::deque<std::string>& lines, int32_t widestWidth) const {
    const MTR_Entry trace(kActionsFlag, "ZEKColumnFormat::position");
    if (widest) {
        const auto room = static_cast<std::size_t>(std::max(widestWidth, 0));
        std::string line = indented(text, room);
        // With widestWidth 8 and indents 2 and 0 the field is 10 long. A left-justified text of 5
        // makes 2 + 5 = 7 characters and gets 3 blanks here; right-justified it is already 3 + 2 +
        // 5 = 10.
        pad_to(line, blankField(widestWidth).size());
        lines.push_back(std::move(line));
        return 1;
    }
    const int32_t indents = leftIndent + rightIndent;
    const auto room = static_cast<std::size_t>(std::max(indents > width ? width : width - indents, 0));
    // No room for a value: a blank field, so that the rows still line up.
    if (room == 0) {
        // Returning here also protects the loop below, which steps by room and would not end with
        // a step of 0.
        lines.push_back(blankField(widestWidth));
        return 1;
    }
    const auto length = static_cast<std::size_t>(std::max(width, 0));
    // Empty text takes this path too and gives one blank line, so a value fills at least one line.
    if (text.size() <= room) {
        std::string line = indented(text, room);
        pad_to(line, length);
        lines.push_back(std::move(line));
        return 1;
    }
    int32_t count = 0;
    // Cuts at character counts, not between words. With width 10 and indents 2 and 0 the room is
    // 8, so 20 characters give pieces of 8, 8 and 4, and count ends at 3.
    for (std::size_t at = 0; at < text.size(); at += room, ++count) {
        std::string piece(text.substr(at, room));
        // The last piece is filled up before it is indented, so it starts under the others
        // whatever the justification: leadingBlanks gives 0 for a full piece.
        pad_to(piece, room);
        lines.push_back(indented(piece, room));
    }
    return count;
}

std::string ZEKColumnFormat::blankField(int32_t widestWidth) const {
    const MTR_Entry trace(kActionsFlag, "ZEKColumnFormat::blankField");
    // A fixed field ignores widestWidth, and its indents are already part of the width. A negative
    // length is raised to 0 below.
    const int32_t length = widest ? widestWidth + leftIndent + rightIndent : width;
    return std::string(static_cast<std::size_t>(std::max(length, 0)), ' ');
}

void zek_register_columnformat() {
    // FORMAT is entered three times and told apart by its argument: a FORMAT sets it, a STRING
    // drops it, and none asks for it. WIDEST without arguments is the setter, so the query goes by
    // GETWIDEST.
    const std::array<ClassMethod, 17> methods{{
        {"COLUMNFORMAT", construct_class_object<ZEKColumnFormat>, {}},
        {"ASSIGN", assign_class_object<ZEKColumnFormat>, {"COLUMNFORMAT"}},
        {"VALID", class_object_valid, {}},
        {"FORMAT", set_format, {"FORMAT"}},
        {"DATEFORMAT", set_date_format, {"DATEFORMAT"}},
        {"FORMAT", clear_format, {"STRING"}},
        {"WIDTH", set_width, {"REAL"}},
        {"WIDEST", set_widest, {}},
        {"INDENT", set_indent, {"REAL", "REAL"}},
        {"DATE", set_date, {}},
        {"WIDTH", get_width, {}},
        {"GETWIDEST", get_widest, {}},
        {"JUSTIFICATION", get_justification, {}},
        {"LEFTINDENT", get_indent<&ZEKColumnFormat::leftIndent>, {}},
        {"RIGHTINDENT", get_indent<&ZEKColumnFormat::rightIndent>, {}},
        {"FORMAT", get_format, {}},
        {"DATEFORMAT", get_date_format, {}},
    }};
    const std::array<ClassMember, 1> members{{{"FMT", "FORMAT"}}};
    zek_register_class("COLUMNFORMAT", destroy_class_object, methods, members);
}

}  // namespace krv
