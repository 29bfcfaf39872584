// Opening the model graph: the comparable elements of every model database
// of the MDB indexed and the named ones listed; the diagnostic blocks.
#include <array>
#include <vector>

#include "checks/compare/cmlib/comparison_helpers.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_markers.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_korval/model_state.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_search.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/index_sort.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"

namespace krv {

using namespace model_graph;

namespace {

// Opens the model graph by walking every database of the wanted type in the MDB, from world
// through sites and zones to piping and equipment. Each comparable element goes into an index, and
// the named ones also into a list of labels; no graph objects are made here. GHDESO creates the
// graph and the records of its state, visit_databases calls GHDGET once for each database, and a
// Collector carries counts and status through the walk. The index is sorted after the last element
// has been added. The walk works by moving the kernel's current element, so positions are restored
// explicitly between steps.
constexpr int32_t kObjectCacheSize = 50;
constexpr int32_t kInitialIndexSize = 1000;
// The kernel's answer for a name longer than the field asked for.
constexpr int32_t kNameCut = 23;

// The driver is made once and its handle kept in the shared driver state; it is made again only if
// GHOVCK no longer accepts the handle. GHDESO takes 0 as a failure to create it. The routines are
// given by position, so their order must not change.
int32_t model_driver() {
    DriverState& state = driver_state();
    if (!GHOVCK(state.driver)) {
        state.driver = GHMKOV({GHDFRE, GHDFLB, GHDINF, GHDNTH, GHDSTM, GHDGTM, GHDCAM, GHDOBJ});
    }
    return state.driver;
}

// The members of the current element of one type, in member order.
bool members_of(int32_t member_type, std::vector<ModelId>& members, bool any_type = false) {
    members.clear();
    DBEFOR();
    // An error while positioning before the first member counts as having no members: the list is
    // empty and the result is true.
    if (take_error() != 0) return true;
    while (true) {
        if (any_type) {
            DFIND(kDbDirectionForward, 1);
        } else {
            DFINDI(kDbDirectionForward, kTypeAttribute, member_type, member_type);
        }
        // Running out of members is the normal end and gives true. Any other code gives false, and
        // the vector may then hold only some of the members.
        if (const int32_t code = take_error(); code != 0) return code == kNoMoreMembers;
        members.push_back(own_reference());
        // Finding a member makes it current, so the walk steps back to the owner before looking
        // for the next one.
        DRETUR();
        if (take_error() != 0) return false;
    }
}

// Running state of one database's collection. The walking functions share it by reference and stop
// as soon as status is nonzero, while count and labels keep what had been added by then.
struct Collector {
    int32_t index;
    std::array<int32_t, 2> value;
    int32_t labelled;
    int32_t count = 0;
    int32_t labels = 0;
    int32_t status = 0;

