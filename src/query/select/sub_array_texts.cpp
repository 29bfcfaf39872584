// The texts of the three sub-arrays of a stored selection: hierarchy, volume
// and class. Each prints its own failure before it returns it, as its caller
// only passes the status on.
#include <array>
#include <string>

#include "database/dictionary/attlib.h"
#include "language/expressions/expression_evaluation.h"
#include "language/values/element_identifiers.h"
#include "language/values/position_operands.h"
#include "query/select/selection_text_field.h"
#include "query/selection_text.h"
#include "query/stored_selection.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/streams.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using TextTrace = RoutineTrace<kSelectFlag>;

constexpr int32_t kTypeNameProperty = name_code("NAME");
constexpr int32_t kCompassWords = 1;
constexpr std::size_t kTypeNameWords = 120;

// Walks a sub-array's items, each an embedded array checked against it.
class SubArrayPrinter {
public:
    SubArrayPrinter(std::span<const int32_t> words, std::span<char> text, int32_t room, int32_t unknown)
        : words_(embedded_array(words, 0)), field_(text, room), unknown_(unknown) {
        if (words_.empty()) status_ = unknown_;
    }

    bool more() const { return status_ == 0 && at_ < words_.size(); }
    int32_t code() const { return words_[at_]; }
    void step() { ++at_; }
    bool ok() const { return status_ == 0; }

    void text(std::string_view words) {
        if (status_ == 0 && !field_.append(words)) status_ = kSelectionTextTooLong;
    }
    // The array after the code: its words are stepped over.
    std::span<const int32_t> take_array() {
        const std::span<const int32_t> array = embedded_array(words_, at_ + 1);
        if (array.empty()) {
            status_ = unknown_;
            return array;
        }
        at_ += 1 + array.size();
        return array;
    }
    // The one plain word after the code.
    int32_t take_word() {
        if (at_ + 1 >= words_.size()) {
            status_ = unknown_;
            return 0;
        }
        at_ += 2;
        return words_[at_ - 1];
    }
    void element() {
        const std::span<const int32_t> block = take_array();
        if (!ok()) return;
        int32_t length = 0;
        int32_t status = 0;
        const std::span<char> rest = field_.rest();
        IDRTXT(block, rest, static_cast<int32_t>(rest.size()), length, status);
        field_.advance(length);
        if (status != 0) status_ = status;
    }
    void position() {
        const std::span<const int32_t> operand = take_array();
        if (!ok()) return;
        int32_t length = 0;
        int32_t status = 0;
        DORTXT(operand, kCompassWords, field_.rest(), length, status);
        field_.advance(length);
        if (status != 0) status_ = status;
    }
    void expression() {
        const std::span<const int32_t> code = take_array();
        if (!ok()) return;
        int32_t length = 0;
        int32_t status = 0;
        EXRTXT(code, field_.rest(), length, status);
        field_.advance(length);
        if (status != 0) status_ = status;
    }
    void hierarchy() {
        const std::span<const int32_t> array = take_array();
        if (!ok()) return;
        int32_t length = 0;
        int32_t status = 0;
        HIERTX(array, field_.rest(), length, status);
        field_.advance(length);
        if (status != 0) status_ = status;
    }
    // The type's name as the grammar reads it.
    void type(int32_t code) {
        std::array<int32_t, kTypeNameWords> name{};
        int32_t length = 0;
        int32_t status = 0;
        ATNTXT(code, kTypeNameProperty, name, static_cast<int32_t>(name.size()), length, status);
        if (status != 0 || length <= 0) {
            status_ = status != 0 ? status : unknown_;
            return;
        }
        text(bytes_of_words(std::span<const int32_t>(name).first(static_cast<std::size_t>(length))));
    }
    void fail() { status_ = unknown_; }

    // The length used and the status, printed first when it is one.
    void finish(int32_t& length, int32_t& status) const {
        length = field_.used();
        status = status_;
        if (status_ != 0) MOLMES(status_);
    }

private:
    std::span<const int32_t> words_;
    SelectionTextField field_;
    int32_t unknown_;
    std::size_t at_ = 1;
    int32_t status_ = 0;
};

}  // namespace

void HIERTX(std::span<const int32_t> hierarchy, std::span<char> text, int32_t& length, int32_t& status) {
    const TextTrace trace("select/HIERTX");
    SubArrayPrinter printer(hierarchy, text, kHierarchyTextRoom, kNoHierarchyCompiled);
    if (!printer.more() || printer.code() != kSubElement) printer.fail();
    printer.text(" FOR ");
    while (printer.more()) {
        if (printer.code() == kSubElement) {
            printer.element();
        } else if (printer.code() == kSubExclude) {
            printer.step();
            printer.text(" EXCLUDE ");
        } else {
            printer.fail();
        }
    }
    printer.finish(length, status);
}

void VOLRTX(std::span<const int32_t> volume, std::span<char> text, int32_t& length, int32_t& status) {
    const TextTrace trace("select/VOLRTX");
    SubArrayPrinter printer(volume, text, kVolumeTextRoom, kNoVolumeCompiled);
    if (printer.more() && printer.code() == kSubExclusive) {
        printer.step();
        printer.text(" EXCLUSIVE");
    }
    printer.text(" WITHIN ");
    if (!printer.more()) {
        printer.fail();
    } else if (printer.code() == kSubElement) {
        printer.text("VOLUME ");
        printer.element();
    } else if (printer.code() == kSubCorner) {
        printer.position();
        printer.text(" ");
        if (printer.more() && printer.code() == kSubCorner) {
            printer.text("TO ");
            printer.position();
        }
    } else {
        printer.fail();
    }
    if (printer.more() && printer.code() == kSubClearance) {
        printer.text(" ");
        printer.expression();
    }
    if (printer.more() && printer.code() == kSubVolumeEnd) printer.step();
    if (printer.more() && printer.code() == kItemHierarchy) printer.hierarchy();
    if (printer.more()) printer.fail();
    printer.finish(length, status);
}

void CLARTX(std::span<const int32_t> klass, std::span<char> text, int32_t& length, int32_t& status) {
    const TextTrace trace("select/CLARTX");
    SubArrayPrinter printer(klass, text, kClassTextRoom, kNoClassCompiled);
    printer.text(" ");
    if (!printer.more()) {
        printer.fail();
    } else if (printer.code() == kSubType) {
        const int32_t type = printer.take_word();
        printer.text("ALL ");
        if (printer.ok()) printer.type(type);
    } else if (printer.code() == kSubElement) {
        printer.element();
    } else if (printer.code() == kSubAll) {
        printer.step();
        printer.text("ALL");
    } else {
        printer.fail();
    }
    while (printer.more()) {
        if (printer.code() == kSubMembers) {
            printer.text(" MEMBERS");
        } else if (printer.code() == kSubItems) {
            printer.text(" ITEMS");
        } else {
            printer.fail();
            break;
        }
        printer.step();
    }
    printer.finish(length, status);
}

}  // namespace krv
