// DRAGBG of the middle component of a pipe network of 20 branches of 50
// components, each branch's head joined to a tee of the branch before, all
// laid in one vertical plane; the drag goes sideways, so no tube can take
// it and every branch moves whole. Beside it the plain loop a caller would
// write for the same effect: each of the same positions (every member's,
// every branch's head and tail) read and put back moved with BPUTRA. Each
// round drags by a new amount, so that no put finds its value held. Goal:
// DRAGBG within 4 times the loop. The third benchmark reads one tube per
// member with GTTUBE, as the scans do: its time over DRAGBG's is the share
// of the tube reads.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/tubes/tube_pieces.h"
#include "graphics/drawlist/build/implied_tubes.h"
#include "model/catalogue/catalogue_context.h"
#include "model/modelling/drag/drag_command.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::string_view kPassword = "Bench-drag-93";
constexpr int kBranches = 20;
constexpr int kPerBranch = 50;
constexpr int kTeeAt = 25;  // the member (from 0) that carries the next branch
constexpr int32_t kBranchType = krv::name_code("BRAN");
constexpr int32_t kPosition = krv::name_code("POS");
constexpr int32_t kHeadPosition = krv::name_code("HPOS");
constexpr int32_t kTailPosition = krv::name_code("TPOS");
using ElementWords = std::array<int32_t, 2>;

struct Member {
    ElementWords element{};
    int32_t type = 0;
};

struct Network {
    bool ready = false;
    std::vector<ElementWords> branches;
    std::vector<Member> members;
    Member middle;
};

std::string name(std::string_view stem, int branch, int member = -1) {
    std::string text = "/DN-" + std::string(stem) + std::to_string(branch);
    if (member >= 0) text += "-" + std::to_string(member);
    return text;
}

// Branch b runs east at height 1,000 b from above the tee of branch b - 1,
// its members 500 apart, so that every tube between them can be drawn. The
// ends keep the bore of the members' p-points (none given here), or the
// first and last tubes could not be drawn and would stop the scans.
std::string network_lines() {
    std::string lines = "/ZONEG\nNEW PIPE /DN\nPSPE /A1\n";
    for (int b = 0; b < kBranches; ++b) {
        const int x0 = 500 * (kTeeAt + 1) * b;
        const int z = 1000 * b;
        lines += "/DN\nNEW BRAN " + name("B", b) + "\nPSPE /A1\n";
        lines += "HPOS E " + std::to_string(x0) + " N 0 U " + std::to_string(z) + "\nHDIR E\n";
        lines += "TPOS E " + std::to_string(x0 + 500 * (kPerBranch + 1)) + " N 0 U " + std::to_string(z) +
                 "\nTDIR W\nHBOR 50\nTBOR 50\nHSTU /A1-TUBE-50\nLHEA true\nLTAI true\n";
        for (int j = 0; j < kPerBranch; ++j) {
            const bool tee = j == kTeeAt && b + 1 < kBranches;
            lines += std::string(tee ? "NEW TEE " : "NEW VALV ") + name(tee ? "T" : "V", b, j) + "\n";
            lines += std::string("SPRE ") + (tee ? "/A1-TEE-50" : "/A1-VALV-50") + "\nLSTU /A1-TUBE-50\n";
            lines += "POS E " + std::to_string(x0 + 500 * (j + 1)) + " N 0 U " + std::to_string(z) + "\n";
        }
    }
    return lines;
}

const Network& network() {
    static const Network made = [] {
        Network n;
        static krv::bench::SampleSession session("krv-drag-bench-", kPassword, false);
        if (!session.ready) return n;
        // The module's start-up registers the modelling family, through which
        // the tubes' catalogue reads find their components' parameters, and
        // installs the draw list's tube test.
        krv::KRVPPG();
        krv::implied_tube_test() = &krv::LIMPOK;
        const std::string lines = network_lines();
        if (krv::ZEKDO1(lines, static_cast<int32_t>(lines.size())) != 0 || krv::db_last_error() != 0) return n;
        for (int b = 0; b < kBranches; ++b) {
            ElementWords branch{};
            krv::MDENCO(name("B", b), branch);
            if (krv::db_last_error() != 0 || !krv::go_to_reference(branch)) return n;
            n.branches.push_back(branch);
            while (krv::move_down(krv::name_code("NEXT"), 1)) {
                n.members.push_back({krv::current_reference(), krv::current_element_type()});
                if (!krv::return_up()) return n;
            }
        }
        if (n.members.size() != static_cast<std::size_t>(kBranches * kPerBranch)) return n;
        // The joins, once every element exists: each tee names the next
        // branch and that branch's head names the tee.
        for (int b = 0; b + 1 < kBranches; ++b) {
            const Member& tee = n.members[static_cast<std::size_t>(b * kPerBranch + kTeeAt)];
            bool ok = false;
            krv::BPUTF(krv::name_code("CREF"), n.branches[static_cast<std::size_t>(b + 1)], tee.element, tee.type, ok);
            if (!ok) return n;
            krv::BPUTF(krv::name_code("HREF"), tee.element, n.branches[static_cast<std::size_t>(b + 1)], kBranchType,
                       ok);
            if (!ok) return n;
        }
        n.middle = n.members[static_cast<std::size_t>(kBranches / 2 * kPerBranch + kPerBranch / 2 - 1)];
        n.ready = true;
        return n;
    }();
    return made;
}

