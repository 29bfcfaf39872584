#include "module/sp/command_fixture.h"

#include <gtest/gtest.h>

#include "language/macro/macro_errors.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"

namespace krv::testing {
namespace {

const CommandTables* g_tables = nullptr;
const CiGraphStarts* g_starts = nullptr;

void fixture_syntax() { CIGRAF(*g_tables, g_starts); }

}  // namespace

GraphWords::GraphWords() : words_(class_entry_words()), labels_(kEntryClasses.size() * kClassLabelLength, ' ') {}

GraphWords::Test GraphWords::token_class(int32_t c) {
    const int32_t entry = class_entry_index(c);
    EXPECT_NE(entry, 0) << "no class entry for " << c;
    return {entry, {}};
}

GraphWords::Test GraphWords::keyword(std::string_view text, int32_t minimum) {
    return {0, "K:" + std::string(text) + ":" + std::to_string(minimum)};
}

void GraphWords::graph(std::string_view name, int32_t number, int32_t entry_step, std::string_view description) {
    const auto header = static_cast<int32_t>(words_.size());
    if (graph_count_ == 0) words_[1] = header;
    places_["G:" + std::string(name)] = header;
    const std::vector<int32_t> text = pack_text(description);
    words_.push_back(number);
    words_.push_back(header + 3 + static_cast<int32_t>(text.size()));
    words_.push_back(entry_step);
    words_.insert(words_.end(), text.begin(), text.end());
    if (static_cast<std::size_t>(number) >= headers_.size()) headers_.resize(static_cast<std::size_t>(number) + 1, 0);
    headers_[static_cast<std::size_t>(number)] = header;
    graph_count_ = std::max(graph_count_, number);
    std::string padded(name);
    padded.resize(kGraphNameLength, ' ');
    if (names_.size() < static_cast<std::size_t>(number) * kGraphNameLength) {
        names_.resize(static_cast<std::size_t>(number) * kGraphNameLength, ' ');
    }
    names_.replace(static_cast<std::size_t>(number - 1) * kGraphNameLength, kGraphNameLength, padded);
}

void GraphWords::label(std::string_view name) { places_["L:" + std::string(name)] = static_cast<int32_t>(words_.size()); }

void GraphWords::refer(const std::string& name, int32_t sign) {
    fixups_.push_back({words_.size(), {name, sign}});
    words_.push_back(0);
}

void GraphWords::node(const Test& test, std::vector<int32_t> steps, const End& end) {
    if (test.name.empty()) {
        words_.push_back(test.value);
    } else {
        refer(test.name, test.name[0] == 'K' ? -1 : 1);
    }
    words_.insert(words_.end(), steps.begin(), steps.end());
    if (end.label.empty()) {
        words_.push_back(kReturnTerminator);
    } else {
        refer("L:" + end.label, -1);
    }
}

const CommandTables& GraphWords::tables() {
    for (auto& [at, target] : fixups_) {
        const auto& [name, sign] = target;
        if (!places_.contains(name) && name[0] == 'K') {
            // "K:TEXT:min": the keyword entry goes behind everything else.
            const std::size_t colon = name.rfind(':');
            const std::string text = name.substr(2, colon - 2);
            const int32_t minimum = std::stoi(name.substr(colon + 1));
            places_[name] = static_cast<int32_t>(words_.size());
            append_keyword_entry(words_, text, minimum);
        }
        EXPECT_TRUE(places_.contains(name)) << "nothing named " << name;
        words_[at] = sign * places_[name];
    }
    fixups_.clear();
    classes_.assign(headers_.size(), 0);
    tables_.words = words_;
    tables_.headers = headers_;
    tables_.names = names_;
    tables_.classes = classes_;
    tables_.class_labels = labels_;
    tables_.stamp = "(test)";
    tables_.source_name = "hand-built";
    tables_.graph_count = graph_count_;
    return tables_;
}

std::vector<std::pair<int32_t, int32_t>>& recorded_actions() {
    static std::vector<std::pair<int32_t, int32_t>> record;
    return record;
}

void record_action(int32_t& graph, int32_t& step) { recorded_actions().emplace_back(graph, step); }

void CommandPathTest::SetUp() {
    CommandLineTest::SetUp();
    recorded_actions().clear();
}

void CommandPathTest::TearDown() {
    g_tables = nullptr;
    g_starts = nullptr;
    CommandLineTest::TearDown();
}

void CommandPathTest::install(const CommandTables& tables, const CiGraphStarts* starts) {
    g_tables = &tables;
    g_starts = starts;
    CISMOD(fixture_syntax, record_action);
}

ParsedLine CommandPathTest::parse(std::string_view line, std::size_t capacity) {
    queue_input_line(line);
    ParsedLine parsed;
    parsed.delivered.assign(capacity, 0);
    int32_t count = 0;
    bool escape_seen = false;
    CILINE(parsed.delivered, count, parsed.more_input, parsed.incomplete, escape_seen);
    parsed.delivered.resize(static_cast<std::size_t>(count));
    return parsed;
}

std::string CommandPathTest::errors() { return reported_lines(); }

std::vector<std::string> CommandPathTest::listing() {
    std::vector<std::string> lines = std::move(reports.lines);
    reports.lines.clear();
    return lines;
}

}  // namespace krv::testing