    // Adds the current element; labelled when it has a name.
    void add(std::span<const int32_t, 2> element) {
        DXADD(index, element, value, status);
        if (status != 0) return;
        ++count;
        std::array<int32_t, 2> counted{};
        // Only the return code matters here, not the text. The field is deliberately tiny, so a
        // longer name answers kNameCut, which proves that a name exists just as well as 0 does.
        DDECOD(element, counted, 1);
        const int32_t code = take_error();
        if (code == 0 || code == kNameCut) {
            // References are appended as pairs of words: if the record holds 4 words, the next
            // reference goes into words 5 and 6.
            HADDIA(labelled, HQLNIR(labelled) + 1, element, 2);
            // Counted apart from count, because an unnamed element (kNoName) stays in the index
            // without getting a label.
            ++labels;
        } else if (code != kNoName) {
            status = model_status::kDatabase;
        }
    }
};

// Every zone of every site of the current world.
bool zones_of_world(std::vector<ModelId>& zones) {
    zones.clear();
    std::vector<ModelId> sites;
    const ModelId world = own_reference();
    // The sites are listed in full before any of them is entered, since go_to moves the current
    // element away from the world.
    if (!members_of(type::kSite, sites)) return false;
    for (const ModelId& site : sites) {
        std::vector<ModelId> found;
        if (!go_to(site) || !members_of(type::kZone, found)) return false;
        zones.insert(zones.end(), found.begin(), found.end());
    }
    // The world is made current again for the caller, and failing to get back counts as a failure
    // of the whole call.
    return go_to(world);
}

// Goes down zone, pipe, branch and member, reading each level's complete list before descending,
// because every go_to leaves the element whose members are being listed. Unlike equipment, branch
// members have to pass GHDSIG before they are added.
void collect_piping(Collector& c, const std::vector<ModelId>& zones) {
    for (const ModelId& zone : zones) {
        std::vector<ModelId> pipes;
        if (!go_to(zone) || !members_of(type::kPipe, pipes)) {
            c.status = model_status::kDatabase;
            return;
        }
        for (const ModelId& pipe : pipes) {
            std::vector<ModelId> branches;
            if (!go_to(pipe) || !members_of(type::kBranch, branches)) {
                c.status = model_status::kDatabase;
                return;
            }
            for (const ModelId& branch : branches) {
                std::vector<ModelId> members;
                if (!go_to(branch) || !members_of(0, members, true)) {
                    c.status = model_status::kDatabase;
                    return;
                }
                for (const ModelId& member : members) {
                    bool comparable = false;
                    int32_t element_class = 0;
                    GHDSIG(member, comparable, element_class, c.status);
                    if (c.status != 0) return;
                    // Only comparable members are labelled: a label must
                    // make an item.
                    if (comparable) c.add(member);
                    if (c.status != 0) return;
                }
            }
        }
    }
}

// An equipment-level element, then what lies below it that is one too.
void collect_below(Collector& c, std::span<const int32_t, 2> element, int32_t depth) {
    // The element is added before its depth is tested. At depth kMaxOwnerSteps + 1 it is therefore
    // still indexed, but nothing below it is, and no error is reported.
    c.add(element);
    if (c.status != 0 || depth > kMaxOwnerSteps) return;
    std::vector<ModelId> members;
    if (!go_to(element) || !members_of(0, members, true)) {
        c.status = model_status::kDatabase;
        return;
    }
    for (const ModelId& member : members) {
        int32_t t = 0;
        if (!type_of(member, t)) {
            c.status = model_status::kDatabase;
            return;
        }
        // Nozzles are added without looking below them, sub-equipment and templates are entered
        // recursively, and members of other types are passed over.
        if (t == type::kNozzle) {
            c.add(member);
        } else if (t == type::kSubEquipment || t == type::kTemplate) {
            collect_below(c, member, depth + 1);
        }
        if (c.status != 0) return;
    }
}

// Starts the descent at depth 0 for each equipment directly below a zone.
void collect_equipment(Collector& c, const std::vector<ModelId>& zones) {
    for (const ModelId& zone : zones) {
        std::vector<ModelId> equipment;
        if (!go_to(zone) || !members_of(type::kEquipment, equipment)) {
            c.status = model_status::kDatabase;
            return;
        }
        for (const ModelId& e : equipment) {
            collect_below(c, e, 0);
            if (c.status != 0) return;
        }
    }
}

void visit_databases(int32_t state, int32_t database_type, int32_t& status) {
    const int32_t index = HGETI1(state, word::kIndex);
    const int32_t labelled = HGETI1(state, word::kLabelled);
    const int32_t databases = HGETI1(state, word::kDatabases);
    const std::array<int32_t, 2> value{0, 0};
    int32_t comparable = 0;
    int32_t labels = 0;
    // The search for databases starts from the world, so a failure to get there ends the visit
    // before anything is indexed.
    GEWORL();
    if (take_error() != 0) {
        status = database_error("GHDESO", 1);
        return;
    }
    MDFIND(kDbDirectionFromStart, database_type);
    // Any error from MDFIND ends the loop without setting status, so finding no further database
    // is a normal end. An MDB with no database of this type gives an empty index.
    while (take_error() == 0) {
        int32_t number = 0;
        DGETNO(number);
        // A database met again ends the visit: the MDB holds each once.
        for (int32_t at = 1; at <= HQLNIR(databases); ++at) {
            // If databases 7 and 12 are recorded and 7 comes up again, the visit returns with
            // status 0 and the totals gathered so far.
            if (HGETI1(databases, at) == number) return;
        }
        HADDI1(databases, HQLNIR(databases) + 1, number);
        // Makes the world of this database current, which GHDGET insists on.
        CMWRLD(status);
        if (status != 0) {
            status = database_error("GHDESO", 2);
            return;
        }
        int32_t count = 0;
        int32_t labelled_count = 0;
        GHDGET(index, value, labelled, count, labelled_count, status);
        if (status != 0) {
            status = model_status::kWarning;
            return;
        }
        comparable += count;
        labels += labelled_count;
        // The totals are stored after each database, so the state agrees with the index whenever
        // the loop ends normally.
        HPUTI1(state, word::kComparable, comparable);
        HPUTI1(state, word::kLabels, labels);
        // Collecting has moved the current element deep into the database. Going back to its world
        // gives DAFTER and the next MDFIND a defined place to continue from.
        CMWRLD(status);
        if (status != 0) {
            status = database_error("GHDESO", 3);
            return;
        }
        DAFTER();
        // Clears whatever DAFTER left behind, so that the loop condition judges only the MDFIND
        // that follows.
        take_error();
        MDFIND(kDbDirectionForward, database_type);
    }
}

int32_t new_graph(int32_t& state) {
    return new_driver_graph(model_driver(), kModelStateMarker, kModelStateType, word::kWords, graph_kind::kModel,
                            kObjectCacheSize, state);
}

}  // namespace

// The tests run from cheap to specific and stop at the first failure: the marker word is read only
// once the record is known to exist, to have the right type and to be long enough.
bool GHDSCK(int32_t handle) {
    return handle != 0 && HQEXST(handle) && HQTYPE(handle) == kModelStateType && HQLNIR(handle) >= word::kWords &&
           HGETI1(handle, word::kMarker) == kModelStateMarker;
}

// Returns the flag held in the shared driver state, which GHDESO sets back to 0 at the start of
// each open.
int32_t GHDERR() { return driver_state().error_flag; }

void GHDESO(int32_t database_type, int32_t& graph, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDESO");
    status = 0;
    graph = 0;
    driver_state().error_flag = 0;
    if (model_driver() == 0) {
        status = model_status::kMemory;
        return;
    }
    int32_t state = 0;
    graph = new_graph(state);
    if (graph == 0) {
        status = model_status::kMemory;
        return;
    }
    int32_t index = 0;
    DXCREA(kInitialIndexSize, 2, 2, index, status);
    // The handle is stored before status is looked at, so the state names whatever has been
    // created if the graph has to be freed below.
    HPUTI1(state, word::kIndex, index);
    for (const int32_t w : {word::kConnections, word::kLabelled, word::kDatabases}) {
        int32_t record = 0;
        // After a failure no further records are created, but the loop still runs on and writes 0
        // into the remaining state words.
        if (status == 0) HCRTEL(CMSPAR(), 0, 0, record);
        if (record == 0) status = model_status::kMemory;
        HPUTI1(state, w, record);
    }
    if (status != 0) status = model_status::kMemory;
    if (status == 0) {
        // Keeps the caller's current element across the walk, which moves it through every
        // database visited.
        const KeptStack kept;
        visit_databases(state, database_type, status);
        // The visit usually ends on an error from MDFIND, and a pending one must not leak into the
        // caller's next check.
        take_error();
    }
    if (status == 0) {
        DXSORT(index, status);
        // Negative answers from the sort are accepted as success; only a positive one makes the
        // open fail, as a warning.
        if (status < 0) status = 0;
        if (status != 0) status = model_status::kWarning;
    }
    if (status == 0) {
        ALSETA(HGETI1(graph, 4), kGraphInfoSet, "GTYPE", "KORVAL", 3, status);
        if (status != 0) status = model_status::kWarning;
    }
    if (status == 0) return;
    // Every failure after the graph was created ends here, warnings included, so the caller gets a
    // graph exactly when status is 0.
    int32_t ignored = 0;
    GHFREE(graph, ignored);
    graph = 0;
}

void GHDGET(int32_t index, std::span<const int32_t, 2> value, int32_t labelled, int32_t& count,
            int32_t& labelled_count, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDGET");
    count = 0;
    labelled_count = 0;
    status = 0;
    int32_t t = 0;
    // The current element must be a world, since the sites are read as its members.
    if (!type_of_current(t) || t != type::kWorld) {
        status = internal_error("GHDGET", 1);
        return;
    }
    Collector c{index, {value[0], value[1]}, labelled};
    // The zones are gathered once and used by both walks. Equipment is collected only if piping
    // succeeded.
    std::vector<ModelId> zones;
    if (!zones_of_world(zones)) {
        status = database_error("GHDGET", 2);
        return;
    }
    collect_piping(c, zones);
    if (c.status == 0) collect_equipment(c, zones);
    // The counts are handed back even on failure, and then cover only what was added before it.
    count = c.count;
    labelled_count = c.labels;
    status = c.status;
    // The walkers report just kDatabase; it becomes a numbered database error here, while other
    // codes pass through unchanged.
    if (status == model_status::kDatabase) status = database_error("GHDGET", 3);
}

// Writes the frame around a report of inconsistent model data: START gives the banner with the
// model's display name, END the closing line, and any other text writes nothing. The caller puts
// its own lines between the two calls, and each line of the frame begins with the common prefix.
void GHDIOS(std::string_view text) {
    const std::string_view p = prefix();
    const std::string stars(80, '*');
    if (text == "START") {
        OCMES(p);
        OCMES("$/");
        OCMES(p);
        OCMES(stars);
        OCMES("$/");
        OCMES(p);
        OCMES(stars);
        OCMES("$/");
        OCMES(p);
        OCMES("$/");
        OCMES(p);
        OCMES("**$/");
        const ComparisonWork& work = MGWORK();
        OCMES(p);
        OCMES("****** ");
        OCMES(std::string_view(work.model_display.data(), static_cast<std::size_t>(work.model_display_length)));
        OCMES(" database inconsistent ******$/");
    } else if (text == "END") {
        OCMES(p);
        OCMES("**$/");
    }
}

}  // namespace krv
