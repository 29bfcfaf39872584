#pragma once
// The insert escapes of message texts, read the same way by the formatter and
// by the compiler of the message file, so that a text the compiler accepts
// renders without a complaint.
//
//   ##            one '#'
//   #L            the next insert of letter L's kind (the kind's counter moves on)
//   #kL           insert slot k (1 to 9) of letter L's kind; counters stay
// Letters: I integer, S integer as that many blanks, R real, D distance,
// B bore (reads the real counter without moving it), H name code, N name,
// T text, F element name, X element reference. A digit at the very end of the
// text is itself the letter; a '#' at the very end has none.
#include <cstdint>
#include <optional>
#include <string_view>

namespace krv::message_text {

inline constexpr char kEscape = '#';
inline constexpr int32_t kSlots = 9;

enum class InsertKind { integer, real, name_code, name, text, reference };

// The kind of insert a letter takes; none for '#' and for unknown letters.
constexpr std::optional<InsertKind> insert_kind(char letter) {
    switch (letter) {
        case 'I':
        case 'S': return InsertKind::integer;
        case 'R':
        case 'D':
        case 'B': return InsertKind::real;
        case 'H': return InsertKind::name_code;
        case 'N': return InsertKind::name;
        case 'T': return InsertKind::text;
        case 'F':
        case 'X': return InsertKind::reference;
        default: return std::nullopt;
    }
}

// One piece of a text: a run of plain characters, or an escape.
struct Piece {
    enum class Type {
        plain,    // text
        hash,     // "##": one '#'; slot is set when a digit stood between
        insert,   // letter, kind, slot (0: the kind's counter)
        unknown,  // letter is no escape letter
        dangling  // a '#' that ends the text
    };
    Type type = Type::plain;
    std::string_view text;
    char letter = 0;
    InsertKind kind = InsertKind::integer;
    int32_t slot = 0;
};

// Cuts a text into pieces, in order.
class Scanner {
public:
    explicit constexpr Scanner(std::string_view text) : text_(text) {}

    constexpr bool next(Piece& piece) {
        if (position_ >= text_.size()) return false;
        piece = Piece{};
        if (text_[position_] != kEscape) {
            std::size_t end = text_.find(kEscape, position_);
            if (end == std::string_view::npos) end = text_.size();
            piece.text = text_.substr(position_, end - position_);
            position_ = end;
            return true;
        }
        ++position_;
        if (position_ >= text_.size()) {
            piece.type = Piece::Type::dangling;
            return true;
        }
        char letter = text_[position_++];
        if (letter >= '1' && letter <= '9' && position_ < text_.size()) {
            piece.slot = letter - '0';
            letter = text_[position_++];
        }
        piece.letter = letter;
        if (letter == kEscape) {
            piece.type = Piece::Type::hash;
        } else if (const auto kind = insert_kind(letter)) {
            piece.type = Piece::Type::insert;
            piece.kind = *kind;
        } else {
            piece.type = Piece::Type::unknown;
        }
        return true;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// The counters of the insert kinds. Each starts at slot 1 and moves on by one
// after use; the element references have no limit of nine.
class SlotCounters {
public:
    // The slot an insert piece takes, or 0 when its kind's counter has passed
    // slot 9 (too many inserts).
    constexpr int32_t take(const Piece& piece) {
        if (piece.slot != 0) return piece.slot;
        int32_t& counter = counters_[static_cast<int>(piece.kind)];
        const int32_t slot = counter;
        if (piece.kind != InsertKind::reference && slot > kSlots) return 0;
        if (piece.letter != 'B') ++counter;
        return slot;
    }

private:
    int32_t counters_[6] = {1, 1, 1, 1, 1, 1};
};

}  // namespace krv::message_text
