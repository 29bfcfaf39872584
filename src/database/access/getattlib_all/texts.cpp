// Texts of elements of every database type: names in their forms and cut
// to a width, texts of the element's type, of its database and sessions, of
// its claim, of its rule check and of an access-control refusal.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_all/all_type_answers.h"
#include "database/access/getattlib_all/all_types_family.h"
#include "database/changes/access_control.h"
#include "database/changes/claims.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbscroutines/module_queries.h"
#include "database/changes/element_history.h"
#include "database/changes/element_names.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/session_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/mdblib/mdb_queries.h"
#include "database/project/mdblib/mdb_texts.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/dates/dates.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

using namespace all_types;

// The name forms: codes that are their own form, and codes that ask for
// another form.
constexpr std::array<int32_t, 4> kOwnNameForms{name_code("FLNM"), name_code("FLNN"), name_code("NAMN"),
                                               name_code("TYSEQU")};
// Joins the code a caller asks with the form ELNAME is given for it. Codes in kOwnNameForms need
// no such pair, as they are passed on as they are.
struct NameForm {
    int32_t code;
    int32_t form;
};
constexpr std::array kOtherNameForms{NameForm{name_code("NAMTYP"), name_code("TYNAMM")},
                                     NameForm{name_code("FULL"), name_code("FLOR")},
                                     NameForm{name_code("NAMESQ"), name_code("TYNAME")}};
constexpr int32_t kCutName = name_code("CUTNAM");
constexpr int32_t kCutBareName = name_code("CUTNMN");
// Both cutting codes read the name in this form before fitting it, the same form that FULL asks
// for.
constexpr int32_t kCutForm = name_code("FLOR");
constexpr int32_t kTypeName = name_code("NAMETY");
constexpr int32_t kAccessText = name_code("DBAC");
constexpr int32_t kClaimModeText = name_code("DBCL");
constexpr int32_t kDatabaseName = name_code("DBNA");
constexpr int32_t kDescribingName = name_code("WDBNA");
constexpr int32_t kFileName = name_code("DBFN");
constexpr int32_t kModifiedDate = name_code("LASTM");
constexpr int32_t kModifiedUser = name_code("USERM");
constexpr int32_t kSessionDate = name_code("SESSD");
constexpr int32_t kSessionUser = name_code("SESSU");
constexpr int32_t kSessionComment = name_code("SESSC");
constexpr int32_t kCreationText = name_code("CRINFO");
constexpr int32_t kClaimUser = name_code("USERC");
constexpr int32_t kClaimExtract = name_code("CLMID");
constexpr int32_t kClaimExtractName = name_code("EXTRC");
constexpr int32_t kRuleCheckText = name_code("RCKTXT");
constexpr int32_t kRefusalText = name_code("DACERR");
constexpr int32_t kReportText = name_code("REPTXT");

constexpr int32_t kNameProperty = name_code("NAME");
constexpr int32_t kReportProperty = name_code("RPTX");
constexpr int32_t kCreationItem = name_code("CREARR");
constexpr int32_t kCurrentSessionComment = -1;
// The smallest width that holds "..." itself: at 3 a name that is too long becomes just "...". It
// also keeps the subtraction of the three dots from the width from going below zero.
constexpr int32_t kMinimumCutWidth = 3;
constexpr std::string_view kCut = "...";

// The operations a refusal text asks about by its qualifier; any other
// qualifier is an attribute to modify.
struct RefusalOperation {
    int32_t code;
    int32_t operation;
};
// These codes are looked up before the qualifier is taken for an attribute, so an attribute with
// one of these codes could not be asked about.
constexpr std::array kRefusalOperations{
    RefusalOperation{name_code("CRE"), kAccessCreate}, RefusalOperation{name_code("DEL"), kAccessDelete},
    RefusalOperation{name_code("ISS"), kAccessSecondFurther}, RefusalOperation{name_code("DRO"), kAccessThirdFurther},
    RefusalOperation{name_code("CLA"), kAccessFirstFurther}};

using Text = std::string;

// Each word holds one character. The length is held between 0 and the number of words, so a
// negative length gives an empty text and one that is too large stops at the end of the buffer.
std::string from_words(std::span<const int32_t> words, int32_t length) {
    std::string text;
    for (int32_t i = 0; i < std::clamp(length, 0, static_cast<int32_t>(words.size())); ++i)
        text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
    return text;
}

