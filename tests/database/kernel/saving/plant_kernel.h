#pragma once
// A kernel over the plant schema of plant_schema.txt, started afresh as a
// process of its own starts it, the plant database opened in it, and a plant
// of numbered equipment made and read back whole.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/control/database_control.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/kernel_files.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/pages/page_layout.h"
#include "database/kernel/tree/element_tree.h"
#include "system/text/word_packing.h"

namespace krv::testing {

inline constexpr int32_t kPlant = name_code("PLNT");
inline constexpr int32_t kPlantDbno = 12;
inline constexpr int32_t kNumber = name_code("NUMB");
inline constexpr int32_t kPlantName = name_code("NAME");

using PlantRef = std::array<int32_t, 2>;
using PlantWords = std::vector<int32_t>;

class PlantKernel : public KernelFiles {
protected:
    void start_plant_kernel(int32_t frames = 500) {
        db5_finish();
        start("PLANTER", 44, frames);
        int32_t token = 0;
        ASSERT_TRUE(FHFIND(std::string(KRV_PLANT_SCHEMA_DIR) + "/plant.dat", "OLD,READ", "READONLY,DB,BL 512", token));
        ASSERT_TRUE(db2_open_template_db(kPlant, token)) << db_last_error();
    }

    // Opens the plant file of that name: open mode 0 read, 1 write.
    bool open_plant(int32_t open_mode, std::string_view name = "plant.db") {
        file = open(name, open_mode == 0 ? "READ" : "MODIFY");
        const std::array<int32_t, 1> tokens{file};
        const std::array<int32_t, 1> extracts{1};
        return open_mode == 0 ? db5_open_read_db(kPlantDbno, plant_access, tokens, extracts, 1, 0)
                              : db5_open_write_db(kPlantDbno, plant_access, tokens, extracts, 1);
    }

    // A new plant file with its first session and nothing in it.
    void make_plant(std::string_view name = "plant.db") {
        int32_t token = create(name);
        ASSERT_TRUE(db2_create_master(kPlantDbno, token, 1, -1, -1, kPlant, plant_access, {}, 0))
            << db_last_error() << " " << db_error_detail();
        close(token);
    }

    static bool create_plant_member(int32_t type) { return db4_create_element_in_list(type, kDbDirectionFromEnd, {}); }

    static PlantWords packed(const std::string& text) {
        PlantWords words(128);
        words.resize(static_cast<std::size_t>(PACKTX(text, words)));
        return words;
    }
    // The current element's name, with its row in the name table.
    static bool put_name(const std::string& text) {
        PlantRef self{};
        db4_get_ce_extref(self);
        int32_t count = static_cast<int32_t>(text.size());
        return db4_set_ce_table_att(kPlantName, 0, kDbTypeNameTable, packed(text), count, self);
    }

    // A world with one site, saved as the plant's first state; world is its
    // reference.
    static bool make_plant_world(PlantRef& world) {
        if (!db4_create_element_in_list(name_code("WORL"), kDbDirectionNoList, {})) return false;
        db4_get_ce_extref(world);
        return create_plant_member(name_code("SITE")) && db4_destroy_stacks_for_db(kPlantDbno);
    }

    // Sites of zones of equipment below the world, each piece of equipment
    // with its number.
    static bool make_numbered_plant(const PlantRef& world, int32_t sites, int32_t zones, int32_t equipment) {
        if (!db4_set_ce_from_extref(world, kDb4GoTo)) return false;
        for (int32_t s = 0; s < sites; ++s) {
            if (!create_plant_member(name_code("SITE"))) return false;
            for (int32_t z = 0; z < zones; ++z) {
                if (!create_plant_member(name_code("ZONE"))) return false;
                for (int32_t e = 0; e < equipment; ++e) {
                    int32_t count = 1;
                    const std::array<int32_t, 1> number{(s * zones + z) * equipment + e};
                    if (!create_plant_member(name_code("EQUI")) ||
                        !db4_set_ce_att(kNumber, kDbTypeInteger, number, count) || !db4_pop_ce_stack()) {
                        return false;
                    }
                }
                if (!db4_pop_ce_stack()) return false;
            }
            if (!db4_pop_ce_stack()) return false;
        }
        return db4_destroy_stacks_for_db(kPlantDbno);
    }

    // Every element from the world down, in members-list order: its
    // reference, type, number (equipment only) and members count.
    static bool numbered_plant_signature(const PlantRef& world, PlantWords& seen) {
        seen.clear();
        const bool read = db4_set_ce_from_extref(world, kDb4GoTo) && numbered_signature_below(seen);
        return db4_destroy_stacks_for_db(kPlantDbno) && read;
    }

    // The file's words with every session page's date cleared: what two
    // runs of the same work save alike.
    PlantWords undated(const std::string& name) const {
        PlantWords words = file_words(path(name));
        for (std::size_t page = 0; page + kPageWords <= words.size(); page += kPageWords) {
            if (words[page + kDbPageKindWord] != kDbSessionPageKind) continue;
            for (int32_t w = 0; w < 4; ++w) words[page + db_session_page::kDate + static_cast<std::size_t>(w)] = 0;
        }
        return words;
    }

    int32_t file = 0;
    // The access kind of the plant files made and opened.
    int32_t plant_access = kDbAccessUpdate;

private:
    static bool numbered_signature_below(PlantWords& seen) {
        const Db4StackEntry& entry = *db4_current_entry();
        const int32_t type = entry.record()[db4_record::kType];
        seen.insert(seen.end(), {entry.reference[0], entry.reference[1], type});
        if (type == name_code("EQUI")) {
            std::array<int32_t, 1> number{};
            int32_t count = 0;
            if (!db4_get_ce_att(kNumber, kDbTypeInteger, 1, number, count)) return false;
            seen.push_back(number[0]);
        }
        if (!db4_get_ce_members_list(false)) return false;
        PlantWords members;
        if (const Db4List* list = db4_current_entry()->members) members.assign(list->data().begin(), list->data().end());
        seen.push_back(static_cast<int32_t>(members.size()));
        for (std::size_t m = 0; m + 1 < members.size(); m += 2) {
            if (!db4_set_ce_from_extref(PlantRef{members[m], members[m + 1]}, kDb4Push) ||
                !numbered_signature_below(seen) || !db4_pop_ce_stack()) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace krv::testing
