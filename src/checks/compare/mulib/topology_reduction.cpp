// The reduced copy of a graph: significant items copied with the chains
// between them, each connected set of the other items merged into one new
// item to which the chains leaving the set are glued.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mulib/graph_walks.h"
#include "checks/compare/mulib/walk_support.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/fixed_text.h"

namespace krv {

using namespace walk_support;

namespace {

// Builds a smaller graph with the same topology, walking the source once from its first label.
// MUTOPX asks MUQSIG about each item it meets: a significant one is copied at once, and the others
// are gathered in MergeGroups. Chains are copied by MUADDG and glued to the copied items, while
// the chain ends that touch an insignificant item are remembered in its group. Groups can still
// join while the walk runs, so merge creates their items only after it has ended. A copy handle of
// 0 marks an insignificant item throughout.
constexpr int32_t kNoLabel = -101;
constexpr int32_t kAbsent = -100;

bool same_text_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// The insignificant items met so far, each with its merge group; merged
// groups share one index.
struct MergeGroups {
    std::vector<int32_t> items;   // copies of the item records, for lookups
    // Runs parallel to items: group_of[i] is the group of items[i] and an index into groups and
    // live.
    std::vector<int32_t> group_of;
    std::vector<std::vector<int32_t>> groups;  // connector copies to glue
    // Joined groups are switched off here and not erased, because group numbers are positions and
    // erasing one would shift those after it.
    std::vector<bool> live;

    // The item's group, made (and the item listed) when it has none.
    int32_t group(int32_t item, int32_t& status) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (GHEQOB(items[i], item)) return group_of[i];
        }
        int32_t copy = 0;
        GHCPOB(item, copy, status);
        // Nothing has been added yet, so a failed copy leaves the parallel vectors in step.
        if (status != 0) return -1;
        items.push_back(copy);
        groups.emplace_back();
        live.push_back(true);
        // The new group is the last one, so the first group gets number 0.
        group_of.push_back(static_cast<int32_t>(groups.size()) - 1);
        return group_of.back();
    }
    bool listed(int32_t item, int32_t& g) const {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (GHEQOB(items[i], item)) {
                g = group_of[i];
                return true;
            }
        }
        return false;
    }
    void add(int32_t g, int32_t connector) { groups[static_cast<std::size_t>(g)].push_back(connector); }
    // The item joins the group: when it has a group of its own, the two
    // become one.
    void join(int32_t item, int32_t g, int32_t& status) {
        int32_t other = -1;
        if (!listed(item, other)) {
            int32_t copy = 0;
            GHCPOB(item, copy, status);
            if (status != 0) return;
            items.push_back(copy);
            group_of.push_back(g);
            return;
        }
        // Two items of one group can be connected by a further chain. Going on would append the
        // group's connectors to itself and then clear them.
        if (other == g) return;
        auto& into = groups[static_cast<std::size_t>(g)];
        auto& from = groups[static_cast<std::size_t>(other)];
        into.insert(into.end(), from.begin(), from.end());
        from.clear();
        live[static_cast<std::size_t>(other)] = false;
        // With group_of 0, 1, 1, joining group 1 into group 0 gives 0, 0, 0, and group 0 then
        // holds the connectors of both. The group passed in always survives, so the number MUTOPX
        // holds for its current item stays good.
        std::ranges::replace(group_of, other, g);
    }
    ~MergeGroups() {
        int32_t ignored = 0;
        for (int32_t& item : items) GHOBFR(item, ignored);
    }
};

// MUADDG replaces the handles in place, so after this call chain.at(k) is the copy in the new
// graph and no longer the source object. Callers rely on that when they add chain ends to a group.
void copy_chain(Chain& chain, int32_t n, int32_t graph, int32_t first, int32_t last, int32_t& status) {
    MUADDG(std::span<int32_t>(chain.objects).first(static_cast<std::size_t>(n)), n, graph, first, last, status);
}