// The same limits as from_words, for buffers of plain characters. The length alone decides where
// the text ends; no end mark is looked for.
std::string from_field(std::span<const char> field, int32_t length) {
    const int32_t characters = std::clamp(length, 0, static_cast<int32_t>(field.size()));
    return std::string(field.data(), static_cast<std::size_t>(characters));
}

// Implied tubes are announced to ELNAME by a flag of 1. The text is filled even when the status is
// not 0, so callers must look at the status first.
int32_t element_name(GetterElement element, int32_t type, int32_t form, Text& text) {
    std::array<int32_t, kGetterTextRoom> words{};
    int32_t length = 0;
    int32_t status = 0;
    ELNAME(element, type == kTubeType ? 1 : 0, form, words, length, status);
    text = from_words(words, length);
    return status;
}

// The name fitted to a width: a "/" name keeps its end behind "...", any
// other its start before "..."; widths too narrow for "..." give nothing.
std::string fitted_name(std::string_view name, int32_t width, bool bare) {
    // Tested before the width is made unsigned, as a negative width would otherwise become a huge
    // one.
    if (width < kMinimumCutWidth) return {};
    const auto w = static_cast<std::size_t>(width);
    // The bare form drops the slash and so needs one character less. "/PIPE100" has 8 characters:
    // at width 7 the bare form gives "PIPE100" and the full form "...E100"; at width 6 both give
    // "...100".
    if (!name.empty() && name.front() == '/') {
        const std::size_t shown = bare ? name.size() - 1 : name.size();
        if (w < shown) return std::string(kCut) + std::string(name.substr(name.size() - (w - kCut.size())));
        return std::string(bare ? name.substr(1) : name);
    }
    // A name without a slash keeps its start: "EQUIPMENT" at width 6 becomes "EQU...", three
    // characters and the dots. A name exactly as long as the width is left whole.
    if (name.size() > w) return std::string(name.substr(0, w - kCut.size())) + std::string(kCut);
    return std::string(name);
}

// A tube is looked up by its own type, other elements by type_word_2. A property the dictionary
// cannot give becomes an empty text with status 0, so this routine never reports a failure.
int32_t type_text(int32_t type, int32_t property, Text& text) {
    std::array<int32_t, kGetterTextRoom> words{};
    int32_t length = 0;
    int32_t status = 0;
    ATNTXT(type == kTubeType ? type : type_word_2(), property, words, kGetterTextRoom, length, status);
    text = status == 0 ? from_words(words, length) : Text{};
    return 0;
}

// The shared frame for the database name routines: it provides the buffer, runs the reader it is
// given and converts the words. A set flag becomes kNotServed and leaves the text as it was.
int32_t database_word_text(Text& text, auto&& read) {
    std::array<int32_t, kGetterTextRoom> words{};
    int32_t length = 0;
    int32_t flag = 0;
    read(std::span<int32_t>(words), length, flag);
    if (flag != 0) return kNotServed;
    text = from_words(words, length);
    return 0;
}

int32_t session_text(int32_t attribute, int32_t qualifier, Text& text) {
    if (attribute == kSessionDate && qualifier == kCurrentSessionComment) {
        std::array<char, 260> comment{};
        int32_t length = 0;
        MGTCOM(comment, length);
        text = from_field(comment, length);
        return 0;
    }
    int32_t database = 0;
    DGETNO(database);
    const int32_t extract = current_extract();
    int32_t session = qualifier;
    // Without a qualifier DGETCS supplies the session number for the database; any other qualifier
    // is used as the session number itself.
    if (session == 0) DGETCS(database, session);
    if (attribute == kSessionDate) {
        std::array<int32_t, 4> stamp{};
        int32_t count = 0;
        DGETSA(database, extract, session, kDbDateItem, stamp, count);
        // Checked before decoding, so that a stamp that was not read is never turned into a date.
        if (db_last_error() != 0) return kNotServed;
        std::array<char, 17> date{};
        int32_t length = 0;
        DECDAT(stamp, date, length);
        text = from_field(date, length);
        return 0;
    }
    std::array<char, kGetterTextRoom> field{};
    int32_t characters = 0;
    // User and comment are both stored as text and differ only in the item asked for. The date is
    // a stamp of words and needs DECDAT, which is why it has its own branch above.
    DGETSS(database, extract, session, attribute == kSessionUser ? kDbUserNameItem : kDbCommentItem, field,
           characters);
    if (db_last_error() != 0) return kNotServed;
    text = from_field(field, characters);
    return 0;
}

