// The list form of the choice: the form itself, its rows (the answers each
// component was reached by and its descriptions) and its header, built
// from the level record.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/choose/spec_members.h"
#include "model/catalogue/choice_levels.h"
#include "model/catalogue/choose_record.h"
#include "model/catalogue/component_choice.h"
#include "model/catalogue/specification_selection.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/messages/message_routines.h"
#include "system/text/text_toolkit.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_values.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmbutton/button_gadget.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/fmlist/list_gadget.h"

namespace krv {
namespace {

using namespace choice;

using namespace specification;

// Used both to define the form and to find its gadgets by name later, so the two must agree.
constexpr std::string_view kFormName = "VOSKCHOOSE";
constexpr std::string_view kDescriptionTitle = "Component Description";
constexpr std::string_view kUnset = "Unset";
// This and the three connection numbers below are message numbers in the choose module, looked up
// through message_text.
constexpr int32_t kIntermediateAnswer = 172;
constexpr int32_t kConnectMode1 = 166;
constexpr int32_t kConnectMode2 = 167;
constexpr int32_t kNoConnection = 168;
constexpr int32_t kFinchUnit = name_code("FINC");

// The answer roles whose values the rows show in their own way.
// The two description elements of a specification component and their texts.
constexpr int32_t kDetailElement = name_code("DETA");
constexpr int32_t kMaterialElement = name_code("MATX");
// The order matters: CHOBL2 picks a text by an index worked out from the display mode.
constexpr std::array<int32_t, 3> kDescriptionTexts{name_code("RTEX"), name_code("STEX"), name_code("TTEX")};
constexpr int32_t kDescriptionRoom = 121;
// Numeric entries are padded on the left to this width, so their decimal points line up from row
// to row.
constexpr int32_t kShortestValue = 8;
// A maximum within this distance of the answer counts as the same value, so no range is shown.
constexpr float kSameAnswer = 0.00001F;

// Two unit codes both mean bores in inches; the conversions below treat them alike.
bool inch_bores() { return QBORUN() == kInchUnit || QBORUN() == kFinchUnit; }

std::string two_decimals(float value) {
    std::array<char, 48> text{};
    // Adding 0.0 turns a negative zero into a plain one, so it prints as 0.00 and not -0.00. Even
    // the largest float needs fewer than 48 characters in this format.
    std::snprintf(text.data(), text.size(), "%.2f", static_cast<double>(value) + 0.0);
    return text.data();
}

// A bore as the rows and the bore paragraph show it.
std::string bore_text(float bore) {
    // Nominal bores go through CNOMBO, with shown starting as the bore itself. Otherwise the
    // millimetre value is just divided for inches: 50.8 shows as 2.00.
    if (unit_settings().nominal) {
        float shown = bore;
        CNOMBO(bore, shown, inch_bores() ? kInchUnit : kMillimetreUnit);
        return two_decimals(shown);
    }
    return two_decimals(inch_bores() ? bore / kMillimetresInAnInch : bore);
}

// Bores follow the bore unit, while the second and third element values follow the distance unit.
// Every other value, the first element value included, is shown unconverted.
std::string value_text(float value, int32_t question) {
    if (is_bore(question)) return bore_text(value);
    if ((question == selection_names::kElementValue2 || question == selection_names::kElementValue3) && QDISUN() != kMillimetreUnit) {
        return two_decimals(value / kMillimetresInAnInch);
    }
    return two_decimals(value);
}

std::string message_text(int32_t module, int32_t number) {
    std::array<char, 1024> text{};
    int32_t length = 0;
    MRMESL(module, number, text, length);
    // The clamp keeps the string within the buffer whatever length comes back. Trailing blanks go,
    // so callers can append to the text.
    std::string message(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 1024)));
    while (!message.empty() && message.back() == ' ') message.pop_back();
    return message;
}

// Gives all five letters with any blanks kept; CHOHD1 cuts the result to four for its columns.
std::string name_text(int32_t code) {
    std::array<int32_t, 5> letters{};
    UTHSWD(code, letters);
    std::string text;
    for (const int32_t c : letters) text.push_back(static_cast<char>(c));
    return text;
}

