// The shop flag of a listed element and the name of the shop spool that
// lists it: the first text up the drawing hierarchy and the spool's number.
#include <array>
#include <string>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/isogetattlib/spool_tables.h"
#include "database/access/spool_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace spooling;

constexpr int32_t kSpoolText = name_code("SPLP");
constexpr int32_t kSpoolNumber = name_code("SPLNUM");
constexpr int32_t kTubeShop = name_code("TUSHOP");
constexpr std::size_t kShopTextRoom = 10;
constexpr std::size_t kSpoolTextRoom = 120;

// A text attribute of the current element, at most room characters.
std::string current_text(int32_t attribute, std::size_t room) {
    const ElementRef here = current_reference();
    std::array<int32_t, kSpoolTextRoom> words{};
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(here, current_element_type(), attribute, 0, words, length, status);
    std::string text;
    if (status != 0) return text;
    // The length is brought into range before it is used as a bound: a negative one becomes 0, and
    // a long one is cut to room and to the words held.
    const auto held = std::min({static_cast<std::size_t>(std::max(length, 0)), room, words.size()});
    for (std::size_t i = 0; i < held; ++i) text += static_cast<char>(words[i]);
    return text;
}

std::string without_trailing_blanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

// False is an answer only with status 0; with another status the flag could not be determined.
// Callers have to look at both, as GATSPN does by passing the status on.
bool GTSHOP(std::span<const int32_t, 2> element, int32_t type, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GTSHOP");
    status = 0;
    if (type != kImpliedTube) {
        if (!listable(type)) {
            status = kNotServed;
            return false;
        }
        int32_t shop = 0;
        int32_t read = 0;
        GATLG1(element, type, kShop, shop, read);
        if (read != 0) {
            MRSINT(1, read);
            status = kShopReadFailed;
            return false;
        }
        return shop != 0;
    }
    std::array<int32_t, kSpoolTextRoom> words{};
    int32_t length = 0;
    int32_t read = 0;
    GATTXT(element, type, kTubeShop, 0, words, length, read);
    if (read != 0) {
        MRSINT(1, read);
        status = kShopReadFailed;
        return false;
    }
    std::string text;
    // Each word carries one character, and at most the first 10 are looked at. The trailing blanks
    // go next, so that a padded "TRUE" still matches exactly.
    for (std::size_t i = 0; i < std::min(static_cast<std::size_t>(std::max(length, 0)), kShopTextRoom); ++i) {
        text += static_cast<char>(words[i]);
    }
    text = without_trailing_blanks(text);
    if (text == "TRUE") return true;
    if (text == "FALSE") return false;
    // Text other than the two words, an empty one included, is refused and not read as false.
    status = kNotServed;
    return false;
}

// Builds the name as prefix plus number. An unlisted element gives kNotServed, but a listing
// element that is not a kSpool, a false shop flag or a missing number leaves an empty text with
// status 0.
void GATSPN(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> text, int32_t& length,
            int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATSPN");
    const GetterFrame frame;
    length = 0;
    status = 0;
    if (!listable(type)) {
        status = kNotServed;
        return;
    }
    std::array<int32_t, 2> spool{};
    int32_t found = 0;
    GATSFR(element, type, spool, found, status);
    if (status != 0 || found == 0) {
        status = kNotServed;
        return;
    }
    if (listed_type(spool, 0) != kSpool) return;
    if (!GTSHOP(element, type, status)) return;
    if (!go_to_reference(spool)) return;
    int32_t number = 0;
    // Zero counts as no number, so no name is built from it.
    if (!read_integer(kSpoolNumber, number) || number == 0) return;
    std::string prefix;
    // The first pass reads the spool itself, later ones its owners, and the nearest text wins.
    // With no text on the spool, "A-" on its drawing and number 12, the name is "A-12". The climb
    // ends at an owner that is neither drawing nor register, or after kMaxOwnerSteps, and the
    // number then stands alone.
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        prefix = current_text(kSpoolText, kSpoolTextRoom);
        if (!prefix.empty()) break;
        const ElementRef owner = current_owner();
        const int32_t owner_type = listed_type(owner, 0);
        if ((owner_type != kDrawing && owner_type != kRegister) || !go_to_reference(owner)) break;
    }
    status = pseudo_text(prefix + std::to_string(number), text, length);
}

}  // namespace krv
