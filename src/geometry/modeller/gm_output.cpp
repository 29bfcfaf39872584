/*
 * Serves the library's output calls: it opens and closes the journal and listing files, prints
 * objects, trees and facets to the current listing stream, and reports times and memory. The
 * printing calls that take an id journal their command before they check it, so a rejected id
 * still leaves its line in the journal. The streams and settings are shared by all these calls,
 * and the journal's pointer and its journal_on flag have to change together. Monitoring keeps a
 * record of its own between calls, which holds the starting point of the reported times.
 */
#include "geometry/modeller/gm_output.h"

#include <cstdio>
#include <optional>
#include <ostream>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_iterator.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_settings.h"
#include "system/process/process_timers.h"

namespace {

// The column at which the figures of a timing line end; names fill the space to their left.
constexpr int32_t kReportWidth = 72;

// "%a %b %d %I:%M:%S %Y" of the local time.
std::string date_text() {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    krv::TimeRecord t{};
    krv::SYTIME(t);
    // Hours 0 and 12 both show as 12, and 13 shows as 01.
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    char text[64];
    // The double remainder keeps the table index in range even for a negative value: weekday -1
    // gives 6, month 0 gives index 11.
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %d", kDays[(t.weekday % 7 + 7) % 7],
                  kMonths[((t.month - 1) % 12 + 12) % 12], t.day, hour12, t.minute, t.second,
                  t.years_since_1900 + 1900);
    return text;
}

// A file stream that is still open refuses a second open, so it is closed first, and clear drops
// error flags left from earlier use. Appending keeps what the file already holds.
bool open_for_appending(std::ofstream& file, std::string_view path) {
    if (file.is_open()) file.close();
    file.clear();
    file.open(std::string(path), std::ios::out | std::ios::app);
    return file.is_open() && file.good();
}

// The OVERALL scope and the reference the monitoring report measures from.
struct MonitoringRecord {
    TimingNode* overall_node = nullptr;
    // Optional because the scope has to outlive the call that starts it: it runs from the first
    // non-zero monitoring level until level 0 resets it.
    std::optional<TimingScope> overall;
    krv::TimerRecord reference{};
};

// Built on first use and then shared, so the reference and the running scope carry over from one
// monitoring call to the next.
MonitoringRecord& monitoring() {
    static MonitoringRecord record;
    return record;
}

void take_monitoring_reference() { krv::SYTIM0(monitoring().reference); }

void monitoring_report(std::ostream& os) {
    // Both times are read before anything is written, so producing the report does not add to
    // them.
    const float cpu = krv::SYCPUF(monitoring().reference);
    const float elapsed = krv::SYTIMF(monitoring().reference);
    gm_timing_report(os);
    os << "\n";
    os << "MONDRA times:  CPU = " << cpu << "  Elapsed = " << elapsed << "\n\n";
    os << "OVX version:  " << gm_version_text << "\n\n";
    os.flush();
}

// Records the settings in force at the start of the journal, since the commands that follow depend
// on these defaults. Numbers come out with the precision the caller has set on the stream.
void write_header(std::ostream& os) {
    const GM_Settings& s = gm_settings();
    os << "$( Setting of global variables: $)\n\n";
    os << "wrtstr 'Running log initialised at " << date_text() << "'\n";
    os << "writenl\n\n";
    os << "gmstol " << s.default_facet_tolerance << "\n";
    os << "gmsnmt " << s.default_normalisation_tolerance << "\n";
    os << "gmstnt " << s.default_tangent_tolerance << "\n";
    os << "gmsrst " << s.resolution_tolerance << "\n";
    os << "gmslab " << s.default_label << "\n";
    os << "gmsclm " << s.clash_mode << "\n\n";
    os << "$( Direct logging: $)\n\n";
    os.flush();
}

}  // namespace

void gm_FileLogging(std::string_view path) {
    static GM_CallSite site{"GMFLOG/gm_FileLogging"};
    gm_call(site, [&] {
        GM_OutputStreams& streams = gm_output_streams();
        GM_Settings& settings = gm_settings();
        // The old journal is shut down before the new path is tried, so a failed open leaves
        // journalling off rather than going on in the previous file.
        if (settings.journal_on) streams.journal_file.close();
        settings.journal_on = false;
        streams.journal = nullptr;
        if (!open_for_appending(streams.journal_file, path)) {
            gm_message(2100, std::string(site.prefix) + " - Open File Failed");
            return;
        }
        // Set before the header is written, so that tolerances there and in later lines keep 15
        // significant digits instead of the stream's default 6.
        streams.journal_file.precision(15);
        // The pointer and the flag are set once the file is known to be open; until then no
        // journal line can reach it.
        streams.journal = &streams.journal_file;
        settings.journal_on = true;
        write_header(streams.journal_file);
    });
}