// Returns 0 when the form or gadget cannot be found, which callers take as a reason to skip the
// update.
int32_t gadget_of(std::string_view name) {
    int32_t form = 0;
    int32_t gadget = 0;
    int32_t status = 0;
    FQUFGI(kFormName, name, form, gadget, status);
    return status == 0 ? gadget : 0;
}

void set_paragraph(std::string_view name, std::string_view text) {
    if (const int32_t gadget = gadget_of(name); gadget != 0) FZSGVL(gadget, text);
}

// Text that does not fit is cut without notice and no terminating zero is added, so the returned
// length is what tells callers where the text ends.
int32_t put_text(std::string_view from, std::span<char> text) {
    const std::size_t n = std::min(from.size(), text.size());
    std::copy_n(from.begin(), n, text.begin());
    return static_cast<int32_t>(n);
}

// A description text of the element, cut at its first new line; "Unset"
// when it cannot be read or is empty.
std::string description(std::span<const int32_t, 2> element, int32_t attribute) {
    std::array<int32_t, kDescriptionRoom> words{};
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(element, 0, attribute, 0, words, length, status);
    std::string text;
    // A failed read makes the loop run zero times, which leaves the text empty and so gives
    // "Unset".
    for (int32_t i = 0; status == 0 && i < std::clamp(length, 0, kDescriptionRoom); ++i) {
        if (words[static_cast<std::size_t>(i)] == '\n') break;
        text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text.empty() ? std::string(kUnset) : text;
}

// Follows a reference from the current element, which must be the component being listed, to its
// description element. A null or unreadable reference gives "Unset"; text_index must be 0 to 2.
std::string component_description(int32_t element_attribute, int32_t text_index) {
    const ElementRef component = current_reference();
    std::array<int32_t, 2> element{};
    int32_t status = 0;
    GATRF1(component, current_element_type(), element_attribute, element, status);
    if (status != 0 || is_null_reference(element)) return std::string(kUnset);
    return description(element, kDescriptionTexts[static_cast<std::size_t>(text_index)]);
}

}  // namespace

// Defines the form and its gadgets, finishes it, and only then fills the paragraphs, which are
// found again by name. The list and the header stay empty here; CHOBLD and CHOLHD fill them.
void CHOCRE(float bore) {
    ChooseRecord& record = choose_record();
    int32_t form = 0;
    FDFFRM(kFormName, form);
    record.form = form;
    // The record already holds 0 at this point, so no form from an earlier choice remains noted
    // there.
    if (form == 0) return;
    FSFPSN(form, 0.2F, 0.2F);
    FSFTTL(form, "CHOOSE");
    VFBLOK(form);
    FSFNOQ(form);
    // Gives 0 when the gadget could not be made; each use below tests for that and goes on with
    // the rest of the form.
    const auto gadget = [form](std::string_view name, int32_t kind, float x, float y) {
        const int32_t made = FDFGAD(form, name, kind);
        if (made != 0) FSGPSN(made, x, y);
        return made;
    };
    if (const int32_t ok = gadget("OK", forms_kind::BUTTON, 1.0F, 7.5F); ok != 0) {
        FSGTTL(ok, "  OK  ");
        int32_t taken = 0;
        FSGBTP(ok, button_type::kOk, "", taken);
        FFIGDT(ok);
    }
    if (const int32_t cancel = gadget("CANCEL", forms_kind::BUTTON, 80.0F, 7.5F); cancel != 0) {
        FSGTTL(cancel, "CANCEL");
        int32_t taken = 0;
        FSGBTP(cancel, button_type::kCancel, "", taken);
        FFIGDT(cancel);
    }
    const int32_t bore_paragraph = gadget("BORE", forms_kind::PARAGRAPH, 1.0F, 0.0F);
    if (bore_paragraph != 0) FFIGDT(bore_paragraph);
    const int32_t connection = gadget("CONNBORE", forms_kind::PARAGRAPH, 1.0F, 1.0F);
    if (connection != 0) FFIGDT(connection);
    if (const int32_t header = gadget("HEADER", forms_kind::PARAGRAPH, 1.0F, 2.0F); header != 0) {
        FSGPSZ(header, 80.0F, 1.0F);
        FFIGDT(header);
    }
    if (const int32_t list = gadget("LIST", forms_kind::LIST, 1.0F, 3.0F); list != 0) {
        FSGLSZ(list, 80, 5);
        FSGLTY(list, kSingleChoice);
        FFIGDT(list);
    }
    int32_t result = 0;
    FFIFRM(form, result);

    std::string text = "Setting " + name_text(choice_target()) + ". Current bore " + bore_text(bore) +
                       (inch_bores() ? " inch" : " mm");
    const ChoiceLevels& levels = choice_levels();
    if (levels.intermediate) {
        // The two values are handed over as arguments 1 and 2 of the message, so they must be set
        // before message_text fetches it.
        MRSHSH(1, levels.intermediate_question);
        MRSHSH(2, levels.intermediate_word);
        text += "   " + message_text(kChooseModule, kIntermediateAnswer);
    }
    set_paragraph("BORE", text);
    const int32_t mode = record.connect_mode;
    if (mode != 0) MRSHSH(1, kOnWord);
    // Modes 1 and 2 have their own message; any other mode, 0 included, reports that there is no
    // connection.
    set_paragraph("CONNBORE",
                  message_text(kChooseModule, mode == 1 ? kConnectMode1 : mode == 2 ? kConnectMode2 : kNoConnection));
}