krv::DragVector sideways(std::size_t round) { return {0.0F, 10.0F + static_cast<float>(round % 7), 0.0F}; }

bool read_position(const ElementWords& element, int32_t attribute, std::array<float, 3>& at) {
    if (!krv::go_to_reference(element)) return false;
    int32_t count = 3;  // at most three, then how many were read
    krv::DGETRA(attribute, at, count);
    return count == 3 && krv::db_last_error() == 0;
}

// The norths of the first and the last branch's heads and of the first and
// the last member: the drag must move each by the drags' sum.
std::array<float, 4> checked_norths(const Network& n) {
    std::array<float, 4> norths{};
    const std::array<std::pair<ElementWords, int32_t>, 4> checked{{{n.members.front().element, kPosition},
                                                                   {n.members.back().element, kPosition},
                                                                   {n.branches.front(), kHeadPosition},
                                                                   {n.branches.back(), kHeadPosition}}};
    for (std::size_t i = 0; i < checked.size(); ++i) {
        std::array<float, 3> at{};
        norths[i] = read_position(checked[i].first, checked[i].second, at) ? at[1] : NAN;
    }
    return norths;
}

// Each repetition starts where the one before left the network.
bool moved_everywhere(const std::array<float, 4>& before, const std::array<float, 4>& after, float north) {
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!(std::fabs(after[i] - before[i] - north) <= 0.01F)) return false;
    }
    return true;
}

void DragNetwork(benchmark::State& state) {
    const Network& n = network();
    if (!n.ready) return state.SkipWithError("the network could not be made");
    std::size_t round = 0;
    float north = 0.0F;
    const std::array<float, 4> before = checked_norths(n);
    for (auto _ : state) {
        const krv::DragVector by = sideways(round++);
        if (!krv::go_to_reference(n.middle.element)) return state.SkipWithError("the middle is gone");
        krv::DRAGBG(n.middle.type, 0, by, {});
        north += by[1];
    }
    // Checked once the timed loop is over.
    if (!moved_everywhere(before, checked_norths(n), north)) state.SkipWithError("the drag did not move every branch");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n.members.size()));
}

void PlainLoop(benchmark::State& state) {
    const Network& n = network();
    if (!n.ready) return state.SkipWithError("the network could not be made");
    std::size_t round = 0;
    for (auto _ : state) {
        const krv::DragVector by = sideways(round++);
        const auto put_moved = [&by](const ElementWords& element, int32_t attribute, int32_t type) {
            std::array<float, 3> at{};
            if (!read_position(element, attribute, at)) return false;
            const std::array<float, 3> moved{at[0] + by[0], at[1] + by[1], at[2] + by[2]};
            bool ok = false;
            krv::BPUTRA(attribute, moved, 3, element, type, ok);
            return ok;
        };
        for (const ElementWords& branch : n.branches) {
            if (!put_moved(branch, kHeadPosition, kBranchType) || !put_moved(branch, kTailPosition, kBranchType)) {
                return state.SkipWithError("a branch end put failed");
            }
        }
        for (const Member& member : n.members) {
            if (!put_moved(member.element, kPosition, member.type)) return state.SkipWithError("the put failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n.members.size()));
}

void TubeReads(benchmark::State& state) {
    const Network& n = network();
    if (!n.ready) return state.SkipWithError("the network could not be made");
    float sum = 0.0F;
    for (auto _ : state) {
        for (const Member& member : n.members) {
            if (!krv::go_to_reference(member.element)) return state.SkipWithError("a member is gone");
            // The ends' p-points evaluated for the member as its own type.
            const krv::frame_reads::CatalogueContextKeeper context;
            krv::CSTCT2(member.element, member.type);
            std::array<float, 3> apos{}, adir{}, lpos{}, ldir{};
            std::array<float, 9> duct{};
            std::array<int32_t, 2> aref{};
            float abore = 0.0F, lbore = 0.0F;
            int32_t aconn = 0, aflag1 = 0, aflag2 = 0, lconn = 0, lflag1 = 0, lflag2 = 0;
            krv::GTTUBE(member.element, apos, adir, abore, aconn, aflag1, aflag2, aref, lpos, ldir, lbore, lconn,
                        lflag1, lflag2, duct);
            sum += lpos[0] - apos[0];
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n.members.size()));
}

BENCHMARK(DragNetwork)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainLoop)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(TubeReads)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
