// Executing a rule, and bringing the rules that depend on a changed value up
// to date in dependency order.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/access/getattlib/getter_checks.h"
#include "database/access/xrules/rule_internals.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

using namespace xrules;

// The limit is applied while SARDEP expands its list; entries taken from the changed element's own
// lists go in before it is tested.
constexpr int32_t kMostWork = 500;
constexpr int32_t kMostCycle = 500;
constexpr int32_t kTerminal = -1;  // no attribute code is negative here

// The unit a plain number of the attribute stands in: the current distance
// or bore unit for those classes, else none.
int32_t current_unit_of(int32_t attribute) {
    int32_t unit_class = 0;
    int32_t status = 0;
    ATAHAS(attribute, kUnitProperty, unit_class, status);
    if (status != 0) return 0;
    if (unit_class == kDistanceClass) return QDISUN();
    if (unit_class == kBoreClass) return QBORUN();
    return 0;
}

// Put errors are reported by the rule routines, not by each put.
class QuietPuts {
public:
    // The end switches reporting on whatever it was before, so a guard nested in another would end
    // the quiet of the outer one early.
    QuietPuts() { BPSETF(false); }
    ~QuietPuts() { BPSETF(true); }
    QuietPuts(const QuietPuts&) = delete;
    QuietPuts& operator=(const QuietPuts&) = delete;
};

bool put_value(Element element, int32_t type, int32_t attribute, int32_t kind, const RuleValue& value) {
    bool ok = false;
    // This attribute is chosen by code before the kind is looked at, and is put as an integer
    // number of hundredths: 12.34 becomes 1234.
    if (attribute == kHundredths) {
        int32_t hundredths = 0;
        if (value.reals.empty() || !rounds_to_integer(value.reals.front() * 100.0F, hundredths)) return false;
        APUTI(attribute, hundredths, element, type, ok);
        return ok;
    }
    switch (kind) {
        case 1: APUTI(attribute, value.integer, element, type, ok); break;
        case 2:
            if (value.reals.empty()) return false;
            // No keys means a plain rule with one real. With keys the whole array goes out,
            // including the held values that SARXSB carried over.
            if (value.keys.empty()) {
                APUTR(attribute, value.reals.front(), element, type, ok);
            } else {
                APUTRA(attribute, value.reals, static_cast<int32_t>(value.reals.size()), element, type, ok);
            }
            break;
        case 7:
        case 8:
        case 9: APUTRA(attribute, value.position, value.position_count, element, type, ok); break;
        case 3: APUTL(attribute, value.logical, element, type, ok); break;
        case 4:
            APUTTX(attribute, value.text, value.text.empty() ? 0 : value.text[0], element, type, ok);
            break;
        case 5: APUTF(attribute, value.reference, element, type, ok); break;
        default: return false;
    }
    return ok;
}

using Key = std::pair<std::array<int32_t, 2>, int32_t>;

bool same(const std::array<int32_t, 2>& a, const std::array<int32_t, 2>& b) { return a == b; }

}  // namespace

void xrules::scale_plain_numbers(int32_t attribute, int32_t kind, RuleValue& value) {
    // Only a real without a unit is scaled, and only where the attribute's current unit is inches
    // or feet and inches. The number is read as inches and becomes millimetres: 2 gives 50.8. A
    // value of 600000 lies between the bounds below and is left alone.
    if (value.dimension != kPlainDimension || kind != 2) return;
    const int32_t unit = current_unit_of(attribute);
    if (unit != kInches && unit != kFeetInches) return;
    for (float& v : value.reals) {
        // Name codes held as reals lie between the bounds and stay as they are.
        if (v <= 531442.0F || v >= 387951936.0F) v *= 25.4F;
    }
}

