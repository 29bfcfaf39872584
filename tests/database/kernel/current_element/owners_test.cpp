// Attribute descriptors, going up to owners and primary owners, and switching
// the current database.
#include <gtest/gtest.h>

#include <set>

#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/descriptor_index.h"
#include "database/kernel/databases/templates.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/schema_calls.h"
#include "element_files.h"

namespace krv::testing {
namespace {

class Owners : public ElementFiles {
protected:
    void SetUp() override {
        ElementFiles::SetUp();
        make_database(kDbAccessUpdate);
        ASSERT_TRUE(open_database(kDbAccessUpdate, 1)) << db_last_error() << " " << db_error_detail();
    }
    static void go(const Ref& reference, int32_t mode = kDb4GoTo) {
        ASSERT_TRUE(db4_set_ce_from_extref(reference, mode)) << db_last_error() << " " << db_error_detail();
    }
    static std::vector<Ref> entries() {
        std::vector<Ref> found;
        for (const Db4StackEntry& entry : db4_stacks().current->used()) found.push_back(entry.reference);
        return found;
    }
    // Rewrites the owner reference of the element's record in the file.
    void set_owner_in_file(const Ref& element, const Ref& owner) {
        const int32_t at = db_address_offset(addresses[element][1]);
        poke(path("master.db"), kElementPage, at + db4_record::kOwner, owner[0]);
        poke(path("master.db"), kElementPage, at + db4_record::kOwner + 1, owner[1]);
    }
};

TEST_F(Owners, DescriptorsAreFoundByName) {
    std::span<const int32_t> descriptor;
    EXPECT_FALSE(db4_get_att_dets({}, name_code("INTA"), descriptor));
    EXPECT_EQ(take_error(), 538);
    go(kK1);
    ASSERT_TRUE(db4_get_att_dets({}, name_code("NOCL"), descriptor)) << db_last_error();
    EXPECT_EQ(descriptor[0], name_code("NOCL"));
    EXPECT_EQ(descriptor[2], 3);
    EXPECT_EQ(descriptor[6], 1);
    ASSERT_TRUE(db4_get_att_dets({}, name_code("TEXB"), descriptor));  // a dynamic one
    EXPECT_EQ(descriptor[2], 10);

    EXPECT_FALSE(db4_get_att_dets({}, name_code("KNAM"), descriptor));
    EXPECT_EQ(std::string(db_error_detail()), "4GAD:Attribute name is KNAM, current element type is KALL");
    EXPECT_EQ(take_error(), 18);
    // Of a definition given: TABS holds KNAM.
    std::span<const int32_t> tabs;
    ASSERT_TRUE(db2_get_element_definition(kDbno, name_code("TABS"), tabs));
    ASSERT_TRUE(db4_get_att_dets(tabs, name_code("KNAM"), descriptor));
    EXPECT_EQ(descriptor[2], 15);
}

// What one look-up gives: found or not, where the descriptor lies, the error.
struct DescriptorAnswer {
    bool found = false;
    const int32_t* at = nullptr;
    std::size_t length = 0;
    int32_t error = 0;
    std::string detail;
    bool operator==(const DescriptorAnswer&) const = default;
};

DescriptorAnswer descriptor_answer(std::span<const int32_t> definition, int32_t name) {
    db_error_state().db_error_code = 0;
    std::span<const int32_t> descriptor;
    DescriptorAnswer answer;
    answer.found = db4_get_att_dets(definition, name, descriptor);
    answer.at = descriptor.data();
    answer.length = descriptor.size();
    answer.error = db_last_error();
    answer.detail = db_error_detail();
    db_error_state().db_error_code = 0;
    return answer;
}

// Every element type of the template against every attribute name any of
// them holds, names of no attribute, names of the element's own (user)
// attributes kept outside the definitions, and the special names: the index
// and the search give the same descriptor, or the same refusal.
TEST_F(Owners, TheIndexGivesWhatTheSearchGives) {
    const Db2Template* schema = db2_find_template(kKtsa);
    ASSERT_NE(schema, nullptr);
    std::vector<std::span<const int32_t>> definitions;
    std::set<int32_t> names{0, -1, 1, kDbHighestOrdinaryName + 1, kDbHighestOrdinaryName + 977,
                            name_code("NONE"), name_code("XLEN"), kDbOwnerAttribute, kDbLockAttribute};
    for (int32_t i = 0; i < schema->count; ++i) {
        std::span<const int32_t> definition;
        ASSERT_TRUE(db2_get_element_definition(kDbno, schema->entry(i)[0], definition)) << db_last_error();
        if ((definition[kDefFlags] & kDefNotElementBits) != 0) continue;
        definitions.push_back(definition);
        int32_t at = kDefFirstDescriptor;
        for (int32_t d = 0; d < definition[kDefDescriptorCount]; ++d) {
            names.insert(definition[static_cast<std::size_t>(at)]);
            at += definition[static_cast<std::size_t>(at) + kDescLength];
        }
    }
    ASSERT_GE(definitions.size(), 4u);
    ASSERT_GE(names.size(), 20u);
    int found = 0;
    for (const auto definition : definitions) {
        // A copy made aside is never indexed: it is searched, and so gives
        // the search's answers in its own words.
        const std::vector<int32_t> aside(definition.begin(), definition.end());
        for (const int32_t name : names) {
            SCOPED_TRACE(::testing::Message() << "type " << definition[kDefType] << " name " << name);
            const DescriptorAnswer indexed = descriptor_answer(definition, name);
            db2_set_descriptor_index(false);
            const DescriptorAnswer searched = descriptor_answer(definition, name);
            db2_set_descriptor_index(true);
            EXPECT_EQ(indexed, searched);
            DescriptorAnswer copied = descriptor_answer(aside, name);
            if (copied.found) copied.at = definition.data() + (copied.at - aside.data());
            EXPECT_EQ(copied, searched);
            found += indexed.found ? 1 : 0;
        }
    }
    EXPECT_GT(found, 20);

    // The current element's definition, asked for with none given.
    go(kK1);
    for (const int32_t name : names) {
        const DescriptorAnswer indexed = descriptor_answer({}, name);
        db2_set_descriptor_index(false);
        EXPECT_EQ(indexed, descriptor_answer({}, name)) << name;
        db2_set_descriptor_index(true);
    }
}

TEST_F(Owners, AnIndexKeepsTheFirstOfANameAndGoesWithItsDefinition) {
    // Two descriptors of one name, then another: the first is the one found.
    const int32_t name = name_code("DUPL");
    std::vector<int32_t> words(kDefFirstDescriptor, 0);
    words[kDefType] = name_code("KALL");
    words[kDefDescriptorCount] = 3;
    for (const int32_t descriptor_name : {name, name, name_code("OTHR")}) {
        std::vector<int32_t> descriptor(kDescMinimumLength, 0);
        descriptor[kDescName] = descriptor_name;
        descriptor[kDescLength] = kDescMinimumLength;
        descriptor[kDescType] = 3;
        words.insert(words.end(), descriptor.begin(), descriptor.end());
    }
    db2_index_definition(words);
    DescriptorAnswer first = descriptor_answer(words, name);
    EXPECT_TRUE(first.found);
    EXPECT_EQ(first.at, words.data() + kDefFirstDescriptor);
    EXPECT_EQ(descriptor_answer(words, name_code("OTHR")).at, words.data() + kDefFirstDescriptor + 2 * kDescMinimumLength);
    // A part of the words is not what was indexed: it is searched.
    const std::span<const int32_t> part(words.data(), kDefFirstDescriptor + kDescMinimumLength);
    EXPECT_FALSE(descriptor_answer(part, name_code("OTHR")).found);
    // Once dropped, words changed in place are searched as they now are.
    db2_drop_definition_index(words.data());
    words[kDefFirstDescriptor] = name_code("MOVD");
    EXPECT_EQ(descriptor_answer(words, name).at, words.data() + kDefFirstDescriptor + kDescMinimumLength);
    EXPECT_TRUE(descriptor_answer(words, name_code("MOVD")).found);

}

using DescriptorIndex = ElementFiles;

// A template closed drops its definitions' indexes; opened again, its
// definitions are indexed afresh (their words most likely elsewhere) and
// answer as the search does.
TEST_F(DescriptorIndex, GoesWithItsTemplate) {
    const std::array<int32_t, 3> types{name_code("TABS"), name_code("KALL"), name_code("WORL")};
    for (int round = 0; round < 3; ++round) {
        for (const int32_t type : types) {
            std::span<const int32_t> definition;
            std::span<const int32_t> unused;
            ASSERT_TRUE(db2_get_element_details(kKtsa, type, 0, definition, unused)) << db_last_error();
            int32_t at = kDefFirstDescriptor;
            for (int32_t d = 0; d < definition[kDefDescriptorCount]; ++d) {
                const int32_t name = definition[static_cast<std::size_t>(at)];
                const DescriptorAnswer indexed = descriptor_answer(definition, name);
                EXPECT_TRUE(indexed.found);
                EXPECT_EQ(indexed.at, definition.data() + at);
                db2_set_descriptor_index(false);
                EXPECT_EQ(descriptor_answer(definition, name), indexed);
                db2_set_descriptor_index(true);
                at += definition[static_cast<std::size_t>(at) + kDescLength];
            }
            EXPECT_FALSE(descriptor_answer(definition, name_code("NONE")).found);
        }
        ASSERT_TRUE(db2_close_template_db(kKtsa)) << db_last_error();
        ASSERT_TRUE(db2_open_template_db(kKtsa, schema_token)) << db_last_error();
    }
}

// Sizes kept by type give what the items per word give, for every type and
// a spread of counts.
TEST_F(DescriptorIndex, KeptValueSizesAreTheComputedOnes) {
    // The kernel's own items per word, then other values for one type: the
    // kept sizes follow the table.
    std::array<float, kDb5HighestTypeCode + 1>& items = db5_control().items_per_word;
    const auto kernel_items = items;
    for (const float trial : {0.0F, 3.0F, 0.25F, 8.0F, 1.0F, -1.0F}) {
        if (trial != 0.0F) items[kDbTypeText] = trial;
        for (int32_t type = -2; type <= kDb5HighestTypeCode + 2; ++type) {
            for (const int32_t count : {-9, -1, 0, 1, 2, 3, 4, 5, 31, 32, 33, 63, 64, 65, 1000, 1 << 20}) {
                const int32_t kept_first = db4_words_for_values(type, count);
                const int32_t kept_again = db4_words_for_values(type, count);
                db4_set_words_kept(false);
                const int32_t computed = db4_words_for_values(type, count);
                db4_set_words_kept(true);
                EXPECT_EQ(kept_first, computed) << trial << " " << type << " " << count;
                EXPECT_EQ(kept_again, computed) << trial << " " << type << " " << count;
            }
        }
    }
    items = kernel_items;
}

TEST_F(Owners, GoingToTheOwnerReturnsWhenItIsBelow) {
    go(kK1);
    go(kH1, kDb4Push);
    ASSERT_TRUE(db4_go_to_owner());
    EXPECT_EQ(entries(), (std::vector<Ref>{kK1}));
    // Alone on the stack, the owner is gone to by reference.
    go(kH1);
    ASSERT_TRUE(db4_go_to_owner());
    EXPECT_EQ(entries(), (std::vector<Ref>{kK1}));
    EXPECT_EQ(db_last_error(), 0);
    // Below it lies another element than its owner: TABS owns its members
    // freely, so the owner is gone to by reference.
    go(kT1);
    go(kH1, kDb4Push);
    ASSERT_TRUE(db4_go_to_owner());
    EXPECT_EQ(entries(), (std::vector<Ref>{kK1}));
    // A top element has none: false without an error.
    go(kW1);
    EXPECT_FALSE(db4_go_to_owner());
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(Owners, ThePrimaryOwnerIsTheNearestPrimaryElementAbove) {
    std::array<int32_t, 2> primary{};
    go(kH1);
    ASSERT_TRUE(db4_go_to_primary_owner_for_ce(true, primary));
    EXPECT_EQ(Ref(primary), kK1);
    EXPECT_EQ(entries(), (std::vector<Ref>{kK1}));
    ASSERT_TRUE(db4_go_to_primary_owner_for_ce(true, primary));
    EXPECT_EQ(Ref(primary), kK1);
    ASSERT_TRUE(db4_go_to_primary_owner_for_ce(false, primary));  // above itself
    EXPECT_EQ(Ref(primary), kW1);
    EXPECT_FALSE(db4_go_to_primary_owner_for_ce(false, primary));
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(Owners, OwnersThatComeRoundAgainStopTheWalk) {
    // H1 and T1 own each other; neither is primary.
    set_owner_in_file(kH1, kT1);
    set_owner_in_file(kT1, kH1);
    go(kH1);
    std::array<int32_t, 2> primary{};
    EXPECT_FALSE(db4_go_to_primary_owner_for_ce(true, primary));
    EXPECT_EQ(take_error(), 406);
}

TEST_F(Owners, SwitchingTheDatabaseForgetsTheCurrentStack) {
    go(kK1);
    EXPECT_FALSE(db4_switch_db(8));
    EXPECT_EQ(take_error(), 41);
    EXPECT_FALSE(db4_there_is_no_ce());
    ASSERT_TRUE(db4_switch_db(kDbno));
    EXPECT_TRUE(db4_there_is_no_ce());
    EXPECT_EQ(db4_get_current_dbno(), kDbno);

    DSWIT(8);
    EXPECT_EQ(take_error(), 41);
    EXPECT_TRUE(db_switch_db(kDbno));
    DSWOLD(kDbno, 1, 1);
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(db2_find_current_block(kDbno)->main, 0);
    DSWBCK(kDbno);
    EXPECT_EQ(db2_find_current_block(kDbno)->main, 1);
    EXPECT_EQ(db_switch_to_old_session(kDbno, 1, 1), 1);
    EXPECT_EQ(db_switch_to_current_session(0), 1);
    EXPECT_EQ(db2_find_current_block(kDbno)->main, 1);
    EXPECT_EQ(db_switch_to_old_session(kDbno, 1, 0), 0);
    EXPECT_EQ(take_error(), 510);
}

}  // namespace
}  // namespace krv::testing
