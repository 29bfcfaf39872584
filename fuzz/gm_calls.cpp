// The modelling library through its reference-style forms: the input is a
// sequence of calls, each chosen by one byte, with reals taken from the bytes
// (special values such as NaN, infinities and the largest reals among them)
// and ids taken from earlier results or raw. Every call must come back; the
// library's messages are dropped. A sequence stops after a fixed number of
// calls or once it has used a second of processor time, whichever is first,
// so that a run of expensive facetings cannot stall the fuzzer. A call's
// arguments are read from the input in the order written, whichever order
// the compiler evaluates them in, so that an input means the same in every
// build.
#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "geometry/modeller/gm_forms_composite.h"
#include "geometry/modeller/gm_forms_facet_data.h"
#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_items.h"
#include "geometry/modeller/gm_forms_iterators.h"
#include "geometry/modeller/gm_forms_profiles.h"
#include "geometry/modeller/gm_forms_settings.h"
#include "geometry/modeller/gm_forms_transforms.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_settings.h"
#include "platform/os/process.h"

using krv::fuzzing::FuzzInput;

namespace {

// An input is played as a sequence of modelling calls: one byte picks a group of calls, and the
// group draws its reals, ids and counts from the bytes that follow. Ids of items that were made
// are remembered and offered to later calls, so that items get combined, queried and removed
// across groups. The library's items and settings are global, so each run clears them before it
// starts and removes its items at the end. Results are hardly looked at; the calls only have to
// come back.
constexpr int kMostCalls = 64;
constexpr int64_t kProcessorBudget = 10'000'000;  // one second in 100-nanosecond units
// The library's allowances of work are each about a second at full speed; a
// fuzzing build runs many times slower, so a call is granted a share of them
// (and is refused the sooner, which tries the refusals the more): of the
// comparisons and tests, and of the facets of one solid, whose faceting and
// boxes take most of a call that builds the largest.
constexpr int64_t kWorkShare = 16;
constexpr int64_t kFacetShare = 4;

void drop_message(int32_t, const char*, int32_t, const char*) {}

// User and system time of the process are added, so time spent waiting for a busy machine does not
// count against the budget.
int64_t processor_time() {
    const os::CpuTimes times = os::process_cpu_times();
    return times.user + times.system;
}

// Holds the state of one sequence: the input being used up and the ids made so far. The methods
// draw from the input in separate statements or inside braces wherever two draws would otherwise
// meet in one argument list.
class CallSequence {
public:
    explicit CallSequence(FuzzInput& input) : in_(input) {}

    void step() {
        // The byte is taken modulo 17, so 16 falls to the default. An input that is used up would
        // pick case 0.
        switch (in_.small(0, 16)) {
        case 0: primitive(); break;
        case 1: curve(); break;
        case 2: profile(); break;
        case 3: swept(); break;
        case 4: polyhedron(); break;
        case 5: transform(); break;
        case 6: combination(); break;
        case 7: derived(); break;
        case 8: item_queries(); break;
        case 9: clash(); break;
        case 10: trees(); break;
        case 11: removal(); break;
        case 12: iterate(); break;
        case 13: settings(); break;
        case 14: cut_surface(); break;
        case 15: mass_and_ray(); break;
        default: facet_data(); break;
        }
    }

private:
    float real() {
        static constexpr std::array<float, 14> kSpecial{
            0.0F, 1.0F, -1.0F, 10.0F, 100.0F, 0.1F, 1e-7F, 1e6F, 1e30F, FLT_MAX, -FLT_MAX,
            std::numeric_limits<float>::quiet_NaN(), INFINITY, -INFINITY};
        const uint8_t choice = in_.byte();
        // Bytes below 112 pick a special value: 25 leaves 11 modulo 14, which is the NaN. The
        // other 144 values take four more bytes as the raw bits of a float. With no input left the
        // answer is 0.
        if (choice < kSpecial.size() * 8) return kSpecial[choice % kSpecial.size()];
        return std::bit_cast<float>(in_.word());
    }

    template <std::size_t N>
    std::array<float, N> reals() {
        std::array<float, N> values{};
        for (float& value : values) value = real();
        return values;
    }

