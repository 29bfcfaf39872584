// The match tree on hand-made nodes of ABC's schematic elements, and the
// match-buffer file's refusals, in the module's child process.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "checks/compare/cblib/match_area.h"
#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "comparison_module_start.h"
#include "match_listing.h"
#include "language/macro/macro_errors.h"
#include "module/sp/scanner_values.h"
#include "project_commands_fixture.h"
#include "system/files/file_tokens.h"
#include "system/memory/area_dump.h"
#include "system/memory/memory_areas.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace match_buffer_checks {

using match_listing::list_nodes;

void merged_node(std::string_view name, int32_t kind, int32_t state) {
    const std::array<int32_t, 2> key = sample_element(name);
    int32_t node = 0;
    HCRTEL(match_buffers().area, match_node::kWords, 0, node);
    const std::array<int32_t, 7> words{key[0], key[1], kind, state, 0, 0, 0};
    HPUTIA(node, 1, words, match_node::kWords);
    CBMERG(node);
}

// The changed list by key, each entry checked to be a live node.
void list_changed() {
    const MatchBuffers& b = match_buffers();
    std::string line = "changed";
    for (int32_t w = 1; w <= HQLNIR(b.changed); ++w) {
        const int32_t node = HGETI1(b.changed, w);
        line += match_area::is_node(b.area, node) ? " " + match_listing::name_or_null(match_listing::pair_at(node, 1))
                                                  : " dead";
    }
    check_output_line(line);
}

// The schematic's /R1: the model has a /R1 too, which the name finds.
std::array<int32_t, 2> schematic_reducer() { return match_listing::pair_at(HGETI1(match_buffers().index, 2), 1); }

int tree_checks() {
    check_output_line("--- checks");
    match_area::start("18 Dec 2026");
    // /L1 matched, then reported unmatched: it stays matched. /V10 the other
    // way round: the matched node replaces the unmatched one, in the changed
    // list too.
    merged_node("/L1", object_kind::kLink, match_state::kMatched);
    merged_node("/L1", object_kind::kLink, match_state::kUnmatched);
    merged_node("/V10", object_kind::kItem, match_state::kUnmatched);
    merged_node("/V10", object_kind::kItem, match_state::kMatched);
    // Connectors before their owner: a placeholder stands for /R1, showing
    // nothing and never changed; a connector's worse state does not replace
    // its better one.
    merged_node("/R1-C1", object_kind::kConnector, match_state::kUnmatchedConnector);
    merged_node("/R1-C2", object_kind::kConnector, match_state::kMismatched);
    merged_node("/R1-C2", object_kind::kConnector, match_state::kUnmatchedConnector);
    list_nodes();
    list_changed();
    // /R1's own node takes the connectors over and shows the worst of them;
    // a connector arriving under matched /V10 lowers what it shows.
    const std::array<int32_t, 2> reducer = schematic_reducer();
    int32_t node = 0;
    HCRTEL(match_buffers().area, match_node::kWords, 0, node);
    const std::array<int32_t, 7> words{reducer[0], reducer[1], object_kind::kItem, match_state::kMatched, 0, 0, 0};
    HPUTIA(node, 1, words, match_node::kWords);
    CBMERG(node);
    merged_node("/V10-C1", object_kind::kConnector, match_state::kUnmatchedConnector);
    check_output_line("--- owner");
    list_nodes();
    list_changed();
    // Update mode 3 shows the whole tree and leaves the changed list; mode 1
    // empties it.
    int32_t status = -1;
    CBSTAT(true, 3);
    CBUPDT(status);
    check_output_line("mode 3 status " + std::to_string(status) + ", changed " +
                      std::to_string(HQLNIR(match_buffers().changed)));
    CBSTAT(true, 1);
    CBUPDT(status);
    check_output_line("mode 1 status " + std::to_string(status) + ", changed " +
                      std::to_string(HQLNIR(match_buffers().changed)));
    CBFIN();
    check_output_line("--- end");
    return 0;
}

class MatchBuffersOnTheSample : public ProjectCommands {};

TEST_F(MatchBuffersOnTheSample, BetterStatesReplaceWorseOnesAndOwnersTakeOverTheirConnectors) {
    const Outcome outcome = check_on_design(tree_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "node /V10 -300 4 4 null\n"
              "node /R1 0 0 0 null | /R1-C2 3 | /R1-C1 2\n"
              "node /L1 -100 4 4 null\n"
              "changed /L1 /V10\n"
              "--- owner\n"
              "node /V10 -300 4 2 null | /V10-C1 2\n"
              "node /R1 -300 4 2 null | /R1-C1 2 | /R1-C2 3\n"
              "node /L1 -100 4 4 null\n"
              "changed /L1 /V10 /R1 /V10\n"
              "mode 3 status 0, changed 4\n"
              "mode 1 status 0, changed 0\n"
              "--- end\n")
        << outcome.err;
}

// A message the routines raised, written out as the command entry does.
void written_out() {
    zek_report_pending_error();
    std::fflush(stdout);
}

int refusal_checks() {
    start_comparison_in_module();
    check_output_line("--- checks");
    const std::string name = "/%KRV_CMDS_DIR%/saved.cmb";
    std::vector<int32_t> token{static_cast<int32_t>(name.size())};
    for (const char c : name) token.push_back(c);
    CBSAVE(token);
    written_out();
    CBSTRT(4);
    // A file that cannot be opened leaves the buffers as they were.
    ScannerValues& scanner = scanner_values();
    const std::string missing = "/%KRV_CMDS_DIR%/none.cmb";
    scanner.name.length = static_cast<int32_t>(missing.size());
    std::copy(missing.begin(), missing.end(), scanner.name.text.begin());
    CBREST(4);
    written_out();
    check_output_line("buffers " + std::to_string(CBQUON()));
    check_output_line("--- end");
    return 0;
}

