// Weld numbers and texts, and the weld table's attribute records of a weld.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/isometric/extraction/attribute_values.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "language/expressions/operand_types.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Longest weld text taken into a weld's label; weld_text_of cuts anything beyond it.
constexpr std::size_t kWeldTextChars = 5;
constexpr int32_t kWeldColumnChars = 120;
// Raised when the number attribute cannot be read. The next message covers a number below 1 and
// also one with too many digits for the caller's field.
constexpr int32_t kUnreadWeldNumber = 618;
constexpr int32_t kWeldNumberBelowOne = 619;
constexpr int32_t kUnwrittenWeldColumn = 620;
constexpr int32_t kWeldTable = 4;
// While this bit of continuationBits is set, GETWLN gives implied welds a letter in place of a
// number.
constexpr int32_t kImpliedLetterBit = 1 << 3;
// WLDATT writes its records for these element types and leaves at once for others.
constexpr std::array kWeldLikeTypes{name_code("WELD"), name_code("IWELD"), name_code("RWELD"), name_code("AWELD")};
constexpr int32_t kModelWeldType = name_code("WELD");
constexpr int32_t kConnectionWeldType = name_code("IWELD");
constexpr std::array kSpoolingWelds{name_code("IWELD"), name_code("RWELD")};
constexpr int32_t kWeldEnds = name_code("WLDP");
// What a connection weld answers itself; the rest describes the component it
// joins.
constexpr std::array kConnectionWeldOwn{name_code("NAME"), name_code("TYPE"),   name_code("OWNE"),
                                        name_code("DESC"), name_code("WLDP"), name_code("SPLNUM")};

// Reads the weld text, one character a word, and returns it without trailing blanks. A failed read
// gives an empty text and clears the database error, so a weld without a text is no fault.
std::string weld_text_of(std::span<const int32_t, 2> weld, int32_t type) {
    std::array<int32_t, 121> words{};
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(weld, type, iso_names::kWeldText, 0, words, length, status);
    db_clear_error();
    std::string text;
    if (status != 0) return text;
    // A negative length counts as 0 and a long one is cut to five, which also keeps the loop
    // inside the words read.
    const auto n = std::min(static_cast<std::size_t>(std::max(length, int32_t{0})), kWeldTextChars);
    for (std::size_t i = 0; i < n; ++i) text.push_back(static_cast<char>(words[i]));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Marks the pipe as failed and reports why. The mark is set before the bolt-run test, so a bolt
// run still fails the pipe although it prints nothing.
void weld_number_fault(int32_t message, int32_t number, std::span<const int32_t, 2> weld) {
    IsoSharedRecord& shared = iso_shared();
    shared.pipeFailed = kRoutineTrue;
    if (is_true_word(shared.boltRun)) return;
    // The number is an insert of this message alone; both messages take the weld's reference.
    if (message == kWeldNumberBelowOne) MRSINT(1, number);
    MRSREF(1, weld);
    MSGERR(message);
}

// Gives the data type ATTOUT is to format a column with. The sign of the dictionary's kind is
// dropped, and an attribute that cannot be looked up or whose kind lies outside integer to
// orientation is written as text.
int32_t weld_column_data_type(int32_t attribute) {
    int32_t kind = 0;
    int32_t status = 0;
    ATAINT(attribute, name_code("TYPE"), kind, status);
    kind = std::abs(kind);
    return status != 0 || kind < attribute_kind::kInteger || kind > attribute_kind::kOrientation ? attribute_kind::kText
                                                                                                 : kind;
}

// True for a user-defined attribute of type WORD that the dictionary allows on IWELD; the weld
// then answers for it itself. The first test turns plain attribute names away before any
// dictionary look-up.
bool connection_weld_word_uda(int32_t attribute) {
    if (attribute <= kLastPlainNameCode) return false;
    int32_t type_word = 0;
    int32_t status = 0;
    LXATYP(attribute, type_word, status);
    if (status != 0 || type_word != name_code("WORD")) return false;
    bool carried = false;
    LXTEST(kConnectionWeldType, attribute, carried);
    return carried;
}

// The element whose value a connection weld's column shows, with its type: the
// weld itself, or the component at its first end.
void connection_weld_column_source(std::span<const int32_t, 2> weld, int32_t attribute, std::array<int32_t, 2>& source,
                                   int32_t& type) {
    // The weld is the answer until a component has been reached, so each early return below leaves
    // a matching source and type.
    source = {weld[0], weld[1]};
    type = kConnectionWeldType;
    if (std::find(kConnectionWeldOwn.begin(), kConnectionWeldOwn.end(), attribute) != kConnectionWeldOwn.end()) return;
    if (connection_weld_word_uda(attribute)) return;
    std::array<int32_t, 2> ends{};
    int32_t count = 0;
    int32_t status = 0;
    GATINT(weld, kConnectionWeldType, kWeldEnds, 1, 2, 0, ends, count, status);
    db_clear_error();
    // A reference takes two words; a shorter or null one means there is no component at this end
    // to ask.
    if (status != 0 || count < 2 || is_null_reference(ends)) return;
    const DB_StackGuard keep;
    if (!go_to_reference(ends)) {
        db_clear_error();
        return;
    }
    source = ends;
    // The type comes from the current element, so it can be read only after the move to the
    // component has succeeded.
    type = current_element_type();
}

// The welds and joints the spooling makes hold no number of their own: they
// carry the implied number the spooling gives them.
int32_t weld_number_attribute(int32_t type) {
    // GETWLN reads the number of IWELD and RWELD from IMPNUM and that of other types from the
    // ordinary weld number attribute.
    return std::find(kSpoolingWelds.begin(), kSpoolingWelds.end(), type) != kSpoolingWelds.end()
               ? name_code("IMPNUM")
               : iso_names::kWeldNumber;
}

}  // namespace

