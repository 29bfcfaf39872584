/*
 * Turns the caller's code/value pairs into kernel parameters, adds three fixed ones and hands them
 * to DCONFG with the product, category, user and callbacks. DBCNFG needs its order: the DB_TRACE
 * word goes into a trace flag first, KERROR is cleared, the list is built and perhaps printed, and
 * kernel tracing and plug D follow the DCONFG call. DBCEND ends the use, printing the cache
 * statistics before DFINIS when the configuration flag is set.
 */
#include "database/project/muvo_mrb/kernel_configuration.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/kernel/interface/configuration.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/control/damage_report.h"
#include "database/project/muvo_mrb/kernel_callbacks.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "module/scmechanism/plug_table.h"
#include "runtime/trace/muvo_hash.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"
#include "system/process/system_queries.h"
#include "system/text/environment_text.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

constexpr int32_t kWordsPerPage = 512;
constexpr int32_t kWordsPerLookupEntry = 100;
constexpr int32_t kSmallestLookup = 500;
constexpr int32_t kLookupOverrideAbove = 99;
constexpr int32_t kStackDepth = 100;
constexpr int32_t kTemplates = 13;
constexpr int32_t kSavedStacks = 200;
constexpr std::size_t kTraceSettingCharacters = 32;

constexpr int32_t kProductValue = name_code("KRV");
constexpr int32_t kCategory = name_code("MODEL");

struct TraceCharacter {
    char character;
    int32_t bit;
};
constexpr std::array<TraceCharacter, 9> kTraceCharacters{{
    {'U', 1}, {'1', 16}, {'2', 32}, {'3', 64}, {'4', 128}, {'5', 256}, {'6', 512}, {'M', 8192}, {'P', 16384},
}};

// One kernel parameter with the label of the configuration listing.
struct Parameter {
    int32_t key;
    int32_t value;
    std::string label;
    std::string note;
};

std::vector<Parameter> kernel_parameters(std::span<const int32_t> codes, std::span<const int32_t> values,
                                         int32_t count) {
    std::vector<Parameter> parameters;
    // A negative count becomes 0 before the cast, which would otherwise make it a huge number. The
    // shortest of the three then wins: a count of 3 with two values reads two pairs.
    const std::size_t pairs =
        std::min({static_cast<std::size_t>(std::max(count, 0)), codes.size(), values.size()});
    for (std::size_t i = 0; i < pairs; ++i) {
        const int32_t value = values[i];
        if (codes[i] == kConfigureJunkToken) {
            parameters.push_back({kDbKeyJunkToken, value, " Junk token ", ""});
        } else if (codes[i] == kConfigureMaxDatabases) {
            // One value sets two limits, so open databases and open files get the same maximum.
            parameters.push_back({kDbKeyMaxDatabases, value, " Max open dbs ", ""});
            parameters.push_back({kDbKeyMaxFiles, value, " Max open files ", ""});
        } else if (codes[i] == kConfigureIncoreWords) {
            // The listing shows the derived page count and keeps the size in words as its note;
            // only the number reaches the kernel.
            parameters.push_back({kDbKeyIncorePages, incore_pages(value), " Number incore pages ",
                                  " (" + std::to_string(value) + ") words"});
            parameters.push_back({kDbKeyLookupSize, quick_lookup_size(value), " Quick lookup size ", ""});
        }
    }
    // These three are added whatever the caller passes, so a call without pairs still configures
    // them.
    parameters.push_back({kDbKeyStackDepth, kStackDepth, " Max levels in a DSAVE stack ", ""});
    parameters.push_back({kDbKeyMaxTemplates, kTemplates, " Max number of Template dbs ", ""});
    parameters.push_back({kDbKeyStackCount, kSavedStacks, " Max number of Saved stacks ", ""});
    return parameters;
}

void list_configuration(const std::vector<Parameter>& parameters, std::string_view user) {
    MTRTXT("Morbeck Configuration:", "", true);
    MTRTXT("======================", "", true);
    MTREOL();
    for (const Parameter& parameter : parameters) {
        MTRTXT(parameter.label, std::to_string(parameter.value) + parameter.note, true);
    }
    MTREOL();
    MTRTXT(" Product value(s): ", "1 " + std::string(trim_right(MUVO_Hash(kProductValue).Text())), true);
    MTRTXT(" Category(s): ", "1 " + std::string(trim_right(MUVO_Hash(kCategory).Text())), true);
    MTREOL();
    MTRTXT(" Userid: ", user, true);
    MTREOL();
}

}  // namespace

