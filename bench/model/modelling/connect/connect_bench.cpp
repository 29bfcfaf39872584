// CONNECT TO PREVIOUS run through the whole command path (the macro
// engine's line loop, the scanner, the graph interpreter, the connection
// operands and their tests, the orientation and the guarded puts) for 1,000
// elbows of one branch in turn, each onto the one before it, beside the same
// poses computed by hand (the two p-points, the default second axis, the
// rotation and the shift) and put on the elbows of a second branch. Goal: the
// command within 5 times the hand path; the ratio is the two times per item.
// The connection routines alone show what the command path adds. Most of
// their time goes to the kernel's step to the previous member, which loads
// the owner's members list to find the elbow in it.
// Each pass starts from the elbows as made, so that no put is skipped.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "model/modelling/connect/connection_commands.h"
#include "model/modelling/modelling_start.h"
#include "module/current_element.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::string_view kPassword = "Bench-connect-5";
constexpr int kElbows = 1'000;
constexpr int32_t kElbowType = krv::name_code("ELBO");
constexpr int32_t kPosition = krv::name_code("POS");
constexpr int32_t kOrientation = krv::name_code("ORI");
using ElementWords = std::array<int32_t, 2>;
using Vec = std::array<float, 3>;

struct Branch {
    ElementWords branch{};
    std::vector<ElementWords> elbows;
};

struct Plant {
    bool ready = false;
    Branch connected;
    Branch by_hand;
};

// A branch of the pipe /P100 whose head points east, with the elbows in it.
bool make_branch(const std::string& name, Branch& made) {
    std::string lines = "/P100\nNEW BRAN " + name +
                        "\nPSPE /A1\nHPOS E 0 N 0 U 0\nHDIR E\nHBOR 100\nHCON BWD\nLHEA TRUE\n";
    for (int i = 0; i < kElbows; ++i) lines += "NEW ELBO\nSPRE /A1-ELBO-100-LR\nEND\n";
    if (krv::ZEKDO1(lines, static_cast<int32_t>(lines.size())) != 0) return false;
    krv::MDENCO(name, made.branch);
    if (krv::db_last_error() != 0 || !krv::go_to_reference(made.branch)) return false;
    while (krv::move_down(krv::name_code("NEXT"), 1)) {
        if (krv::current_element_type() == kElbowType) made.elbows.push_back(krv::current_reference());
        if (!krv::return_up()) return false;
    }
    return made.elbows.size() == static_cast<std::size_t>(kElbows);
}

Plant& plant() {
    static Plant made = [] {
        Plant p;
        static krv::bench::SampleSession session("krv-connect-bench-", kPassword, false);
        if (!session.ready) return p;
        // The catalogue's pseudo attributes and the connection-compatibility
        // table, as the module start sets them up.
        krv::KRVPPG();
        krv::CATPPG();
        krv::CONINI();
        p.ready = make_branch("/CONNECTED", p.connected) && make_branch("/BYHAND", p.by_hand);
        return p;
    }();
    return made;
}

// Every elbow of the branch back at the origin, unturned.
bool reset(const Branch& b) {
    const Vec zero{};
    for (const ElementWords& elbow : b.elbows) {
        bool ok = false;
        krv::BPUTRA(kPosition, zero, 3, elbow, kElbowType, ok);
        if (ok) krv::BPUTRA(kOrientation, zero, 3, elbow, kElbowType, ok);
        if (!ok) return false;
    }
    return true;
}

using Mat = std::array<float, 9>;  // by columns

Vec turn(const Mat& m, const Vec& v) {
    return {m[0] * v[0] + m[3] * v[1] + m[6] * v[2], m[1] * v[0] + m[4] * v[1] + m[7] * v[2],
            m[2] * v[0] + m[5] * v[1] + m[8] * v[2]};
}
Vec turn_back(const Mat& m, const Vec& v) {
    return {m[0] * v[0] + m[1] * v[1] + m[2] * v[2], m[3] * v[0] + m[4] * v[1] + m[5] * v[2],
            m[6] * v[0] + m[7] * v[1] + m[8] * v[2]};
}
Vec cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Vec unit(const Vec& v) {
    const float n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] / n, v[1] / n, v[2] / n};
}
// Columns a, c made orthonormal: a kept, the third a x c, the second third x a.
Mat frame(const Vec& a, const Vec& c) {
    const Vec x = unit(a);
    const Vec z = unit(cross(x, c));
    const Vec y = cross(z, x);
    return {x[0], x[1], x[2], y[0], y[1], y[2], z[0], z[1], z[2]};
}
Mat multiply(const Mat& a, const Mat& b) {
    Mat c{};
    for (int col = 0; col < 3; ++col) {
        const Vec v = turn(a, {b[3 * col], b[3 * col + 1], b[3 * col + 2]});
        for (int row = 0; row < 3; ++row) c[3 * col + row] = v[row];
    }
    return c;
}
Mat transposed(const Mat& m) { return {m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]}; }