void gm_FileLoggingClose() {
    static GM_CallSite site{"GMFLGX/gm_FileLoggingClose"};
    gm_call(site, [&] {
        GM_OutputStreams& streams = gm_output_streams();
        // The flag tells whether a journal file is open, so calling this with no journal running
        // changes nothing.
        if (gm_settings().journal_on) streams.journal_file.close();
        gm_settings().journal_on = false;
        streams.journal = nullptr;
    });
}

void gm_FileListing(std::string_view path) {
    static GM_CallSite site{"GMFLIS/gm_FileListing"};
    gm_call(site, [&] {
        // The path is followed by its length in characters, 5 for a.lis. The line is written
        // before the open, so a failed attempt is journalled too.
        gm_journal_line("gmflis '", path, "' ", path.size());
        GM_OutputStreams& streams = gm_output_streams();
        // Cleared first because opening closes the file of the previous listing; after a failure
        // the pointer stays null instead of naming a closed stream.
        streams.listing = nullptr;
        if (!open_for_appending(streams.listing_file, path)) {
            gm_message(2100, std::string(site.prefix) + " - Open File Failed");
            return;
        }
        streams.listing = &streams.listing_file;
        streams.listing_file << "****** Start of output redirected at " << date_text() << "\n";
        // Flushed at once, so the start mark is in the file even if no listing output follows.
        streams.listing_file.flush();
    });
}

void gm_FileListingClose() {
    static GM_CallSite site{"GMFLSX/gm_FileListingClose"};
    gm_call(site, [&] {
        gm_journal_line("gmflsx ");
        GM_OutputStreams& streams = gm_output_streams();
        // The pointer below is cleared whether or not there was a file to close, so repeated calls
        // do no harm.
        if (streams.listing_file.is_open() && streams.listing_file.good()) streams.listing_file.close();
        streams.listing = nullptr;
    });
}

void gm_OutputAllObjects() {
    static GM_CallSite site{"GMOALL/gm_OutputAllObjects"};
    gm_call(site, [&] {
        gm_journal_line("gmoall");
        std::ostream& os = gm_listing_stream();
        // The ids are a snapshot in increasing order, so objects print in the order they were
        // created. Each id is looked up again as its turn comes.
        for (const int32_t id : GM_ObjectRegistry::instance().ids()) {
            os << "\n";
            gm_find_object(id)->printOn(os);
            os << "\n";
        }
        os.flush();
    });
}

void gm_OutputAllObjectsBrief() {
    static GM_CallSite site{"GMOALB/gm_OutputAllObjectsBrief"};
    gm_call(site, [&] {
        gm_journal_line("gmoalb");
        std::ostream& os = gm_listing_stream();
        // Unused objects are collected during the walk and listed after the trees, so that they do
        // not break up the tree output.
        std::vector<const GM_UserObject*> unused;
        for (const int32_t id : GM_ObjectRegistry::instance().ids()) {
            const GM_UserObject* object = gm_find_object(id);
            if (object->isUnused()) {
                // The unused test comes first, so an unused item appears in the closing list and
                // not as a tree of its own.
                unused.push_back(object);
            } else if (object->isOfType(1)) {
                // The cast relies on the isOfType(1) test just made; an object that fails it and
                // is in use prints nothing.
                const auto* item = static_cast<const GM_Item*>(object);
                // Trees start at items without owners; one that has an owner is not started again
                // at the top level.
                if (item->numberOfOwners() == 0) {
                    item->printTree(os, 0, nullptr);
                    os << "\n";
                }
            }
        }
        if (!unused.empty()) {
            os << "Unused:\n";
            for (const GM_UserObject* object : unused) os << object->nameWithMemory() << "\n";
        }
        os.flush();
    });
}

void gm_OutputTree(int32_t item_id) {
    static GM_CallSite site{"GMOTRE/gm_OutputTree"};
    gm_call(site, [&] {
        gm_journal_line("gmotre", gm_journal_name(item_id));
        GM_Item* item = gm_check_item(item_id, site.prefix);
        if (item == nullptr) return;
        std::ostream& os = gm_listing_stream();
        // The iterator is owned here, so it is destroyed however the walk ends.
        std::unique_ptr<GM_Iterator> walk(gm_make<GM_Iterator>(*item));
        while (walk->isValid()) {
            GM_Item* current = walk->currentItem();
            // A missing current item ends the walk, even if the iterator still calls itself valid.
            if (current == nullptr) break;
            os << "\n";
            current->printOn(os);
            os << "\n";
            walk->next();
        }
        os.flush();
    });
}

