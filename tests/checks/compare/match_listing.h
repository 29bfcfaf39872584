#pragma once
// The match buffers written out by the tests that run in the module's child
// process: the nodes by key, the reasons of an element as the query buffer
// holds them.
#include <array>
#include <string>
#include <string_view>

#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/cmpdblib/reader_pairs.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_routines.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"

namespace krv::testing::match_listing {

inline std::string name_or_null(std::span<const int32_t, 2> reference) {
    if (reference[0] == 0 && reference[1] == 0) return "null";
    const std::string name = reader_pairs::name_of(reference);
    return name.empty() ? "=" + std::to_string(reference[0]) + "/" + std::to_string(reference[1]) : name;
}

inline std::array<int32_t, 2> pair_at(int32_t node, int32_t word) {
    std::array<int32_t, 2> pair{};
    HGETIA(node, word, pair, 2);
    return pair;
}

// One line a top-level node, in index order: its key, kind, state and shown
// state, the model element, then each child's key and state.
inline void list_nodes() {
    const MatchBuffers& b = match_buffers();
    for (int32_t w = 1; b.area != 0 && w <= HQLNIR(b.index); ++w) {
        const int32_t node = HGETI1(b.index, w);
        std::string line = "node " + name_or_null(pair_at(node, match_node::kKey)) + " " +
                           std::to_string(HGETI1(node, match_node::kKind)) + " " +
                           std::to_string(HGETI1(node, match_node::kState)) + " " +
                           std::to_string(HGETI1(node, match_node::kShown)) + " " +
                           name_or_null(pair_at(node, match_node::kModel));
        int32_t child = 0;
        for (bool more = HQTREE(node, 5, child); more; more = HQTREE(child, 4, child)) {
            line += " | " + name_or_null(pair_at(child, match_node::kKey)) + " " +
                    std::to_string(HGETI1(child, match_node::kState));
        }
        check_output_line(line);
    }
}

// CBQURS's lines, each ended by "|", and its status.
inline std::string reasons(std::span<const int32_t, 2> element, int32_t type) {
    QUINI();
    int32_t status = -1;
    CBQURS(element, type, status);
    std::string text;
    for (const int32_t code : query_level_codes()) text += code == kQueryNewLine ? '|' : static_cast<char>(code);
    QUFIN();
    return "status " + std::to_string(status) + ": " + text;
}

}  // namespace krv::testing::match_listing