// Appends one answer to text. length is both input and output, the place to write at and then the
// new end, while count is what this call added.
void CHOVAL(float value, int32_t question, std::span<const int32_t> answer_text, std::span<char> text,
            int32_t& length, int32_t& count) {
    std::string entry;
    if (!answer_text.empty() && answer_text[0] > 0) {
        // Word 0 holds the letter count; limiting it to the words present keeps a too large count
        // from reading past the span.
        const int32_t n = std::min<int32_t>(answer_text[0], static_cast<int32_t>(answer_text.size()) - 1);
        for (int32_t i = 1; i <= n; ++i) entry.push_back(static_cast<char>(answer_text[static_cast<std::size_t>(i)]));
    } else {
        entry = value_text(value, question);
        // 100 becomes "100.00" and gets two blanks in front. Text answers are not padded here.
        if (entry.size() < static_cast<std::size_t>(kShortestValue)) {
            entry.insert(0, static_cast<std::size_t>(kShortestValue) - entry.size(), ' ');
        }
    }
    const std::size_t at = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(text.size())));
    count = put_text(entry, text.subspan(at));
    length = static_cast<int32_t>(at) + count;
}

// Builds the answer part of one row, one column per level, and updates the column widths that
// CHOHD1 later uses for the header.
void CHOBL1(std::span<char> text, int32_t& length) {
    ChoiceLevels& levels = choice_levels();
    std::string row;
    const auto value = [&row](float v, int32_t question, std::span<const int32_t> answer_text) {
        std::array<char, kLevelTextWords + 16> entry{};
        int32_t entry_length = 0;
        int32_t count = 0;
        CHOVAL(v, question, answer_text, entry, entry_length, count);
        row.append(entry.data(), static_cast<std::size_t>(entry_length));
    };
    // Levels count from 1 and slot 0 is unused, so the limit of 20 still fits the array of 21.
    for (int32_t l = 1; l <= std::min(levels.count, kMostChoiceLevels); ++l) {
        ChoiceLevel& level = levels.levels[static_cast<std::size_t>(l)];
        const std::size_t start = row.size();
        value(level.answer, level.question, level.text);
        const bool numeric = level.text[0] <= 0;
        const bool ranged = std::fabs(level.maximum - level.answer) > kSameAnswer;
        // Connections and further texts are not quantities, so their maximum is not shown. A range
        // of 50 to 100 gives two entries of eight with a blank between, 17 characters before the
        // closing blank.
        if (numeric && ranged && level.question != selection_names::kConnection && level.question != kFurtherText) {
            row += ' ';
            value(level.maximum, level.question, {});
        } else if (numeric && !ranged && level.question == selection_names::kElementValue1) {
            // Nine blanks stand in for the blank and the eight characters of a maximum, so single
            // values and ranges of this question take the same width.
            row += "         ";
        }
        // Every entry ends with a blank; the column is as wide as its widest.
        row += ' ';
        // The width is kept in the level record and only grows here, so a shorter entry in a later
        // row is padded to the widest so far. Rows already listed are not padded again.
        level.width = std::max(level.width, static_cast<int32_t>(row.size() - start));
        row.resize(start + static_cast<std::size_t>(level.width), ' ');
    }
    length = put_text(row, text);
}

