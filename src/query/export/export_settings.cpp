// The export's settings and the callback object through which the driver
// reads them back.
#include "query/export/export_settings.h"

#include <algorithm>

#include "database/project/sysdblib/session_values.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Holds the single settings record of the export and answers the driver's questions from it. The
// driver gets the callback object when it is loaded and reads through it at the time of each call,
// so it sees the settings as they then stand. DEXINI puts the record back to its defaults between
// uses.
class ExportCallbackObject final : public ExportCallback {
public:
    std::array<int32_t, 2> communications_element() override { return session_values().comms; }

    // Keywords must match exactly; an unknown one leaves both integers untouched.
    bool header_record(std::string_view keyword, int32_t& first, int32_t& second) override {
        ExportSettings& settings = export_settings();
        const ExportHeaderRecord* record = nullptr;
        if (keyword == "PRIM") record = &settings.prim;
        else if (keyword == "END:") record = &settings.end;
        else if (keyword == "HEAD") record = &settings.head;
        else if (keyword == "MODL") record = &settings.model;
        else if (keyword == "CNTB" || keyword == "CNTE") record = &settings.counts;
        if (record == nullptr) return false;
        first = record->first;
        second = record->second;
        return true;
    }

    std::string_view primitive_keyword() override { return "PRIMITIVE "; }

    int32_t encoding() override { return export_settings().encoding; }

    int32_t trace_flags(std::span<int32_t> words) override {
        const auto& flags = krv::trace_flags().value;
        // The smaller of the two sizes bounds the copy, so a short or empty span from the driver
        // is never overrun.
        const std::size_t count = std::min(words.size(), flags.size());
        std::copy_n(flags.begin(), count, words.begin());
        return static_cast<int32_t>(count);
    }

    int32_t pack_text(std::span<const int32_t> text, std::span<int32_t> words) override {
        return RVPACK(text, words);
    }

    void print_primitive(int32_t value, std::span<const float, 12> transform, std::span<const float, 3> first,
                         std::span<const float, 3> second) override {
        PRMTXT(value, transform, first, second);
    }
};

}  // namespace

ExportSettings& export_settings() {
    static ExportSettings settings;
    return settings;
}

// The list root and exclusion area survive the reset: they name trees held outside this record,
// and renew_lists could not delete what it no longer had a number for.
void DEXINI() {
    ExportSettings& settings = export_settings();
    const int32_t list = settings.export_list;
    const int32_t exclude = settings.exclude_area;
    settings = ExportSettings{};
    settings.export_list = list;
    settings.exclude_area = exclude;
    // The encoding travels in the second integer of "HEAD" and of the count pair.
    settings.head.second = settings.encoding;
    // Must follow the reset, which would otherwise overwrite the copies.
    settings.counts.second = settings.encoding;
}

void set_export_exclude_area(int32_t area) { export_settings().exclude_area = area; }

ExportCallback& export_callback() {
    static ExportCallbackObject callback;
    return callback;
}

}  // namespace krv
