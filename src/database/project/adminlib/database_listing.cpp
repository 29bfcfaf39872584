// QUDB, QUDBSZ and QCOPY: a database with the parts its option selects, its
// size, and the chain of copies it belongs to.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/project/adminlib/administration_listings.h"
#include "database/project/adminlib/listing_support.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/relation_lists.h"
#include "database/project/sysdblib/slot_walk.h"
#include "database/project/transactions/transaction_entries.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kDbElement = name_code("DB");
constexpr int32_t kForeignCode = name_code("PROJ");
constexpr int32_t kForeignCodeWords = 3;
constexpr int32_t kVariantFlag = name_code("LVAR");
constexpr int32_t kOwnerExtract = name_code("EXTOWN");
constexpr int32_t kCopySource = name_code("CPYSRC");
constexpr int32_t kCopy = name_code("CPYDST");
constexpr std::size_t kDatabaseTextRoom = 1000;
// A copy chain longer than this is taken as a loop in damaged data.
constexpr int32_t kLongestChain = 1000;
constexpr float kMegabytesPerPage = 0.002048F;

bool is_foreign() {
    std::array<int32_t, kForeignCodeWords + 1> words{};
    int32_t count = static_cast<int32_t>(words.size());
    DGETIA(kForeignCode, words, count);
    return take_kernel_error() == 0 && count == kForeignCodeWords;
}

// The variant flag of the current element; false when it cannot be read.
bool variant_flag(bool& variant) {
    int32_t value = 0;
    DGETL(kVariantFlag, value);
    if (take_kernel_error() != 0) return false;
    variant = (value & 1) != 0;
    return true;
}

void file_part() {
    QADMSQ(166, 43);
    const ElementWords element = current_element();
    std::vector<int32_t> words(kDatabaseTextRoom);
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(element, kDbElement, name_code("FILEDB"), 0, words, length, status);
    if (status != 0) return MOLMES(status);
    QADASC(words, std::clamp<int32_t>(length, 0, static_cast<int32_t>(kDatabaseTextRoom)));
}

void text_part(int32_t attribute, bool only_when_set) {
    std::string text;
    if (!listing::current_attribute_text(attribute, kDatabaseTextRoom, text)) return;
    if (only_when_set && text.empty()) return;
    QADAS1(' ');
    QADCHS(text);
}

void owner_part(bool all) {
    const ElementWords owner = read_reference(kOwnerExtract);
    if (is_null_reference(owner)) return;
    bool variant = false;
    variant_flag(variant);
    QADCHL(variant ? " Variant owner " : " Extract owner ", 15);
    QADAS1(' ');
    QADCHS(listing::name_less(owner, 1));
    if (all) QADNL();
}

void primary_part() {
    QADCHL(" Primary Location", 17);
    QADAS1(' ');
    ElementWords location{};
    int32_t status = 0;
    GATRF1(current_element(), kDbElement, name_code("PRMLOC"), location, status);
    const std::string name = status == 0 ? listing::name_less(location, 1) : std::string();
    if (name.empty()) QADCHL(" None ", 6);
    else QADCHS(name);
    QADAS1(' ');
}

void mdbs_part(std::span<const int32_t, 2> database) {
    QADMSQ(167, 43);
    listing::wrapped_names(listing::related_names(&MDBLS, database, kDbElement, 0), 9);
    QADNL();
}

// Reads a part of the transaction database with the database closed: its file
// and size are not to be read while the session holds it open. It is
// reopened after and made current again.
template <class Part>
void with_transaction_database_closed(std::span<const int32_t, 2> database, Part part) {
    const bool transaction = ISTRDB(current_integer(name_code("DBNO"))) == 1;
    if (transaction && CLSTRN() != -1) TRNOUT();
    part();
    if (!transaction) return;
    if (OPNTRN() != -1) TRNOUT();
    static_cast<void>(reach(database));
}

ElementWords reference_of(std::span<const int32_t, 2> element, int32_t attribute) {
    const KeptPosition kept;
    if (!reach(element)) return {};
    return read_reference(attribute);
}

}  // namespace

void QUDB(std::string_view option, std::span<const int32_t, 2> database) {
    const RoutineTrace<kActionsFlag> trace("adminlib/QUDB");
    const KeptPosition kept;
    if (!reach(database)) return;
    const bool all = listing::option_is(option, "ALL");
    const auto either = [&](std::string_view word) { return all || listing::option_is(option, word); };
    if (either("NAME")) {
        QADCHS(listing::current_name_less(2));
        listing::pad_to(16);
    }
    if (either("TYPE")) QADCHS(listing::database_type_word(current_integer(name_code("ISTYP"))));
    if (either("FOREIGN")) {
        if (is_foreign()) QADCHL(" FOREIGN", 8);
        else if (!all) QADCHL(" LOCAL", 6);
    }
    if (either("NUMBER")) {
        QADMSQ(165, 43);
        listing::right_in_three(current_integer(name_code("DBNO")));
    }
    if (either("FILE")) with_transaction_database_closed(database, file_part);
    if (either("ACCESS")) text_part(name_code("ACCEDB"), false);
    if (either("CLAIM")) text_part(name_code("CLAIDB"), true);
    if (all) QADNL();
    if (either("EXTR")) owner_part(all);
    if ((all || listing::option_in(option, {"PRIM", "PRIMARY"})) && ISPLZN()) primary_part();
    if (either("SIZE")) {
        with_transaction_database_closed(database, [] {
            float size = 0;
            QUDBSZ(false, size);
        });
    }
    if (either("DESC")) listing::description_line(all, false);
    if (all) QADNL();
    if (either("MDBS")) mdbs_part(database);
    if (listing::option_is(option, "VAR")) {
        if (bool variant = false; variant_flag(variant)) QADCHL(variant ? " Variant " : " Extract ", 9);
    }
}

void QUDBSZ(bool megabytes, float& size) {
    const RoutineTrace<kActionsFlag> trace("adminlib/QUDBSZ");
    int32_t pages = 0;
    int32_t status = 0;
    GATIN1(current_element(), kDbElement, name_code("SIZEDB"), pages, status);
    QADMSQ(163, 43);
    if (status != 0) {
        QADCHL(" Unavailable", 12);
        return;
    }
    listing::right_in_three(pages);
    QADMSQ(164, 43);
    if (!megabytes) return;
    size = static_cast<float>(pages) * kMegabytesPerPage;
    QADR1(size);
    QADMSQ(187, 43);
}

void QCOPY(std::span<const int32_t, 2> database) {
    const RoutineTrace<kActionsFlag> trace("adminlib/QCOPY");
    const ElementWords self{database[0], database[1]};
    ElementWords top = self;
    for (int32_t steps = 0; steps < kLongestChain; ++steps) {
        const ElementWords source = reference_of(top, kCopySource);
        if (is_null_reference(source) || source == self) break;
        top = source;
    }
    const ElementWords first_copy = reference_of(top, kCopy);
    if (is_null_reference(first_copy)) return;
    QADMSG(176, 43);
    QADCHS(listing::name_less(self, 2));
    QADMSG(177, 43);
    QADNL();
    ElementWords at = top != self ? top : first_copy;
    for (int32_t steps = 0; steps < kLongestChain && !is_null_reference(at); ++steps) {
        if (at == self) QADCHL("   *", 4);
        else QADCHS(listing::name_less(at, 2));
        QADNL();
        at = reference_of(at, kCopy);
    }
    QADNL();
}

}  // namespace krv
