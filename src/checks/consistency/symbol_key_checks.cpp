// The symbol key of a specification's detail and the discarded
// specifications: both report against the component being checked.
#include <algorithm>
#include <array>
#include <string>

#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/consistency_options.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/shared_checks.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/isometric/symbols/symbol_keys.h"
#include "runtime/messages/message_routines.h"

namespace krv {

namespace {

using namespace datacon;

using Key = std::array<int32_t, kSymbolKeyLength>;

constexpr int32_t kLegal = 0;
constexpr int32_t kUnknown = 1;
constexpr int32_t kNotAllowed = 2;
// Has the same value as kNotAllowed but is read from another routine: this one judges the answer
// of LGGTYP, kNotAllowed that of LGSKEY.
constexpr int32_t kUnsuited = 2;
constexpr std::string_view kDiscardedArea = "/*LIMBOSPEC";
// The prefix has 11 characters, so a name may carry up to four more and still count as a discarded
// area; one of 16 characters does not.
constexpr std::size_t kLongestDiscardedName = 15;

bool exempt(int32_t type) {
    return type == kTube || type == name_code("DUCT") || type == name_code("GASK") || type == kBolt;
}

// The key's group test: false when the key does not suit the type, reported.
void group_test(const Key& key, int32_t type, int32_t index, int32_t table) {
    int32_t group = 0;
    // answer carries the table into LGGTYP and is compared with the verdict once the call returns.
    int32_t answer = table;
    LGGTYP(key, type, index, group, answer);
    if (answer != kUnsuited) return;
    MRSHSH(1, type);
    MRSHSH(2, group);
    COERR(196, 860);
}

bool in_user_list(const Key& key) {
    for (const SymbolKeyRecord& record : catalogue_check_options().skeyList) {
        // An entry of length zero ends the list, so entries after it are not looked at.
        if (record.length == 0) return false;
        Key padded;
        // The key compared against is padded with blanks, so a shorter entry has to be padded the
        // same way before the two can be equal.
        padded.fill(' ');
        std::copy_n(record.characters.begin(), std::min(record.length, kSymbolKeyLength), padded.begin());
        if (padded == key) return true;
    }
    return false;
}

}  // namespace

// One object serves the whole program, so its content lasts until CHSKEY next resets it. A check
// that returns before that reset leaves the earlier key in place.
SymbolKeyScratch& symbol_key_scratch() {
    static SymbolKeyScratch scratch;
    return scratch;
}

void CHSKEY(std::span<const int32_t, 2> specification, int32_t type) {
    const DataconTrace trace("datacon/CHSKEY");
    if (exempt(type)) return;
    const KeptStack kept;
    if (!go_to(specification)) return;
    CheckReference detail{};
    // A reference that reads as two zeros counts as missing, just like one that cannot be read.
    if (!read_reference(kDetail, detail) || (detail[0] == 0 && detail[1] == 0)) return COERR(190, 800);
    int32_t detail_type = 0;
    if (!go_to(detail) || !read_type(detail_type)) return COERR(191, 810);
    SymbolKeyScratch& scratch = symbol_key_scratch();
    scratch = SymbolKeyScratch{};
    std::array<int32_t, 5> text{};
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(detail, detail_type, kSymbolKey, 0, text, length, status);
    db_clear_error();
    if (status == 0) {
        // The length is held within the five words of text, so 9 becomes 5 and -1 becomes 0. After
        // a failed read it stays 0 from the reset.
        scratch.length = std::clamp(length, 0, static_cast<int32_t>(text.size()));
        std::copy_n(text.begin(), scratch.length, scratch.characters.begin());
    }
    Key key;
    key.fill(' ');
    std::copy_n(scratch.characters.begin(), std::min(scratch.length, kSymbolKeyLength), key.begin());
    const auto read = std::span(scratch.characters).first(static_cast<std::size_t>(scratch.length));
    // all_of is true for an empty range, so a key that could not be read is treated as blank too.
    // An attachment may go without a key and is not reported.
    if (std::all_of(read.begin(), read.end(), [](int32_t c) { return c == ' '; })) {
        if (type != kAttachment) COERR(192, 820);
        return;
    }
    int32_t answer = 0;
    int32_t word = 0;
    LGSKEY(key, word, answer);
    if (answer != kUnknown) return group_test(key, type, word, answer);
    Key normalised;
    GETSKE(key, normalised);
    const bool blank = std::all_of(normalised.begin(), normalised.end(), [](int32_t c) { return c == ' '; });
    // The normalised form is tried only when it differs from the key, since the same key would get
    // the same answer again. If it is unknown as well, control falls through to the user list.
    if (!blank && normalised != key) {
        LGSKEY(normalised, word, answer);
        if (answer == kLegal) return group_test(normalised, type, word, answer);
        if (answer == kNotAllowed) {
            MRSNNM(1, normalised, kSymbolKeyLength);
            return COERR(195, 850);
        }
    }
    // The user list is matched against the key as read, not its normalised form.
    if (in_user_list(key)) return;
    if (type == kAttachment) return;
    MRSNNM(1, scratch.characters, scratch.length);
    COERR(194, 840);
}

void CHLIMB(std::span<const int32_t, 2> specification) {
    const DataconTrace trace("datacon/CHLIMB");
    const KeptStack kept;
    if (!go_to(specification)) return;
    CheckReference owner{};
    if (!read_owner(owner) || (owner[0] == 0 && owner[1] == 0)) return COERR(201, 900);
    int32_t owner_type = 0;
    if (!go_to(owner) || !read_type(owner_type)) return COERR(202, 910);
    if (owner_type == kSpecSelector) return;
    std::string name;
    MDDECO(owner, name);
    // An owner whose name cannot be obtained passes without a report.
    if (!kernel_ok()) return;
    if (name.size() >= kDiscardedArea.size() && name.size() <= kLongestDiscardedName &&
        name.starts_with(kDiscardedArea)) {
        COERR(203, 920);
    }
}

}  // namespace krv
