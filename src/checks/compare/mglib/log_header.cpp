// The comparison log's header and trailer.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "checks/compare/mglib/comparison_log.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/mglib/log_lines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/process/system_queries.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace log_lines {

// Writes the opening and closing blocks of the comparison log, starting tagged lines with the
// three characters held in the shared work area. Both writers set that tag before reading it:
// MGLOGM uses "H> " and MGSELX uses "S> ". The settings listings called from MGLOGM read the same
// tag, so their lines match the header's. MGLOGM leaves early when a map or database listing
// fails, and what was already written stays in the log.
std::string tag() { return std::string(MGWORK().line_tag.data(), MGWORK().line_tag.size()); }

// Blanks come first, so a shorter text is padded and a longer one is cut at three characters.
void set_tag(std::string_view text) {
    std::array<char, 3>& line_tag = MGWORK().line_tag;
    line_tag.fill(' ');
    for (std::size_t i = 0; i < text.size() && i < line_tag.size(); ++i) line_tag[i] = text[i];
}

std::string reference_display() {
    const ComparisonWork& w = MGWORK();
    // The stored length is clamped, so a negative one gives an empty name and a large one stops at
    // kDisplayNameLength.
    return std::string(w.reference_display.data(),
                       static_cast<std::size_t>(std::clamp<int32_t>(w.reference_display_length, 0, kDisplayNameLength)));
}

std::string model_display() {
    const ComparisonWork& w = MGWORK();
    return std::string(w.model_display.data(),
                       static_cast<std::size_t>(std::clamp<int32_t>(w.model_display_length, 0, kDisplayNameLength)));
}

}  // namespace log_lines

namespace {

using log_lines::tag;

std::string user_name() {
    std::array<char, 120> user{};
    user.fill(' ');
    SYUSER(user);
    return std::string(trim_right(std::string_view(user.data(), user.size())));
}

// Who and when, as the header and the trailer both write it.
void user_and_time(std::string_view heading) {
    OCMES(tag() + std::string(heading));
    OCMEST(" $S$/" + tag() + "$/", user_name());
    std::array<char, 16> date{};
    date.fill(' ');
    SYDATE(date);
    std::array<char, 8> time{};
    time.fill(' ');
    SYCLCK(time);
    // The first five of the sixteen date characters are skipped and the other eleven printed; of
    // the time, the first five of eight are printed.
    OCMEST(tag() + "Date $S", std::string_view(date.data() + 5, date.size() - 5));
    OCMEST("  Time $S$/", std::string_view(time.data(), 5));
}

constexpr std::string_view kDots = "...............................................";

}  // namespace

void MGLOGM(std::string_view kind, std::string_view scope, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGLOGM");
    log_lines::set_tag("H> ");
    status = 0;
    const std::string t = tag();
    OCMES(t + "$/");
    OCMES(t + "MUVO Comparison Log File$/");
    OCMES(t + "-----------------------$/" + t + "$/");
    user_and_time("Comparison started for");
    OCMES(t + "$/" + t + "$/");
    OCMEST(t + "Comparison: $S", kind);
    OCMEST("  $S$/" + t + "$/", scope);
    OCMES(t + std::string(kDots) + "$/" + t + "$/");
    OCMES(t + "COMPARATOR SETTINGS:$/");
    OCSTAB(22);
    int32_t listed = 0;
    MGQOPT(listed);
    // A failed switch listing only costs this note; the header goes on, unlike a failed map
    // listing below.
    if (listed != 0) OCMES(t + "** Full list of switch settings not available$/");
    OCCTAB();
    OCMES(t + "$/");
    OCMES(t + "ATTRIBUTE MAPPINGS:$/");
    for (const int32_t table : {MGOPTS().reference_map, MGOPTS().model_map}) {
        int32_t mapped = 0;
        MGQMAP(table, mapped);
        if (mapped != 0) {
            // Whatever MGQMAP reported, the caller sees 4.
            status = 4;
            return;
        }
    }
    OCMES(t + std::string(kDots) + "$/");
    OCMES(t + "$/");
    if (MGOPTS().selected_database != 0) {
        // MGINFO's status is handed on as it is, and a failure leaves out the results heading.
        MGINFO(MGOPTS().selected_database, status);
        if (status != 0) return;
    } else {
        OCMES(t + "(No current " + log_lines::reference_display() + " database)$/");
    }
    OCMES(" > $/");
    OCMES(" > COMPARISON RESULTS:$/ > $/");
}

void MGSELX(int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGSELX");
    log_lines::set_tag("S> ");
    status = 0;
    OCMES(tag() + "$/");
    user_and_time("Comparison completed for");
}

}  // namespace krv
