#pragma once
// An export driver built into the test program that records what the export
// hands it and answers as the record says: the primitives, the groups begun
// (1) and ended (2), and the counts of the draw code.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "query/export/export_settings.h"

namespace krv {

struct ExportedPrimitive {
    std::array<int32_t, 2> reference{};
    std::string text;
    int32_t type = 0;
    int32_t kind = 0;
    std::vector<int32_t> aux;
    std::vector<float> data;
    std::array<float, 12> transform{};
    int32_t colour = 0;
    std::string colour_text;
};

struct ExportDriverCalls {
    std::vector<ExportedPrimitive> written;
    std::vector<int32_t> counter_calls;
    std::vector<int32_t> driver_counts;
    // What the next writes answer: the result and error word, and whether
    // the last-error question accepts a failure; refuse_counts fails counts.
    int32_t result = 0;
    int32_t error_word = 0;
    bool acceptable = false;
    bool refuse_counts = false;
};

class RecordingExportDriver final : public ExportDriver {
public:
    ExportDriverCalls calls;

    bool declare_element(std::string_view, int32_t, std::string_view) override { return true; }
    bool open(std::string_view, int32_t, bool, float, int32_t, int32_t& out_word, bool, bool) override {
        out_word = 0;
        return true;
    }
    bool header(std::string_view, std::string_view, std::string_view, std::string_view, std::string_view,
                std::span<const int32_t, 2>) override {
        return true;
    }
    bool begin_group(std::span<const int32_t, 2>, int32_t, std::string_view, std::span<const float, 3>,
                     int32_t) override {
        calls.counter_calls.push_back(1);
        return true;
    }
    bool end_group() override {
        calls.counter_calls.push_back(2);
        return true;
    }
    bool finish() override { return false; }
    bool last_error(int32_t& status) override {
        status = calls.error_word;
        return calls.acceptable;
    }
    int32_t primitive(const ExportPrimitive& p, int32_t& error_word) override {
        ExportedPrimitive& written = calls.written.emplace_back();
        written.reference = {p.reference[0], p.reference[1]};
        written.text = std::string(p.text);
        written.type = p.type;
        written.kind = p.kind;
        written.aux.assign(p.aux.begin(), p.aux.end());
        written.data.assign(p.data.begin(), p.data.end());
        std::copy(p.transform.begin(), p.transform.end(), written.transform.begin());
        written.colour = p.colour;
        written.colour_text = std::string(p.colour_text);
        error_word = calls.error_word;
        return calls.result;
    }
    bool representation(int32_t, int32_t count) override {
        calls.driver_counts.push_back(count);
        return !calls.refuse_counts;
    }
};

// The recording driver's calls, the driver made the export's own first.
inline ExportDriverCalls& export_driver_calls() {
    static RecordingExportDriver driver;
    if (export_driver() != &driver) expdriAttach(&driver);
    return driver.calls;
}

}  // namespace krv
