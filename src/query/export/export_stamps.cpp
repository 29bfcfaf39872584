// The date and user stamps of the export's header, and the text packing and
// primitive listing the driver may call for.
#include <array>
#include <cstdio>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "database/project/sysdblib/session_values.h"
#include "query/export/export_settings.h"
#include "runtime/console/console.h"
#include "system/process/system_queries.h"
#include "system/text/dates/clock_timers.h"

namespace krv {
namespace {

// Builds the date and user stamps for the export's header, and packs text or lists primitives when
// the driver asks through the callback. Stamps are counted texts, one character per word behind a
// count, and counted_text turns them back into plain strings before they reach the driver. The
// tables here are indexed by clock fields, which are clamped first.
constexpr std::array<std::string_view, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// For a field of blanks only, the search finds nothing and the added 1 wraps to 0, so the whole
// text is erased.
std::string trimmed(std::span<const char> field) {
    std::string text(field.data(), field.size());
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

// The stamp has a fixed width: 3 + 1 + 3 + 1 + 2 + 1 + 8 + 1 + 4 = 24 characters. The clamps keep
// each number within its columns, so a strange clock value cannot shift the text or reach past a
// table.
std::array<int32_t, 25> GETDAT() {
    TimeRecord time{};
    SYTIME(time);
    const auto weekday = static_cast<std::size_t>(std::clamp(time.weekday, 0, 6));
    // Months count from 1 and the table from 0: month 12 gives index 11, "Dec".
    const auto month = static_cast<std::size_t>(std::clamp(time.month, 1, 12) - 1);
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%s %s %2d %02d:%02d:%02d %04d", kWeekdays[weekday].data(),
                  kMonths[month].data(), std::clamp(time.day, 0, 99), std::clamp(time.hour, 0, 99),
                  std::clamp(time.minute, 0, 99), std::clamp(time.second, 0, 99),
                  std::clamp(time.years_since_1900 + 1900, 0, 9999));
    std::array<int32_t, 25> stamp{};
    stamp[0] = 24;
    for (std::size_t i = 0; i < 24; ++i) stamp[i + 1] = static_cast<unsigned char>(text[i]);
    return stamp;
}

namespace {

// The name the session logged in under (its user element's, without the
// "/"), else the operating system's.
std::string login_name() {
    // One word for the count and 120 for the characters.
    std::array<int32_t, 121> name{};
    const ElementWords& user = session_values().user;
    if (!is_null_reference(user)) {
        DDECOD(user, name, 120);
        db_clear_error();
        // A count outside 1 to 120 is taken as no name, and so is a name that is empty once its
        // slash is gone; both fall through to the operating system's user.
        if (name[0] > 0 && name[0] <= 120) {
            std::string text = counted_text(name);
            if (text.starts_with('/')) text.erase(0, 1);
            if (!text.empty()) return text;
        }
    }
    std::array<char, 64> field{};
    SYUSER(field);
    return trimmed(field);
}

}  // namespace

std::vector<int32_t> GETUZE() {
    // Blanks inside a login name are its own; only the field's padding goes.
    std::string login = login_name();
    login.erase(login.find_last_not_of(' ') + 1);
    const std::string text = login + "@" + node_name();
    std::vector<int32_t> stamp;
    stamp.reserve(text.size() + 1);
    // The count covers the login, the "@" and the node name, but not itself.
    stamp.push_back(static_cast<int32_t>(text.size()));
    for (const char c : text) stamp.push_back(static_cast<unsigned char>(c));
    return stamp;
}

int32_t RVPACK(std::span<const int32_t> text, std::span<int32_t> words) {
    // The driver names the room; the text is never read past its end nor the
    // room written past its last word.
    const std::size_t characters = std::min(text.size(), words.size() * 4);
    // Rounds up to whole words: 5 characters need 2, and the unused bytes of the last are zero.
    // With room for one word only 4 characters are taken.
    const std::size_t used = (characters + 3) / 4;
    for (std::size_t w = 0; w < used; ++w) {
        uint32_t packed = 0;
        for (std::size_t b = 0; b < 4; ++b) {
            const std::size_t i = w * 4 + b;
            const uint32_t byte = i < characters ? static_cast<uint32_t>(text[i]) & 0xFFU : 0U;
            // The shifts are 24, 16, 8 and 0, so "PRIM" packs to 0x5052494D on any byte order.
            packed |= byte << (24 - 8 * b);
        }
        words[w] = static_cast<int32_t>(packed);
    }
    return static_cast<int32_t>(used);
}

// Prints six lines: the record's header, three rows of the transform and the two triples.
void PRMTXT(int32_t value, std::span<const float, 12> transform, std::span<const float, 3> first,
            std::span<const float, 3> second) {
    const ExportHeaderRecord& prim = export_settings().prim;
    std::array<char, 160> line{};
    std::snprintf(line.data(), line.size(), "PRIM %d %d %d", prim.first, prim.second, value);
    console_output_line(line.data());
    // The transform is held by columns; the listing shows it by rows.
    for (std::size_t row = 0; row < 3; ++row) {
        // Row 0 takes elements 0, 3, 6 and 9; the last column is elements 9 to 11.
        std::snprintf(line.data(), line.size(), "%g %g %g %g", static_cast<double>(transform[row]),
                      static_cast<double>(transform[3 + row]), static_cast<double>(transform[6 + row]),
                      static_cast<double>(transform[9 + row]));
        console_output_line(line.data());
    }
    for (const auto triple : {first, second}) {
        std::snprintf(line.data(), line.size(), "%g %g %g", static_cast<double>(triple[0]),
                      static_cast<double>(triple[1]), static_cast<double>(triple[2]));
        console_output_line(line.data());
    }
}

std::string counted_text(std::span<const int32_t> counted) {
    std::string text;
    if (counted.empty()) return text;
    // The count is held to the words that follow it, so a count of 40 in a 25-word stamp yields 24
    // characters and a negative one none. The empty span is turned away above, since it has no
    // count to read.
    const auto count = static_cast<std::size_t>(std::clamp<int32_t>(counted[0], 0, static_cast<int32_t>(counted.size()) - 1));
    for (std::size_t i = 1; i <= count; ++i) text.push_back(static_cast<char>(counted[i]));
    return text;
}

}  // namespace krv