// The copies' records once glued, but for those a merge group keeps: the
// new graph updates every live record at each glue, so few stay live.
void drop_copies(Chain& chain, int32_t n, int32_t kept_first, int32_t kept_last) {
    int32_t ignored = 0;
    for (int32_t k = 0; k < n; ++k) {
        int32_t& copy = chain.at(k);
        // With n = 3 and kept_last set, copies 0 and 1 are freed and copy 2 stays for its group.
        // When n is 1, either flag keeps the single copy.
        if (copy == 0 || (k == 0 && kept_first != 0) || (k == n - 1 && kept_last != 0)) continue;
        GHOBFR(copy, ignored);
        copy = 0;
    }
}

// The merge items: one per live group, glued to its connectors, listing
// its merged items by number.
void merge(int32_t graph, MergeGroups& m, int32_t& status) {
    if (m.items.size() != m.group_of.size()) {
        status = walk_status::kInternal;
        return;
    }
    for (std::size_t g = 0; g < m.groups.size() && status == 0; ++g) {
        // The connectors of a joined group have moved to the group that took it in.
        if (!m.live[g]) continue;
        int32_t item = 0;
        GHADOB(graph, object_kind::kItem, item, status);
        if (status != 0) return;
        for (const int32_t connector : m.groups[g]) {
            GHGLUE(item, connector, status);
            if (status != 0) return;
        }
        int32_t list = 0;
        ALCREA(list, status);
        int32_t member = 0;
        for (std::size_t i = 0; i < m.items.size() && status == 0; ++i) {
            if (m.group_of[i] != static_cast<int32_t>(g)) continue;
            ++member;
            // Members are numbered from 1 within the group, and the value is the item's place in
            // the list shared by the groups. Items at indexes 0 and 2 give "1" = 1 and "2" = 3.
            ALSETI(list, kTopologySet, std::to_string(member), static_cast<int32_t>(i) + 1, status);
        }
        if (status == 0) GHSATL(item, list, status);
        int32_t ignored = 0;
        if (list != 0) ALFREE(list, ignored);
    }
}

}  // namespace

// The first source that answers decides: a label makes the item significant, then a non-empty TOPO
// in the comparison set is judged by its text, then the mere presence of TOPO in the export system
// set counts as a junction. An item with none of these is significant. When a read fails,
// significant is still true, so callers must look at the status first.
void MUQSIG(int32_t object, bool merge_junctions, bool& significant, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mulib/MUQSIG");
    significant = true;
    status = 0;
    int32_t kind = 0;
    GHTYPE(object, kind, status);
    if (status != 0) return;
    if (kind != object_kind::kItem) {
        status = walk_status::kNotAnItem;
        return;
    }
    std::array<char, 120> text{};
    GHGETL(object, text, status);
    if (status == 0) return;
    // This is the status of GHGETL for an item without a label, and not walk_status::kNoLabel,
    // which has another value.
    if (status != kNoLabel) return;
    int32_t type = 0;
    GHGETA(object, kComparisonSet, "TOPO", text, type, status);
    if (status != 0 && status != kAbsent) return;
    const std::string_view value = status == 0 ? trim_right(std::string_view(text.data(), text.size())) : "";
    if (!value.empty()) {
        status = 0;
        if (same_text_ignoring_case(value, "TRUE")) {
            significant = true;
        } else if (same_text_ignoring_case(value, "JUNCTION")) {
            // A junction stays an item of its own unless the caller wants junctions merged; texts
            // other than TRUE and JUNCTION make the item insignificant in both cases.
            significant = !merge_junctions;
        } else {
            significant = false;
        }
        return;
    }
    GHGETA(object, kExportSystemSet, "TOPO", text, type, status);
    if (status == kAbsent) {
        status = 0;
        significant = true;
        return;
    }
    // The text read here is not looked at.
    if (status == 0) significant = !merge_junctions;
}