// The creation text is stored packed and is opened to one character a word. The room allows four
// characters for each packed word: 128 packed words need 512, and a count of 3 needs 12.
int32_t creation_text(Text& text) {
    int32_t database = 0;
    DGETNO(database);
    std::array<int32_t, 128> packed{};
    int32_t count = 0;
    DGETHA(database, current_extract(), kCreationItem, packed, count);
    if (db_last_error() != 0) return kNotServed;
    std::array<int32_t, 4 * 128> words{};
    // The count is clamped because taking more words than the array holds would be undefined
    // behaviour.
    const int32_t length = UNPKWD(std::span<const int32_t>(packed).first(static_cast<std::size_t>(
                                      std::clamp(count, 0, static_cast<int32_t>(packed.size())))),
                                  words);
    text = from_words(words, length);
    return 0;
}

// CLUSER gives both a slot and an extract, and the attribute decides which one is turned into
// text. When the number needed is 0 no query is made, the length stays 0 and the text is empty.
// The caller still reports status 0, so an unclaimed element gives an empty text and no error.
Text claimer_text(GetterElement element, int32_t attribute) {
    int32_t slot = 0;
    int32_t extract = 0;
    CLUSER(element, slot, extract);
    int32_t database = 0;
    DFTONO(element, database);
    std::array<char, 64> field{};
    int32_t length = 0;
    if (attribute == kClaimUser && slot != 0) {
        CLQUSR(database, slot, field, length);
    } else if (attribute == kClaimExtract && extract != 0) {
        // The same argument carries either a slot or an extract. The extract is passed negated so
        // that the two can be told apart.
        CLQUSR(database, -extract, field, length);
    } else if (attribute == kClaimExtractName && extract != 0) {
        std::array<int32_t, 64> name{};
        int32_t flag = 0;
        // This name comes back as words, not characters, so it is converted and returned here
        // instead of at the common end. A set flag gives an empty text.
        MDBPNX(database, extract, name, length, flag);
        return flag == 0 ? from_words(name, length) : Text{};
    }
    return from_field(field, length);
}

// Message n (0 meaning 1) of the rule check of the element; nothing beyond
// the last. The scratch list goes whatever happens.
Text rule_check_text(GetterElement element, int32_t qualifier) {
    const ScratchElement messages(0, 0);
    // Without a scratch list there is nowhere to collect messages, so the check is not run.
    if (messages.element() == 0) return {};
    int32_t errors = 0;
    int32_t status = 0;
    // The check writes its messages into the scratch list; the number of entries there, not
    // errors, sets the limit for n below.
    SARCHK(element, false, false, false, true, false, errors, messages.element(), status);
    const int32_t n = qualifier == 0 ? 1 : qualifier;
    // With 3 messages, qualifiers 0 and 1 both give the first, 3 gives the last, and 4 or a
    // negative one gives an empty text.
    if (status != 0 || n < 1 || n > HQLNSA(messages.element())) return {};
    std::array<char, kGetterTextRoom> field{};
    int32_t characters = 0;
    HGETS1(messages.element(), n, field, characters);
    return from_field(field, characters);
}

// The sign of the qualifier picks the question. A negative one asks the creation test about its
// positive value. Otherwise it is an operation code from the table, checked with attribute 0, or
// else an attribute whose modification is checked.
int32_t refusal_text(GetterElement element, int32_t qualifier, Text& text) {
    int32_t message = 0;
    int32_t status = 0;
    if (qualifier < 0) {
        bool allowed = false;
        status = creation_test(-qualifier, false, allowed, message);
    } else {
        int32_t operation = kAccessModify;
        int32_t attribute = qualifier;
        for (const RefusalOperation& r : kRefusalOperations) {
            if (r.code == qualifier) {
                operation = r.operation;
                attribute = 0;
            }
        }
        // The yes or no is not used here; only the message number matters.
        DACCHK(operation, element, type_word_2(), attribute, message);
    }
    // Message 0 means there is no refusal to describe, so the text stays empty and the status is
    // 0. A failed creation test returns its own status.
    if (status != 0 || message == 0) return status;
    std::array<char, kGetterTextRoom> field{};
    int32_t length = 0;
    MRMESL(2, message, field, length);
    text = from_field(field, length);
    return 0;
}

