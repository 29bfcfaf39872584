// The schema files that the build compiles from data/dictionary, read back
// word by word, and the type table compiled into the library from the same
// source.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "database/dictionary/database_types.h"
#include "system/text/name_codes.h"
#include "template_reader.h"

namespace krv::testing {
namespace {

// For type 1 this gives krvvir.dat under KRV_SCHEMA_DIR.
std::string schema_file(const DatabaseType& type) { return std::string(KRV_SCHEMA_DIR) + "/" + std::string(type.file) + ".dat"; }

TEST(DatabaseTypes, TheTableHoldsTheThirteenTypes) {
    struct Row {
        std::string_view word, title, file;
        int32_t version;
    };
    // Row i describes type number i + 1, so the order here is part of the check. If
    // kDatabaseTypeCount grew, the rows left out would be empty and fail below; if it shrank, this
    // would not compile.
    const Row rows[kDatabaseTypeCount] = {
        {"KORV", "KORVAL", "krvvir", 3},        {"CATA", "Catalogue", "quavir", 3},
        {"COMM", "Communication", "ledvir", 1}, {"PROP", "Property", "fenvir", 2},
        {"MISC", "Miscellaneous", "orbvir", 1}, {"PAST", "Pastrel", "gorvir", 1},
        {"TELL", "Tellan", "telvir", 1},        {"DICT", "Dictionary", "nesvir", 2},
        {"COMP", "Comparator", "ubrvir", 2},    {"SYST", "System", "umbvir", 3},
        {"GLOB", "Plurion", "plzvir", 3},       {"TRAN", "Transaction", "yarvir", 1},
        {"SOLV", "Solvik", "slkvir", 1},
    };
    for (int32_t number = 1; number <= kDatabaseTypeCount; ++number) {
        const Row& row = rows[number - 1];
        const DatabaseType* type = database_type(number);
        // Fatal, because the lines below dereference the pointer.
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->number, number);
        EXPECT_EQ(type->word, row.word);
        EXPECT_EQ(type->code, pack_name(row.word));
        EXPECT_EQ(type->title, row.title);
        EXPECT_EQ(type->file, row.file);
        EXPECT_EQ(type->version, row.version);
        // Compares addresses: lookup by code must give the very table entry that lookup by number
        // gives, not an equal copy.
        EXPECT_EQ(database_type_of_code(type->code), type);
    }
    EXPECT_EQ(database_type(0), nullptr);
    EXPECT_EQ(database_type(14), nullptr);
    // WORL is a noun's code, valid as a name but no database type, so the search must end in null.
    EXPECT_EQ(database_type_of_code(name_code("WORL")), nullptr);
    // The loop compares with pack_name; the first and last entries are also held against
    // name_code, so the two ways to make a code must agree.
    EXPECT_EQ(database_type(1)->code, name_code("KORV"));
    EXPECT_EQ(database_type(13)->code, name_code("SOLV"));
}

// Block 1, the lookup and every definition of each of the thirteen files: a
// world with its three attributes in each, the name table's definition
// wherever a noun carries it, and definitions the kernel accepts.
TEST(SchemaFiles, EveryTypeHasItsFileWithTheWorld) {
    for (const DatabaseType& type : database_type_table) {
        SCOPED_TRACE(std::string(type.file));
        const TemplateReader file(schema_file(type));
        // A fatal failure here or below ends the whole test, so the types after the failing one go
        // unchecked.
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(file.word(1, 0), 6);
        EXPECT_EQ(file.word(1, 2), type.code);
        EXPECT_EQ(file.word(1, 3), type.version);
        EXPECT_EQ(file.word(1, 4), type.version);
        EXPECT_EQ(file.word(1, 7), 2);
        const std::vector<LookupRow> rows = file.lookup();
        ASSERT_EQ(static_cast<int32_t>(rows.size()), file.word(1, 5));
        // Equal neighbours pass is_sorted: codes 5, 5, 7 count as sorted. The set below catches
        // them, with two codes for three rows.
        EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
                                   [](const LookupRow& a, const LookupRow& b) { return a.code < b.code; }));
        std::set<int32_t> codes;
        for (const LookupRow& row : rows) codes.insert(row.code);
        EXPECT_EQ(codes.size(), rows.size()) << "a code twice in the lookup";