void CHOBL2(std::span<char> text, int32_t& length, int32_t display_mode) {
    std::string line;
    switch (display_mode) {
        case 2:
        case 3:
        // Modes 2, 3 and 4 give indexes 2, 1 and 0 into kDescriptionTexts; modes 5, 6 and 7 do the
        // same for the other description element. Modes 1 and 8 join the text at index 2 of both,
        // and any other mode leaves the line empty.
        case 4: line = component_description(kDetailElement, 4 - display_mode); break;
        case 5:
        case 6:
        case 7: line = " " + component_description(kMaterialElement, 7 - display_mode); break;
        case 1:
        case 8: line = component_description(kDetailElement, 2) + " " + component_description(kMaterialElement, 2); break;
        default: break;
    }
    length = put_text(line, text);
}

// Adds the current element as one row. Mode 1 shows answers and descriptions, 2 to 8 descriptions
// only, 9 answers only.
void CHOBLD(int32_t display_mode, int32_t& rows) {
    std::array<char, 2048> answers{};
    std::array<char, 512> descriptions{};
    int32_t answers_length = 0;
    int32_t descriptions_length = 0;
    if (display_mode == 1 || display_mode == 9) CHOBL1(answers, answers_length);
    if (display_mode >= 1 && display_mode <= 8) CHOBL2(descriptions, descriptions_length, display_mode);
    const std::string text = std::string(answers.data(), static_cast<std::size_t>(answers_length)) +
                             std::string(descriptions.data(), static_cast<std::size_t>(descriptions_length));
    std::array<char, 32> reference{};
    int32_t reference_length = 0;
    UTRFCH(current_reference(), reference, reference_length);
    ChoiceLevels& levels = choice_levels();
    // The row is recorded and counted before the list gadget is looked up, so both happen even
    // when there is no list to show it in.
    levels.row_texts.push_back(text);
    levels.row_values.emplace_back(reference.data(),
                                   static_cast<std::size_t>(std::clamp<int32_t>(reference_length, 0, 32)));
    ++rows;
    const int32_t list = gadget_of("LIST");
    if (list == 0) return;
    // The list shows the text and carries the component's reference, as text, for the row's value.
    FADLVD(list, levels.row_texts.back(), levels.row_values.back());
    // The first row added is selected, so the list starts with a choice made.
    if (levels.row_texts.size() == 1) FSLLFD(list, 1);
}

// Uses the widths gathered by CHOBL1, so the rows must be built before the header for the columns
// to line up.
void CHOHD1(int32_t levels_shown, std::span<char> text, int32_t& length, int32_t& count) {
    const ChoiceLevels& levels = choice_levels();
    std::string header;
    for (int32_t l = 1; l <= std::min(levels_shown, kMostChoiceLevels); ++l) {
        const ChoiceLevel& level = levels.levels[static_cast<std::size_t>(l)];
        header += name_text(level.question).substr(0, 4);
        if (is_bore(level.question) || level.question == selection_names::kConnection || level.qualifier != 0) {
            header += std::to_string(level.qualifier);
        } else {
            header += " ";
        }
        // Four letters and one qualifier digit or blank make five characters, so a column of 18
        // gets 13 more blanks. This relies on qualifiers of one digit; the max stops a column
        // narrower than five from giving a negative count.
        header.append(static_cast<std::size_t>(std::max(level.width - 5, 0)), ' ');
    }
    count = put_text(header, text);
    length = count;
}

// Mirrors the modes of CHOBLD: level headings for 1 and 9, the description title for every mode
// but 9. Mode 1 therefore has both, with the title after the last column.
void CHOLHD(int32_t display_mode, int32_t levels_shown) {
    std::array<char, 2048> text{};
    int32_t length = 0;
    int32_t count = 0;
    std::string header;
    if (display_mode == 1 || display_mode == 9) {
        CHOHD1(levels_shown, text, length, count);
        header.assign(text.data(), static_cast<std::size_t>(length));
    }
    if (display_mode != 9) header += kDescriptionTitle;
    set_paragraph("HEADER", header);
}

}  // namespace krv
