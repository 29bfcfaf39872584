// A multiwrite save of 10,000 changed elements and 1,000 new ones, made while
// another user (a second process) saved 10,000 changes of other elements, so
// that the save merges with that session; against the same save with no
// session in between, which takes the fast path. Only the save is timed.
// Goal: the merging save takes at most 3 times the fast one.
//
// The program is also the other user: started with "--other-user <folder>
// <world reference>" it changes its share of the database there and saves.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/database_control.h"
#include "database/kernel/control/kernel_control.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/database_files.h"
#include "database/kernel/databases/templates.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/saving/saving.h"
#include "database/kernel/tree/element_tree.h"
#include "fuzz/scratch_directory.h"
#include "platform/os/process.h"
#include "system/files/file_tokens.h"
#include "system/text/word_packing.h"

namespace {

using Ref = std::array<int32_t, 2>;

// The database number is the same in both processes, since the two users open the same file.
constexpr int32_t kDbno = 9;
constexpr int32_t kSchema = krv::name_code("MRGB");
constexpr int32_t kName = krv::name_code("NAME");
constexpr int32_t kNumber = krv::name_code("NUMB");
// The counts must leave room for both users: each changes kChanged elements, so twice that number,
// 20,000, may not exceed kZones * kPerZone, here 21,000.
constexpr int32_t kZones = 100;
constexpr int32_t kPerZone = 210;  // 21,000 elements of equipment
constexpr int32_t kChanged = 10'000;
// Spread in turn over the zones, so a multiple of kZones puts equally many in each: 1,000 over 100
// zones is ten.
constexpr int32_t kCreated = 1'000;
constexpr int32_t kFrames = 20'000;
constexpr int32_t kBuilder = 10;
constexpr int32_t kSaver = 12;
constexpr int32_t kOtherUser = 11;

// The kernel of this process, as user, with its temporary file in folder.
bool start_kernel(const std::string& folder, std::string_view user, int32_t user_number) {
    krv::fh_configure();
    // The kernel is started more than once in a process, and the other user's process shares the
    // folder. The process id and this counter together keep the work file names apart, as "NEW"
    // asks for a file of its own each time.
    static int32_t kernels = 0;
    const std::string junk_file = folder + "/work-" + std::to_string(os::process_id()) + "-" +
                                  std::to_string(++kernels) + ".tmp";
    int32_t junk = 0;
    if (!krv::FHFIND(junk_file, "NEW,MODIFY", "DB,BL 512", junk)) {
        return false;
    }
    // Keys and values are matched by position, and the count passed to db5_configure must agree
    // with both.
    const std::array<int32_t, 2> keys{krv::kDbKeyJunkToken, krv::kDbKeyIncorePages};
    const std::array<int32_t, 2> values{junk, kFrames};
    int32_t schema = 0;
    // The schema is opened only once the kernel is configured, and each step runs only if the one
    // before succeeded.
    return krv::db5_configure(keys, values, 2, user, user_number, nullptr, nullptr, nullptr) &&
           krv::FHFIND(std::string(KRV_MERGE_BENCH_SCHEMA_DIR) + "/mergeb.dat", "OLD,READ", "READONLY,DB,BL 512",
                       schema) &&
           krv::db2_open_template_db(kSchema, schema);
}

// The database opened for writing, claims not checked (two users change
// distinct elements).
bool open_database(const std::string& path, int32_t& token) {
    // The token is set for the caller, who hands it back to close_database when the work is over.
    if (!krv::FHFIND(path, "OLD,SHARED,MODIFY", "DB,BL 512", token)) return false;
    const std::array<int32_t, 1> tokens{token};
    const std::array<int32_t, 1> extracts{1};
    return krv::db5_open_write_db(kDbno, krv::kDbAccessMultiwrite, tokens, extracts, 1) &&
           krv::db2_set_db_int_att(kDbno, krv::kDbSelClaimChecking, 0);
}

// The file is let go of even when closing the database fails; the result tells only of the
// closing.
bool close_database(int32_t& token) {
    const bool closed = krv::db5_close_db(kDbno);
    krv::FHLOSE(token, "KEEP");
    return closed;
}

// The work is saved only if the stacks were destroyed first. Both steps fall within the measured
// time, as timed_save times this whole call.
bool save() { return krv::db4_destroy_stacks_for_db(kDbno) && krv::db5_save_work(0, 0, {}, 0); }

// Names the current element. The buffer starts at eight words and is cut to the number PACKTX
// returns, while the count passed on is in characters. The longest name made here, such as
// Z99E209, has seven characters.
bool put_name(const std::string& text) {
    std::vector<int32_t> words(8);
    words.resize(static_cast<std::size_t>(krv::PACKTX(text, words)));
    Ref self{};
    krv::db4_get_ce_extref(self);
    int32_t count = static_cast<int32_t>(text.size());
    return krv::db4_set_ce_table_att(kName, 0, krv::kDbTypeNameTable, words, count, self);
}

bool put_number(int32_t value) {
    int32_t count = 1;
    return krv::db4_set_ce_att(kNumber, krv::kDbTypeInteger, std::array<int32_t, 1>{value}, count);
}

// The caller first goes to the owner. The new element is current afterwards, which is why put_name
// here and put_number in the callers apply to it without going anywhere.
bool create_member(int32_t type, const std::string& name) {
    return krv::db4_create_element_in_list(type, krv::kDbDirectionFromEnd, {}) && put_name(name);
}

// Goes to the element and leaves it current, so a caller that was elsewhere must go back. An
// element without a list of members gives an empty vector and true; false means a failed call.
bool members_of(const Ref& element, std::vector<Ref>& members) {
    members.clear();
    if (!krv::db4_set_ce_from_extref(element, krv::kDb4GoTo) || !krv::db4_get_ce_members_list(false)) return false;
    if (const krv::Db4List* list = krv::db4_current_entry()->members) {
        const std::span<const int32_t> words = list->data();
        // The list is flat, two words to a reference: words 0 and 1 are the first member, 2 and 3
        // the second. The bound i + 1 keeps the second word of a pair inside the list.
        for (std::size_t i = 0; i + 1 < words.size(); i += 2) members.push_back({words[i], words[i + 1]});
    }
    return true;
}

// The zones and the equipment under them, in list order.
bool tree_of(const Ref& world, std::vector<Ref>& zones, std::vector<Ref>& equipment) {
    equipment.clear();
    // The flat order is what gives an index its meaning for both users: on the base, equipment i
    // is member i % 210 of zone i / 210, so 10,005 is member 135 of zone 47.
    if (!members_of(world, zones)) return false;
    std::vector<Ref> members;
    for (const Ref& zone : zones) {
        if (!members_of(zone, members)) return false;
        equipment.insert(equipment.end(), members.begin(), members.end());
    }
    return true;
}

// The index itself is added to value, so each element gets a number of its own: with 900,000
// element 7 becomes 900,007. The range from first to first + count must lie within the vector.
bool change_numbers(const std::vector<Ref>& equipment, int32_t first, int32_t count, int32_t value) {
    for (int32_t i = first; i < first + count; ++i) {
        if (!krv::db4_set_ce_from_extref(equipment[static_cast<std::size_t>(i)], krv::kDb4GoTo) ||
            !put_number(value + i)) {
            return false;
        }
    }
    return true;
}

// The other user: the second ten thousand elements changed and saved.
int other_user(const std::string& folder, const Ref& world) {
    int32_t token = 0;
    std::vector<Ref> zones;
    std::vector<Ref> equipment;
    // Only the world's reference comes from the saver. The tree is read again here, and since list
    // order is the same in both processes, indices 10,000 to 19,999 are the elements the saver
    // leaves alone.
    const bool done = start_kernel(folder, "OTHER", kOtherUser) && open_database(folder + "/merge.db", token) &&
                      tree_of(world, zones, equipment) && change_numbers(equipment, kChanged, kChanged, 500'000) &&
                      save() && close_database(token);
    // The kernel is ended on failure too; the exit code then tells the waiting saver how the work
    // went.
    krv::db5_finish();
    return done ? 0 : 1;
}

// The saved base: a world of zones of equipment, each named and numbered.
class BaseDatabase {
public:
    BaseDatabase() {
        // Each user of a multiwrite file has an entry of its own in it: the
        // base is made by a third user.
        ok_ = start_kernel(scratch_.file(""), "BUILDER", kBuilder) && make();
        // The builder's kernel is ended, whether or not the base was made, before the saver's is
        // started in the same process. The saver's then stays up for all iterations, which only
        // open and close the database on it.
        krv::db5_finish();
        ok_ = ok_ && start_kernel(scratch_.file(""), "SAVER", kSaver);
    }
    ~BaseDatabase() { krv::db5_finish(); }
    BaseDatabase(const BaseDatabase&) = delete;
    BaseDatabase& operator=(const BaseDatabase&) = delete;

    bool ok() const { return ok_; }
    const std::string& folder() const { return folder_; }
    std::string work_file() const { return scratch_.file("merge.db"); }
    const Ref& world() const { return world_; }
    const std::vector<Ref>& zones() const { return zones_; }
    const std::vector<Ref>& equipment() const { return equipment_; }

    // A fresh copy of the base as the working file.
    bool fresh_copy() const {
        std::error_code failed;
        // Overwriting takes away what the iteration before saved, so each save starts from the
        // same base. With the error code given, a failed copy is returned as false and does not
        // throw.
        std::filesystem::copy_file(scratch_.file("base.db"), work_file(),
                                   std::filesystem::copy_options::overwrite_existing, failed);
        return !failed;
    }

private:
    bool make() {
        int32_t token = 0;
        if (!krv::FHFIND(scratch_.file("base.db"), "NEW,SHARED,MODIFY", "DB,BL 512", token) ||
            !krv::db2_create_master(kDbno, token, 1, -1, -1, kSchema, krv::kDbAccessMultiwrite, {}, 0)) {
            return false;
        }
        // The new file is let go of and opened again by its path, through the same open_database
        // that the measured work uses.
        krv::FHLOSE(token, "KEEP");
        if (!open_database(scratch_.file("base.db"), token) ||
            !krv::db4_create_element_in_list(krv::name_code("WORL"), krv::kDbDirectionNoList, {})) {
            return false;
        }
        // Kept because it is the way back into the tree, here and, through the command line, in
        // the other process.
        krv::db4_get_ce_extref(world_);
        for (int32_t z = 0; z < kZones; ++z) {
            // The equipment made last in the zone before is current at this point, so each zone
            // starts by going back to the world.
            if (!krv::db4_set_ce_from_extref(world_, krv::kDb4GoTo) ||
                !create_member(krv::name_code("ZONE"), "Z" + std::to_string(z))) {
                return false;
            }
            Ref zone{};
            krv::db4_get_ce_extref(zone);
            for (int32_t e = 0; e < kPerZone; ++e) {
                // The same holds one level down: without going back to the zone, the next creation
                // would start from the equipment just made.
                if (!krv::db4_set_ce_from_extref(zone, krv::kDb4GoTo) ||
                    !create_member(krv::name_code("EQUI"), "Z" + std::to_string(z) + "E" + std::to_string(e)) ||
                    !put_number(e)) {
                    return false;
                }
            }
        }
        // The references are collected after the save and before the close, while the database can
        // still be read.
        return save() && tree_of(world_, zones_, equipment_) && close_database(token);
    }

    krv::fuzzing::ScratchDirectory scratch_;
    // Members are initialised in the order they are declared, so this must stay below scratch_,
    // from which it is taken.
    std::string folder_ = scratch_.file("");
    Ref world_{};
    std::vector<Ref> zones_;
    std::vector<Ref> equipment_;
    bool ok_ = false;
};

BaseDatabase& base() {
    // Made at the first call and shared by both cases. The other user's process returns from main
    // without coming here, so it builds no base.
    static BaseDatabase made;
    return made;
}

// The saver's work: its ten thousand elements changed, and a thousand new
// ones, ten in each zone.
bool saver_work(const BaseDatabase& database) {
    if (!change_numbers(database.equipment(), 0, kChanged, 900'000)) return false;
    // Taking zones in turn puts NEW0, NEW100 and so on to NEW900 in the first zone. The numbers -i
    // stay apart from those of the changed elements.
    for (int32_t i = 0; i < kCreated; ++i) {
        const Ref& zone = database.zones()[static_cast<std::size_t>(i % kZones)];
        if (!krv::db4_set_ce_from_extref(zone, krv::kDb4GoTo) ||
            !create_member(krv::name_code("EQUI"), "NEW" + std::to_string(i)) || !put_number(-i)) {
            return false;
        }
    }
    return true;
}

bool other_user_saves(const BaseDatabase& database) {
    // The program starts itself again; with its own path these are the five arguments main looks
    // for.
    const std::vector<std::string> arguments{os::command_line_arguments().at(0), "--other-user", database.folder(),
                                             std::to_string(database.world()[0]),
                                             std::to_string(database.world()[1])};
    const int pid = os::spawn(arguments);
    // Waiting for the end makes sure the other session has saved before the saver starts its
    // changes.
    return pid > 0 && os::wait_process(pid).exit_code == 0;
}

int32_t number_of(const Ref& element) {
    // Failure also gives -1, which matches none of the values expected below, as those are zero or
    // more.
    std::array<int32_t, 1> value{-1};
    int32_t count = 0;
    if (!krv::db4_set_ce_from_extref(element, krv::kDb4GoTo) ||
        !krv::db4_get_ce_att(kNumber, krv::kDbTypeInteger, 1, value, count)) {
        return -1;
    }
    return value[0];
}

// After the save, the saved work holds both users' changes and the new
// elements.
bool both_users_work_kept(const BaseDatabase& database, bool other_session) {
    std::vector<Ref> zones;
    std::vector<Ref> equipment;
    if (!tree_of(database.world(), zones, equipment)) return false;
    const std::vector<Ref>& base_equipment = database.equipment();
    // One element of the other user's share stands for the rest. With a session in between, number
    // 10,005 must read 510,005; without one it keeps the builder's number, its place in its zone,
    // 10,005 % 210 = 135.
    const int32_t other = kChanged + 5;
    const int32_t other_value = other_session ? 500'000 + other : other % kPerZone;
    return equipment.size() == base_equipment.size() + static_cast<std::size_t>(kCreated) && number_of(base_equipment[0]) == 900'000 &&
           number_of(base_equipment[static_cast<std::size_t>(other)]) == other_value;
}

void timed_save(benchmark::State& state, bool other_session) {
    // The first case to run builds the base here, before the loop and so outside the time.
    BaseDatabase& database = base();
    if (!database.ok()) {
        state.SkipWithError("the base database could not be made");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        int32_t token = 0;
        // The order makes the case: the saver opens the database first and the other user saves
        // after that, so the other session lies between the saver's opening and its save. Run
        // before the opening, it would simply be part of what the saver opens.
        if (!database.fresh_copy() || !open_database(database.work_file(), token) ||
            (other_session && !other_user_saves(database)) || !saver_work(database)) {
            state.SkipWithError(("the work could not be made: " + std::to_string(krv::db_last_error())).c_str());
            krv::db5_quit(kDbno);
            close_database(token);
            return;
        }
        state.ResumeTiming();
        const bool saved = save();
        // Checking and closing are kept out of the time.
        state.PauseTiming();
        if (!saved) {
            state.SkipWithError(("the save failed: " + std::to_string(krv::db_last_error())).c_str());
            krv::db5_quit(kDbno);
            close_database(token);
            return;
        }
        if (!both_users_work_kept(database, other_session)) {
            state.SkipWithError("the saved work lacks a change");
            krv::db5_quit(kDbno);
            close_database(token);
            return;
        }
        close_database(token);
        // The timer must run again before the next iteration pauses it.
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (kChanged + kCreated));
}

void MultiwriteSaveMerging(benchmark::State& state) { timed_save(state, true); }
void MultiwriteSaveFastPath(benchmark::State& state) { timed_save(state, false); }

}  // namespace

BENCHMARK(MultiwriteSaveFastPath)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MultiwriteSaveMerging)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // Looked at before the benchmark library sees the arguments, as the flag is not one of its
    // own.
    if (argc == 5 && std::strcmp(argv[1], "--other-user") == 0) {
        return other_user(argv[2], {std::stoi(argv[3]), std::stoi(argv[4])});
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