        for (const LookupRow& row : rows) {
            // Reads through the row's own block and size and not by code, so that word 1 proves
            // the row leads to the definition it names.
            const std::vector<int32_t> definition = file.stretch(row.blocks[0], row.sizes[0]);
            ASSERT_GE(definition.size(), 14u);
            EXPECT_EQ(definition[1], row.code);
            // Word 0 holds 1 to 3 for a table. An element definition keeps the low six bits clear,
            // so even with higher flags set, such as 64, it can't fall in this range.
            if (definition[0] >= 1 && definition[0] <= 3) continue;  // a table definition
            EXPECT_EQ(definition[0] & 63, 0) << "flag bits 0 to 5 of an element definition";
            for (const auto& [code, descriptor] : descriptors(definition)) {
                // Types below 14 hold plain values; a table attribute needs a definition under its
                // own code in the same file.
                if (descriptor.type < 14) continue;
                EXPECT_TRUE(codes.count(code)) << "no table definition for table attribute " << code;
                const std::vector<int32_t> table = file.definition(code);
                ASSERT_GE(table.size(), 1u);
                // Maps 15 to 1 (name), 14 to 2 (integer) and the rest to 3 (reference). NAME has
                // type 15, so its table definition must start with 1.
                const int32_t kind = descriptor.type == 15 ? 1 : descriptor.type == 14 ? 2 : 3;
                EXPECT_EQ(table[0], kind) << "table kind of " << code;
            }
        }

        const std::vector<int32_t> world = file.definition(name_code("WORL"));
        ASSERT_GE(world.size(), 14u);
        EXPECT_EQ(world[2], name_code("WORL"));
        EXPECT_EQ(world[3], 1) << "members owned";
        EXPECT_EQ(world[4], 1) << "primary";
        const auto attributes = descriptors(world);
        const Descriptor& name = attributes.at(name_code("NAME"));
        EXPECT_EQ(name.type, 15);
        EXPECT_EQ(name.size, 120);
        // 120 characters at four to a word take 30 words, and the count word makes 31. Place 11
        // puts NAME at the very start of the skeleton.
        EXPECT_EQ(name.words, 31);
        EXPECT_EQ(name.place, 11);
        const Descriptor& description = attributes.at(name_code("DESC"));
        EXPECT_EQ(description.type, 10);
        EXPECT_EQ(description.size, 120);
        EXPECT_EQ(attributes.at(name_code("PURP")).type, 3);
        const std::vector<int32_t> name_table = file.definition(name_code("NAME"));
        ASSERT_EQ(name_table.size(), 14u);
        EXPECT_EQ(name_table[0], 1);
        // NAME and DESC take 31 words each and PURP one. The exact 63 proves that the world has no
        // further fixed attribute.
        EXPECT_EQ(file.element_skeleton(name_code("WORL")).size(), 31u + 31u + 1u);
    }
}

