// The symbol-key helpers of the classification: the generic kind of a
// component through user symbol keys, the catalogue's symbol key of the
// current component, the bore rank written into a key and the trace text of
// the current element.
#include <algorithm>
#include <set>
#include <string>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/element_names.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/symbols/symbol_keys.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

constexpr int32_t kIllegalBaseKey = 760;
constexpr int32_t kKeyNotForType = 761;
constexpr int32_t kKindNotForType = 762;
constexpr int32_t kUniversalKind = name_code("PCOM");
// Also the result of GENTYP for a pattern key reading "UNIV".
constexpr int32_t kMostPpoints = 20;
constexpr std::size_t kDescriptionChars = 56;

using IsoKey = std::array<int32_t, 4>;

// The symbol-key text of the current component's catalogue entry (at most
// four characters) and how many characters it had.
int32_t walk_catalogue_key(IsoKey& key) {
    using namespace walk_names;
    // Blanked first, so that the early returns below leave a full four-character key along with
    // the count 0.
    key = {' ', ' ', ' ', ' '};
    const DB_StackGuard keep;
    const IsoReference spec = walk_reference(kSpecReference);
    if (!walk_go_to(spec)) return 0;
    const IsoReference catalogue = walk_reference(kCatalogue);
    if (!walk_go_to(catalogue)) return 0;
    std::array<int32_t, 8> text{};
    int32_t length = static_cast<int32_t>(text.size());
    DGETA(kSymbolKey, text, length);
    // The error is cleared here, so a missing key counts as length 0 and leaves nothing behind for
    // the next error check.
    if (db_last_error() != 0) {
        db_clear_error();
        return 0;
    }
    while (length > 0 && text[static_cast<std::size_t>(length - 1)] == ' ') --length;
    // The count returned is the trimmed length, not the stored one: a six-character text stores
    // its first four characters and still returns 6.
    const int32_t used = std::min(length, int32_t{4});
    for (int32_t k = 0; k < used; ++k) key[static_cast<std::size_t>(k)] = text[static_cast<std::size_t>(k)];
    return length;
}

// A text shorter than four characters is compared as if padded with blanks, so "TEE" matches T, E,
// E, blank. Characters beyond the fourth are not compared.
bool walk_key_is(const IsoKey& key, std::string_view text) {
    for (std::size_t k = 0; k < 4; ++k) {
        const char c = k < text.size() ? text[k] : ' ';
        if (key[k] != c) return false;
    }
    return true;
}

bool walk_key_blank(const IsoKey& key) {
    return std::all_of(key.begin(), key.end(), [](int32_t c) { return c == ' '; });
}

}  // namespace

// Takes the kind from the base key when BASSYM reports a user key and definitions exist, otherwise
// from the component's own key. Each refusal raises a message and returns the element type
// unchanged, so the caller gets a type either way.
int32_t GENTYP(int32_t element_type) {
    if (element_type == walk_names::kGasket) return element_type;
    IsoKey key{};
    GETKEY(walk_own_reference(), key);
    // Word 0 holds the character count and words 1 to 4 the characters; the base key is read back
    // from those same words after BASSYM.
    std::array<int32_t, 5> counted{4, key[0], key[1], key[2], key[3]};
    bool user_key = false;
    BASSYM(counted, user_key);
    int32_t definitions = 0;
    GTNSKY(definitions);
    int32_t index = 0;
    int32_t table = 0;
    if (user_key && definitions > 0) {
        const IsoKey base{counted[1], counted[2], counted[3], counted[4]};
        LGSKEY(base, index, table);
        if (table != kLegalKeyMain && table != kLegalKeyPattern) {
            MRSNAM(std::span<const int32_t>(base), 4);
            MSGERR(kIllegalBaseKey);
            return element_type;
        }
        int32_t kind = 0;
        // Goes in as the table number and comes back as the outcome: 1 is reported with the base
        // key, any other nonzero value with the kind.
        int32_t result = table;
        LGGTYP(base, element_type, index, kind, result);
        if (result == 1) {
            MRSNAM(std::span<const int32_t>(base), 4);
            MRSHSH(1, element_type);
            MSGERR(kKeyNotForType);
            return element_type;
        }
        // A kind of 0 is refused even when the outcome is 0, since 0 would otherwise be returned
        // as the generic type.
        if (result != 0 || kind == 0) {
            MRSHSH(1, element_type);
            MRSHSH(2, kind);
            MSGERR(kKindNotForType);
            return element_type;
        }
        return kind;
    }
    // Without a user key the component's own key is looked up, and only "UNIV" in the pattern
    // table changes the type.
    LGSKEY(key, index, table);
    if (table == kLegalKeyPattern && walk_key_is(key, "UNIV")) return kUniversalKind;
    // An unknown key is reported but the type still stands; a blank key passes without a message.
    if (table == kLegalKeyNotFound && !walk_key_blank(key)) {
        MRSNAM(std::span<const int32_t>(key), 4);
        MRSHSH(1, element_type);
        MSGERR(kKeyNotForType);
    }
    return element_type;
}