TEST_F(MatchBuffersOnTheSample, SavingNothingAndRestoringAMissingFileAreRefused) {
    const Outcome outcome = check_on_design(refusal_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "(77,241)  There are no match buffers to save\n"
              "(77,240)  The match buffer file cannot be opened or written\n"
              "buffers 1\n"
              "--- end\n")
        << outcome.err;
}

// The file's checks on buffers made in a child process of its own, whose
// memory areas start afresh: a match area restored only when it holds
// together and has the date asked for.
class MatchFile : public ::testing::Test {
protected:
    // The lines the checks give, each compared in the child with the one
    // wanted; the child's status is the number of lines that differ.
    int checked(const std::function<std::vector<std::string>()>& checks, const std::vector<std::string>& wanted) {
        return run_in_child([&] {
            HINIT(kestro_default_handler);
            const std::vector<std::string> got = checks();
            int differing = got.size() == wanted.size() ? 0 : 1;
            for (std::size_t i = 0; i < got.size(); ++i) {
                if (i < wanted.size() && got[i] == wanted[i]) continue;
                std::fprintf(stderr, "line %zu: %s\n", i + 1, got[i].c_str());
                ++differing;
            }
            return differing;
        });
    }

    // Top-level nodes of the keys, each matched with the model element
    // (k1 + 100, k2).
    static void make(std::initializer_list<std::array<int32_t, 2>> keys) {
        match_area::start("18 Dec 2026");
        for (const auto& k : keys) {
            int32_t node = 0;
            HCRTEL(match_buffers().area, match_node::kWords, 0, node);
            const std::array<int32_t, 7> words{k[0], k[1], object_kind::kItem, match_state::kMatched, 0, k[0] + 100, k[1]};
            HPUTIA(node, 1, words, match_node::kWords);
            CBMERG(node);
        }
    }
    std::string saved(std::string_view name) const {
        const std::string path = dir.file(name);
        std::vector<int32_t> token{static_cast<int32_t>(path.size()) + 1, '/'};
        for (const char c : path) token.push_back(c);
        CBSAVE(token);
        return path;
    }
    static std::string restored(const std::string& path, std::string_view date) {
        int32_t file = 0;
        if (!FHFIND(path, "OLD,READ", "SB", file)) return "cannot open";
        const int32_t refusal = restore_match_file(file, date, true);
        FHLOSE(file, "KEEP");
        return "refusal " + std::to_string(refusal) + ", buffers " + std::to_string(CBQUON());
    }
    static std::string model_of(std::array<int32_t, 2> key) {
        std::array<int32_t, 2> model{};
        int32_t status = -1;
        CBGTDF(key, model, status);
        return std::to_string(status) + ":" + std::to_string(model[0]) + "/" + std::to_string(model[1]);
    }
    TempDir dir;
};

TEST_F(MatchFile, RestoresUnderAnotherAreaNumberAndRewritesTheHandles) {
    const auto checks = [&] {
        make({{5, 1}, {3, 9}, {5, 0}});
        const std::string path = saved("a.cmb");
        const int32_t saved_in = match_buffers().area;
        CBFIN();
        int32_t taken = 0;
        HCRTAR(" ", taken);
        std::vector<std::string> lines{restored(path, "18 Dec 2026"),
                                       std::string("another area ") + std::to_string(match_buffers().area != saved_in),
                                       model_of({5, 0}), model_of({3, 9}), model_of({4, 4})};
        std::array<int32_t, 2> back{};
        int32_t status = -1;
        CBGTRF(std::array<int32_t, 2>{105, 1}, back, status);
        lines.push_back(std::to_string(status) + ":" + std::to_string(back[0]) + "/" + std::to_string(back[1]));
        return lines;
    };
    EXPECT_EQ(checked(checks, {"refusal 0, buffers 1", "another area 1", "0:105/0", "0:103/9", "1:0/0", "0:5/1"}), 0);
}

TEST_F(MatchFile, AFileOfAnotherDateOrNotAMatchFileLeavesNoBuffers) {
    const auto checks = [&] {
        make({{5, 1}, {3, 9}});
        std::vector<std::string> lines{restored(saved("a.cmb"), "1 Jan 2027")};
        // Text, a dump of some other area, and match buffers whose index
        // list is out of order.
        write_whole_file(dir.file("text.cmb"), "MATCH BUFFERS\n");
        int32_t other = 0;
        HCRTAR(" ", other);
        int32_t element = 0;
        HCRTEL(other, 5, 1, element);
        int32_t token = 0;
        FHFIND(dir.file("other.cmb"), "NEW,WRITE", "SB", token);
        HDMPAR(other, token);
        FHLOSE(token, "KEEP");
        HDLTAR(other);
        make({{5, 1}, {3, 9}});
        const std::span<int32_t> index = HQIXIR(match_buffers().index);
        std::swap(index[0], index[1]);
        const std::string unsorted = saved("unsorted.cmb");
        for (const std::string& file : {dir.file("text.cmb"), dir.file("other.cmb"), unsorted}) {
            lines.push_back(restored(file, "18 Dec 2026"));
        }
        return lines;
    };
    EXPECT_EQ(checked(checks, {"refusal 242, buffers 0", "refusal 243, buffers 0", "refusal 243, buffers 0",
                               "refusal 243, buffers 0"}),
              0);
}

}  // namespace match_buffer_checks
}  // namespace krv::testing