// The pose of the elbow that meets the point (in the owner's frame) facing
// against its direction: its arrive p-point onto it, its Z axis kept as near
// as it can to the owner's Z (else Y, else X).
bool place_by_hand(const ElementWords& elbow, const Vec& target, const Vec& target_direction) {
    krv::DGOTO(elbow);
    std::array<float, 12> local{};
    krv::GETRAM(local);
    Mat r{};
    for (int i = 0; i < 9; ++i) r[static_cast<std::size_t>(i)] = local[static_cast<std::size_t>(i)];
    Vec a_position{};
    Vec a{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    krv::PARRIV(a_position, a, bore, connection, number, found);
    if (!found) return false;
    const Vec b = turn_back(r, {-target_direction[0], -target_direction[1], -target_direction[2]});
    const Vec w = turn(r, b);
    Vec c{};
    Vec d{};
    bool chosen = false;
    for (int k : {2, 1, 0}) {
        const int i = (k + 1) % 3;
        const int j = (k + 2) % 3;
        if (std::fabs(w[i]) + std::fabs(w[j]) > 1e-4F && std::fabs(a[i]) + std::fabs(a[j]) > 1e-4F) {
            c = {};
            c[static_cast<std::size_t>(k)] = 1.0F;
            Vec e{};
            e[static_cast<std::size_t>(k)] = 1.0F;
            d = turn_back(r, e);
            chosen = true;
            break;
        }
    }
    if (!chosen) return false;
    const Mat turned = multiply(r, multiply(frame(b, d), transposed(frame(a, c))));
    bool ok = false;
    krv::ORIPUT(kOrientation, turned, elbow, kElbowType, ok);
    if (!ok) return false;
    const Vec placed = turn(turned, a_position);
    const Vec position{target[0] - placed[0], target[1] - placed[1], target[2] - placed[2]};
    krv::BPUTRA(kPosition, position, 3, elbow, kElbowType, ok);
    return ok;
}

// The leave p-point of the element in its owner's frame.
bool leave_point(const ElementWords& element, Vec& position, Vec& direction) {
    krv::DGOTO(element);
    Vec p{};
    Vec d{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    krv::PLEAVE(p, d, bore, connection, number, found);
    if (!found) return false;
    std::array<float, 12> local{};
    krv::GETRAM(local);
    const Mat r{local[0], local[1], local[2], local[3], local[4], local[5], local[6], local[7], local[8]};
    const Vec turned = turn(r, p);
    position = {turned[0] + local[9], turned[1] + local[10], turned[2] + local[11]};
    direction = turn(r, d);
    return true;
}

Vec position_of(const ElementWords& element) {
    krv::DGOTO(element);
    Vec v{};
    int32_t count = 3;
    krv::DGETRA(kPosition, v, count);
    krv::db_clear_error();
    return v;
}

void ConnectCommand(benchmark::State& state) {
    Plant& p = plant();
    if (!p.ready) return state.SkipWithError("the elbows could not be made");
    const std::string command = "CONNECT TO PREVIOUS\n";
    for (auto _ : state) {
        state.PauseTiming();
        if (!reset(p.connected)) return state.SkipWithError("the elbows could not be put back");
        state.ResumeTiming();
        for (const ElementWords& elbow : p.connected.elbows) {
            krv::NEWCE2(elbow, kElbowType);
            krv::DGOTO(elbow);
            if (krv::ZEKDO1(command, static_cast<int32_t>(command.size())) != 0) {
                return state.SkipWithError("the command failed");
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kElbows);
}

// The connection routines alone, without the command path.
void ConnectRoutines(benchmark::State& state) {
    Plant& p = plant();
    if (!p.ready) return state.SkipWithError("the elbows could not be made");
    for (auto _ : state) {
        state.PauseTiming();
        if (!reset(p.connected)) return state.SkipWithError("the elbows could not be put back");
        state.ResumeTiming();
        for (const ElementWords& elbow : p.connected.elbows) {
            krv::DGOTO(elbow);
            bool failed = false;
            krv::CONECT(failed);
            if (!failed) krv::CONDOR(failed);
            if (failed) return state.SkipWithError("the connection failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * kElbows);
}

void PosesByHand(benchmark::State& state) {
    Plant& p = plant();
    if (!p.ready) return state.SkipWithError("the elbows could not be made");
    for (auto _ : state) {
        state.PauseTiming();
        if (!reset(p.by_hand)) return state.SkipWithError("the elbows could not be put back");
        state.ResumeTiming();
        // The branch head, then each elbow's leave point, in the branch's frame.
        Vec target{0.0F, 0.0F, 0.0F};
        Vec direction{1.0F, 0.0F, 0.0F};
        for (const ElementWords& elbow : p.by_hand.elbows) {
            if (!place_by_hand(elbow, target, direction) || !leave_point(elbow, target, direction)) {
                return state.SkipWithError("a pose could not be computed");
            }
        }
    }
    // The command must have made the same poses, or the two paths do not
    // compare.
    const Vec commanded = position_of(p.connected.elbows.back());
    const Vec computed = position_of(p.by_hand.elbows.back());
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::fabs(commanded[i] - computed[i]) > 0.5F) return state.SkipWithError("the poses differ");
    }
    state.SetItemsProcessed(state.iterations() * kElbows);
}

BENCHMARK(ConnectCommand)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ConnectRoutines)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PosesByHand)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