// Builds the label of the current weld: its own text, then either a letter for an implied weld or
// the digits of its number. On a fault the text is left without digits and the pipe is marked as
// failed.
void GETWLN(int32_t& number, std::string& text, int32_t max_length) {
    const ElementRef weld = current_reference();
    const int32_t type = current_element_type();
    text = weld_text_of(weld, type);
    IsoWalkWords& walk = iso_walk();
    if (is_true_word(walk.impliedWeld)) {
        if ((ISOOPT().continuationBits & kImpliedLetterBit) != 0) {
            number = walk.impliedWeldLetter;
            // Implied letters are held as negative numbers counting down from -1: -1 gives 64 + 1
            // = 65, "A", and -2 gives "B". The negative number also tells WLDATT to write a
            // letter.
            text.push_back(static_cast<char>(64 - number));
        }
        return;
    }
    int32_t status = 0;
    number = 0;
    GATIN1(weld, type, weld_number_attribute(type), number, status);
    db_clear_error();
    if (status != 0) {
        number = 0;
        return weld_number_fault(kUnreadWeldNumber, number, weld);
    }
    if (number < 1) return weld_number_fault(kWeldNumberBelowOne, number, weld);
    const std::string digits = std::to_string(number);
    // One place of the field is kept free. With max_length 8 and the text "AB" the room is 5, so
    // 12345 fits and 123456 is a fault; digits are never cut, as a shortened number would name
    // another weld.
    const int32_t room = max_length - static_cast<int32_t>(text.size()) - 1;
    if (static_cast<int32_t>(digits.size()) > room) return weld_number_fault(kWeldNumberBelowOne, number, weld);
    text += digits;
}

// Writes one record for each weld table column at each matching user position of the current weld.
// The number and text are those GETWLN made.
void WLDATT(int32_t number, std::string_view text) {
    const ElementRef weld = current_reference();
    const int32_t type = current_element_type();
    if (std::find(kWeldLikeTypes.begin(), kWeldLikeTypes.end(), type) == kWeldLikeTypes.end()) return;
    for (const IsoUserPosition& entry : user_positions()) {
        // Only entries with 1 in the second word and the negated weld table number, -4, in the
        // third belong here.
        if (entry.words[1] != 1 || entry.words[2] != -kWeldTable) continue;
        const int32_t w = entry.words[3];
        // Record codes run downwards from the position's start word. With 500 there, the first
        // column gets -501 and the second -502. The step comes first in the loop, so columns that
        // leave early still use up their code and later ones keep their place.
        int32_t code = -w;
        for (const IsoTableColumn& column : table_columns(kWeldTable)) {
            --code;
            if (column.attribute == iso_names::kWeldText) {
                TXTREC(code, text, kPipeSection);
                continue;
            }
            // A negative number is an implied letter, turned into its character as in GETWLN: -3
            // gives "C". A number of 0 or more goes on to ATTOUT, which reads the attribute from
            // the element.
            if (column.attribute == iso_names::kWeldNumber && number < 0) {
                TXTREC(code, std::string(1, static_cast<char>(64 - number)), kPipeSection);
                continue;
            }
            std::array<int32_t, 2> source{weld[0], weld[1]};
            int32_t source_type = type;
            // Only connection welds may take a column from the component they join; other welds
            // answer each column themselves.
            if (type == kConnectionWeldType) connection_weld_column_source(weld, column.attribute, source, source_type);
            int32_t length = 0;
            const std::array<float, 3> nowhere{};
            ATTOUT(source, source_type, column.attribute, column.qualifier, weld_column_data_type(column.attribute), code,
                   kWeldColumnChars, "", nullptr, nowhere, 0, length);
            // No length means that no value was put out for the column. A WELD then gets a blank
            // record under the code, and the column is reported whatever the type.
            if (length > 0) continue;
            if (type == kModelWeldType) TXTREC(code, " ", kPipeSection);
            MRSNCH(1, column.attributeText, -1);
            MRSREF(1, weld);
            MSGERR(kUnwrittenWeldColumn);
        }
    }
}

}  // namespace krv