// Finds the one routine that serves the attribute and returns its status. The text counts only
// when that status is 0; a code that matches no test falls through to kNotServed.
int32_t texts_answer(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, Text& text) {
    if (listed(kOwnNameForms, attribute)) return element_name(element, type, attribute, text);
    for (const NameForm& f : kOtherNameForms)
        if (f.code == attribute) return element_name(element, type, f.form, text);
    if (attribute == kCutName || attribute == kCutBareName) {
        Text name;
        const int32_t status = element_name(element, type, kCutForm, name);
        // The qualifier is the width, so asking without one gives an empty text, as 0 is below the
        // smallest width.
        if (status == 0) text = fitted_name(name, qualifier, attribute == kCutBareName);
        return status;
    }
    if (attribute == kTypeName) return type_text(type, kNameProperty, text);
    if (attribute == kReportText) return type_text(type, kReportProperty, text);
    if (attribute == kAccessText || attribute == kClaimModeText) {
        std::string mode;
        int32_t length = 0;
        int32_t error = 0;
        if (attribute == kAccessText) {
            MQACC(0, mode, length, error);
        } else {
            MQCLM(0, mode, length, error);
        }
        if (error != 0) return kNotServed;
        // The routine's length, not the size of the string, says how much of the mode counts. It
        // is clamped so that an odd length cannot go past the string.
        text = mode.substr(0, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int32_t>(mode.size()))));
        return 0;
    }
    if (attribute == kDatabaseName)
        return database_word_text(text, [](std::span<int32_t> w, int32_t& n, int32_t& f) { MDBPNM(0, w, n, f); });
    if (attribute == kDescribingName) {
        int32_t database = 0;
        DGETNO(database);
        const int32_t extract = current_extract();
        // This name is asked for by database number and extract, while the plain database name and
        // the file name are asked for with 0.
        return database_word_text(
            text, [&](std::span<int32_t> w, int32_t& n, int32_t& f) { MDBPNX(database, extract, w, n, f); });
    }
    if (attribute == kFileName)
        return database_word_text(text, [](std::span<int32_t> w, int32_t& n, int32_t& f) { MDBFNM(0, w, n, f); });
    if (attribute == kModifiedDate || attribute == kModifiedUser) {
        std::array<int32_t, kGetterTextRoom> words{};
        int32_t length = 0;
        int32_t status = 0;
        if (attribute == kModifiedDate) {
            MODDAT(element, type, 0, words, length, status);
        } else {
            MODUSR(element, type, 0, words, length, status);
        }
        // Both history routines have their status replaced by kNotServed when they fail.
        if (status != 0) return kNotServed;
        text = from_words(words, length);
        return 0;
    }
    if (attribute == kSessionDate || attribute == kSessionUser || attribute == kSessionComment)
        return session_text(attribute, qualifier, text);
    if (attribute == kCreationText) return creation_text(text);
    if (attribute == kClaimUser || attribute == kClaimExtract || attribute == kClaimExtractName) {
        text = claimer_text(element, attribute);
        return 0;
    }
    if (attribute == kRuleCheckText) {
        // The whole rule check runs again for each message asked for, so reading five messages one
        // by one checks the element five times.
        text = rule_check_text(element, qualifier);
        return 0;
    }
    if (attribute == kRefusalText) return refusal_text(element, qualifier, text);
    return kNotServed;
}

}  // namespace

// The answer is built in a string of its own and reaches the caller's words only at status 0. On a
// failure the length stays 0 and pseudo_finish gets the status.
void GALPTX(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_all/GALPTX");
    found = true;
    length = 0;
    Text answered;
    status = texts_answer(element, type, attribute, qualifier, answered);
    // Clears errors left by the readers, some of which answer with an empty text instead of a
    // status.
    db_clear_error();
    // Moving the text into the caller's words can fail in its turn, so its status replaces the 0
    // and is what pseudo_finish sees.
    if (status == 0) status = pseudo_text(answered, text, length);
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
