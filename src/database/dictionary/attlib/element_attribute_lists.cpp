// The attribute lists of one element: the attributes that carry rules, and
// the pseudo attributes that have values for it.
#include <algorithm>
#include <array>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/element_layer_bridges.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/mdblib/mdb_queries.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kMostHeld = 1000;
constexpr int32_t kMostDictionary = 2000;
constexpr int32_t kImpliedTube = name_code("TUBI");
constexpr int32_t kListOfPseudoAttributes = name_code("PSATTS");
constexpr int32_t kPseudoDefinition = 4;
constexpr int32_t kNoValue = 223;

// The attributes the dictionary stores under older names.
int32_t listed_name(int32_t attribute) {
    if (attribute == name_code("POS")) return name_code("AT");
    if (attribute == name_code("INTHK")) return name_code("INTHI");
    return attribute;
}

bool logical_property(int32_t attribute, int32_t property) {
    bool value = false;
    int32_t status = 0;
    ATALOG(attribute, property, value, status);
    return status == 0 && value;
}

int32_t integer_property(int32_t attribute, int32_t property, int32_t& status) {
    int32_t value = 0;
    ATAINT(attribute, property, value, status);
    return value;
}

// The database types whose elements answer the pseudo attribute: "ALL" first
// for every one.
bool available_in(int32_t attribute, int32_t database_type) {
    std::array<int32_t, 10> types{};
    int32_t count = 0;
    int32_t status = 0;
    ATAAHA(attribute, name_code("AVAIDB"), 1, static_cast<int32_t>(types.size()), types, count, status);
    if (status != 0 || count < 1) return false;
    const auto used = types.begin() + std::min(count, static_cast<int32_t>(types.size()));
    return types[0] == name_code("ALL") || std::find(types.begin(), used, database_type) != used;
}

// Reads the pseudo attribute of the element with the getter of its data
// type; status 0 or the getter's.
int32_t read_status(std::span<const int32_t, 2> element, int32_t type, int32_t attribute) {
    int32_t read = 0;
    const int32_t data_type = integer_property(attribute, name_code("TYPE"), read);
    if (read != 0) return read;
    int32_t status = 0;
    int32_t count = 0;
    std::array<int32_t, 256> words{};
    std::array<float, 256> reals{};
    std::array<float, 3> triple{};
    switch (data_type) {
        case 1: GATIAR(element, type, attribute, words, count, status); break;
        case 2: GATRAR(element, type, attribute, reals, count, status); break;
        case 3: GATLAR(element, type, attribute, words, count, status); break;
        case 4: GATTXT(element, type, attribute, 0, words, count, status); break;
        case 5:
            if (logical_property(attribute, name_code("IDREF"))) {
                const int32_t size = integer_property(attribute, name_code("EXPSIZ"), read);
                int32_t list = 0;
                PCRTAR();
                PCRTEL(3 * std::max(size, 1), 0, list);
                GATIDR(element, type, attribute, 0, list, count, status);
                if (list != 0) HDLTEL(list);
            } else {
                GATREF(element, type, attribute, 0, 0, 0, words, count, status);
            }
            break;
        case 6: GATWRT(element, type, attribute, 1, 0, words, count, status); break;
        case 7: GATDR1(element, type, attribute, triple, status); break;
        case 8: GATPS1(element, type, attribute, triple, status); break;
        case 9: GATOR1(element, type, attribute, triple, status); break;
        default: status = -1;
    }
    return status;
}

class Listing {
public:
    explicit Listing(std::span<int32_t> list) : list_(list) {}
    bool add(int32_t attribute) {
        if (count_ >= static_cast<int32_t>(list_.size())) return false;
        list_[static_cast<std::size_t>(count_++)] = attribute;
        return true;
    }
    int32_t count() const { return count_; }

private:
    std::span<int32_t> list_;
    int32_t count_ = 0;
};

// Every attribute the dictionary defines.
std::vector<int32_t> dictionary_attributes() {
    std::vector<int32_t> dictionary(kMostDictionary);
    int32_t available = 0;
    int32_t status = 0;
    ATALIS(1, dictionary, available, status);
    const int32_t copied = status == 0 ? std::min(available, kMostDictionary) : 0;
    dictionary.resize(static_cast<std::size_t>(copied));
    return dictionary;
}

}  // namespace