// The element must also be the current one: SARGRL reads the rule from the current element, while
// the put goes to the element passed in. A failure in SARGRL is returned as it is, without a put.
void SAREXE(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t& status) {
    const RuleTrace trace("xrules/SAREXE");
    status = 0;
    const int32_t kind = attribute_kind(attribute);
    RuleValue value;
    SARGRL(attribute, kind, value, status);
    if (status == 0) {
        scale_plain_numbers(attribute, kind, value);
        bool ok = false;
        {
            // The inner block ends the quiet before the error is fetched and turned into a status.
            const QuietPuts quiet;
            ok = put_value(element, type, attribute, kind, value);
        }
        if (!ok) {
            int32_t error = 0;
            BPGETE(error);
            db_clear_error();
            // A locked element keeps its own status so that callers can tell it from other
            // refusals; SARCKM, for one, does not print it.
            status = error == kLocked ? kLocked : kPutRefused;
            if (status == kPutRefused) set_rule_inserts(attribute, element);
        } else if (trace_flag(kNumberingValuesFlag) == 1) {
            print_rule_message(kExecuted, attribute, element);
        }
    }
    // Runs after failures too, since SARXSB may have set design parameters before a later step
    // went wrong.
    GTPINI();
}

// Collects the rules that follow from a changed value and has SARUPD run them. The changed element
// must be current, because the first lists are read there. An entry names a source and a
// dependant: if B reads X and C reads B, the work is X to B, B to C, and C to nothing.
void SARDEP(std::span<const int32_t, 2> element, int32_t /*type*/, int32_t attribute, int32_t& status) {
    const RuleTrace trace("xrules/SARDEP");
    status = 0;
    // Most changed values have no dependants: one read of one list tells.
    if (!has_dependants()) return;
    bool equal = true;
    const DependencyLists first = read_lists(kMostEntries, equal);
    if (first.dependants.empty() || !equal) return;
    const std::array<int32_t, 2> origin{element[0], element[1]};
    std::vector<RuleWork> work;
    for (int32_t i = 0; i < first.count(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (first.masters[k] != attribute) continue;
        work.push_back({origin, attribute, {first.dependants[2 * k], first.dependants[2 * k + 1]}, first.rules[k]});
    }
    if (work.empty()) return;
    bool dropped = false;
    {
        const GetterFrame frame;
        // Holds the sources whose lists have been read. Without it a cycle such as A to B to A
        // would add the same entries until the room ran out.
        std::map<Key, bool> expanded;  // the sources of the list
        expanded[{origin, attribute}] = true;
        const auto add = [&work, &dropped](const RuleWork& entry) {
            if (static_cast<int32_t>(work.size()) >= kMostWork) {
                dropped = true;
                return false;
            }
            work.push_back(entry);
            return true;
        };
        std::size_t level_start = 0;
        while (level_start < work.size() && !dropped) {
            // The end of the level is fixed before the loop because add lengthens the list; new
            // entries form the next level.
            const std::size_t level_end = work.size();
            for (std::size_t e = level_start; e < level_end && !dropped; ++e) {
                // This must be a copy: add may make the vector reallocate, which would leave a
                // reference to the entry dangling.
                const RuleWork entry = work[e];
                if (is_null_reference(entry.dependant)) continue;
                const Key source{entry.dependant, entry.dependant_attribute};
                if (expanded.contains(source)) continue;
                if (!go_to_reference(entry.dependant)) continue;
                expanded[source] = true;
                bool lists_equal = true;
                const DependencyLists lists = read_lists(kMostEntries, lists_equal);
                bool matched = false;
                if (lists_equal) {
                    for (int32_t i = 0; i < lists.count() && !dropped; ++i) {
                        const auto k = static_cast<std::size_t>(i);
                        if (lists.masters[k] != entry.dependant_attribute) continue;
                        matched = true;
                        add({entry.dependant, entry.dependant_attribute,
                             {lists.dependants[2 * k], lists.dependants[2 * k + 1]}, lists.rules[k]});
                    }
                }
                // SARUPD runs sources, not dependants, so a rule that nothing depends on needs an
                // entry with itself as source and a null dependant. A rule whose own lists are
                // unequal gets one too and is still run.
                if (!matched && !dropped) add({entry.dependant, entry.dependant_attribute, {0, 0}, kTerminal});
            }
            level_start = level_end;
        }
        SARUPD(element, attribute, work, status);
    }
    // Rules beyond the list's room are left stale: say so.
    if (dropped) {
        // Replaces whatever SARUPD returned; the entries that did fit have been run by then.
        status = kNotAllUpdated;
        set_rule_inserts(attribute, element);
    }
}

// Runs the sources so that each comes after the rules it waits for. If B and C read X and D reads
// both, D starts with a count of 2, falls to 0 once B and C have run, and is then executed a
// single time.
void SARUPD(std::span<const int32_t, 2> element, int32_t attribute, std::span<const RuleWork> work,
            int32_t& status) {
    const RuleTrace trace("xrules/SARUPD");
    status = 0;
    const std::array<int32_t, 2> origin{element[0], element[1]};
    std::vector<bool> live(work.size(), true);
    // How many live entries name each (element, attribute) as dependant.
    std::map<Key, int32_t> waiting;
    for (const RuleWork& entry : work) {
        // Null dependants are not counted, as they stand for no rule that could be waited for.
        if (!is_null_reference(entry.dependant)) ++waiting[{entry.dependant, entry.dependant_attribute}];
    }
    std::vector<Key> cycle;
    const auto run = [&status](const Key& rule) {
        if (!go_to_reference(rule.first)) {
            print_rule_message(kUnreachable, rule.second, rule.first);
            return false;
        }
        SAREXE(rule.first, current_element_type(), rule.second, status);
        return true;
    };
    const GetterFrame frame;
    for (;;) {
        std::size_t taken = work.size();
        bool any_live = false;
        for (std::size_t i = 0; i < work.size(); ++i) {
            if (!live[i]) continue;
            any_live = true;
            const auto found = waiting.find({work[i].source, work[i].source_attribute});
            // A source that is missing from the map or down to 0 has no live entry still to change
            // it, so it may run now.
            if (found == waiting.end() || found->second == 0) {
                taken = i;
                break;
            }
        }
        if (!any_live) break;
        const bool in_cycle = taken == work.size();
        // With live entries left and none free, each remaining source waits for another, so there
        // is a cycle. The first live one is taken to break it and remembered for the check at the
        // end.
        if (in_cycle) taken = static_cast<std::size_t>(std::find(live.begin(), live.end(), true) - live.begin());
        const Key source{work[taken].source, work[taken].source_attribute};
        if (in_cycle) {
            if (static_cast<int32_t>(cycle.size()) < kMostCycle) {
                cycle.push_back(source);
            } else {
                status = kNotAllUpdated;
            }
        }
        // The original value was changed by the caller before this call and is not executed here,
        // though its entries must still be released.
        if (!(same(source.first, origin) && source.second == attribute)) run(source);
        // All entries of the source die together, so it is not run again from this loop. At least
        // the taken entry goes in each round, which is why the loop ends.
        for (std::size_t i = 0; i < work.size(); ++i) {
            if (!live[i] || !same(work[i].source, source.first) || work[i].source_attribute != source.second) continue;
            live[i] = false;
            if (!is_null_reference(work[i].dependant)) --waiting[{work[i].dependant, work[i].dependant_attribute}];
        }
    }
    // Sources taken to break a cycle may have run on values that changed later. Each is verified
    // once all the others have run, and executed again only if it no longer agrees; this is done
    // once, not repeated until the values settle.
    for (const Key& rule : cycle) {
        if (!go_to_reference(rule.first)) {
            print_rule_message(kUnreachable, rule.second, rule.first);
            continue;
        }
        bool consistent = true;
        SARVER(rule.first, current_element_type(), rule.second, true, consistent, status);
        if (consistent) continue;
        print_rule_message(kCycleExecutedAgain, rule.second, rule.first);
        run(rule);
    }
}

}  // namespace krv
