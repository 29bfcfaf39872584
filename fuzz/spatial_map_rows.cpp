// The spatial map's rows and state records come from a database file, so
// their words are whatever a damaged file holds: the input gives each of
// three boxes of a scratch design database any element and tube rows (key
// and seven words), and the map state element "/**" (and now and then the
// older "/***") any session vector and map session words. The map's readers
// then read them back: the state records with their conversion, every band
// of the map searched and each entry's box and its element, the dump of the
// bands, and each box refiled over whatever it held. Nothing may crash, hang or read outside the
// words; no kernel error is left behind.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/maplib/map_commands.h"
#include "checks/clash/maplib/map_entries.h"
#include "checks/clash/maplib/spatial_map_keys.h"
#include "checks/clash/maplib/volume_walk.h"
#include "checks/clash/mapupdate/map_state_records.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"
#include "runtime/output/channels.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

constexpr int32_t kDbno = 16;
using Ref = std::array<int32_t, 2>;

struct Model {
    Ref world{};
    std::array<Ref, 3> boxes{};
    bool ready = false;
};

const Model& model() {
    static const Model made = [] {
        Model m;
        int32_t master = 0;
        if (!krv::fuzzing::new_design_database(kDbno, master)) return m;
        if (!krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL"))) return m;
        m.world = current_element();
        krv::fuzzing::make_named(krv::name_code("SITE"), "/S1");
        krv::fuzzing::make_named(krv::name_code("ZONE"), "/Z1");
        krv::fuzzing::make_named(krv::name_code("EQUI"), "/E1");
        const Ref equipment = current_element();
        for (std::size_t i = 0; i < m.boxes.size(); ++i) {
            krv::DGOTO(equipment);
            krv::fuzzing::make_named(krv::name_code("BOX"), i == 0 ? "/X1" : i == 1 ? "/X2" : "/X3");
            m.boxes[i] = current_element();
        }
        krv::PCRTAR();
        krv::fuzzing::forget_error();
        m.ready = true;
        return m;
    }();
    return made;
}

std::vector<int32_t> words(FuzzInput& input, std::size_t count) {
    std::vector<int32_t> taken(count);
    for (int32_t& w : taken) w = input.word();
    return taken;
}

void put_rows(FuzzInput& input, const Ref& box) {
    krv::DGOTO(box);
    for (int32_t entry = 1; entry <= 2; ++entry) {
        krv::DREMIT(krv::clash_codes::kMapTable, entry);
        krv::fuzzing::forget_error();
        if (input.small(0, 1) == 0) continue;
        const std::array<int32_t, 1> key{input.word()};
        const std::vector<int32_t> data = words(input, 7);
        krv::DPUTIT(krv::clash_codes::kMapTable, entry, key, 1, data, 7);
        krv::fuzzing::forget_error();
    }
}

// "/**" or "/***" made afresh below the world with the words the input gives.
void put_state(FuzzInput& input, std::string_view name) {
    std::array<int32_t, 2> old{};
    krv::DNTGTS(0, krv::name_code("NAME"), name, static_cast<int32_t>(name.size()), old);
    if (krv::db_last_error() == 0) {
        krv::DGOTO(old);
        krv::DDELET();
    }
    krv::fuzzing::forget_error();
    if (input.small(0, 3) == 0) return;
    krv::DGOTO(model().world);
    krv::fuzzing::make_named(krv::clash_codes::kMapStateType, name);
    const std::size_t sessions = static_cast<std::size_t>(input.small(0, 255)) * 4;
    if (sessions > 0) {
        const std::vector<int32_t> vector = words(input, sessions);
        krv::DPUTIA(krv::clash_codes::kStoredSessions, vector, static_cast<int32_t>(vector.size()));
        krv::fuzzing::forget_error();
    }
    const std::size_t pair = static_cast<std::size_t>(input.small(0, 3));
    if (pair > 0) {
        const std::vector<int32_t> record = words(input, pair);
        krv::DPUTIA(krv::clash_codes::kMapSession, record, static_cast<int32_t>(record.size()));
        krv::fuzzing::forget_error();
    }
}

void read_states() {
    std::vector<int32_t> vector(3 * krv::kMostSessionTriples, -7);
    int32_t count = krv::kMostSessionTriples;
    int32_t status = 0;
    krv::MUQMCE(0, 0, 0, count, vector, status);
    require(count >= 0 && count <= krv::kMostSessionTriples, "a vector within its room");
    int32_t extract = 0;
    int32_t session = 0;
    krv::MUQMES(0, extract, session, status);
    int32_t result = 0;
    krv::MUCCSV(count, vector, count, vector, 0, result);
    // Each triple is matched with the first of its database, so only a
    // vector that names every database once must equal itself; a stored
    // vector that repeats one is damaged, and any answer will do.
    std::vector<int32_t> databases;
    for (int32_t i = 0; i < count; ++i) databases.push_back(vector[static_cast<std::size_t>(3 * i)]);
    std::sort(databases.begin(), databases.end());
    const bool distinct = std::adjacent_find(databases.begin(), databases.end()) == databases.end();
    require(!distinct || result == 0 || result == 5, "a vector equals itself");
    require(result >= 0 && result <= 5, "a comparison result from 0 to 5");
    count = 2;
    std::array<int32_t, 6> small{};
    krv::MUCNSM(count, small, extract, session);
    require(count >= 0 && count <= 2, "a conversion within its room");
    require(krv::db_last_error() == 0, "the records leave no kernel error");
}

void read_bands() {
    const std::array<int32_t, 1> wanted{krv::name_code("BOX")};
    int32_t list = 0;
    krv::PCRTEL(0, 0, list);
    for (int32_t axis = 1; axis <= 3; ++axis) {
        for (int32_t level = 0; level <= krv::kMapTopLevel; ++level) {
            std::array<int32_t, 1> low{};
            krv::MAPKY2(axis, level, krv::kMapBandLow, low[0]);
            int32_t token = 0;
            krv::DITSRC(kDbno, krv::clash_codes::kMapTable, low, 1, token);
            // No band at this level: the error is the answer, and is not
            // left for the kernel's next call to take as a fault.
            if (krv::db_last_error() != 0) {
                krv::fuzzing::forget_error();
                break;
            }
            for (int32_t row = 0; row < 16; ++row) {
                std::array<int32_t, 1> key{};
                int32_t key_count = 1;
                Ref owner{};
                int32_t number = 0;
                std::array<int32_t, 7> entry{};
                int32_t entry_count = 7;
                krv::DITNXT(token, key, key_count, owner, number, entry, entry_count);
                if (krv::db_last_error() != 0) break;
                int32_t a = 0;
                int32_t l = 0;
                int32_t v = 0;
                krv::MAPKY3(key[0], a, l, v);
                krv::MRFADD(list, owner, number == 2 ? krv::kImpliedTubeType : wanted[0], wanted, 1, {}, 0, {}, 0);
                if (row == 15) krv::DSREND(token);
            }
            krv::fuzzing::forget_error();
        }
    }
    krv::HDLTEL(list);
    krv::fuzzing::forget_error();
}

// The dump of every band, into a channel that goes nowhere.
void dump_bands(FuzzInput& input) {
    krv::OCPUSH();
    krv::OCOPEN("FUZZMAPDUMP");
    krv::OCSEL("FUZZMAPDUMP");
    krv::dump_database_map(kDbno, input.small(0, 3), input.small(-1, 7), input.small(-1, 7));
    krv::OCPOP();
    require(krv::db_last_error() == 0, "the dump leaves no kernel error");
}

void refile(const Ref& box) {
    krv::DGOTO(box);
    for (const bool tube : {false, true}) {
        std::array<float, 6> read{};
        int32_t status = 0;
        krv::MAPBOX(tube, read, status);
        if (status != 0) continue;
        krv::MAPINS(read, std::array<int32_t, 3>{0, -1, 0}, tube);
        krv::MAPREM(tube);
    }
    krv::fuzzing::forget_error();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Model& m = model();
    if (!m.ready) return 0;
    FuzzInput input(data, size);
    for (const Ref& box : m.boxes) put_rows(input, box);
    put_state(input, "/**");
    put_state(input, "/***");
    krv::DGOTO(m.world);
    read_states();
    read_bands();
    dump_bands(input);
    krv::MAPSET(input.small(0, 1) == 0, false);
    for (const Ref& box : m.boxes) refile(box);
    krv::MAPSET(false, false);
    require(krv::db_last_error() == 0, "no kernel error is left behind");
    return 0;
}