// Bits are combined with or, so order and repeats do not matter and unknown characters add
// nothing: "U13" gives 1 + 16 + 64 = 81.
int32_t kernel_trace_word(std::string_view setting) {
    int32_t word = 0;
    for (const char c : setting.substr(0, kTraceSettingCharacters)) {
        for (const TraceCharacter& known : kTraceCharacters) {
            if (c == known.character) {
                word |= known.bit;
            }
        }
    }
    return word;
}

// The division drops a partial page: 1000 words give 1 page, 511 give 0.
int32_t incore_pages(int32_t words) { return words / kWordsPerPage; }

// A tuning flag of 100 or more replaces the computed size. Otherwise there is one entry for 100
// words, with a floor of 500: 200000 words give 2000, 30000 give 500.
int32_t quick_lookup_size(int32_t words) {
    const int32_t tuned = trace_flag<kKernelTuningFlag>();
    if (tuned > kLookupOverrideAbove) {
        return tuned;
    }
    return std::max(words / kWordsPerLookupEntry, kSmallestLookup);
}

void kernel_version_plug(int32_t /*what*/, int32_t& length, std::span<char> text) {
    put_padded(text, kKernelVersionText);
    // The length counts the text without its padding and never exceeds the field: 15 in a field of
    // 32, 10 in a field of 10.
    length = static_cast<int32_t>(std::min(kKernelVersionText.size(), text.size()));
}

void DBCNFG(std::span<const int32_t> codes, std::span<const int32_t> values, int32_t count) {
    std::array<char, kTraceSettingCharacters> setting{};
    // The word is only stored in the flag here; DSTTRC passes it on once DCONFG has run. A setting
    // with no known character stores 0, and without a DB_TRACE value the flag keeps what it had.
    if (SYGENV("DB_TRACE", setting) == 1) {
        MTRSFL(kDatabaseInterfaceFlag, kernel_trace_word(view_of(setting)));
    }

    std::array<char, 32> user_field{};
    SYUSER(user_field);
    const std::string_view user = trim_right(view_of(user_field));
    KERSET(0);

    const std::vector<Parameter> parameters = kernel_parameters(codes, values, count);
    if (trace_flag<kKernelConfigurationFlag>() > 0) {
        list_configuration(parameters, user);
    }
    // The two lists run in parallel: the setting at an index belongs to the key at the same index.
    std::vector<int32_t> keys;
    std::vector<int32_t> settings;
    for (const Parameter& parameter : parameters) {
        keys.push_back(parameter.key);
        settings.push_back(parameter.value);
    }
    const std::array<int32_t, 1> products{kProductValue};
    const std::array<int32_t, 1> categories{kCategory};
    DCONFG(keys, settings, static_cast<int32_t>(keys.size()), products, 1, categories, 1, user, 0, DBERRC, DBTRCC,
           DBFATL, DBFULL);
    db_set_damage_reporter(DBDAMG);

    // The flag is read again, so a word set by other means than DB_TRACE also starts the tracing.
    if (const int32_t word = trace_flag<kDatabaseInterfaceFlag>(); word > 0) {
        DSTTRC(word);
    }
    STPLUG('D', plug_value(&kernel_version_plug));
}

void DBCSTA() {
    std::array<int32_t, 5> elements{};
    std::array<int32_t, 2> pages{};
    // The labels below depend on the position of each count in the two arrays, so their order must
    // follow that of DSTOUT.
    DSTOUT(elements, pages);
    MTRTXT("Morbeck Cache statistics:", "", true);
    MTRTXT("=========================", "", true);
    MTREOL();
    MTRTXT("Finding an element", "", true);
    MTRINT(" Current element ", elements[0], true);
    MTRINT(" On current stack ", elements[1], true);
    MTRINT(" In another stack ", elements[2], true);
    MTRINT(" Using ref quick lookup ", elements[3], true);
    MTRINT(" The hard way ", elements[4], true);
    MTRTXT("Getting a page", "", true);
    MTRINT(" From lookup ", pages[0], true);
    MTRINT(" From file ", pages[1], true);
    MTREOL();
}

void DBCEND() {
    if (trace_flag<kKernelConfigurationFlag>() > 0) {
        DBCSTA();
    }
    DFINIS();
}

}  // namespace krv