void gm_OutputTreeBrief(int32_t item_id) {
    static GM_CallSite site{"GMOTRB/gm_OutputTreeBrief"};
    gm_call(site, [&] {
        gm_journal_line("gmotrb", gm_journal_name(item_id));
        GM_Item* item = gm_check_item(item_id, site.prefix);
        if (item == nullptr) return;
        item->printTree(gm_listing_stream(), 0, nullptr);
        gm_listing_stream().flush();
    });
}

void gm_OutputObject(int32_t object_id) {
    static GM_CallSite site{"GMOITM/gm_OutputObject"};
    gm_call(site, [&] {
        gm_journal_line("gmoitm", gm_journal_name(object_id));
        // Takes any kind of object, where the tree calls insist on an item.
        GM_UserObject* object = gm_check_object(object_id, site.prefix);
        if (object == nullptr) return;
        std::ostream& os = gm_listing_stream();
        os << "\n";
        object->printOn(os);
        os << "\n";
        os.flush();
    });
}

void gm_DebugOutputFacetData(int32_t item_id, bool normalise) {
    static GM_CallSite site{"GMDOFC/gm_DebugOutputFacetData"};
    gm_call(site, [&] {
        gm_journal_line("gmdofc", gm_journal_name(item_id), normalise ? 1 : 0);
        GM_3DItem* item = gm_check_3d_item(item_id, site.prefix);
        if (item == nullptr) return;
        // Works on a freshly computed structure with a default request, so normalising it below
        // affects this printout's own copy of the result.
        std::unique_ptr<GM_FacetStructure> facets = GM_Item::computeFacets(*item, GM_FacetRequest{});
        if (normalise) {
            // Uses the library's default tolerances, not any the item may carry, and asks for
            // normalisation up to stage 2.
            facets->normalise(gm_settings().default_normalisation_tolerance, gm_settings().default_tangent_tolerance, 2);
        }
        std::ostream& os = gm_listing_stream();
        facets->printOn(os);
        os << "\n";
        os.flush();
    });
}

void gm_DebugSetLevel(int32_t level) {
    static GM_CallSite site{"GMDBUG/gm_DebugSetLevel"};
    gm_call(site, [&] {
        // The level is stored unchecked but journalled as unsigned, so -1 is written as
        // 4294967295.
        gm_journal_line("gmdbug ", static_cast<uint32_t>(level));
        gm_settings().debug_level = level;
    });
}

void gm_DebugEmulateInternalFault() {
    static GM_CallSite site{"GMDEIF/gm_DebugEmulateInternalFault"};
    gm_call(site, [&] {
        gm_journal_line("gmdeif");
        std::ostream& os = gm_listing_stream();
        os << "GMDEIF: About to emulate internal fault...\n";
        // Flushed before the fault is raised, so the announcement is out even if the message
        // callback never returns.
        os.flush();
        // This spends one of the limited internal-fault reports. Once they are used up, both lines
        // around it still appear but no message is sent.
        gm_internal_fault("GM_CC", __LINE__);
        os << "GMDEIF: ...emulated fault did not lead to abortion.\n";
        os.flush();
    });
}

void gm_MonitoringSetLevel(int32_t level) {
    gm_journal_line("gmmlev ", static_cast<uint32_t>(level));
    TimingSwitches& switches = timing_switches();
    MonitoringRecord& record = monitoring();
    // Level 0 stops all timing and ends the overall scope. Level 1 times without detail, and any
    // other value, negative ones included, adds the detailed timing.
    if (level == 0) {
        switches.timing_on = false;
        switches.detailed_timing_on = false;
        record.overall.reset();
        return;
    }
    switches.timing_on = true;
    switches.detailed_timing_on = level != 1;
    // Going from one non-zero level to another keeps the running scope, while the reference below
    // is taken anew each time.
    if (!record.overall) record.overall.emplace(record.overall_node, "*** OVERALL ***", true);
    take_monitoring_reference();
}

void gm_MonitoringInitialise() {
    gm_journal_line("gmmini");
    // Clears the figures but keeps the nodes and the switches, so timing goes on from zero if it
    // was on.
    for (TimingNode* node = timing_oldest_node(); node != nullptr; node = node->newer) node->reset();
    take_monitoring_reference();
}

void gm_MonitoringOutput() {
    gm_journal_line("gmmout");
    monitoring_report(gm_standard_output());
}

