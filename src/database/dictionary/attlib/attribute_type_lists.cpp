// The attribute lists of element types, and the tests of the current
// element's attributes against them.
#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kNameAttribute = name_code("NAME");
constexpr int32_t kTypeAttribute = name_code("TYPE");
constexpr int32_t kLockAttribute = name_code("LOCK");
constexpr int32_t kOwnerAttribute = name_code("OWNER");
constexpr int32_t kTubeType = name_code("TUBI");
constexpr int32_t kEnumerationProperty = name_code("ENUM");
constexpr int32_t kInvisibleProperty = name_code("INVIS");
constexpr int32_t kDetailAttribute = name_code("DETA");
constexpr int32_t kDetailReferenceAttribute = name_code("DETR");
constexpr int32_t kReferenceKind = 4;

// The implied tube's attributes: it has no definition of its own.
constexpr std::array<int32_t, 8> kTubeAttributes = {kNameAttribute,      kTypeAttribute,   kOwnerAttribute,
                                                    name_code("GRDE"),  name_code("LBOR"), name_code("SPRE"),
                                                    name_code("ITLE"),  name_code("ITPS")};

// A definition holds at most this many attributes beside the fixed ones.
constexpr int32_t kMostDefined = 997;
constexpr int32_t kMostListed = 1000;

bool user_defined(int32_t attribute) { return attribute > kLastPlainNameCode; }

// Writes into the caller's list while it has room.
class ListWriter {
public:
    explicit ListWriter(std::span<int32_t> list, int32_t limit)
        : list_(list), limit_(std::min(limit, static_cast<int32_t>(list.size()))) {}
    bool add(int32_t attribute) {
        if (count_ >= limit_) {
            full_ = true;
            return false;
        }
        list_[static_cast<std::size_t>(count_++)] = attribute;
        return true;
    }
    int32_t count() const { return count_; }
    bool full() const { return full_; }
    int32_t room() const { return limit_ - count_; }

private:
    std::span<int32_t> list_;
    int32_t limit_;
    int32_t count_ = 0;
    bool full_ = false;
};

void append_user_defined(int32_t type, ListWriter& writer, int32_t room) {
    std::vector<int32_t> keys(static_cast<std::size_t>(std::max(room, 0)));
    int32_t found = static_cast<int32_t>(keys.size());
    int32_t status = 0;
    LXEATT(type, keys, found, status);
    for (int32_t i = 0; i < std::min(found, room); ++i) {
        if (!writer.add(keys[static_cast<std::size_t>(i)])) return;
    }
}

// The current element's type, 0 when it cannot be read.
int32_t current_type() {
    int32_t type = 0;
    DGETI(kTypeAttribute, type);
    if (db_last_error() == 0) return type;
    db_clear_error();
    return 0;
}

// The definition lists of the element types asked about since the last
// switch of databases: the permission check asks one for every put.
std::map<int32_t, std::vector<int32_t>>& definition_lists() {
    static std::map<int32_t, std::vector<int32_t>> lists;
    return lists;
}

template <std::size_t N>
bool listed(const std::array<int32_t, N>& list, int32_t count, int32_t attribute) {
    return std::find(list.begin(), list.begin() + count, attribute) != list.begin() + count;
}

}  // namespace

