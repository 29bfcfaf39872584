// The text of a p-point or p-line block: its form, then each item in turn,
// as the phrase grammar reads it back.
#include <algorithm>
#include <array>
#include <string>

#include "language/expressions/code_stream.h"
#include "language/expressions/expmuvo/operand_texts.h"
#include "language/expressions/ppoint_text.h"
#include "language/expressions/printer_stack.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace operand_text;

// Renders a coded phrase block as text. PPRTXT cuts out the counted block and hands it to
// PhraseText, which writes the head for the form and then walks the items to the end of the block.
// The read position and the growing text are shared by the helpers: each successful read moves the
// position on, and pieces after the head bring their own leading blank. The first non-zero status
// ends the walk, and the caller's field then stays blank with length 0.
constexpr int32_t kTextTooLong = 258;
constexpr int32_t kNotAPhrase = 259;

namespace phrase_item {
constexpr int32_t kElement = 2;
constexpr int32_t kWordItem = 20;
constexpr int32_t kBolt = 21;
constexpr int32_t kExpression = 23;
constexpr int32_t kAxis = 25;
constexpr int32_t kFromPline = 26;
constexpr int32_t kDistanceItem = 29;
constexpr int32_t kProportion = 30;
constexpr int32_t kNear = 34;
constexpr int32_t kThrough = 37;
}  // namespace item

struct ItemWord {
    int32_t item;
    std::string_view text;
};
// The items that are one fixed text.
constexpr auto kPlainItems = std::to_array<ItemWord>({{22, " CUTBACK"}, {24, " FROM END"}, {27, " -"},
                                                      {28, " FROM START"}, {32, " NORMAL"}, {33, " VIA SPINE"},
                                                      {35, " BOUND"}, {36, " UNBOUND"}});

struct WordName {
    int32_t code;
    std::string_view name;
};
// The words a phrase holds under a code of their own, and those it writes
// nothing for (its form says them).
constexpr auto kWordNames = std::to_array<WordName>({
    {3555119, "SPRE"},     {11647721, "RTEXT"},  {11647748, "STEXT"},   {11647775, "TTEXT"},
    {11647883, "XTEXT"},   {11647910, "YTEXT"},  {11647937, "ZTEXT"},   {1243001, "BDIA"},
    {8078834, "BLEN"},     {3849500, "NOFF"},    {10809223, "PLDIST"},  {4364134, "SEGMENT"},
    {13924240, "PLKEY"},   {3831964, "ONPLINE"}, {8869354, "PROP"},     {90120778, "OFFSET"},
    {90112030, "OFFSET"},  {67673410, ""},       {68331697, ""},        {10936069, ""},
    {10277782, ""},        {617074, ""},
});

// The table is asked first, so its names win over the dictionary, and the letters of the code
// itself come last. 1243001 gives BDIA with a blank before it; 67673410 has an empty name and
// gives nothing, not even the blank.
std::string word_text(int32_t code) {
    const auto* known = std::find_if(kWordNames.begin(), kWordNames.end(),
                                     [code](const WordName& w) { return w.code == code; });
    if (known != kWordNames.end()) return known->name.empty() ? std::string() : " " + std::string(known->name);
    std::string name = attribute_name(code);
    if (name.empty()) name = name_of(code);
    return " " + name;
}

// The value matters to forms 7, 8 and 11 alone. Forms 3 and 4 share one text, as do 5 and 6, so
// the result does not tell them apart. An unlisted form is reported through known, not through the
// empty string.
std::string form_text(int32_t form, int32_t value, bool& known) {
    known = true;
    switch (form) {
        case 1: return "PA";
        case 2: return "PL";
        case 3:
        case 4: return "PH";
        case 5:
        case 6: return "PT";
        case 7: return "PP " + std::to_string(value);
        case 8: return "DPP " + std::to_string(value);
        case 9: return "PREVPP";
        case 10: return "NEXTPP";
        case 11: return "PPLINE " + name_of(value);
        default: known = false; return {};
    }
}

class PhraseText {
public:
    // The block is held as a view, so its words must outlive this object.
    PhraseText(std::span<const int32_t> block, std::size_t maximum) : block_(block), maximum_(maximum) {}

    // The caller's text is assigned only once the whole block has been written; on any failure it
    // is left alone.
    int32_t write(std::string& text) {
        int32_t form = 0;
        if (!stream_word(block_, 2, form)) return kNotAPhrase;
        // Forms 7, 8 and 11 keep a value in word 3, so their items begin at word 4; for the others
        // word 3 is already the first item. Form 7 with value 5 starts the text with PP 5.
        position_ = form == 7 || form == 8 || form == 11 ? 4 : 3;
        int32_t value = 0;
        if (position_ == 4 && !stream_word(block_, 3, value)) return kNotAPhrase;
        bool known = false;
        const std::string head = form_text(form, value, known);
        if (!known) return kNotAPhrase;
        if (int32_t status = add(head); status != 0) return status;
        // Positions count from 1, hence the comparison that includes the size. Each pass either
        // consumes at least the item's code word or returns a status, so the walk ends.
        while (static_cast<std::size_t>(position_) <= block_.size()) {
            if (int32_t status = next_item(); status != 0) return status;
        }
        text = std::move(text_);
        return 0;
    }

private:
    int32_t add(std::string_view piece) {
        // Checked before appending, so the text never grows past the limit. With a limit of 120
        // and 118 characters written, a piece of two fits and a piece of three gives 258.
        if (text_.size() + piece.size() > maximum_) return kTextTooLong;
        text_ += piece;
        return 0;
    }

