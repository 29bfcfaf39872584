// What a database object records when the kernel or the file layer refuses:
// the kernel's codes through their tables, the kernel's list of per-element
// errors, claim errors with the holder described, and the errors of a chain
// of extracts gathered and cleared.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/kernel/control/error_list.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database_probe.h"
#include "files_fixture.h"
#include "platform/os/environment.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Reference = std::array<int32_t, 2>;

struct Expected {
    int module;
    int number;
};

std::vector<MR_Message> embedded(const MR_Message& message) {
    std::vector<MR_Message> out;
    message.RetrieveEmbeddedMessages(out);
    return out;
}

class DatabaseErrors : public DatabaseFiles {
protected:
    void SetUp() override {
        DatabaseFiles::SetUp();
        if (HasFatalFailure()) return;
        make_master("abcmis", 8189, kOverwrite);
        if (HasFatalFailure()) return;
        misc = std::make_unique<MiscProbe>();
        ASSERT_TRUE(misc->openWrite()) << misc->returnError().Format();
    }
    void TearDown() override {
        if (misc) misc->close();
        misc.reset();
        DatabaseFiles::TearDown();
    }

    // A new named element of the type in the world.
    static Reference make(std::string_view type, std::string_view name) {
        Reference world{};
        EXPECT_TRUE(db_get_name_table_entry(8189, name_code("NAME"), "/*", 2, world)) << db_last_error();
        EXPECT_TRUE(db_go_to_element(world)) << db_last_error();
        EXPECT_TRUE(db_create_element(kDbDirectionFromEnd, pack_name(type))) << db_last_error();
        int32_t characters = 0;
        EXPECT_TRUE(db_put_name_table(name_code("NAME"), name, characters)) << db_last_error();
        Reference reference{};
        EXPECT_TRUE(db_get_reference(name_code("REF"), reference)) << db_last_error();
        return reference;
    }

    // The kernel's list filled with the entries, and its error set to 576,
    // as a refused operation leaves them.
    static void refuse_list(const std::vector<std::pair<Reference, int32_t>>& entries) {
        for (const auto& [reference, code] : entries) ASSERT_TRUE(db5_put_error(reference, code, 0));
        db_set_error(576);
    }

    std::unique_ptr<MiscProbe> misc;
};

TEST_F(DatabaseErrors, AListOfEightEntriesGivesTheFirstFiveLessTheSpecificationPoints) {
    const Reference site = make("SITE", "/S1");
    const Reference point = make("SPST", "/SP1");
    // Entries 6 to 8 would give messages of their own if they were read.
    refuse_list({{site, 558}, {point, 560}, {site, 573}, {site, 12345}, {point, 571},
                 {site, 10}, {site, 582}, {site, 610}});

    misc->addErrors();

    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(misc->returnError().MessageNumber(), 0) << "no top-level message of its own";
    const std::vector<MR_Message> messages = embedded(misc->returnError());
    const std::vector<Expected> expected{{43, 392}, {43, 401}, {43, 362}};
    ASSERT_EQ(messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(messages[i].ModuleNumber(), expected[i].module) << i;
        EXPECT_EQ(messages[i].MessageNumber(), expected[i].number) << i;
        DB_Element element;
        messages[i].Refno(element, 1);
        EXPECT_EQ(element, DB_Element(DB_Ref(site[0], site[1]))) << i;
    }
    EXPECT_EQ(messages[2].Int(1), 12345);
}

TEST_F(DatabaseErrors, KernelCodesOfAFailedOperationAreTranslatedByTheGeneralTable) {
    struct Case {
        int32_t code;
        Expected message;
        bool named;
    };
    const Case cases[] = {
        {10, {43, 419}, true},  {522, {43, 387}, true},    {562, {43, 361}, true},
        {598, {43, 403}, true}, {618, {43, 427}, true},    {631, {43, 431}, true},
        {613, {2, 670}, false}, {9999, {43, 365}, true},
    };
    for (const Case& c : cases) {
        misc->clearErrors();
        db_set_error(c.code);
        misc->addErrors();
        EXPECT_EQ(db_last_error(), 0) << c.code;
        const std::vector<MR_Message> messages = embedded(misc->returnError());
        ASSERT_EQ(messages.size(), 1u) << c.code;
        EXPECT_EQ(messages[0].ModuleNumber(), c.message.module) << c.code;
        EXPECT_EQ(messages[0].MessageNumber(), c.message.number) << c.code;
        EXPECT_EQ(messages[0].Name(1) == "Miscellaneous DB", c.named) << c.code;
        if (c.code == 9999) {
            EXPECT_EQ(messages[0].Int(1), 9999);
        }
    }
}

TEST_F(DatabaseErrors, AnExpungedUserIsLoggedBeforeTheMessage) {
    ASSERT_TRUE(os::set_environment("MUVOLOG", path("krv.log")));
    ASSERT_TRUE(os::set_environment("MUVOLOGOPT", "ALL"));
    db_set_error(574);
    misc->addErrors();
    const std::vector<MR_Message> messages = embedded(misc->returnError());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].MessageNumber(), 373);
    EXPECT_EQ(messages[0].Name(1), "Miscellaneous DB");
    EXPECT_NE(read_whole_file(path("krv.log")).find("Unable to savework for Miscellaneous DB user expunged from page 1"),
              std::string::npos);
}