TEST(SchemaFiles, KorvalHoldsThePlantHierarchy) {
    const TemplateReader file(schema_file(*database_type(1)));
    // The list must be closed: members and owners of these nouns are asserted below to be in it,
    // so a noun added to the hierarchy has to be added here too.
    const char* const nouns[] = {"WORL", "SITE", "ZONE", "EQUI", "SUBE", "PIPE", "BRAN", "STRU", "REST", "HANG",
                                 "GPWL", "GROU", "RLWL", "RLST", "BOX",  "CYLI", "CONE", "DISH", "SNOU", "PYRA",
                                 "RRUL", "CTOR", "RTOR", "NBOX", "NCYL", "NOZZ", "ELBO", "TEE",  "FLAN", "VALV", "GASK",
                                 "REDU", "FTUB", "UNIT", "USEC", "NCON", "NDIS", "NSNO", "NPYR", "NCTO", "NRTO",
                                 "SLCY", "NSLC", "EXTR", "NXTR", "REVO", "NREV", "POLYHE", "POHE", "DATU",
                                 "BOUN", "DRAW", "PVOL", "RPLA", "LOOP", "VERT", "POGO", "POIN", "IPOI",
                                 "TANP", "POLPTL", "POLPNT", "POLFAC", "POLOOP", "POLEDG", "FRMW", "SCTN",
                                 "SNOD", "SJOI", "PNOD", "PJOI", "GENSEC", "SPINE", "POINSP", "CURVE", "PLDATU",
                                 "JLDATU", "COFI", "PANE", "PLOO", "PALJ", "PAVE", "SELJ", "SEVE", "TMPL", "DDSE",
                                 "DATA", "CSEC", "CSLIST", "GSEC", "BEND", "ATTA", "PLLB", "SPLA", "WPOS", "FPLA",
                                 "PPLA", "VSEC", "FBLI", "CLOS", "CAP", "COUP", "CROS", "DUCT", "FILT", "VFWA",
                                 "INST", "OLET", "SHU", "PCOM", "VTWA", "TRAP", "UNIO", "VENT", "WELD", "LJSE",
                                 "RPLG", "MNUM", "SPLO", "SDLO", "RELE", "SUBS", "PCOJ", "SCOJ", "SUBJ", "CMFI",
                                 "FIXING", "PFIT", "CMPF", "SBFR", "FITT", "SBFI", "ROD",  "LOAP", "DRWG", "SHEE",
                                 "VIEW", "IDLI", "ADDE", "REME"};
    // MNUM, the mark of a design database, is primary so that a whole
    // extract's flush may name it as the one element left out.
    const std::set<std::string> primary = {"WORL", "SITE", "ZONE", "EQUI", "PIPE", "STRU",
                                           "REST", "GPWL", "GROU", "RLWL", "RLST", "MNUM"};
    // Collected before the main loop, because a noun can name members that come later: WORL stands
    // first and lists SITE.
    std::set<int32_t> noun_codes;
    for (const char* noun : nouns) noun_codes.insert(pack_name(noun));
    for (const char* noun : nouns) {
        SCOPED_TRACE(noun);
        const std::vector<int32_t> definition = file.definition(pack_name(noun));
        ASSERT_GE(definition.size(), 14u);
        EXPECT_EQ(definition[4], primary.count(noun) ? 1 : 0);
        const auto attributes = descriptors(definition);
        EXPECT_TRUE(attributes.count(name_code("NAME")));
        // Checked only where present; what EQUI must have is asserted after the loop.
        if (attributes.count(name_code("LEVE"))) {
            EXPECT_EQ(attributes.at(name_code("LEVE")).type, 7);
            EXPECT_EQ(attributes.at(name_code("LEVE")).size, 2);
        }
        for (const char* three_reals : {"POS", "ORI"}) {
            if (!attributes.count(pack_name(three_reals))) continue;
            EXPECT_EQ(attributes.at(pack_name(three_reals)).type, 6);
            EXPECT_EQ(attributes.at(pack_name(three_reals)).size, 3);
        }
        // Each member lists this noun among its owners, and the other way round
        // (a group's free members may be of any type).
        for (const int32_t member : definition_list(definition, 10)) {
            // -1 stands for any type, so there is no definition whose owners could be searched.
            if (member == -1) continue;
            ASSERT_TRUE(noun_codes.count(member));
            // WORL lists SITE as a member, so the owners of SITE must include WORL.
            const std::vector<int32_t> owners = definition_list(file.definition(member), 12);
            EXPECT_NE(std::find(owners.begin(), owners.end(), pack_name(noun)), owners.end());
        }
        for (const int32_t owner : definition_list(definition, 12)) {
            ASSERT_TRUE(noun_codes.count(owner));
            // Here -1 gets no exemption: an owner has to list the noun by its code, even if it
            // also takes any type.
            const std::vector<int32_t> members = definition_list(file.definition(owner), 10);
            EXPECT_NE(std::find(members.begin(), members.end(), pack_name(noun)), members.end());
        }
    }
    const auto equipment = descriptors(file.definition(name_code("EQUI")));
    // The loop above accepts a noun without POS, ORI or LEVE, so these lines are what makes all
    // five attributes compulsory for EQUI.
    for (const char* attribute : {"POS", "ORI", "FUNC", "OBST", "LEVE"}) {
        EXPECT_TRUE(equipment.count(pack_name(attribute))) << attribute;
    }
    // The structural items read a generic section's end connections and the
    // list of copies a plate fitting keeps.
    const auto generic_section = descriptors(file.definition(name_code("GENSEC")));
    EXPECT_TRUE(generic_section.count(name_code("JOIS")) && generic_section.count(name_code("JOIE")));
    const auto plate_fitting = descriptors(file.definition(name_code("PFIT")));
    // Fatal, since at() below needs the entry.
    ASSERT_TRUE(plate_fitting.count(name_code("CFRA")));
    EXPECT_EQ(plate_fitting.at(name_code("CFRA")).size, 10);
    // Vectors compare in order, so both the set of top-level nouns and their sequence are fixed.
    EXPECT_EQ(definition_list(file.definition(name_code("WORL")), 10),
              (std::vector<int32_t>{name_code("SITE"), name_code("GPWL"), name_code("MNUM"), name_code("RLWL"),
                                    name_code("UNIT"), name_code("PLLB"), name_code("DRWG")}));
}

}  // namespace
}  // namespace krv::testing
