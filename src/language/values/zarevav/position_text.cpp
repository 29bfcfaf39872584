// Position streams written back as command text, in compass words (mode 1)
// or as X, Y and Z (mode 2), reading the stream as the evaluator does.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "database/dictionary/attlib.h"
#include "language/expressions/expression_evaluation.h"
#include "language/values/element_identifiers.h"
#include "language/values/position_operands.h"
#include "language/values/zarevav/position_evaluator.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using TextTrace = RoutineTrace<kDatabaseAccessFlag>;

// One limit for two uses: the buffer that a single value or identifier is written into, and the
// length of the finished text. A finished text of 1000 characters passes, one of 1001 gives 351.
constexpr std::size_t kTextRoom = 1000;
constexpr int32_t kTextTooLong = 351;
constexpr int32_t kUnknownAttribute = 153;
constexpr int32_t kNotAMode = 363;
// Qualifiers below this are numbers, the others name codes.
constexpr int32_t kFirstQualifierName = 531442;
constexpr int32_t kTypeProperty = name_code("TYPE");

// A recursive descent over one stream, good for a single write. Each method consumes its words
// from at_ and returns their text, so the calls must follow the stream's order exactly. The first
// failure stops all further reading: the methods still return, but with text that DORTXT discards
// because of the status.
class PositionText {
public:
    PositionText(std::span<const int32_t> stream, int32_t mode) : mode_(mode) {
        const int32_t length = stream.empty() ? 0 : stream[0];
        // The length word counts itself and cuts the span, so words behind it are never seen: with
        // 6 in front of a span of 10, only indexes 0 to 5 can be read. A refused stream stays
        // empty.
        if (length >= 3 && static_cast<std::size_t>(length) <= stream.size()) {
            stream_ = stream.first(static_cast<std::size_t>(length));
        } else {
            status_ = zarevav::kWordOutOfPlace;
        }
    }

    int32_t write(std::string& text) {
        int32_t top = 0;
        // Kinds 1 and 3 are consumed here because position_node and orientation begin at the
        // subkind. Kind 2 is left in place, because direction checks and consumes it itself; 37 is
        // an extra word in front of that 2.
        if (peek(top) && top == 37) {
            ++at_;
            text = "DIR " + direction();
        } else if (peek(top) && top == 1) {
            ++at_;
            text = position_node();
        } else if (peek(top) && top == 2) {
            text = direction();
        } else if (peek(top) && top == 3) {
            ++at_;
            text = orientation();
        } else {
            fail(zarevav::kWordOutOfPlace);
        }
        // Checked last and only on success, so that an earlier failure keeps its own status.
        if (status_ == 0 && text.size() > kTextRoom) status_ = kTextTooLong;
        return status_;
    }

private:
    bool fail(int32_t status) {
        // Failures caused by an earlier one, met while the callers unwind, must not replace the
        // status that names the real cause.
        if (status_ == 0) status_ = status;
        return false;
    }
    bool peek(int32_t& value) const {
        // Also false once a failure is recorded, which is what ends every later read.
        if (status_ != 0 || at_ >= stream_.size()) return false;
        value = stream_[at_];
        return true;
    }
    // Returns 0 when nothing can be read; the status is set by then, so callers may go on with the
    // 0 without testing it.
    int32_t word() {
        int32_t value = 0;
        if (!peek(value)) {
            fail(zarevav::kWordOutOfPlace);
            return 0;
        }
        ++at_;
        return value;
    }
    std::span<const int32_t> sub_block() {
        int32_t length = 0;
        // The successful peek proves at_ is below the size, so the unsigned subtraction cannot
        // wrap. The length counts its own word: a 4 at index 5 takes indexes 5 to 8 and leaves at_
        // at 9.
        if (!peek(length) || length < 1 || static_cast<std::size_t>(length) > stream_.size() - at_) {
            fail(zarevav::kWordOutOfPlace);
            return {};
        }
        const std::span<const int32_t> block = stream_.subspan(at_, static_cast<std::size_t>(length));
        at_ += static_cast<std::size_t>(length);
        return block;
    }

