/*
 * Collects elements for callers that work with integer codes and list handles, using two engines
 * kept between calls. evsetu prepares the logical engine and evscan runs it from a given root;
 * evset2 and evscn2 do the same for the raw engine. Both scans append to one shared list, so
 * several roots can be scanned before evmerg adds the result to the caller's list. evmerg leaves
 * the shared list filled, so evclr must be called before an unrelated selection.
 */
#include "database/objects/db_select.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "database/dictionary/element_types.h"
#include "database/objects/db_iterator_creator.h"
#include "database/objects/db_mrb_iterator.h"
#include "database/objects/db_utils.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

// The engines' process-wide state: one selection runs at a time.
struct DB_SelectEngines {
    // Empty until the first evsetu, which is how evscan knows that nothing has been set up.
    std::optional<DB_Iterator> logical;
    std::unique_ptr<DB_MrbIterator> raw;
    std::vector<DB_Element> collected;
};

DB_SelectEngines& engines() {
    static DB_SelectEngines state;
    return state;
}

std::size_t bounded(int32_t count, std::size_t room) {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    // With room for 3, a count of 5 gives 3 and a count of -1 gives 0.
    return std::min(static_cast<std::size_t>(std::max(count, 0)), room);
}

const DB_Noun* noun_of(int32_t code) {
    const DB_Noun* type = nullptr;
    return DB_Noun::findNoun(code, type) ? type : nullptr;
}

// The length word says how much follows; an array shorter than it claims is
// read only as far as it goes.
DB_Expression expression_of(std::span<const int32_t> words) {
    if (words.empty()) return DB_Expression();
    const std::size_t n = bounded(words[0], words.size());
    return DB_Expression(std::vector<int>(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(n)));
}

}  // namespace

void DB_select::evsetu(std::span<const int32_t> types, std::span<const int32_t> flags, const int32_t& count,
                       std::span<const int32_t> expression, const int32_t& expression_flag,
                       const int32_t& exclusions, const int32_t& exclusion_count) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_select::evsetu");
    std::vector<const DB_Noun*> plain;
    std::vector<const DB_Noun*> members;
    // Types and flags are read in pairs, so the shorter array sets the limit.
    const std::size_t n = bounded(count, std::min(types.size(), flags.size()));
    for (std::size_t i = 0; i < n; ++i) {
        const DB_Noun* type = noun_of(types[i]);
        // A code that names no type is skipped. The low bit of the flag sorts the others: flags 0,
        // 1, 0 put the first and third types in plain and the second in members.
        if (type == nullptr) continue;
        ((flags[i] & 1) != 0 ? members : plain).push_back(type);
    }
    DB_IteratorCreator creator;
    if (!plain.empty()) creator.setTypes(plain);
    if (!members.empty()) creator.setMemberTypes(members);
    if ((expression_flag & 1) != 0) creator.setExpression(expression_of(expression));
    if (exclusion_count > 0) {
        std::vector<DB_Element> excluded;
        DB_Utils::kestroToVector(exclusions, exclusion_count, excluded);
        creator.setExclusions(excluded);
    }
    DB_SelectEngines& state = engines();
    // The iterator is created once and then assigned, so each evsetu replaces the previous setup.
    // Elements already collected stay.
    if (!state.logical) state.logical.emplace();
    *state.logical = creator.getIterator();
}

void DB_select::evscan(std::span<const int32_t, 2> reference, const int32_t& type) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_select::evscan");
    DB_SelectEngines& state = engines();
    if (!state.logical) return;
    DB_Iterator& walk = *state.logical;
    // The type key matters only for a pseudo element; DB_Ref drops any other type.
    walk.reset(DB_Element(DB_Ref(reference[0], reference[1], type)));
    for (walk.firstIncludeRoot(); !walk.isDone(); walk.next()) state.collected.push_back(*walk);
}

void DB_select::evset2(std::span<const int32_t> types, const int32_t& count, std::span<const int32_t> expression,
                       const int32_t& expression_flag) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_select::evset2");
    DB_SelectEngines& state = engines();
    // The previous engine is released before the new one is prepared.
    state.raw.reset();
    std::vector<const DB_Noun*> wanted;
    for (std::size_t i = 0; i < bounded(count, types.size()); ++i) {
        if (const DB_Noun* type = noun_of(types[i])) wanted.push_back(type);
    }
    // The null element stands in as root until evscn2 resets the walk to a real one.
    state.raw = (expression_flag & 1) != 0
                    ? std::make_unique<DB_MrbIterator>(DB_Element(), wanted, expression_of(expression))
                    : std::make_unique<DB_MrbIterator>(DB_Element(), wanted);
}

void DB_select::evscn2(std::span<const int32_t, 2> reference) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_select::evscn2");
    DB_SelectEngines& state = engines();
    if (!state.raw) return;
    DB_MrbIterator& walk = *state.raw;
    walk.reset(DB_Element(DB_Ref(reference[0], reference[1])));
    // The root itself is offered to the walk too, as in evscan.
    for (walk.firstIncludeRoot(); !walk.isDone(); walk.next(true)) state.collected.push_back(*walk);
}

void DB_select::evmerg(int32_t& handle, int32_t& count) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_select::evmerg");
    std::vector<DB_Element> held;
    // A zero handle means that the caller has no list yet, so held stays empty.
    if (handle != 0) DB_Utils::kestroToVector(handle, count, held);
    std::vector<DB_Element> unique;
    DB_Utils::removeDuplicates(engines().collected, unique);
    // Elements already in the caller's list are taken out, so they are neither added nor counted
    // again. With a, b, a, c collected and b held, a and c remain, and a count of 1 becomes 3.
    DB_Utils::difference(unique, held);
    int list = handle;
    DB_Utils::vectorToKestro(unique, list, false);
    handle = list;
    // The count is added to, not set, so it must hold the length of the caller's list on entry.
    count += static_cast<int32_t>(unique.size());
}

void DB_select::evclr() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_select::evclr");
    // Both engines keep their setup, so scanning can go on without another evsetu or evset2.
    engines().collected.clear();
}