    bool word(int32_t& value) {
        if (!stream_word(block_, position_, value)) return false;
        ++position_;
        return true;
    }

    // The block returned begins with its own count word, so adding its size puts the position on
    // the word just after it.
    bool sub_block(std::span<const int32_t>& block) {
        if (!stream_block(block_, position_, block)) return false;
        position_ += static_cast<int32_t>(block.size());
        return true;
    }

    // Looks ahead without moving the position; at the end of the block the answer is no.
    int32_t next_is(int32_t wanted) const {
        int32_t code = 0;
        return stream_word(block_, position_, code) && code == wanted;
    }

    // A block that does not fit is reported as 259, but a failure inside the writer keeps the
    // writer's own status. The prefix is added together with the text, so neither appears without
    // the other.
    int32_t sub_text(bool (*writer)(std::span<const int32_t>, std::string&, int32_t&), std::string_view prefix) {
        std::span<const int32_t> block;
        if (!sub_block(block)) return kNotAPhrase;
        std::string text;
        int32_t status = 0;
        if (!writer(block, text, status)) return status;
        return add(std::string(prefix) + text);
    }

    int32_t next_item() {
        int32_t code = 0;
        // The result can be ignored: a failed read leaves code at 0, which matches no item and
        // ends in the default case.
        word(code);
        const auto* plain = std::find_if(kPlainItems.begin(), kPlainItems.end(),
                                         [code](const ItemWord& w) { return w.item == code; });
        // These items are complete with their code word; nothing more is consumed for them.
        if (plain != kPlainItems.end()) return add(plain->text);
        int32_t value = 0;
        switch (code) {
            case phrase_item::kElement: return sub_text(identifier_text, " OF ");
            case phrase_item::kWordItem: return word(value) ? add(word_text(value)) : kNotAPhrase;
            case phrase_item::kBolt: return word(value) ? add(" BOLT " + std::to_string(value)) : kNotAPhrase;
            case phrase_item::kExpression: return sub_text(expression_text, " ");
            case phrase_item::kAxis:
                if (!word(value)) return kNotAPhrase;
                // Any word other than the codes of X and Y is written as Z.
                return add(value == name_code("X") ? " X DIR" : value == name_code("Y") ? " Y DIR" : " Z DIR");
            case phrase_item::kFromPline: return word(value) ? add(" FROM PPLINE " + name_of(value)) : kNotAPhrase;
            case phrase_item::kDistanceItem:
            case phrase_item::kProportion: {
                const std::string_view name = code == phrase_item::kDistanceItem ? " DISTANCE" : " PROPORTION";
                // The amount is not read here: an expression that follows is written by the next
                // pass as an item of its own. Without one a zero is spelled out, so 29 followed by
                // 28 gives DISTANCE ( 0 ) FROM START.
                return add(next_is(phrase_item::kExpression) ? std::string(name) : std::string(name) + " ( 0 )");
            }
            case phrase_item::kNear:
                // This item owns two blocks in a row. The second is read from where the first one
                // ended, so the two calls cannot change places.
                if (int32_t status = sub_text(position_text, " NEAR "); status != 0) return status;
                return sub_text(position_text, " THROUGH ");
            case phrase_item::kThrough: return sub_text(position_text, " THRU ");
            default: return kNotAPhrase;
        }
    }

    std::span<const int32_t> block_;
    std::size_t maximum_;
    int32_t position_ = 3;
    std::string text_;
};

}  // namespace

void PPRTXT(std::span<const int32_t> operand, std::span<char> text, int32_t& length, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag, 2> trace("expmuvo/PPRTXT");
    length = 0;
    std::fill(text.begin(), text.end(), ' ');
    // Word 1 counts the block; nothing beyond it or the span is read.
    std::span<const int32_t> block;
    if (!stream_block(operand, 1, block)) {
        status = kNotAPhrase;
        return;
    }
    std::string written;
    // The limit is the smaller of the caller's field and the printer's maximum, which is why the
    // copy below cannot run past the field.
    status = PhraseText(block, std::min(text.size(), kPrinterTextCharacters)).write(written);
    if (status != 0) return;
    length = static_cast<int32_t>(written.size());
    std::copy(written.begin(), written.end(), text.begin());
}

}  // namespace krv