    std::string axis(int32_t mode) {
        constexpr std::array<std::string_view, 6> kCompass{"E", "W", "N", "S", "U", "D"};
        constexpr std::array<std::string_view, 6> kLetters{"X", "-X", "Y", "-Y", "Z", "-Z"};
        const int32_t code = word();
        if (code < 11 || code > 16) {
            fail(zarevav::kWordOutOfPlace);
            return {};
        }
        // Codes 11 to 16 index both tables, so 14 gives entry 3: S in mode 1, -Y in mode 2.
        return std::string((mode == 1 ? kCompass : kLetters)[static_cast<std::size_t>(code - 11)]);
    }

    std::string value() {
        const std::span<const int32_t> block = sub_block();
        if (status_ != 0) return {};
        std::array<char, kTextRoom> text{};
        int32_t used = 0;
        int32_t status = 0;
        EXRTXT(block, text, used, status);
        if (status != 0) fail(status);
        // The clamp keeps the string inside the buffer whatever count comes back.
        return std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(used, 0, kTextRoom)));
    }

    std::string identifier() {
        const std::span<const int32_t> block = sub_block();
        if (status_ != 0) return {};
        std::array<char, kTextRoom> text{};
        int32_t length = 0;
        int32_t status = 0;
        IDRTXT(block, text, static_cast<int32_t>(text.size()), length, status);
        if (status != 0) fail(status);
        return std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kTextRoom)));
    }

    static std::string code_text(int32_t code) {
        std::array<int32_t, 8> text{};
        int32_t length = 0;
        HSHTXT(code, text, static_cast<int32_t>(text.size()), length);
        std::string out;
        // One character is taken from each word of the array, at most eight.
        for (int32_t i = 0; i < std::clamp<int32_t>(length, 0, 8); ++i) {
            out += static_cast<char>(text[static_cast<std::size_t>(i)]);
        }
        return out;
    }

    // User-defined attributes have no name of their own here yet.
    static bool defined_attribute(int32_t attribute) {
        // Refuses the 0 that a failed read leaves, along with codes outside the plain range,
        // before the attribute is looked up.
        if (attribute <= 0 || attribute > kLastPlainNameCode) return false;
        int32_t type = 0;
        int32_t status = 0;
        // Only the status matters: the lookup serves as a test that the attribute exists, and the
        // type is dropped.
        ATAINT(attribute, kTypeProperty, type, status);
        return status == 0;
    }

    // " WRT " and the element, or nothing.
    std::string wrt() {
        const int32_t code = word();
        if (code == 61) return {};
        if (code == 62) return " WRT " + identifier();
        fail(zarevav::kWordOutOfPlace);
        return {};
    }

    std::string from(bool polar) {
        const int32_t code = word();
        if (code == 71) return {};
        if (code == 73) return " FROM " + position_operand();
        // The code in front of a point depends on the caller: 85 after a polar position, 72 after
        // an axis position. Either one in the other's place is refused, while 73 is accepted in
        // both.
        if (code == (polar ? 85 : 72)) return " FROM " + point();
        fail(zarevav::kWordOutOfPlace);
        return {};
    }

    std::string point() {
        int32_t marker = word();
        std::string prefix;
        // 88 is a prefix, so the marker proper follows it and goes through the same tests as
        // without it.
        if (marker == 88) {
            prefix = "OPPOSITE ";
            marker = word();
        }
        if (marker == 81) return prefix + identifier();
        if (marker == 87) return prefix + " PIN " + std::to_string(word());
        if (marker != 83) {
            fail(zarevav::kWordOutOfPlace);
            return {};
        }
        // All three words are consumed before any is judged, which leaves at_ on the identifier
        // block when the last one is 92.
        const int32_t attribute = word();
        const int32_t qualifier = word();
        const int32_t of = word();
        const std::string name = defined_attribute(attribute) ? code_text(attribute) : std::string();
        // The status test keeps the message parameter from being set when the empty name only
        // follows from a failed read.
        if (status_ == 0 && name.empty()) {
            MRSINT(1, attribute);
            fail(kUnknownAttribute);
        }
        std::string text = prefix + " ATTRIB " + name;
        if (qualifier != 0) {
            text += " " + (qualifier < kFirstQualifierName ? std::to_string(qualifier) : code_text(qualifier));
        }
        if (of == 92) return text + " OF " + identifier();
        if (of != 91) fail(zarevav::kWordOutOfPlace);
        return text;
    }

    std::string position_operand() {
        int32_t first = 0;
        // A leading 1 means a nested position and is consumed here; any other word is left for
        // point, which reads its own marker. Nesting must end, since each level uses up words.
        if (peek(first) && first == 1) {
            ++at_;
            return position_node();
        }
        return point();
    }

    std::string position_node() {
        const int32_t subkind = word();
        if (subkind >= 31 && subkind <= 33) {
            std::string text;
            // Subkinds 31 to 33 carry one to three pairs, so 32 reads axis, value, axis, value,
            // then the WRT and FROM parts.
            for (int32_t i = 0; i < subkind - 30; ++i) {
                if (i > 0) text += " ";
                text += axis(mode_);
                text += " " + value();
            }
            text += wrt();
            const std::string start = from(false);
            return start.empty() ? text : text + " " + start;
        }
        if (subkind == 34) return point();
        if (subkind == 35) {
            // Kept in its own statement because the operands of + may be evaluated in either
            // order, and two reads in one expression could then take each other's words. The other
            // two-part forms are split for the same reason.
            std::string text = "LOCATE " + point();
            return text + " AT " + position_operand();
        }
        if (subkind == 36) {
            if (word() != 34) fail(zarevav::kWordOutOfPlace);
            return "AT " + point();
        }
        if (subkind == 84) {
            std::string text = "POLAR " + direction();
            text += " DISTANCE " + value();
            // The FROM part may be absent altogether here, so the end of the stream is no failure.
            if (at_ < stream_.size()) {
                const std::string start = from(true);
                if (!start.empty()) text += " " + start;
            }
            return text;
        }
        fail(zarevav::kWordOutOfPlace);
        return {};
    }

    // Mode 0 stands for the mode of the whole text; orientation passes 2 to force letters for the
    // element's own axes.
    std::string direction(int32_t mode = 0) {
        const int32_t axes_mode = mode == 0 ? mode_ : mode;
        if (word() != 2) {
            fail(zarevav::kWordOutOfPlace);
            return {};
        }
        const int32_t subkind = word();
        if (subkind >= 21 && subkind <= 23) {
            std::string text = axis(axes_mode);
            // There is one value fewer than axes, each standing between two of them: 22 reads
            // axis, value, axis.
            for (int32_t i = 1; i < subkind - 20; ++i) {
                text += " " + value();
                text += " " + axis(axes_mode);
            }
            return text + wrt();
        }
        if (subkind == 34) return point();
        if (subkind == 51) {
            std::string text = "FROM " + position_operand();
            return text + " TO " + position_operand();
        }
        if (subkind == 52) return "TO " + position_operand();
        fail(zarevav::kWordOutOfPlace);
        return {};
    }

    bool point_direction_next() const {
        // Looks at two words without consuming them, so direction can still read both.
        return status_ == 0 && at_ + 1 < stream_.size() && stream_[at_] == 2 && stream_[at_ + 1] == 34;
    }

    std::string orientation() {
        const int32_t subkind = word();
        if (subkind != 41 && subkind != 42) {
            fail(zarevav::kWordOutOfPlace);
            return {};
        }
        // A point as the first own axis could not be told from a position
        // without the keyword in front.
        std::string text = point_direction_next() ? "AXES " : "";
        // The own axis is always in letters and the one after IS in the text's mode. In mode 1,
        // the words 2 21 11 61 followed by 2 21 13 61 give X IS N.
        text += direction(2);
        text += " IS " + direction();
        if (subkind == 42) {
            text += " AND " + direction(2);
            text += " IS " + direction();
        }
        return text;
    }

    std::span<const int32_t> stream_;
    // Index 0 holds the length, and reading starts at the top node at index 2.
    std::size_t at_ = 2;
    int32_t mode_ = 1;
    int32_t status_ = 0;
};

}  // namespace

void DORTXT(std::span<const int32_t> operand, int32_t mode, std::span<char> text, int32_t& length, int32_t& status) {
    const TextTrace trace("zarevav/DORTXT");
    length = 0;
    if (mode != 1 && mode != 2) {
        status = kNotAMode;
        return;
    }
    std::string written;
    status = PositionText(operand, mode).write(written);
    // On failure the caller's buffer is left as it was and length stays 0.
    if (status != 0) return;
    // The whole buffer is blanked first, so nothing of its former content remains behind the text;
    // length counts only the characters copied.
    std::fill(text.begin(), text.end(), ' ');
    const std::size_t count = std::min(written.size(), text.size());
    std::copy_n(written.begin(), count, text.begin());
    length = static_cast<int32_t>(count);
}

}  // namespace krv