TEST_F(DatabaseErrors, ARefusedClaimNamesWhoHoldsTheElement) {
    const Reference site = make("SITE", "/S1");
    const DB_Element element(DB_Ref(site[0], site[1]));
    struct Case {
        bool extract;
        int32_t code;
        int32_t holder;
        Expected message;
        std::string first_name;
    };
    const Case cases[] = {
        {false, 558, 7, {2, 614}, "Dead user User Number 7"},
        {false, 558, 0, {2, 614}, "This Extract"},
        {true, 558, -3, {2, 614}, "Extract "},
        {false, 557, 7, {2, 623}, "Miscellaneous DB"},
        {true, 557, 7, {2, 637}, "Miscellaneous DB"},
        {true, 599, 7, {2, 633}, "Miscellaneous DB"},
        {false, 4711, 7, {43, 362}, "Miscellaneous DB"},
    };
    for (const Case& c : cases) {
        misc->clearErrors();
        if (c.extract) {
            misc->addExClaimError(element, c.code, c.holder);
        } else {
            misc->addClaimError(element, c.code, c.holder);
        }
        const std::vector<MR_Message> messages = embedded(misc->returnError());
        ASSERT_EQ(messages.size(), 1u) << c.code;
        EXPECT_EQ(messages[0].ModuleNumber(), c.message.module) << c.code;
        EXPECT_EQ(messages[0].MessageNumber(), c.message.number) << c.code;
        EXPECT_EQ(messages[0].Name(1), c.first_name) << c.code << " " << c.holder;
        if (c.code == 558) {
            EXPECT_EQ(messages[0].Name(2), "Miscellaneous DB");
        }
        DB_Element named;
        messages[0].Refno(named, 1);
        EXPECT_EQ(named, element);
    }
}

TEST_F(DatabaseErrors, ARefusedClaimOfASpecificationPointIsNotReported) {
    const Reference point = make("SPST", "/SP1");
    misc->addClaimError(DB_Element(DB_Ref(point[0], point[1])), 558, 7);
    misc->addExClaimError(DB_Element(DB_Ref(point[0], point[1])), 557, 7);
    EXPECT_TRUE(embedded(misc->returnError()).empty());
}

TEST_F(DatabaseErrors, TheErrorsOfTheParentExtractMoveIntoTheChild) {
    auto parent = std::make_unique<FileProbe>();
    FileProbe* held = parent.get();
    FileProbe child;
    child.adoptParent(std::move(parent));

    // With a top-level message: it comes first, then what was embedded in it.
    held->error().Reset(43, 57);
    held->error().EmbedMessage(MR_Message(43, 401));
    held->error().EmbedMessage(MR_Message(43, 402));
    child.error().Reset(43, 383);
    child.appendParentErrors();
    std::vector<MR_Message> messages = embedded(child.returnError());
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].MessageNumber(), 57);
    EXPECT_TRUE(embedded(messages[0]).empty()) << "embedded once, not twice";
    EXPECT_EQ(messages[1].MessageNumber(), 401);
    EXPECT_EQ(messages[2].MessageNumber(), 402);
    EXPECT_EQ(child.returnError().MessageNumber(), 383);
    EXPECT_EQ(held->returnError().MessageNumber(), 0);
    EXPECT_TRUE(embedded(held->returnError()).empty());

    // Without one: only the embedded messages move.
    child.clearErrors();
    held->error().EmbedMessage(MR_Message(43, 404));
    child.appendParentErrors();
    messages = embedded(child.returnError());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].MessageNumber(), 404);
}

TEST_F(DatabaseErrors, ClearingAnExtractsErrorsClearsItsParentsToo) {
    auto grandparent = std::make_unique<FileProbe>();
    FileProbe* top = grandparent.get();
    auto parent = std::make_unique<FileProbe>();
    FileProbe* middle = parent.get();
    parent->adoptParent(std::move(grandparent));
    FileProbe child;
    child.adoptParent(std::move(parent));
    for (FileProbe* database : {top, middle, &child}) {
        database->error().Reset(43, 47);
        database->error().EmbedMessage(MR_Message(43, 404));
    }
    child.clearErrors();
    for (FileProbe* database : {top, middle, &child}) {
        EXPECT_EQ(database->returnError().MessageNumber(), 0);
        EXPECT_TRUE(embedded(database->returnError()).empty());
    }
}

TEST_F(DatabaseErrors, AFileErrorNamesTheDatabaseAndTheFileLayersStatus) {
    FHSETS("FNF");
    misc->setFileError(0);
    EXPECT_EQ(misc->returnError().MessageNumber(), 41);
    EXPECT_EQ(misc->returnError().Name(1), "Miscellaneous DB");
    EXPECT_EQ(misc->returnError().Name(2), FLSTXT().substr(0, 49).erase(FLSTXT().substr(0, 49).find_last_not_of(' ') + 1));
    EXPECT_LE(misc->returnError().Name(2).size(), 49u);
}

TEST_F(DatabaseErrors, ARefusedSessionClearsTheKernelsError) {
    db_set_error(618);
    misc->setSessionError(9);
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(misc->returnError().MessageNumber(), 50);
    EXPECT_EQ(misc->returnError().Int(1), 9);
    EXPECT_EQ(misc->returnError().Name(1), "Miscellaneous DB");
}

}  // namespace
}  // namespace krv::testing