    // A rotation that the library may refuse, or a plain shift or turn.
    std::array<float, 12> placement() {
        // Half of the placements are twelve unrelated reals, which need not form a rotation at
        // all.
        if (in_.byte() % 2 == 0) return reals<12>();
        std::array<float, 12> t{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        const float angle = real();
        // The first nine values are the turn and the last three the shift. An angle of 0 gives the
        // identity turn; an infinite or NaN angle puts NaN into it, so this branch can be refused
        // too.
        t[0] = t[4] = std::cos(angle);
        t[1] = std::sin(angle);
        t[3] = -t[1];
        t[9] = real();
        t[10] = real();
        t[11] = real();
        return t;
    }

    int32_t id() {
        const uint8_t choice = in_.byte();
        // From 0xF8 up the id is a raw word; from 0xF0, or while nothing has been made, it is a
        // small number from 0 to 7. Otherwise a remembered id is picked: with three of them, byte
        // 100 gives ids_[1].
        if (choice >= 0xF0 || ids_.empty()) return choice >= 0xF8 ? in_.word() : choice % 8;
        return ids_[choice % ids_.size()];
    }

    // Eleven values from -2 to 8, so counts and indexes are also tried below zero.
    int32_t integer() { return in_.small(-2, 8); }

    int32_t keep(int32_t made) {
        // Zero counts as nothing made and is not remembered, but it is still returned, so the
        // caller goes on to use it as an id.
        if (made != 0) ids_.push_back(made);
        return made;
    }

    void primitive() {
        // All seven reals are read before the shape is chosen, so every shape takes its numbers
        // from the same place in the input and ignores those it has no use for.
        const auto r = reals<7>();
        switch (in_.small(0, 10)) {
        case 0: keep(krv::GMCBOX(r[0], r[1], r[2])); break;
        case 1: keep(krv::GMCCYL(r[0], r[1])); break;
        case 2: keep(krv::GMCPYR(r[0], r[1], r[2], r[3], r[4], r[5], r[6])); break;
        case 3: keep(krv::GMCSNT(r[0], r[1], r[2], r[3], r[4])); break;
        case 4: keep(krv::GMCSLC(r[0], r[1], r[2], r[3], r[4], r[5])); break;
        case 5: keep(krv::GMCNUL()); break;
        case 6: keep(krv::GMCRTO(r[0], r[1], r[2], r[3], r[4])); break;
        case 7: keep(krv::GMCCTO(r[0], r[1], r[2], r[3])); break;
        case 8: keep(krv::GMCSPH(r[0])); break;
        case 9: keep(krv::GMCSDS(r[0], r[1])); break;
        default: keep(krv::GMCEDS(r[0], r[1], r[2])); break;
        }
    }

    void curve() {
        const auto p = reals<3>();
        const auto q = reals<3>();
        switch (in_.small(0, 3)) {
        case 0: keep(krv::GMCMRK(p[0], p[1], p[2])); break;
        case 1: keep(krv::GMCSTR(p, q)); break;
        case 2: {
            const auto r = reals<3>();
            // One draw is left in the argument list, since r was read in the statement before; its
            // order therefore cannot vary.
            keep(krv::GMCBZR(p, q, r, real()));
            break;
        }
        default: {
            const std::array<float, 2> a{p[0], p[1]};
            const std::array<float, 2> b{q[0], q[1]};
            keep(krv::GMCARC(a, real(), b));
        }
        }
    }

    void profile() {
        if (in_.byte() % 2 == 0) {
            // Rows for a count that need not match the array.
            std::vector<float> rows(static_cast<std::size_t>(in_.small(0, 18)));
            for (float& value : rows) value = real();
            // Four floats may come with a count of 7, or with -1.
            keep(krv::GMCPRO(rows, in_.small(-1, 7)));
            return;
        }
        const std::array<float, 2> start{real(), real()};
        const int32_t made = keep(krv::GMCPRP(start));
        const int32_t spans = in_.small(0, 5);
        for (int32_t i = 0; i < spans; ++i) {
            const std::array<float, 2> end{real(), real()};
            const float bulge = real();
            // One span in four goes to whatever id() picks, which may be an item of another kind;
            // the rest go to the new profile.
            krv::GMASPN(bulge, end, in_.byte() % 4 == 0 ? id() : made);
        }
        if (in_.byte() % 2 == 0) krv::GMAESP(real(), made);
        // The length has nothing to do with the profile that is asked for, so the query has to
        // keep to the room it is given.
        std::vector<float> back(static_cast<std::size_t>(in_.small(0, 24)), 0.0F);
        krv::GMQPRO(id(), back);
        std::array<float, 5> span{};
        // The id is put in a variable first, so that it is read before the index in the next call.
        const int32_t profile = id();
        krv::GMQSPN(profile, integer(), span);
        krv::GMQNSP(id());
    }

    void swept() {
        switch (in_.small(0, 3)) {
        case 0: {
            const int32_t profile = id();
            keep(krv::GMCXTR(profile, real()));
            break;
        }
        case 1: {
            const auto r = reals<5>();
            keep(krv::GMCREV(r[0], r[1], r[2], r[3], r[4], id()));
            break;
        }
        case 2: {
            const float angle = real();
            const int32_t first = id();
            keep(krv::GMCRSL(angle, first, id()));
            break;
        }
        default: {
            const int32_t item = id();
            krv::GMACRV(item, id());
            break;
        }
        }
    }

    void polyhedron() {
        const int32_t made = keep(krv::GMCPHD());
        const int32_t vertices = in_.small(0, 8);
        for (int32_t i = 0; i < vertices; ++i) krv::GMAVTP(reals<3>(), made);
        const int32_t facets = in_.small(0, 4);
        for (int32_t f = 0; f < facets; ++f) {
            const int32_t facet = krv::GMAFCP(integer(), made);
            const int32_t sides = in_.small(0, 5);
            for (int32_t s = 0; s < sides; ++s) {
                // Numbers from -1 to 8 reach below and beyond the vertices added above, of which
                // there may be none.
                const std::array<int32_t, 3> side{in_.small(-1, 8), in_.small(-1, 8), in_.small(0, 3)};
                // One side in eight names facet 7 in place of the number that GMAFCP answered.
                krv::GMASFP(side[0], side[1], side[2], in_.byte() % 8 == 0 ? 7 : facet, made);
            }
        }
        if (in_.byte() % 2 == 0) krv::OVXGVT(made, real());
    }

    void transform() {
        const int32_t made = keep(krv::GMCTRA());
        // A quarter of the placements are written to any id, which need not be a transform; the
        // turn and the shift below always go to the new one.
        const int32_t placed = in_.byte() % 4 == 0 ? id() : made;
        krv::GMTS12(placed, placement());
        if (in_.byte() % 2 == 0) {
            const int32_t axis = in_.small(0, 4);
            krv::GMTROT(made, axis, real());
        }
        if (in_.byte() % 2 == 0) {
            const auto shift = reals<3>();
            krv::GMTSHI(made, shift[0], shift[1], shift[2]);
        }
        std::array<float, 12> back{};
        krv::GMTG12(id(), back);
    }

    void combination() {
        const int32_t owner = keep(krv::GMCCOM(in_.small(-1, 6)));
        const int32_t members = in_.small(0, 4);
        for (int32_t i = 0; i < members; ++i) {
            const int32_t transform = in_.byte() % 2 == 0 ? 0 : id();
            // The owner is already among the remembered ids, so a combination can be offered as
            // its own member, or two can be put inside each other. Half of the members come with 0
            // as their transform.
            const int32_t member = id();
            krv::GMAMEM(member, transform, in_.byte() % 4 == 0 ? id() : owner);
        }
        if (in_.byte() % 2 == 0) {
            const std::array<int32_t, 3> labels{integer(), integer(), integer()};
            krv::OVXLBM(owner, labels[0], labels[1], labels[2]);
        }
    }

    void derived() {
        switch (in_.small(0, 4)) {
        case 0: {
            const std::array<int32_t, 3> section{id(), in_.small(0, 4), in_.small(0, 2)};
            keep(krv::GMCXSE(section[0], section[1], section[2]));
            break;
        }
        case 1: keep(krv::GMCNMS(id())); break;
        case 2: keep(krv::GMCFST(id())); break;
        case 3: keep(krv::GMCFSS(id())); break;
        default: {
            int32_t failure = 0;
            // Item, tolerance and count are read one by one, which leaves a single draw in the
            // call.
            const int32_t item = id();
            const float tolerance = real();
            const int32_t count = integer();
            keep(krv::GMCXPT(item, tolerance, count, real(), failure));
        }
        }
    }

    void item_queries() {
        int32_t type = 0;
        std::array<float, 10> values{};
        krv::GMQITM(id(), type, values);
        krv::GMQLAB(id());
        krv::GMQTYP(id());
        const int32_t item = id();
        krv::GMQITP(item, in_.small(-1, 60));
        const int32_t first = id();
        krv::GMQEQL(first, id());
        std::array<float, 3> low{};
        std::array<float, 3> high{};
        // The bounds are asked for under a placement that may hold NaN or huge values; low and
        // high are not compared afterwards.
        const int32_t bounded = id();
        krv::GMQLIM(bounded, placement(), low, high);
    }

    void clash() {
        std::array<float, 3> point{};
        const int32_t first = id();
        // Each placement is stored as it is read, since one takes a varying number of bytes and a
        // changed order would shift everything after it.
        const auto first_placement = placement();
        const int32_t second = id();
        const auto second_placement = placement();
        krv::GMSCLM(in_.small(0, 2));
        if (in_.byte() % 2 == 0) {
            krv::GMQCLS(first, first_placement, second, second_placement, point);
        } else {
            krv::GMQCLO(first, first_placement, second, second_placement, real(), point);
        }
    }

    void trees() {
        // The corners are read for every case, though only one uses them, and low may well lie
        // above high.
        const std::array<float, 3> low = reals<3>();
        const std::array<float, 3> high = reals<3>();
        int32_t worst = 0;
        switch (in_.small(0, 4)) {
        case 0: keep(krv::GMCCLT(id(), low, high)); break;
        case 1: keep(krv::GMCSOT(id())); break;
        case 2: krv::GMHCMP(id()); break;
        case 3: krv::GMVTRE(id(), worst); break;
        default: krv::GMVITM(id()); break;
        }
    }

    void removal() {
        // Five of the eight choices remove a single object, so that most removals leave the others
        // in place. Removed ids stay in ids_, and later calls therefore also run on ids that no
        // longer stand for an item.
        switch (in_.small(0, 7)) {
        case 0: krv::GMRTRE(id()); break;
        case 1: krv::GMRUNU(); break;
        case 2: krv::GMRALL(); break;
        default: krv::GMROBJ(id()); break;
        }
    }

    void iterate() {
        const int32_t iterator = keep(krv::GMCITR(id()));
        int32_t level = 0;
        std::array<float, 12> relative{};
        // The number of steps is drawn once, and the loop does not ask whether the iterator has
        // come to its end, so the queries are also made past it.
        for (int32_t step = in_.small(0, 12); step > 0; --step) {
            krv::GMINXT(iterator, level);
            krv::GMIITM(iterator);
            krv::GMIPOS(iterator);
            krv::GMIRTN(iterator, relative);
            if (in_.byte() % 4 == 0) krv::GMINOD(iterator);
        }
        if (in_.byte() % 2 == 0) krv::GMIRST(iterator);
    }

    void settings() {
        switch (in_.small(0, 6)) {
        case 0: krv::GMSTOL(real()); break;
        case 1: krv::GMSNMT(real()); break;
        case 2: krv::GMSLAB(integer()); break;
        case 3: {
            const int32_t item = id();
            krv::OVXTOL(item, real());
            break;
        }
        case 4: {
            const int32_t item = id();
            krv::OVXNMT(item, real());
            break;
        }
        case 5: {
            const int32_t item = id();
            krv::OVXTTL(item, real());
            break;
        }
        default: {
            const int32_t item = id();
            krv::OVXLAB(item, integer());
            break;
        }
        }
    }

    void cut_surface() {
        const int32_t made = keep(krv::GMCCUT());
        for (int32_t i = in_.small(0, 6); i > 0; --i) {
            const std::array<float, 2> point{real(), real()};
            // One point in eight goes to an id picked by the input, the others to the new surface.
            krv::GMAPTC(point, in_.byte() % 8 == 0 ? id() : made);
        }
        krv::GMQNPT(id());
    }

    void mass_and_ray() {
        float volume = 0;
        float area = 0;
        std::array<float, 3> centre{};
        std::array<float, 9> inertia{};
        krv::GMQMAS(id(), volume, area, centre, inertia);
        std::array<float, 3> hit{};
        std::array<float, 4> plane{};
        int32_t label = 0;
        // Target and start point are stored first; the direction is then the only draw among the
        // arguments.
        const int32_t target = id();
        const auto from = reals<3>();
        krv::GMQRAY(target, from, reals<3>(), hit, plane, label);
        krv::GMQHOL(id());
        const int32_t pierced = id();
        krv::GMQOPI(pierced, integer());
        const int32_t owning = id();
        krv::GMQOWI(owning, integer());
    }

    // An array near the size the counts ask for, or of any small size.
    template <class T>
    std::vector<T> array_for(int32_t count) {
        // A count of 24 gives 22 to 26 elements in one half of the cases, and 0 to 64 in the
        // other. Below zero, as for count 0 with -2, the size becomes 0, because a negative one
        // would turn into a huge size_t.
        const int32_t size = in_.byte() % 2 == 0 ? count + in_.small(-2, 2) : in_.small(0, 64);
        return std::vector<T>(static_cast<std::size_t>(std::max(size, 0)));
    }

    void facet_data() {
        int32_t item = id();
        int32_t facets = 0;
        int32_t vertices = 0;
        int32_t edges = 0;
        // The counts start at 0, so a query that leaves them alone leads to arrays of a few
        // elements at most, or of the free size.
        krv::GMQNFC(item, facets, vertices, edges);
        std::vector<float> points = array_for<float>(3 * vertices);
        std::vector<float> normals = array_for<float>(3 * facets);
        // With 8 vertices, 6 facets and 12 edges the counts ask for 24 point values, 18 normal
        // values and 60 formation words, before array_for varies them.
        std::vector<int32_t> formation = array_for<int32_t>(4 * edges + 2 * facets);
        int32_t point_count = 0;
        int32_t normal_count = 0;
        int32_t formation_count = 0;
        krv::GMQFAC(item, points, point_count, normals, normal_count, formation, formation_count);
        int32_t ends = 0;
        krv::GMQNED(item, vertices, ends);
        // The edge query has its own vertex count, so the points are sized again before GMQEDG
        // writes to them.
        points = array_for<float>(3 * vertices);
        std::vector<int32_t> pairs = array_for<int32_t>(2 * ends);
        krv::GMQEDG(item, points, point_count, pairs, formation_count);
    }

    FuzzInput& in_;
    // Lives as long as one sequence, so no id is carried over to the next input.
    std::vector<int32_t> ids_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    gm_set_message_callback(drop_message);
    krv::GMRALL();
    // Tolerances and other settings of the last input must not reach this one. The shares below
    // are also taken from fresh defaults: without the reset the second input would get a 256th of
    // the comparisons instead of a 16th.
    gm_settings() = GM_Settings{};
    gm_settings().most_facet_comparisons /= kWorkShare;
    gm_settings().most_facet_tests /= kWorkShare;
    gm_settings().most_facets /= kFacetShare;
    // Set once more after the settings were replaced, so the messages are dropped whether or not
    // the callback is kept among them.
    gm_set_message_callback(drop_message);
    FuzzInput input(data, size);
    CallSequence calls(input);
    const int64_t start = processor_time();
    for (int call = 0; call < kMostCalls && !input.empty(); ++call) {
        calls.step();
        // The time is looked at between calls only, so a single long call is held back by the
        // reduced allowances and not by this budget.
        if (processor_time() - start > kProcessorBudget) break;
    }
    // Removes what the sequence built, so its memory is not held until the next input arrives.
    krv::GMRALL();
    return 0;
}
