// The router's choice from the specification, and its cache: one routing
// run gives many components the same kind of choice (the same reference
// attribute, type, bore, angle and owner specification), and the selection
// is run for the first of them only.
#include "piping/router/router/specification_choice.h"

#include <algorithm>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "language/values/element_identifiers.h"
#include "model/catalogue/specification_search.h"
#include "model/catalogue/specification_selection.h"
#include "module/logical_words.h"
#include "piping/router/router/router_module_state.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kNothingChosen = 573;
constexpr int32_t kComponentTypeAttribute = name_code("TYPE");
constexpr int32_t kAngle = name_code("ANGL");
constexpr int32_t kOwnerSpecification = name_code("PSPE");
constexpr int32_t kBoreAnswer = name_code("PBOR");
constexpr int32_t kSpecReference = name_code("SPRE");
constexpr int32_t kLeaveTube = name_code("LSTU");
constexpr int32_t kHeadTube = name_code("HSTU");
constexpr int32_t kLeaveBore = name_code("LBOR");
constexpr int32_t kArriveBore = name_code("ABOR");
constexpr int32_t kHeadBore = name_code("HBOR");
constexpr int32_t kTailBore = name_code("TBOR");
constexpr int32_t kBranchType = name_code("BRAN");
constexpr int32_t kPrevious = name_code("PREV");
constexpr int32_t kNext = name_code("NEXT");
constexpr int32_t kShop = name_code("SHOP");
constexpr int32_t kSpecificationWord = name_code("SPWD");
constexpr std::size_t kShopTextLength = 1000;

RomselArguments& last_arguments() {
    static RomselArguments record;
    return record;
}

// The owner's specification, read at the owner; the component current again.
std::array<int32_t, 2> owner_specification(std::span<const int32_t, 2> element) {
    std::array<int32_t, 2> specification{};
    int32_t status = 0;
    CRETUR(status);
    if (status == 0) DGETF(kOwnerSpecification, specification);
    db_clear_error();
    DGOTO(element);
    return specification;
}

// A bore for the choice when the caller gave none: the component's own for
// the tubes, else the neighbour's on the flag's side or the branch's end.
float derived_bore(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, bool direction) {
    float bore = 0.0F;
    int32_t status = 0;
    if (attribute == kLeaveTube) {
        GATRE1(element, type, kLeaveBore, bore, status);
        return bore;
    }
    if (attribute == kHeadTube) {
        GATRE1(element, type, kHeadBore, bore, status);
        return bore;
    }
    const DB_StackGuard kept;
    CRETUR(status);
    if (status != 0) {
        db_clear_error();
        return bore;
    }
    std::array<int32_t, 2> owner{};
    DGETF(name_code("REF"), owner);
    DFIND(direction ? kPrevious : kNext, 1);
    if (db_last_error() == 0) {
        std::array<int32_t, 2> neighbour{};
        int32_t neighbour_type = 0;
        DGETF(name_code("REF"), neighbour);
        DGETI(kComponentTypeAttribute, neighbour_type);
        GATRE1(neighbour, neighbour_type, direction ? kLeaveBore : kArriveBore, bore, status);
        return bore;
    }
    db_clear_error();
    GATRE1(owner, kBranchType, direction ? kHeadBore : kTailBore, bore, status);
    return bore;
}

bool same_key(const ChoiceCacheEntry& entry, const ChoiceCacheEntry& key) {
    return entry.attribute == key.attribute && entry.type == key.type && entry.bore == key.bore &&
           entry.angle == key.angle && entry.owner_specification == key.owner_specification;
}

// The shop flag that goes with a specification reference: true only for
// the text "TRUE" of the SPWD answer of SHOP. False when it cannot be read.
int32_t derived_shop(std::span<const int32_t, 2> element, int32_t type, bool& read) {
    std::string text(kShopTextLength, ' ');
    int32_t length = 0;
    int32_t status = 0;
    GATSTR(element, type, kSpecificationWord, kShop, text, length, status);
    read = status == 0;
    if (!read) return 0;
    text.resize(std::clamp<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), 0, kShopTextLength));
    text.erase(text.find_last_not_of(' ') + 1);
    return logical_word(text == "TRUE");
}

}  // namespace

ChoiceCacheRecord& choice_cache() {
    static ChoiceCacheRecord record;
    return record;
}

void ROMSLI() { choice_cache().entries.clear(); }

void ROMSEL(std::span<const int32_t, 2> element, int32_t attribute, float& bore, bool direction, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/ROMSEL");
    RomselArguments& arguments = last_arguments();
    arguments = {{element[0], element[1]}, attribute, bore, direction, arguments.calls + 1};
    status = 0;
    const DB_StackGuard kept;
    DGOTO(element);
    int32_t type = 0;
    DGETI(kComponentTypeAttribute, type);
    db_clear_error();

    // The key first: a choice made before in the run needs no selection
    // prepared.
    ChoiceCacheEntry key;
    key.attribute = attribute;
    key.type = type;
    DGETR(kAngle, key.angle);
    const bool has_angle = db_last_error() == 0;
    if (!has_angle) {
        db_clear_error();
        key.angle = 0.0F;
    }
    key.owner_specification = owner_specification(element);
    const bool bore_given = bore >= 0.0F;
    if (!bore_given) {
        bore = derived_bore(element, type, attribute, direction);
        DGOTO(element);
    }
    key.bore = bore;

    ChoiceCacheRecord& cache = choice_cache();
    const auto found =
        std::find_if(cache.entries.begin(), cache.entries.end(), [&](const ChoiceCacheEntry& e) { return same_key(e, key); });
    bool ok = false;
    if (found != cache.entries.end()) {
        BPUTF(attribute, found->chosen, element, type, ok);
        if (attribute == kSpecReference) BPUTL(kShop, found->shop, element, type, ok);
        return;
    }

    SPINI();
    RTCHOS(attribute);
    SLDEFQ(element, type);
    DGOTO(element);
    int32_t answer_status = 0;
    // A tube has no angle to ask: the elbow's angle stays in the key only,
    // or the search would report it as an answer nothing needed.
    if (has_angle && attribute != kLeaveTube && attribute != kHeadTube) {
        float angle = key.angle;
        SPATT(kAngle, angle, 0, answer_status);
    }
    if (bore_given) {
        float answer = bore;
        SPATT(kBoreAnswer, answer, 0, answer_status);
    }

    if (!direction) BACKWA();
    GODOSL(element, type);
    ++cache.selections;
    if (!direction) FORWAR();
    if (!RTCHOK()) {
        MRSREF(1, element);
        status = kNothingChosen;
        return;
    }
    DGOTO(element);
    DGETF(attribute, key.chosen);
    db_clear_error();
    if (attribute == kSpecReference) {
        bool read = false;
        key.shop = derived_shop(element, type, read);
        if (read) BPUTL(kShop, key.shop, element, type, ok);
    }
    // A full cache still chooses; it only remembers no more.
    if (cache.entries.size() < kChoiceCacheEntries) cache.entries.push_back(key);
}

const RomselArguments& romsel_last_arguments() { return last_arguments(); }

void romsel_forget_arguments() { last_arguments() = RomselArguments{}; }

}  // namespace krv
