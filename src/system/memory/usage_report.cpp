// The memory-area usage report on the channel "DEBUG", and the crash test of
// the manager's error path.
#include "system/memory/usage_report.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "runtime/console/console.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/tracer.h"
#include "system/memory/kestro_records.h"
#include "system/memory/memory_areas.h"
#include "system/text/array_utilities.h"

namespace krv {
namespace {

constexpr std::size_t kShownCharacters = 110;  // of a string in the detail table
constexpr std::size_t kFirstLine = 40;         // characters before "(cont'd)"

// A byte figure may pass the range of an integer insert: it goes in as text.
void figure(std::string_view message, int64_t value) {
    const std::string text = std::to_string(value);
    OCMEST(message, text);
}

void figures(const KestroUsage& usage) {
    figure(", $S used", usage.bytes_used);
    figure(" $S admin", usage.bytes_admin);
    figure(" $S for ugrowth", usage.bytes_user_growth);
    figure(" $S for agrowth$/", usage.bytes_admin_growth);
}

// "Area n" with the tag and the figures, one line.
void area_line(int32_t area, const KestroUsage& usage) {
    std::array<char, kKestroTagLength> tag{};
    HQATAG(area, tag);
    const std::string_view text(tag.data(), tag.size());
    OCMESI("Area $S", area);
    if (text.starts_with("KESTRO")) {
        OCTEXT(" Tag not defined");
    } else {
        OCTEXT(" ");
        OCTEXT(text);
    }
    figures(usage);
}

void element_count(const KestroUsage& usage, std::string_view indent, std::string_view end) {
    OCTEXT(indent);
    if (usage.dead_elements == 0) {
        OCMESI("$S elements" + std::string(end), usage.live_elements);
    } else {
        OCMESI("$S live and", usage.live_elements);
        OCMESI(" $S dead elements" + std::string(end), usage.dead_elements);
    }
}

// Code and position of every character of the text outside blank to tilde.
void odd_characters(std::string_view text, std::string_view indent) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        if (code >= ' ' && code <= '~') continue;
        OCTEXT(indent);
        OCMESI("Contains char $S", code);
        OCMESI(" at position $S$/", static_cast<int32_t>(i + 1));
    }
}

// The words and strings of an element, one row each, under a heading.
void detail_table(int32_t elmnt, std::string_view indent) {
    const int32_t words = HQLNIR(elmnt);
    const int32_t strings = HQLNSA(elmnt);
    OCTEXT(indent);
    OCMES("I/R:  as integers      as reals  Strlen String$/");
    std::array<char, kShownCharacters> shown{};
    for (int32_t i = 1; i <= std::max(words, strings); ++i) {
        std::string_view text;
        int32_t length = 0;
        if (i <= strings) {
            length = HQNCS1(elmnt, i);
            int32_t fetched = 0;
            if (length > 0) HGETS1(elmnt, i, shown, fetched);
            text = std::string_view(shown.data(), static_cast<std::size_t>(fetched));
            odd_characters(text, indent);
        }
        OCTEXT(indent);
        OCINTW(i, 4);
        if (i <= words) {
            OCINTW(HGETI1(elmnt, i), 13);
            OCREAL(HGETRF(elmnt, i), 14, 4);
        } else {
            OCTEXT(std::string(27, ' '));
        }
        OCTEXT("    ");
        if (i <= strings) {
            OCINTW(length, 4);
            if (length > 0) {
                OCTEXT(" ");
                OCTEXT(text.substr(0, kFirstLine));
                if (text.size() > kFirstLine) {
                    OCFLSH();
                    OCTEXT(indent);
                    OCTEXT("(cont'd)");
                    OCTEXT(text.substr(kFirstLine));
                }
                if (static_cast<std::size_t>(length) > kShownCharacters) OCTEXT("..");
            }
        }
        OCFLSH();
    }
}

void element_line(int32_t elmnt, std::string_view indent) {
    OCTEXT(indent);
    OCMESI("$S", elmnt);
    OCMESI(", $S I/R items", HQLNIR(elmnt));
    OCMESI(" $S Strings$/", HQLNSA(elmnt));
}

void all_areas() {
    OCMES("Kestro Areas (bytes):$/");
    KestroUsage total{};
    int32_t live_areas = 0;
    for (int32_t area = 1; area <= kKestroMaxAreas; ++area) {
        if (kestro_area(area) == nullptr) continue;
        KestroUsage usage{};
        HUSAGE(area, usage);
        area_line(area, usage);
        element_count(usage, "          ", "$/");
        ++live_areas;
        total.bytes_used += usage.bytes_used;
        total.bytes_admin += usage.bytes_admin;
        total.bytes_user_growth += usage.bytes_user_growth;
        total.bytes_admin_growth += usage.bytes_admin_growth;
    }
    OCMESI("Total of active $S areas", live_areas);
    figures(total);
}

void one_area(int32_t area, int32_t elmnt) {
    if (kestro_area(area) == nullptr) {
        OCMESI("Area $S not valid$/", area);
        return;
    }
    KestroUsage usage{};
    HUSAGE(area, usage);
    OCMESI("Kestro Area $S (bytes):$/", area);
    area_line(area, usage);
    OCMESI("Max I/R items $S", usage.largest_word_count);
    OCMESI(", Max number of Strings $S", usage.largest_string_count);
    OCMESI(", Max chars in any String $S$/", usage.longest_string);
    element_count(usage, "", ":$/");
    int32_t top = 0;
    while (HSCNAR(area, top)) {
        int32_t owner = 0;
        if (HQTREE(top, 7, owner)) continue;
        int32_t current = 0;
        int32_t step = 0;
        int32_t depth = 0;
        while (HSCNTR(top, current, step)) {
            if (step == 7) {
                --depth;
                continue;
            }
            if (step == 6 && current != top) ++depth;
            const std::string indent(static_cast<std::size_t>(std::max(depth, 0)), ' ');
            element_line(current, indent);
            if (elmnt > 0) detail_table(current, indent);
        }
    }
}

}  // namespace

void SYSUSE(int32_t area, int32_t elmnt) {
    const RoutineTrace<kGeneralCommandsFlag> trace("misc/SYSUSE");
    OCPUSH();
    OCSEL("DEBUG");
    if (area == 0) {
        all_areas();
    } else if (area > 0) {
        one_area(area, elmnt);
    } else if (elmnt > 0) {
        if (HQEXST(elmnt)) {
            OCMESI("Kestro Element $S:$/", elmnt);
            OCMESI("$S I/R items", HQLNIR(elmnt));
            OCMESI(", $S Strings$/", HQLNSA(elmnt));
            detail_table(elmnt, "");
        } else {
            OCMESI("Element $S not valid$/", elmnt);
        }
    }
    OCPOP();
}

void KILKST() {
    CONOUT("The program should die shortly with a Kestro crash...");
    constexpr std::array<std::string_view, 4> kLevels = {
        "muvo_mrb/KILKST", "muvo_mrb/KILKST1", "muvo_mrb/KILKST2", "muvo_mrb/KILKST3"};
    for (std::string_view level : kLevels) MTRENT(level, kDatabaseInterfaceFlag);
    int32_t seed = -1;
    while (HGETI1(RNDINT(-1000, 1000, seed), 1) != -42) {
    }
    for (std::size_t i = 0; i < kLevels.size(); ++i) MTREXT(kDatabaseInterfaceFlag);
}

}  // namespace krv
