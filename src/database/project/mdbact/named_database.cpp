/*
 * Resolves the name given on the command line to a database number, an extract or a stamp.
 * Database and extract names share named_words, which builds the print name, stores it as message
 * insert 1 and checks its length before the lookup. A false result means the message has already
 * been raised.
 */
#include "database/project/mdbact/named_database.h"

#include <vector>

#include "database/project/backbone/name_token.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/mdbact/word_token.h"
#include "database/project/sysdblib/name_forms.h"
#include "module/sp/scanner_values.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

constexpr std::size_t kDatabaseNameLength = 121;

// The name as message insert 1, and whether it fits.
bool named_words(std::vector<int32_t>& words) {
    const std::string name = named_database_text();
    // One character to a word, not packed: "AB" becomes the two words 65 and 66.
    words.assign(name.begin(), name.end());
    // Set before the length check, so the insert is ready both for (69, 88) here and for (69, 87)
    // in the callers.
    MRSNNM(1, words, static_cast<int32_t>(words.size()));
    if (name.size() <= kDatabaseNameLength) return true;
    ERROR(69, 88, true);
    return false;
}

}  // namespace

std::string named_database_text() {
    return std::string(database_print_name(stored_database_name(word_token(kWordLetters), NameToken().text())));
}

bool database_named(int32_t& number) {
    std::vector<int32_t> words;
    if (!named_words(words)) return false;
    int32_t flag = 0;
    MNAMDB(words, static_cast<int32_t>(words.size()), number, flag);
    if (flag == 0) return true;
    ERROR(69, 87, true);
    return false;
}

bool extract_named(int32_t& number, int32_t& extract) {
    std::vector<int32_t> words;
    if (!named_words(words)) return false;
    int32_t flag = 0;
    MNAMEX(words, static_cast<int32_t>(words.size()), number, extract, flag);
    if (flag == 0) return true;
    ERROR(69, 87, true);
    return false;
}

// Uses the name token alone, without the team word or a length check, and sets the insert only
// once the lookup has failed.
bool stamp_named(ElementWords& stamp) {
    const std::string name = NameToken().text();
    int32_t status = 0;
    STMPRF(name, stamp, status);
    if (status == 0) return true;
    const std::vector<int32_t> words(name.begin(), name.end());
    MRSNNM(1, words, static_cast<int32_t>(words.size()));
    MSSAGE(2, 736, true);
    return false;
}

}  // namespace krv
