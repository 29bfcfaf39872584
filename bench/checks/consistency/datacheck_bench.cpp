// The check run over a generated branch of 5,000 flanges and elbows of /A1
// in line (every fifth gap 50 mm, the others 300 mm) and a frame of 2,000
// sections with a joint at either end, on the sample project ABC: DATACHECK
// in variable mode against a plain walk that makes each element current and
// reads what the checks read through the same getters (p-points, tubes,
// transforms, distances), recording nothing. Goal: the check within 1.6
// times the walk. Also the error list of a check run: 10,000 recorded
// messages over 1,000 elements (ten each, in order, as a run records them)
// against a plain loop that appends the same (element, message) pairs to a
// reserved vector; goal within 1.5 times. The ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/module/sample_session.h"
#include "checks/consistency/error_list.h"
#include "database/access/family_registration.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/joint_frames.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_points.h"
#include "language/macro/command_engine.h"
#include "system/text/name_codes.h"

namespace {

constexpr int32_t kElements = 1000;
constexpr int32_t kMessagesEach = 10;

// Gives each i its own reference, from {8193, 100} for 0 to {8193, 1099} for 999, so the ten
// messages of one element share a reference and the next element starts a new one.
krv::CheckReference element(int32_t i) { return {8193, 100 + i}; }

void ErrorList(benchmark::State& state) {
    for (auto _ : state) {
        krv::DNSTCV(true);
        for (int32_t i = 0; i < kElements; ++i) {
            const krv::CheckReference ref = element(i);
            for (int32_t m = 0; m < kMessagesEach; ++m) krv::DNSTER(ref, 100 + m);
        }
        benchmark::DoNotOptimize(krv::error_list().nextCode);
    }
    // 1,000 * 10 messages leave nextCode at 10,001 when the codes count up from 1, so messages
    // carried over from an earlier iteration would fail the test too. An error set here also keeps
    // the run out of the printed ratio.
    if (krv::error_list().nextCode != kElements * kMessagesEach + 1 || krv::error_list().overflow) {
        state.SkipWithError("the error list did not take every message");
    }
    state.SetItemsProcessed(state.iterations() * kElements * kMessagesEach);
}

void PlainVector(benchmark::State& state) {
    std::vector<std::pair<krv::CheckReference, int32_t>> pairs;
    // Reserved once for 10,000 pairs. clear() in the loop keeps that capacity, so no append
    // reallocates and the loop times the bare writes.
    pairs.reserve(static_cast<std::size_t>(kElements * kMessagesEach));
    for (auto _ : state) {
        pairs.clear();
        for (int32_t i = 0; i < kElements; ++i) {
            const krv::CheckReference ref = element(i);
            for (int32_t m = 0; m < kMessagesEach; ++m) pairs.emplace_back(ref, 100 + m);
        }
        benchmark::DoNotOptimize(pairs.data());
    }
    state.SetItemsProcessed(state.iterations() * kElements * kMessagesEach);
}

BENCHMARK(ErrorList);
BENCHMARK(PlainVector);

// ---- The walks -------------------------------------------------------------------------

using Reference = std::array<int32_t, 2>;
constexpr int kMembers = 5000;
constexpr int kSections = 2000;
constexpr std::string_view kPassword = "Bench-datacheck-1";

// Starts from {0, 0}, which is what the caller gets if the lookup writes nothing. The error is
// cleared whatever the outcome, so a caller cannot learn from db_last_error that a name was not
// found.
Reference named(std::string_view name) {
    Reference reference{};
    krv::MDENCO(name, reference);
    krv::db_clear_error();
    return reference;
}

// Reads whichever element is current, so it has to be called right after creating or reaching an
// element, before anything moves on.
Reference own() {
    Reference reference{};
    krv::DGETF(krv::kDbSettingReference, reference);
    return reference;
}

void put_name(std::string_view name) {
    int32_t characters = static_cast<int32_t>(name.size());
    krv::db_put_name_table(krv::name_code("NAME"), name, characters);
}

void put_three(std::string_view attribute, float x, float y, float z) {
    krv::DPUTRA(krv::pack_name(attribute), std::array<float, 3>{x, y, z}, 3);
}

// References into the sample project, usable only while the session opened in model() lasts.
// Section i owns joints[2 * i] at its start and joints[2 * i + 1] at its end. ready stays false
// unless both generators succeeded.
struct Model {
    Reference branch{};
    Reference frame{};
    std::vector<Reference> members;
    std::vector<Reference> sections;
    std::vector<Reference> joints;
    bool ready = false;
};

// Creating an element makes it current, and the puts act on the current element. The head
// attributes are therefore written straight after BRAN is created, and the tail ones after the
// last DRETUR has come back to it.
bool generate_branch(Model& m) {
    const Reference flange = named("/A1-FLAN-50");
    const Reference elbow = named("/A1-ELBO-50-SR");
    const Reference tube = named("/A1-TUBE-50");
    krv::DGOTO(named("/P1"));
    if (krv::db_create_element(krv::kDbDirectionFromEnd, krv::name_code("BRAN")) != 1) return false;
    m.branch = own();
    put_name("/BENCH-CHECKED");
    krv::DPUTF(krv::name_code("PSPE"), named("/A1"));
    put_three("HPOS", 0.0F, 0.0F, 0.0F);
    put_three("HDIR", -1.0F, 0.0F, 0.0F);
    krv::DPUTR(krv::name_code("HBOR"), 50.0F);
    krv::DPUTF(krv::name_code("HSTU"), tube);
    float x = 0.0F;
    for (int i = 0; i < kMembers; ++i) {
        // Five members advance x by 4 * 300 + 50 = 1,250, so the last of 5,000 stands at 1,250,000
        // and the tail at 1,250,300. These are whole numbers below 2^24, which a float holds
        // exactly, so the gaps do not drift along the branch.
        x += (i % 5 == 4) ? 50.0F : 300.0F;
        const bool is_flange = i % 2 == 0;
        if (krv::db_create_element(krv::kDbDirectionFromEnd, is_flange ? krv::name_code("FLAN") : krv::name_code("ELBO")) != 1) {
            return false;
        }
        put_three("POS", x, 0.0F, 0.0F);
        krv::DPUTF(krv::name_code("SPRE"), is_flange ? flange : elbow);
        krv::DPUTF(krv::name_code("LSTU"), tube);
        m.members.push_back(own());
        // Steps back up to the branch; without it the next member would be created from inside
        // this one.
        krv::DRETUR();
    }
    put_three("TPOS", x + 300.0F, 0.0F, 0.0F);
    put_three("TDIR", 1.0F, 0.0F, 0.0F);
    krv::DPUTR(krv::name_code("TBOR"), 50.0F);
    return krv::db_last_error() == 0;
}

bool generate_frame(Model& m) {
    krv::DGOTO(named("/FRAME"));
    if (krv::db_create_element(krv::kDbDirectionFromEnd, krv::name_code("FRMW")) != 1) return false;
    m.frame = own();
    put_name("/BENCH-FRAME");
    const Reference profile = named("/STEEL-100X200");
    const Reference plate = named("/STEEL-JPLATE");
    for (int i = 0; i < kSections; ++i) {
        const float y = 10000.0F + 1000.0F * static_cast<float>(i);
        // The previous pass ended on its section, so the frame has to be made current again before
        // the next SCTN is created.
        krv::DGOTO(m.frame);
        if (krv::db_create_element(krv::kDbDirectionFromEnd, krv::name_code("SCTN")) != 1) return false;
        const Reference section = own();
        put_three("POSS", 0.0F, y, 0.0F);
        put_three("POSE", 2000.0F, y, 0.0F);
        put_three("DRNS", 1.0F, 0.0F, 0.0F);
        put_three("DRNE", -1.0F, 0.0F, 0.0F);
        krv::DPUTF(krv::name_code("SPRE"), profile);
        krv::DPUTI(krv::name_code("JLIN"), krv::name_code("TOS"));
        m.sections.push_back(section);
        std::array<Reference, 2> ends{};
        // One pass for each end. PNOD goes under the frame and PJOI under the PNOD just made
        // current, which is why each pass starts with a DGOTO to the frame. The two ends differ in
        // x, 0 or 2,000, and in the sign of CUTP.
        for (int e = 0; e < 2; ++e) {
            krv::DGOTO(m.frame);
            if (krv::db_create_element(krv::kDbDirectionFromEnd, krv::name_code("PNOD")) != 1) return false;
            put_three("NPOS", e == 0 ? 0.0F : 2000.0F, y, 0.0F);
            if (krv::db_create_element(krv::kDbDirectionFromEnd, krv::name_code("PJOI")) != 1) return false;
            put_three("OPDI", 1.0F, 0.0F, 0.0F);
            put_three("CUTP", e == 0 ? 1.0F : -1.0F, 0.0F, 0.0F);
            krv::DPUTF(krv::name_code("CREF"), section);
            krv::DPUTF(krv::name_code("SPRE"), plate);
            ends[static_cast<std::size_t>(e)] = own();
            m.joints.push_back(ends[static_cast<std::size_t>(e)]);
        }
        // Section and joints refer to each other: CREF needs the section to exist and JOIS and
        // JOIE need the joints, so the section is visited a second time once both are made.
        krv::DGOTO(section);
        krv::DPUTF(krv::name_code("JOIS"), ends[0]);
        krv::DPUTF(krv::name_code("JOIE"), ends[1]);
    }
    return krv::db_last_error() == 0;
}

// Generates the project once, on the first call, and hands the same model to the walk and check
// benchmarks. The session is a static too, so it stays open after the lambda returns; the
// references in the model would be useless without it.
Model& model() {
    static Model made = [] {
        Model m;
        static krv::bench::SampleSession session("krv-datacheck-bench-", kPassword, false);
        krv::KRVPPG();
        krv::CATPPG();
        m.ready = session.ready && generate_branch(m) && generate_frame(m);
        krv::db_clear_error();
        return m;
    }();
    return made;
}

bool run_line(const std::string& line) {
    const std::string text = line + "\n";
    return krv::ZEKDO1(text, static_cast<int32_t>(text.size())) == 0;
}

// What the branch checks read of each member, with nothing recorded.
double plain_branch_walk(const Model& m) {
    double sum = 0.0;
    // Starts at the origin, where HPOS puts the branch head, and then takes each member's leave
    // point from PLEAVE. dx is thus the distance from the previous leave point to this arrival
    // point.
    std::array<float, 3> last{};
    for (const Reference& member : m.members) {
        krv::DGOTO(member);
        int32_t type = 0;
        krv::DGETI(krv::kDbSettingHardType, type);
        Reference specification{};
        Reference tube{};
        krv::DGETF(krv::name_code("SPRE"), specification);
        krv::DGETF(krv::name_code("LSTU"), tube);
        Reference catalogue{};
        int32_t status = 0;
        krv::GATRF1(member, type, krv::name_code("CATR"), catalogue, status);
        std::array<float, 3> position{};
        std::array<float, 3> direction{};
        float bore = 0.0F;
        int32_t connection = 0;
        int32_t number = 0;
        bool found = false;
        krv::PARRIV(position, direction, bore, connection, number, found);
        const float dx = position[0] - last[0];
        sum += static_cast<double>(dx * dx);
        krv::PLEAVE(last, direction, bore, connection, number, found);
        // PLEAVE has been handed the same variable as PARRIV, so this adds the leave bore. The sum
        // has no meaning of its own; returning it to DoNotOptimize keeps the arithmetic from being
        // dropped.
        sum += static_cast<double>(bore);
        krv::db_clear_error();
    }
    return sum;
}

// The element whose frame an element's position hangs on, as the checks
// find it.
Reference frame_of(const Reference& element) {
    // CLIMBA starts from the current element and own() reads where it stopped. The last DGOTO
    // undoes the climb, so the call leaves its argument current, not whatever was current before.
    krv::DGOTO(element);
    int32_t status = 0;
    krv::CLIMBA(krv::name_code("POS"), status);
    const Reference frame = own();
    krv::DGOTO(element);
    return frame;
}

// What the joint and section checks read, with nothing recorded: the
// section's ends and p-line, and for each joint its references, connection
// points, own p-line and the transform between the two frames, once from
// the joint's check and once from the section's.
double plain_frame_walk(const Model& m) {
    double sum = 0.0;
    std::array<float, 12> transform{};
    for (std::size_t i = 0; i < m.sections.size(); ++i) {
        const Reference& section = m.sections[i];
        krv::DGOTO(section);
        std::array<float, 3> start{};
        std::array<float, 3> end{};
        int32_t count = 3;
        krv::DGETRA(krv::name_code("POSS"), start, count);
        // Set again so that the second read asks for three values whatever the first left in
        // count.
        count = 3;
        krv::DGETRA(krv::name_code("POSE"), end, count);
        Reference pline{};
        Reference set{};
        int32_t status = 0;
        krv::PIPLID(krv::name_code("TOS"), pline, set, status);
        // start and end now take the p-line's ends in place of the stored POSS and POSE, so the
        // sum is built from the p-line.
        krv::PIPLST(pline, start, status);
        krv::PIPLEN(pline, end, status);
        sum += static_cast<double>(end[0] - start[0]);
        for (int e = 0; e < 2; ++e) {
            // Follows the push order in generate_frame: section 3 has joints 6 and 7.
            const Reference& joint = m.joints[2 * i + static_cast<std::size_t>(e)];
            krv::DGOTO(joint);
            Reference hangs{};
            krv::DGETF(krv::name_code("CREF"), hangs);
            int32_t angle = 0;
            krv::DGETI(krv::name_code("BANG"), angle);
            Reference attached{};
            krv::GATRF1(joint, krv::name_code("PJOI"), krv::name_code("CATR"), attached, status);
            int32_t key = 0;
            krv::PINAID(key, pline, set, status);
            for (int pass = 0; pass < 2; ++pass) {
                std::array<float, 18> points{};
                krv::PISTPT(joint, krv::name_code("PJOI"), points, status);
                // The order in which the two frame_of arguments run is unspecified, so either the
                // section or the joint is current afterwards. The loop does not depend on which:
                // PISTPT is handed its joint, and the next joint or section starts with its own
                // DGOTO.
                krv::CSTRAM(transform, frame_of(section), frame_of(joint), status);
                sum += static_cast<double>(points[0] + transform[9]);
            }
            krv::db_clear_error();
        }
    }
    return sum;
}

void BM_PlainBranchWalk(benchmark::State& state) {
    const Model& m = model();
    if (!m.ready) return state.SkipWithError("the model could not be generated");
    for (auto _ : state) benchmark::DoNotOptimize(plain_branch_walk(m));
    state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_PlainBranchWalk)->Unit(benchmark::kMillisecond);

void BM_CheckBranch(benchmark::State& state) {
    const Model& m = model();
    if (!m.ready) return state.SkipWithError("the model could not be generated");
    for (auto _ : state) {
        if (!run_line("DATACHECK /BENCH-CHECKED REFERENCES !R CODES !C")) {
            return state.SkipWithError("DATACHECK failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_CheckBranch)->Unit(benchmark::kMillisecond);

void BM_PlainFrameWalk(benchmark::State& state) {
    const Model& m = model();
    if (!m.ready) return state.SkipWithError("the model could not be generated");
    for (auto _ : state) benchmark::DoNotOptimize(plain_frame_walk(m));
    // A section with its two joints counts as one item, so the item rate is sections a second.
    state.SetItemsProcessed(state.iterations() * kSections);
}
BENCHMARK(BM_PlainFrameWalk)->Unit(benchmark::kMillisecond);

void BM_CheckFrame(benchmark::State& state) {
    const Model& m = model();
    if (!m.ready) return state.SkipWithError("the model could not be generated");
    for (auto _ : state) {
        if (!run_line("DATACHECK /BENCH-FRAME REFERENCES !R CODES !C")) return state.SkipWithError("DATACHECK failed");
    }
    state.SetItemsProcessed(state.iterations() * kSections);
}
BENCHMARK(BM_CheckFrame)->Unit(benchmark::kMillisecond);

// Prints each pair's ratio against its goal.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred) times_[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
    }
    // Runs after the last benchmark, when both halves of a pair have been reported. The names must
    // match the registered ones exactly; a renamed function would make its ratio vanish without a
    // message.
    void Finalize() override {
        ConsoleReporter::Finalize();
        ratio("error list / vector", "ErrorList", "PlainVector", 1.5);
        ratio("branch check / plain walk", "BM_CheckBranch", "BM_PlainBranchWalk", 1.6);
        ratio("frame check / plain walk", "BM_CheckFrame", "BM_PlainFrameWalk", 1.6);
    }

private:
    void ratio(const char* what, const std::string& checked, const std::string& plain, double goal) {
        const auto a = times_.find(checked);
        const auto b = times_.find(plain);
        if (a == times_.end() || b == times_.end() || b->second[0] <= 0.0 || b->second[1] <= 0.0) return;
        // Both runs of a pair are registered with the same time unit, so it cancels out: 12 ms
        // against 8 ms gives 1.50. Lower is better, and the goal is only printed, not enforced.
        std::printf("%s: %.2f real, %.2f CPU (goal: at most %.1f)\n", what, a->second[0] / b->second[0],
                    a->second[1] / b->second[1], goal);
    }
    // Real and CPU time of each run by name.
    std::map<std::string, std::array<double, 2>> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