void QATTLS(int32_t type, bool include_invisible, std::span<int32_t> list, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("attlib/QATTLS");
    status = 1;
    ListWriter writer(list, kMostListed);
    const auto done = [&] {
        count = writer.count();
        status = writer.full() ? 1 : 0;
    };
    if (type == kTubeType) {
        for (const int32_t attribute : kTubeAttributes) writer.add(attribute);
        return done();
    }
    for (const int32_t attribute : {kNameAttribute, kTypeAttribute, kLockAttribute, kOwnerAttribute}) {
        writer.add(attribute);
    }
    std::vector<int32_t> defined(kMostDefined);
    std::vector<int32_t> kinds(kMostDefined);
    int32_t defined_count = kMostDefined;
    DGETAL(type, defined, kinds, defined_count);
    if (db_last_error() != 0) {
        count = writer.count();
        status = 1;
        return;
    }
    for (int32_t i = 0; i < std::clamp(defined_count, 0, kMostDefined); ++i) {
        int32_t attribute = defined[static_cast<std::size_t>(i)];
        if (attribute == kNameAttribute || user_defined(attribute)) continue;
        int32_t replacement = 0;
        int32_t read = 0;
        ATAINT(attribute, kEnumerationProperty, replacement, read);
        if (read == 0 && replacement != 0) attribute = replacement;
        if (!include_invisible && QINVIS(attribute)) continue;
        if (attribute == kDetailAttribute && kinds[static_cast<std::size_t>(i)] == kReferenceKind) {
            attribute = kDetailReferenceAttribute;
        }
        bool invisible = false;
        ATALOG(attribute, kInvisibleProperty, invisible, read);
        if (read == 0 && invisible) continue;
        if (!writer.add(attribute)) return done();
    }
    append_user_defined(type, writer, writer.room());
    done();
}

void QATTLD(int32_t type, std::span<int32_t> list, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("attlib/QATTLD");
    ListWriter writer(list, std::min(count, kMostDefined + 1));
    status = 1;
    writer.add(kLockAttribute);
    writer.add(kOwnerAttribute);
    std::vector<int32_t> defined(static_cast<std::size_t>(std::max(writer.room(), 0)));
    std::vector<int32_t> kinds(defined.size());
    int32_t defined_count = static_cast<int32_t>(defined.size());
    DGETAL(type, defined, kinds, defined_count);
    if (db_last_error() != 0) {
        db_clear_error();
        count = writer.count();
        return;
    }
    for (int32_t i = 0; i < std::clamp(defined_count, 0, static_cast<int32_t>(defined.size())); ++i) {
        writer.add(defined[static_cast<std::size_t>(i)]);
    }
    append_user_defined(type, writer, writer.room());
    count = writer.count();
    status = writer.full() || defined_count > static_cast<int32_t>(defined.size()) ? 1 : 0;
}

bool QATTAL(int32_t attribute) {
    const RoutineTrace<kDatabaseAccessFlag, 2> trace("attlib/QATTAL");
    std::array<int32_t, kMostListed> list{};
    int32_t count = 0;
    int32_t status = 0;
    QATTLS(current_type(), false, list, count, status);
    db_clear_error();
    return listed(list, count, attribute);
}

bool QATTA2(int32_t attribute) {
    const RoutineTrace<kDatabaseAccessFlag, 2> trace("attlib/QATTA2");
    const int32_t type = current_type();
    auto& lists = definition_lists();
    auto found = lists.find(type);
    if (found == lists.end()) {
        std::vector<int32_t> list(kMostDefined + 1);
        int32_t count = static_cast<int32_t>(list.size());
        int32_t status = 0;
        QATTLD(type, list, count, status);
        list.resize(static_cast<std::size_t>(count));
        std::sort(list.begin(), list.end());
        found = lists.emplace(type, std::move(list)).first;
    }
    return std::binary_search(found->second.begin(), found->second.end(), attribute);
}

void forget_attribute_definition_lists() { definition_lists().clear(); }

void QATTSU(std::span<int32_t> list, int32_t& count) {
    const RoutineTrace<kDatabaseAccessFlag> trace("attlib/QATTSU");
    constexpr int32_t kSuppressedProperty = name_code("QSUPPA");
    int32_t kept = 0;
    for (int32_t i = 0; i < std::clamp(count, 0, static_cast<int32_t>(list.size())); ++i) {
        const int32_t attribute = list[static_cast<std::size_t>(i)];
        bool suppressed = false;
        int32_t status = 0;
        if (!user_defined(attribute)) ATALOG(attribute, kSuppressedProperty, suppressed, status);
        if (user_defined(attribute) || status != 0 || !suppressed) list[static_cast<std::size_t>(kept++)] = attribute;
    }
    count = kept;
}

}  // namespace krv