// Creates an object of the same kind in the target graph and gives it the source's attribute list.
// Connections are left to the caller. The copy handle stays set if the attributes fail after the
// object was made.
void MUCOPY(int32_t object, int32_t graph, int32_t& copy, int32_t& status) {
    copy = 0;
    int32_t kind = 0;
    GHTYPE(object, kind, status);
    if (status == 0) GHADOB(graph, kind, copy, status);
    if (status != 0) {
        copy = 0;
        return;
    }
    int32_t list = 0;
    GHGATL(object, list, status);
    if (status == 0) GHSATL(copy, list, status);
    int32_t ignored = 0;
    if (list != 0) ALFREE(list, ignored);
}

// Copies n chain objects in order, frees the source records and leaves the copies in their slots.
// With n = 3 the glues are first_end to copy 0, copy 1 to copy 0, copy 2 to copy 1 and last_end to
// copy 2. An end of 0 stays open. After a failure the span can hold copies in front and source
// objects behind.
void MUADDG(std::span<int32_t> chain, int32_t n, int32_t graph, int32_t first_end, int32_t last_end,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mulib/MUADDG");
    status = 0;
    // An end must be an item of the target graph; passing an item of the source graph gives
    // kOtherGraph.
    const auto end_ok = [&](int32_t end) {
        int32_t kind = 0;
        int32_t owner = 0;
        GHTYPE(end, kind, status);
        if (status != 0) return false;
        if (kind != object_kind::kItem) {
            status = walk_status::kNotAnItem;
            return false;
        }
        GHGROF(end, owner, status);
        if (status == 0 && owner != graph) status = walk_status::kOtherGraph;
        return status == 0;
    };
    for (int32_t e = 0; e < n; ++e) {
        int32_t& object = chain[static_cast<std::size_t>(e)];
        int32_t copy = 0;
        MUCOPY(object, graph, copy, status);
        if (status != 0) return;
        int32_t ignored = 0;
        GHOBFR(object, ignored);
        object = copy;
        // An open first end falls through both branches, so the first copy is left unglued on that
        // side.
        if (e == 0 && first_end != 0) {
            if (!end_ok(first_end)) return;
            GHGLUE(first_end, object, status);
        } else if (e > 0) {
            GHGLUE(object, chain[static_cast<std::size_t>(e) - 1], status);
        }
        if (status != 0) return;
    }
    if (last_end != 0 && n > 0) {
        if (!end_ok(last_end)) return;
        GHGLUE(last_end, chain[static_cast<std::size_t>(n) - 1], status);
    }
}