void gm_MonitoringOutputToFile(std::string_view path) {
    gm_journal_line("gmmofl '", path, "' ", path.size());
    // Local to the call, so the file closes on return; as it is opened for appending, successive
    // reports collect in it.
    std::ofstream file;
    if (!open_for_appending(file, path)) {
        gm_message(2100, "GMMOFL/gm_MonitoringOutputToFile - Open file failed");
        return;
    }
    monitoring_report(file);
}

void gm_MonitoringMemory() {
    static GM_CallSite site{"GMMMEM/gm_MonitoringMemory"};
    gm_call(site, [] {});
}

int32_t gm_QueryMemoryUseByObject(int32_t object_id) {
    static GM_CallSite site{"GMQMUO/gm_QueryMemoryUseByObject"};
    return gm_call(site, 0, [&] {
        GM_UserObject* object = gm_check_object(object_id, site.prefix);
        // An id that fails the check counts as 0 bytes.
        return object != nullptr ? object->memoryUse() : 0;
    });
}

int32_t gm_QueryMemoryUseByTree(int32_t item_id) {
    static GM_CallSite site{"GMQMUT/gm_QueryMemoryUseByTree"};
    return gm_call(site, 0, [&] {
        GM_Item* item = gm_check_item(item_id, site.prefix);
        return item != nullptr ? item->treeMemoryUse() : 0;
    });
}

int32_t gm_QueryMemoryUseFull() {
    static GM_CallSite site{"GMQMUF/gm_QueryMemoryUseFull"};
    return gm_call(site, 0, [&] {
        // The size of the library's fixed records themselves; the registry then adds an entry's
        // size and the memoryUse of each live object.
        constexpr auto kFixed = static_cast<int32_t>(sizeof(GM_Settings) + sizeof(GM_OutputStreams) +
                                                     sizeof(GM_ObjectRegistry) + sizeof(MonitoringRecord));
        return kFixed + GM_ObjectRegistry::instance().memoryUse();
    });
}

std::string gm_QueryVersion() {
    static GM_CallSite site{"GMQVER/gm_QueryVersion"};
    return gm_call(site, std::string(), [&] {
        gm_journal_line("gmqver");
        return std::string(gm_version_text);
    });
}

void gm_timing_report(std::ostream& os) {
    // Writes nothing when timing is off or no node exists yet, so a monitoring report then holds
    // just its closing lines.
    if (!timing_switches().timing_on || timing_oldest_node() == nullptr) return;
    os << "\n\n" << std::string("Block").append(35, ' ') << "calls/subcalls  Total  Exclusive\n\n";
    // Called once ahead of the loop: the lines read the stored time in timing_state, so all nodes
    // are measured up to the same moment.
    gm_timing_clock();
    int32_t calls = 0;
    int32_t sub_calls = 0;
    double exclusive = 0.0;
    for (TimingNode* node = timing_oldest_node(); node != nullptr; node = node->newer) {
        gm_timing_report_line(os, *node, calls, sub_calls, exclusive);
    }
    // Sums the exclusive times, not the totals, because a nested block's time would otherwise be
    // counted again in the blocks around it.
    os << "\nOverall: " << calls << "/" << sub_calls << " " << exclusive << "\n";
}

void gm_timing_report_line(std::ostream& os, const TimingNode& node, int32_t& calls, int32_t& sub_calls,
                           double& exclusive) {
    const float now = timing_state().now;
    const float total = node.total.read(now);
    const float own = node.exclusive.read(now);
    // The sums are updated before the test that skips idle nodes, so the overall line covers all
    // nodes, printed or not.
    calls += node.calls;
    sub_calls += node.sub_calls;
    exclusive += own;
    if (node.calls == 0 && total == 0.0F) return;
    char a[32];
    char b[64];
    std::snprintf(a, sizeof a, " %i/%i", node.calls, node.sub_calls);
    std::snprintf(b, sizeof b, " %8.4f %8.4f", static_cast<double>(total), static_cast<double>(own));
    // Where the figures must start to end at column 72: " 3/5" takes 4 characters and two times
    // below 1000 take 18, so the target is 50 and a name of 20 gets 30 spaces.
    const auto target = kReportWidth - static_cast<int32_t>(std::string_view(a).size() + std::string_view(b).size());
    os << node.name;
    auto column = static_cast<int32_t>(node.name.size());
    // A name longer than the target keeps a line to itself, and the figures go on the next, still
    // aligned.
    if (column > target) {
        os << "\n";
        column = 0;
    }
    // Very long figures can push the target below zero; the padding is then 0, not a negative
    // count turned into a huge size.
    os << std::string(static_cast<std::size_t>(target > column ? target - column : 0), ' ') << a << b << "\n";
}