bool rules_barred(int32_t attribute, int32_t database_type) {
    if (attribute >= kLastPlainNameCode) return false;
    // Design parameters of a design element are set by rules; in the
    // catalogue they are the component's own parameters.
    if (attribute == name_code("DESP") && database_type != 2) return false;
    return logical_property(attribute, name_code("CATPAR"));
}

void QATTRU(bool positive, std::span<int32_t> list, std::span<int32_t> on, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("attlib/QATTRU");
    status = 1;
    count = 0;
    const ElementRef element = current_reference();
    const int32_t database_type = MDBTYP(element);
    std::vector<int32_t> held(kMostHeld);
    std::vector<int32_t> kinds(kMostHeld);
    int32_t held_count = kMostHeld;
    DGETUL(held, held_count, kinds);
    if (db_last_error() != 0) return;
    const int32_t room = static_cast<int32_t>(std::min(list.size(), on.size()));
    for (int32_t i = 0; i < std::clamp(held_count, 0, kMostHeld); ++i) {
        const int32_t stored = held[static_cast<std::size_t>(i)];
        if (stored > 0) continue;
        if (count >= room) return;  // status 1: the caller's room is full
        const int32_t attribute = -stored;
        const bool rule_on = !rules_barred(attribute, database_type);
        list[static_cast<std::size_t>(count)] = positive ? attribute : stored;
        on[static_cast<std::size_t>(count)] = rule_on ? -1 : 0;
        ++count;
    }
    status = 0;
}

void QATTR2(std::span<int32_t> list, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("attlib/QATTR2");
    std::vector<int32_t> on(list.size());
    QATTRU(true, list, on, count, status);
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (on[static_cast<std::size_t>(i)] != 0) list[static_cast<std::size_t>(kept++)] = list[static_cast<std::size_t>(i)];
    }
    count = kept;
}

void QPSATT(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> list, int32_t& count,
            int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("attlib/QPSATT");
    status = 1;
    count = 0;
    int32_t database_type = 0;
    int32_t flag = 0;
    MQDB(0, name_code("TYPE"), database_type, flag);
    db_clear_error();
    if (flag != 0) return;
    std::vector<int32_t> own(kMostHeld);
    int32_t own_count = 0;
    int32_t own_status = 0;
    QATTLS(type, false, own, own_count, own_status);
    db_clear_error();
    own.resize(static_cast<std::size_t>(own_count));
    Listing listing(list);
    for (const int32_t attribute : dictionary_attributes()) {
        if (attribute == kListOfPseudoAttributes || !available_in(attribute, database_type)) continue;
        int32_t read = 0;
        if (integer_property(attribute, name_code("DEFI"), read) != kPseudoDefinition || read != 0) continue;
        if (integer_property(attribute, name_code("QUAL"), read) != 0 || read != 0) continue;
        if (!logical_property(attribute, name_code("VISI"))) continue;
        if (type == kImpliedTube && !logical_property(attribute, name_code("TUBE"))) continue;
        if (std::find(own.begin(), own.end(), attribute) != own.end()) continue;
        int32_t synonym = 0;
        ATAHAS(attribute, name_code("SYNO"), synonym, read);
        if (QINVIS(read == 0 && synonym != 0 ? synonym : attribute)) continue;
        const int32_t got = read_status(element, type, attribute);
        if (got != 0 && got != kNoValue) continue;
        if (!listing.add(listed_name(attribute))) {
            count = listing.count();
            return;
        }
    }
    count = listing.count();
    status = 0;
}

void QPSCAT(std::span<int32_t> list, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("attlib/QPSCAT");
    status = 1;
    Listing listing(list);
    for (const int32_t attribute : dictionary_attributes()) {
        if (attribute == kListOfPseudoAttributes) continue;
        int32_t read = 0;
        if (integer_property(attribute, name_code("DEFI"), read) != kPseudoDefinition || read != 0) continue;
        if (!logical_property(attribute, name_code("CONNEX"))) continue;
        if (!listing.add(listed_name(attribute))) {
            count = listing.count();
            return;
        }
    }
    count = listing.count();
    status = 0;
}

}  // namespace krv
