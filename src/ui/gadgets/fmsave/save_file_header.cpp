// The save file's header: what this program writes into it, and the check of
// a header read back against this program. At the forms debug level 5 the
// version and screen mismatches are printed and let through.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "language/macro/command_engine.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_diagnostics.h"
#include "ui/forms/forms_information.h"
#include "ui/gadgets/fmsave/save_file_state.h"
#include "ui/gadgets/forms_save_file.h"

namespace krv {
namespace {

// The size of the buffer FRTFMV fills and the width to which VURSHD brings both version strings,
// so a difference past the seventh character doesn't count.
constexpr std::size_t kFormsVersionLength = 7;

// The information texts that describe the writing program.
constexpr int32_t kApplicationText = 1;
constexpr int32_t kApplicationVersionText = 2;
constexpr int32_t kZudorerVersionText = 3;
constexpr int32_t kFileFormatText = 4;

// Relies on FRTFMV giving a length of 0 to 7: it is cast to unsigned and used as the count of
// characters copied from the array.
std::string forms_version() {
    std::array<char, kFormsVersionLength> text{};
    int32_t length = 0;
    FRTFMV(text, length);
    return std::string(text.data(), static_cast<std::size_t>(length));
}

// The header's strings in their order, as this program writes them.
std::array<std::string, save_header_word::kStrings> current_strings() {
    // The position here is the string's number less one: fill_save_header stores entry 0 as string
    // 1, and VURSHD looks up its own text at check.string - 1. The order differs from the
    // information text numbers; text 4 goes first, for instance.
    return {FRTINF(kFileFormatText), forms_version(), FRTINF(kApplicationText), FRTINF(kApplicationVersionText),
            FRTINF(kZudorerVersionText)};
}

// The order matters: fill_save_header writes the first two at SCREEN_WIDTH and the last two at
// CHARACTER_WIDTH, while VURSHD reads all four in one run from SCREEN_WIDTH.
std::array<float, 4> current_sizes() {
    const WorkstationRecord& w = workstation_record();
    return {w.screen_width, w.screen_height, w.character_width, w.character_height};
}

std::string sizes_text(std::string_view lead, const std::array<float, 4>& sizes) {
    std::string text(lead);
    for (const float size : sizes) {
        std::array<char, 32> value{};
        // Each size takes a blank and at least 12 places, so 1.5 becomes seven blanks and
        // "1.5000". A huge value from a file is cut at 31 characters instead of overrunning the
        // buffer.
        std::snprintf(value.data(), value.size(), " %12.4f", static_cast<double>(size));
        text += value.data();
    }
    return text;
}

// A mismatch as the check prints it under the override.
void print_mismatch(std::string_view label, std::string_view current, std::string_view saved) {
    // The label brings its own opening parenthesis, which is closed here: "F&M version (" with
    // "7.1" prints "F&M version (7.1)".
    save_file_record(std::string(label) + std::string(current) + ")");
    save_file_record("Warning - retrieved version (" + std::string(saved) + ") wrong");
}

}  // namespace

// Equality, not a minimum: at level 6 mismatches are refused just as at level 0.
bool save_file_override() { return forms_debug_level() == kSaveFileOverrideLevel; }

// The header must already have been created with kWords words and kStrings strings, as
// write_header_area does; nothing here checks it.
void fill_save_header(int32_t header) {
    const std::array<std::string, save_header_word::kStrings> strings = current_strings();
    for (std::size_t i = 0; i < strings.size(); ++i) {
        const std::string_view text = std::string_view(strings[i]).substr(0, kInformationTextLength);
        HPUTS1(header, narrow<int32_t>(i + 1), text, narrow<int32_t>(text.size()));
    }
    const std::array<float, 4> sizes = current_sizes();
    HPUTRA(header, save_header_word::SCREEN_WIDTH, std::span(sizes).first(2), 2);
    HPUTRA(header, save_header_word::CHARACTER_WIDTH, std::span(sizes).last(2), 2);
    const FormsRecord& record = forms_record();
    // Stored as one run from MAIN_FORM, so each position fixes a word number: inserting or moving
    // an entry shifts the words that VURSHD and the reader fetch by name.
    const std::array<int32_t, 11> words{
        record.main_form,          record.request_window, record.command_window, record.application_window,
        record.callback_element,   record.alert_object,   ZEKMAG(),              record.system_object,
        FQSDCP(),                  record.event_packet,   record.both_window,
    };
    HPUTIA(header, save_header_word::MAIN_FORM, words, narrow<int32_t>(words.size()));
}

// Checks shape, strings, sizes and magic number in that order, and the first refusal decides the
// status. The reader goes on to the forms dump only on RESTORED, which is also what a mismatch let
// through by the override leaves.
void VURSHD(int32_t header, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmsave/VURSHD");
    const bool override = save_file_override();
    status = save_file_status::RESTORED;
    // The shape comes first because the later steps fetch strings and words by number. The
    // override prints a warning here but doesn't let the header pass.
    if (!HQEXST(header) || HQLNSA(header) != save_header_word::kStrings ||
        HQLNIR(header) != save_header_word::kWords) {
        if (override) save_file_record("Warning - invalid file format");
        status = save_file_status::INVALID;
        return;
    }
    const std::array<std::string, save_header_word::kStrings> current = current_strings();
    struct TextCheck {
        int32_t string;
        std::string_view label;
        int32_t status;
    };
    // Row order is the order of reporting: when both file format and application name differ, the
    // status is INVALID.
    static constexpr std::array<TextCheck, 5> kTextChecks{{
        {save_header_string::FILE_FORMAT, "File format (", save_file_status::INVALID},
        {save_header_string::FORMS_VERSION, "F&M version (", save_file_status::FORMS_VERSION},
        {save_header_string::APPLICATION, "Application name (", save_file_status::APPLICATION},
        {save_header_string::APPLICATION_VERSION, "Application version (", save_file_status::APPLICATION_VERSION},
        {save_header_string::ZUDORER_VERSION, "Zudorer version (", save_file_status::ZUDORER_VERSION},
    }};
    for (const TextCheck& check : kTextChecks) {
        std::string saved = forms_string(header, check.string);
        std::string mine = current[static_cast<std::size_t>(check.string - 1)];
        if (check.string == save_header_string::FORMS_VERSION) {
            // Cuts a longer version and pads a shorter one, on both sides alike; the padding is
            // trimmed again for the comparison.
            saved.resize(kFormsVersionLength, ' ');
            mine.resize(kFormsVersionLength, ' ');
        }
        if (trim_right(saved) == trim_right(mine)) continue;
        if (override) print_mismatch(check.label, trim_right(mine), trim_right(saved));
        // Another file format is never read, whatever the level.
        if (!override || check.status == save_file_status::INVALID) {
            status = check.status;
            return;
        }
    }
    std::array<float, 4> saved{};
    HGETRA(header, save_header_word::SCREEN_WIDTH, saved, 4);
    // Compared exactly, with no tolerance, so the smallest difference in one size refuses the
    // file. A NaN read from the file equals nothing and counts as a mismatch too.
    if (const std::array<float, 4> mine = current_sizes(); saved != mine) {
        if (!override) {
            status = save_file_status::SCREEN_SIZE;
            return;
        }
        save_file_record("Warning - screen/character sizes different");
        save_file_record(sizes_text("   file: ", saved));
        save_file_record(sizes_text("    w/s: ", mine));
    }
    // The override adds a message but not a pass: the status is MISMATCH at level 5 as well, the
    // same one the reader gives for a differing layout.
    if (HGETI1(header, save_header_word::MAGIC) != ZEKMAG()) {
        if (override) save_file_record("Fatal Error - ZEK magic number mismatch");
        status = save_file_status::MISMATCH;
    }
}

}  // namespace krv