void MUTOPX(int32_t graph, bool merge_junctions, int32_t& reduced, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mulib/MUTOPX");
    reduced = 0;
    status = 0;
    Walk walk;
    if (!walk.begin(graph, status)) return;
    int32_t start = 0;
    if (!first_label(graph, start, status)) return;
    // The new graph is created only once the source has proved to have a start, so failures before
    // this point return reduced as 0.
    GHMEMO(reduced, status);
    if (status != 0) {
        reduced = 0;
        return;
    }
    MergeGroups merged;
    bool significant = false;
    MUQSIG(start, merge_junctions, significant, status);
    int32_t start_copy = 0;
    if (status == 0 && significant) MUCOPY(start, reduced, start_copy, status);
    if (status == 0) walk.queue(start, start_copy, status);
    Waiting taken;
    while (status == 0 && walk.take(taken)) {
        const int32_t item = taken.item;
        const int32_t copy = taken.copy;
        const bool item_kept = copy != 0;
        // The group is settled before the connections are followed, because chain ends are added
        // to it as they are copied.
        const int32_t group = item_kept ? -1 : merged.group(item, status);
        if (status == 0) walk.visit(item, status);
        std::vector<int32_t> loop_ends;
        int32_t connections = 0;
        if (status == 0) GHNCON(item, connections, status);
        for (int32_t i = 1; i <= connections && status == 0; ++i) {
            Chain chain;
            if (!chain.follow(item, i, status)) break;
            if (!chain.reaches_item()) {
                // A chain that ends at no item is copied whole. From an insignificant item its
                // first copy waits in the group, to be glued when the merge item exists.
                copy_chain(chain, chain.count, reduced, item_kept ? copy : 0, 0, status);
                if (status == 0 && !item_kept) merged.add(group, chain.at(0));
                if (status == 0) drop_copies(chain, chain.count, item_kept ? 0 : 1, 0);
                continue;
            }
            const int32_t far = chain.far();
            bool visited = false;
            GHGETM(far, walk.visited_mark(), visited, status);
            if (status != 0) break;
            const int32_t k = chain.count;
            if (visited && GHEQOB(far, item)) {
                chain.free_far();
                if (listed_loop(loop_ends, chain.at(0))) {
                    chain.free_between();
                    continue;
                }
                int32_t end = 0;
                // MUADDG frees the source records of the chain, so the loop's end needs a copy of
                // its own to be recognised from the other side. These copies are freed after the
                // connections are done.
                GHCPOB(chain.at(k - 2), end, status);
                if (status != 0) break;
                loop_ends.push_back(end);
                if (item_kept) {
                    // Both ends are glued to the same item, which keeps the loop.
                    copy_chain(chain, k - 1, reduced, copy, copy, status);
                } else {
                    copy_chain(chain, k - 1, reduced, 0, 0, status);
                    if (status == 0) {
                        merged.add(group, chain.at(0));
                        // Both ends wait for the merge item. With k = 2 the loop has a single
                        // object, which is then in the group twice and is glued twice.
                        merged.add(group, chain.at(k - 2));
                    }
                }
                if (status == 0) drop_copies(chain, k - 1, item_kept ? 0 : 1, item_kept ? 0 : 1);
                continue;
            }
            // The chain was handled when the far item was taken, so copying it here would double
            // it.
            if (visited) {
                chain.free_all();
                continue;
            }
            bool newly = false;
            Waiting* waiting = walk.meet(chain, newly, status);
            if (status != 0 || waiting == nullptr) break;
            // Significance is decided once, at the first meeting, and the copy is kept in the
            // waiting entry. Later chains to the same item and its own turn in the walk then use
            // that one copy.
            if (newly) {
                bool far_kept = false;
                MUQSIG(waiting->item, merge_junctions, far_kept, status);
                if (status == 0 && far_kept) MUCOPY(waiting->item, reduced, waiting->copy, status);
                if (status != 0) break;
            }
            const int32_t far_copy = waiting->copy;
            const int32_t far_item = waiting->item;
            if (item_kept && far_copy != 0) {
                copy_chain(chain, k - 1, reduced, copy, far_copy, status);
                if (status == 0) drop_copies(chain, k - 1, 0, 0);
            } else if (item_kept) {
                copy_chain(chain, k - 1, reduced, copy, 0, status);
                // The far item may not have a group yet, since it has not been taken; group()
                // makes one or finds the one it has. The last copy, at k - 2, is the object next
                // to it.
                const int32_t far_group = status == 0 ? merged.group(far_item, status) : -1;
                if (status == 0) merged.add(far_group, chain.at(k - 2));
                if (status == 0) drop_copies(chain, k - 1, 0, 1);
            } else if (far_copy != 0) {
                copy_chain(chain, k - 1, reduced, 0, far_copy, status);
                if (status == 0) merged.add(group, chain.at(0));
                if (status == 0) drop_copies(chain, k - 1, 1, 0);
            } else {
                // Between two insignificant items the chain disappears: it is not copied, and the
                // two items end up in the same merge item.
                chain.free_between();
                merged.join(far_item, group, status);
            }
        }
        for (int32_t& end : loop_ends) {
            int32_t ignored = 0;
            GHOBFR(end, ignored);
        }
        int32_t ignored = 0;
        // GHOBFR gets a variable of its own because item is const.
        int32_t freed = item;
        GHOBFR(freed, ignored);
        // Every chain to the item's copy has been glued: nothing reaches it
        // again.
        int32_t copied = copy;
        if (copied != 0) GHOBFR(copied, ignored);
    }
    // By now the joins are complete, so each live group gets exactly one item. GHFINI follows once
    // the last glue has been made.
    if (status == 0) merge(reduced, merged, status);
    int32_t ignored = 0;
    if (status == 0) GHFINI(reduced, status);
    static_cast<void>(ignored);
}

}  // namespace krv
