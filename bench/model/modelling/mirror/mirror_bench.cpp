// MIRROR of a structure of 2,000 sections and 500 nodes with a joint each,
// in a slanted vertical plane, beside the plain reflection a caller would
// write for the same attributes: each section's end positions and
// directions, each node's position, each joint's offset, cutting plane and
// opening, read with DGETRA and put reflected with BPUTRA, with no bearing
// angle or orientation rules. Each round reflects the last round's values
// back, so that no put finds its value held. Goal: MIRROR within 2 times
// the plain reflection.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/module/sample_session.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "model/modelling/mirror/mirror_command.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::string_view kPassword = "Bench-mirror-93";
constexpr int kNodes = 500;
constexpr int kSections = 2000;
constexpr int kGrid = 25;  // nodes in a row
constexpr int32_t kStructureType = krv::name_code("STRU");
constexpr int32_t kNodeType = krv::name_code("PNOD");
constexpr int32_t kJointType = krv::name_code("PJOI");
constexpr int32_t kSectionType = krv::name_code("SCTN");
using ElementWords = std::array<int32_t, 2>;
using Vector = krv::MirrorVector;

struct Member {
    ElementWords element{};
    int32_t type = 0;
};

struct Structure {
    bool ready = false;
    ElementWords structure{};
    std::vector<Member> members;
};

// Nodes on a grid of 1 m, sections from each node to a neighbour east,
// north, up or diagonally, so that their ends point every way.
std::string structure_lines() {
    std::string lines = "/ZONEG\nNEW STRU /MS\nNEW FRMW /MS-F\n";
    const auto at = [](int node, int up) {
        return "E " + std::to_string(1000 * (node % kGrid)) + " N " + std::to_string(1000 * (node / kGrid)) + " U " +
               std::to_string(up);
    };
    for (int k = 0; k < kNodes; ++k) {
        lines += "NEW PNOD\nNPOS " + at(k, 0) + "\nNEW PJOI\nCUTP U\n/MS-F\n";
    }
    constexpr std::array<std::array<int, 3>, 4> kSteps{{{1, 0, 0}, {0, 1, 0}, {0, 0, 3000}, {1, 1, 3000}}};
    for (int i = 0; i < kSections; ++i) {
        const int node = i / 4;
        const std::array<int, 3>& step = kSteps[static_cast<std::size_t>(i % 4)];
        const int end = node + step[0] + kGrid * step[1];
        lines += "NEW SCTN\nPOSS " + at(node, 0) + "\nPOSE " + at(end, step[2]) + "\nSET DRNS SQUARE\n/MS-F\n";
    }
    return lines;
}

void walk(std::vector<Member>& members) {
    while (krv::move_down(krv::name_code("NEXT"), 1)) {
        members.push_back({krv::current_reference(), krv::current_element_type()});
        walk(members);
        krv::return_up();
    }
}

const Structure& structure() {
    static const Structure made = [] {
        Structure s;
        static krv::bench::SampleSession session("krv-mirror-bench-", kPassword, false);
        if (!session.ready) return s;
        const std::string lines = structure_lines();
        if (krv::ZEKDO1(lines, static_cast<int32_t>(lines.size())) != 0 || krv::db_last_error() != 0) return s;
        krv::MDENCO("/MS", s.structure);
        if (krv::db_last_error() != 0 || !krv::go_to_reference(s.structure)) return s;
        walk(s.members);
        std::size_t nodes = 0, joints = 0, sections = 0;
        for (const Member& member : s.members) {
            nodes += member.type == kNodeType;
            joints += member.type == kJointType;
            sections += member.type == kSectionType;
        }
        s.ready = nodes == kNodes && joints == kNodes && sections == kSections;
        return s;
    }();
    return made;
}

// A vertical plane 30 degrees off north, through E 100.
const Vector kNormal{0.8660254F, 0.5F, 0.0F};
const Vector kThrough{100.0F, 0.0F, 0.0F};

float dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vector reflected(const Vector& v, bool point) {
    const float d = point ? dot(v, kNormal) - dot(kThrough, kNormal) : dot(v, kNormal);
    return {v[0] - 2 * d * kNormal[0], v[1] - 2 * d * kNormal[1], v[2] - 2 * d * kNormal[2]};
}

bool reflect(const Member& member, int32_t attribute, bool point) {
    if (!krv::go_to_reference(member.element)) return false;
    Vector v{};
    int32_t count = 3;  // at most three, then how many were read
    krv::DGETRA(attribute, v, count);
    // An attribute left unset reads nothing: skipped, as the mirror does.
    if (count != 3 || krv::db_last_error() != 0) {
        krv::db_clear_error();
        return true;
    }
    bool ok = false;
    krv::BPUTRA(attribute, reflected(v, point), 3, member.element, member.type, ok);
    return ok;
}

void Mirror(benchmark::State& state) {
    const Structure& s = structure();
    if (!s.ready) return state.SkipWithError("the structure could not be made");
    for (auto _ : state) {
        int32_t error = 0;
        krv::MIRROR(s.structure, kStructureType, kNormal, kThrough, kNormal, kThrough, error);
        if (error != 0) return state.SkipWithError("the mirror failed");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.members.size()));
}

void PlainReflection(benchmark::State& state) {
    const Structure& s = structure();
    if (!s.ready) return state.SkipWithError("the structure could not be made");
    constexpr int32_t kPoss = krv::name_code("POSS");
    constexpr int32_t kPose = krv::name_code("POSE");
    constexpr int32_t kDrns = krv::name_code("DRNS");
    constexpr int32_t kDrne = krv::name_code("DRNE");
    constexpr int32_t kNpos = krv::name_code("NPOS");
    constexpr int32_t kDelp = krv::name_code("DELP");
    constexpr int32_t kCutp = krv::name_code("CUTP");
    constexpr int32_t kOpdi = krv::name_code("OPDI");
    for (auto _ : state) {
        for (const Member& member : s.members) {
            bool ok = true;
            if (member.type == kSectionType) {
                ok = reflect(member, kPoss, true) && reflect(member, kPose, true) && reflect(member, kDrns, false) &&
                     reflect(member, kDrne, false);
            } else if (member.type == kNodeType) {
                ok = reflect(member, kNpos, true);
            } else if (member.type == kJointType) {
                ok = reflect(member, kDelp, true) && reflect(member, kCutp, false) && reflect(member, kOpdi, false);
            }
            if (!ok) return state.SkipWithError("a reflection failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.members.size()));
}

BENCHMARK(Mirror)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainReflection)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