// Only an empty or all-blank catalogue text becomes "ERRO"; a key of one to three characters is
// kept with its blanks.
void GTSKEY(std::array<int32_t, 4>& key) {
    if (walk_catalogue_key(key) == 0) key = {'E', 'R', 'R', 'O'};
}

// Stricter than GTSKEY: fewer than four characters already give "ERRO", so "BO" is replaced here
// but kept there. The answer is one packed word.
void GCSKEY(int32_t& key) {
    IsoKey text{};
    if (walk_catalogue_key(text) < 4) text = {'E', 'R', 'R', 'O'};
    key = pack_key(std::span<const int32_t>(text));
}

// Writes only the second character of the key, as a digit ranking the ppoint's bore from the
// largest down. On ppoint 0, a failed move or a ppoint that was not reached, the key stays as it
// was.
void GETYKY(const IsoReference& element, int32_t ppoint, std::array<int32_t, 4>& key) {
    if (ppoint == 0) return;
    const DB_StackGuard keep;
    if (!walk_go_to(element)) return;
    std::vector<float> bores;
    float own = 0.0F;
    bool found = false;
    // The loop runs on past the wanted ppoint, because the rank needs the other bores too; it ends
    // at the first number with a nonzero status.
    for (int32_t number = 1; number <= kMostPpoints; ++number) {
        IsoVector position{};
        IsoVector direction{};
        float bore = 0.0F;
        int32_t connection = 0;
        int32_t status = 0;
        PPOINT(number, position, direction, bore, connection, 0, status);
        db_clear_error();
        if (status != 0) break;
        bores.push_back(bore);
        if (number == ppoint) {
            own = bore;
            found = true;
        }
    }
    if (!found) return;
    // Equal bores count once. With bores 100, 80, 80 and 50, a ppoint of 80 has one larger bore
    // and gets '2', and the one of 50 gets '3'.
    const std::set<float> distinct(bores.begin(), bores.end());
    const auto larger = std::count_if(distinct.begin(), distinct.end(), [own](float b) { return b > own; });
    // Capped at 9 so that the rank stays a single digit.
    key[1] = '0' + static_cast<int32_t>(std::min<std::ptrdiff_t>(larger + 1, 9));
}

// Builds the element type, a blank and then the name, or the reference numbers when there is no
// name. An unnamed TEE with reference 12, 345 gives "TEE =12/345".
void CMPDSC(std::string& text) {
    std::array<int32_t, 8> type_text{};
    int32_t type_length = 0;
    HSHTXT(walk_element_type(), type_text, static_cast<int32_t>(type_text.size()), type_length);
    text.clear();
    for (int32_t k = 0; k < type_length; ++k) text.push_back(static_cast<char>(type_text[static_cast<std::size_t>(k)]));
    text.push_back(' ');
    const IsoReference own = walk_own_reference();
    std::string name;
    bool named = false;
    DNAMER(own, true, false, name, named);
    if (named) {
        text += name;
    } else {
        text += "=" + std::to_string(own[0]) + "/" + std::to_string(own[1]);
    }
    // The length is fixed: a longer text is cut at 56 characters and a shorter one is filled with
    // blanks.
    text.resize(kDescriptionChars, ' ');
}

}  // namespace krv
