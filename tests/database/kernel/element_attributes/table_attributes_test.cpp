// Table attributes: integer tables of keyed entries, name tables and
// reference tables, with their rows in the database's tables.
#include "attribute_fixture.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv::testing {
namespace {

// Each test starts with kT1 as the element the attributes belong to, so the expected row keys
// below carry kT1's reference. The helpers fold a failure into the value they return, which lets
// one comparison check the outcome and the data together.
class TableAttributes : public AttributeFiles {
protected:
    void SetUp() override {
        AttributeFiles::SetUp();
        go(kT1);
    }

    // The row's data, or the error code negated as its one word.
    static std::vector<int32_t> row(std::string_view table, std::vector<int32_t> key) {
        // The size goes in as the room of the buffer, 8 words, and comes back as the length of the
        // row. Cutting the buffer to it keeps unused zeros out of the comparison.
        std::vector<int32_t> data(8, 0);
        int32_t size = 8;
        if (!db3_get_table_entry(kDbno, pack_name(table), key, data, size)) return {-take_error()};
        data.resize(static_cast<std::size_t>(size));
        return data;
    }
    // Builds the key a row is stored under: the entry's own key words, the element's reference,
    // then the entry's place counted from 0. Entry 1 of KINT with key 10, 20 on kT1 gives 10, 20,
    // kT1[0], kT1[1], 0.
    static std::vector<int32_t> keyed(std::vector<int32_t> words, const Ref& element, int32_t extra = -1) {
        words.push_back(element[0]);
        words.push_back(element[1]);
        // Place 0 is a real one, the first entry's, so a negative number stands for no place.
        if (extra >= 0) words.push_back(extra);
        return words;
    }

    struct Entry {
        std::vector<int32_t> keys;
        std::vector<int32_t> value;
        bool operator==(const Entry&) const = default;
    };
    // The entry, or the error code negated as its one key word.
    static Entry entry(std::string_view name, int32_t number, int32_t type, int32_t size = 8) {
        // The size parameter is the room the call is told the key array has, while the array
        // itself holds 8 words. A test can therefore ask for a refusal over too little room
        // without a short array.
        std::vector<int32_t> keys(8, 0);
        std::vector<int32_t> value(8, 0);
        int32_t key_count = 0;
        int32_t value_size = 8;
        if (!db4_get_ce_table_att(pack_name(name), number, type, size, keys, key_count, value, value_size)) {
            return {{-take_error()}, {}};
        }
        // The key count is in units of the table's kind: characters for a name table, four to a
        // word, references of two words each for a reference table, and plain words otherwise. Six
        // characters give (6 + 3) / 4 = 2 words, and one reference gives 2.
        const int32_t key_words = type == kDbTypeNameTable ? (key_count + 3) / 4
                                  : type == kDbTypeReferenceTable ? 2 * key_count
                                                                  : key_count;
        keys.resize(static_cast<std::size_t>(key_words));
        value.resize(static_cast<std::size_t>(value_size));
        return {keys, value};
    }
    // Gives 0 when the entry was stored and otherwise the error code as it is, not negated as in
    // the reading helpers, since no data shares the result with it.
    static int32_t put(std::string_view name, int32_t number, int32_t type, std::vector<int32_t> keys, int32_t count,
                       std::vector<int32_t> value) {
        return db4_set_ce_table_att(pack_name(name), number, type, keys, count, value) ? 0 : take_error();
    }
    static std::vector<int32_t> used_entries(std::string_view name) {
        // Filled with 7, which is neither of the flags expected, so a flag the call counted but
        // did not write would show up.
        std::vector<int32_t> flags(8, 7);
        int32_t size = 8;
        if (!db4_get_ce_int_table_att_entries(pack_name(name), flags, size)) return {-take_error()};
        flags.resize(static_cast<std::size_t>(size));
        return flags;
    }
};

TEST_F(TableAttributes, IntegerTableEntriesKeepTheirRows) {
    EXPECT_EQ(used_entries("KINT"), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(put("KINT", 1, kDbTypeIntegerTable, {10, 20}, 2, {99}), 0);
    // Entry 3 is set while entry 2 stays empty, and its key holds a negative word and a zero.
    // Neither word makes the entry count as unused.
    EXPECT_EQ(put("KINT", 3, kDbTypeIntegerTable, {-5, 0}, 2, {98}), 0);
    EXPECT_EQ(entry("KINT", 1, kDbTypeIntegerTable), (Entry{{10, 20}, {99}}));
    EXPECT_EQ(entry("KINT", 3, kDbTypeIntegerTable), (Entry{{-5, 0}, {98}}));
    EXPECT_EQ(row("KINT", keyed({10, 20}, kT1, 0)), std::vector<int32_t>{99});
    EXPECT_EQ(used_entries("KINT"), (std::vector<int32_t>{1, 0, 1, 0}));

    // Entry 5 of 4, a cleared entry, a key of other than 2 words and a
    // caller's array of 1 word.
    EXPECT_EQ(entry("KINT", 5, kDbTypeIntegerTable).keys, std::vector<int32_t>{-581});
    // Entries are numbered from 1, so 0 is out of range just as 5 is. Entry 2 is within range but
    // empty, which is a different error, 534.
    EXPECT_EQ(entry("KINT", 0, kDbTypeIntegerTable).keys, std::vector<int32_t>{-581});
    EXPECT_EQ(entry("KINT", 2, kDbTypeIntegerTable).keys, std::vector<int32_t>{-534});
    EXPECT_EQ(entry("KINT", 1, kDbTypeIntegerTable, 1).keys, std::vector<int32_t>{-23});
    // The whole attribute is read before the five refused calls and compared after them, so a
    // refusal that had already written part of a key would be noticed.
    const Read before = get("KINT", kDbTypeIntegerTable);
    EXPECT_EQ(put("KINT", 5, kDbTypeIntegerTable, {1, 2}, 2, {1}), 581);
    EXPECT_EQ(put("KINT", 0, kDbTypeIntegerTable, {1, 2}, 2, {1}), 581);
    EXPECT_EQ(put("KINT", -3, kDbTypeIntegerTable, {1, 2}, 2, {1}), 581);
    EXPECT_EQ(put("KINT", 2, kDbTypeIntegerTable, {1, 2, 3}, 3, {1}), 531);
    EXPECT_EQ(put("KINT", 2, kDbTypeIntegerTable, {1}, 1, {1}), 531);
    EXPECT_EQ(get("KINT", kDbTypeIntegerTable), before);

    // A new key moves the row; the same key replaces its value.
    EXPECT_EQ(put("KINT", 1, kDbTypeIntegerTable, {11, 20}, 2, {97}), 0);
    // The row under the old key has to go when the key changes, or a lookup by 10, 20 would still
    // lead to this element.
    EXPECT_EQ(row("KINT", keyed({10, 20}, kT1, 0)), std::vector<int32_t>{-534});
    EXPECT_EQ(row("KINT", keyed({11, 20}, kT1, 0)), std::vector<int32_t>{97});
    EXPECT_EQ(put("KINT", 1, kDbTypeIntegerTable, {11, 20}, 2, {96}), 0);
    EXPECT_EQ(row("KINT", keyed({11, 20}, kT1, 0)), std::vector<int32_t>{96});

    // Removing clears the entry and its row; a second time there is none.
    ASSERT_TRUE(db4_remove_ce_table_att(name_code("KINT"), 1, kDbTypeIntegerTable)) << db_last_error();
    EXPECT_EQ(row("KINT", keyed({11, 20}, kT1, 0)), std::vector<int32_t>{-534});
    EXPECT_EQ(used_entries("KINT"), (std::vector<int32_t>{0, 0, 1, 0}));
    // An entry in range with nothing to remove gives 18, whereas a number past the table's end
    // gives 581.
    EXPECT_FALSE(db4_remove_ce_table_att(name_code("KINT"), 1, kDbTypeIntegerTable));
    EXPECT_EQ(take_error(), 18);
    EXPECT_FALSE(db4_remove_ce_table_att(name_code("KINT"), 9, kDbTypeIntegerTable));
    EXPECT_EQ(take_error(), 581);
}

TEST_F(TableAttributes, ADynamicIntegerTableComesAndGoesWithItsEntries) {
    // The flags can be asked for before anything is stored: the table's three entries are then
    // reported unused, with no error.
    EXPECT_EQ(used_entries("KIND"), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(entry("KIND", 1, kDbTypeIntegerTable).keys, std::vector<int32_t>{-534});
    EXPECT_EQ(put("KIND", 2, kDbTypeIntegerTable, {4}, 1, {40}), 0);
    // Setting one entry brings in the whole table: three entries of one key word each make 3
    // words, although two of them stay unused.
    EXPECT_EQ(get("KIND", kDbTypeIntegerTable).count, 3);
    EXPECT_EQ(used_entries("KIND"), (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(entry("KIND", 2, kDbTypeIntegerTable), (Entry{{4}, {40}}));
    ASSERT_TRUE(db4_remove_ce_table_att(name_code("KIND"), 2, kDbTypeIntegerTable)) << db_last_error();
    // Entry 2 was the last one in use, so the attribute itself leaves the element's list of
    // dynamic attributes along with the row.
    EXPECT_EQ(da_names(), std::vector<int32_t>{});
    EXPECT_EQ(row("KIND", keyed({4}, kT1, 1)), std::vector<int32_t>{-534});
    // Rows of a table without values carry no data and none is looked up.
    EXPECT_EQ(put("KINV", 1, kDbTypeIntegerTable, {8}, 1, {}), 0);
    EXPECT_EQ(entry("KINV", 1, kDbTypeIntegerTable), (Entry{{8}, {}}));
}

TEST_F(TableAttributes, NameTablesKeyTheirRowsByTheText) {
    const std::vector<int32_t> pump = text_words("PUMP-1");
    // A name table has a single entry, addressed as number 0. The count 6 is the characters of the
    // text, which take two words.
    EXPECT_EQ(put("KNAM", 0, kDbTypeNameTable, pump, 6, {kT1[0], kT1[1]}), 0);
    EXPECT_EQ(row("KNAM", keyed(pump, kT1)), (std::vector<int32_t>{kT1[0], kT1[1]}));
    EXPECT_EQ(entry("KNAM", 0, kDbTypeNameTable), (Entry{pump, {kT1[0], kT1[1]}}));
    EXPECT_EQ(put("KNAM", 0, kDbTypeNameTable, text_words("PUMP-2"), 6, {kT1[0], kT1[1]}), 0);
    // The text is part of the row's key, so a new text must take the row of the old one away.
    EXPECT_EQ(row("KNAM", keyed(pump, kT1)), std::vector<int32_t>{-534});
    EXPECT_EQ(get("KNAM", kDbTypeNameTable), (Read{text_words("PUMP-2"), 6}));
    // Six words do hold 21 characters, (21 + 3) / 4 = 6, so the refusal is about the length of the
    // text and not about a short array.
    EXPECT_EQ(put("KNAM", 0, kDbTypeNameTable, std::vector<int32_t>(6, 0x41414141), 21, {1}), 23);

    // Not keyed with the element; removing a dynamic one takes row and entry.
    const std::vector<int32_t> valve = text_words("VALVE");
    EXPECT_EQ(put("KNAF", 0, kDbTypeNameTable, valve, 5, {kT1[0], kT1[1]}), 0);
    // The row is found under the words of the text alone, without the element's reference that
    // KNAM's key ends with.
    EXPECT_EQ(row("KNAF", valve), (std::vector<int32_t>{kT1[0], kT1[1]}));
    ASSERT_TRUE(db4_remove_ce_table_att(name_code("KNAF"), 0, kDbTypeNameTable)) << db_last_error();
    EXPECT_EQ(row("KNAF", valve), std::vector<int32_t>{-534});
    EXPECT_EQ(da_names(), std::vector<int32_t>{});
}

TEST_F(TableAttributes, AFixedNameTableWithoutTextHoldsNoRow) {
    // The record's empty text is no row: the first text only inserts, and
    // setting the text empty again only removes.
    const std::vector<int32_t> gate = text_words("GATE");
    EXPECT_EQ(put("KNAU", 0, kDbTypeNameTable, gate, 4, {kT1[0], kT1[1]}), 0);
    EXPECT_EQ(row("KNAU", gate), (std::vector<int32_t>{kT1[0], kT1[1]}));
    EXPECT_EQ(put("KNAU", 0, kDbTypeNameTable, {}, 0, {kT1[0], kT1[1]}), 0);
    EXPECT_EQ(row("KNAU", gate), std::vector<int32_t>{-534});
    EXPECT_EQ(get("KNAU", kDbTypeNameTable).count, 0);
    // Going from empty to a text a second time shows that the emptied state is again one without a
    // row to remove.
    EXPECT_EQ(put("KNAU", 0, kDbTypeNameTable, gate, 4, {kT1[0], kT1[1]}), 0);
    EXPECT_EQ(row("KNAU", gate), (std::vector<int32_t>{kT1[0], kT1[1]}));
}

TEST_F(TableAttributes, AReferenceTableSetToNullLosesItsRow) {
    EXPECT_EQ(put("KREF", 0, kDbTypeReferenceTable, {kK1[0], kK1[1]}, 1, {5, 6}), 0);
    EXPECT_EQ(row("KREF", keyed({kK1[0], kK1[1]}, kT1)), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(entry("KREF", 0, kDbTypeReferenceTable), (Entry{{kK1[0], kK1[1]}, {5, 6}}));
    // Read as a plain reference it gives the stored one.
    EXPECT_EQ(get("KREF", kDbTypeReference), (Read{{kK1[0], kK1[1]}, 1}));

    // A null reference is stored as 0, 0 with a count of 1. Reading the entry afterwards succeeds
    // with no value, unlike an empty integer entry, which gives 534.
    EXPECT_EQ(put("KREF", 0, kDbTypeReferenceTable, {0, 0}, 1, {}), 0);
    EXPECT_EQ(row("KREF", keyed({kK1[0], kK1[1]}, kT1)), std::vector<int32_t>{-534});
    EXPECT_EQ(get("KREF", kDbTypeReference), (Read{{0, 0}, 1}));
    EXPECT_EQ(entry("KREF", 0, kDbTypeReferenceTable), (Entry{{0, 0}, {}}));

    // A dynamic one loses its entry too.
    EXPECT_EQ(put("KRFD", 0, kDbTypeReferenceTable, {kW1[0], kW1[1]}, 1, {3}), 0);
    EXPECT_EQ(da_names(), std::vector<int32_t>{name_code("KRFD")});
    EXPECT_EQ(put("KRFD", 0, kDbTypeReferenceTable, {0, 0}, 1, {}), 0);
    EXPECT_EQ(da_names(), std::vector<int32_t>{});
    EXPECT_EQ(row("KRFD", keyed({kW1[0], kW1[1]}, kT1)), std::vector<int32_t>{-534});
}

// A row missing from an overwrite database is read afresh once, and is then
// reported missing rather than found empty.
class OverwriteTableAttributes : public TableAttributes {
protected:
    // Set in the constructor because the test framework runs it before SetUp, so the mode is
    // already in place when the base fixtures start.
    OverwriteTableAttributes() { access = kDbAccessOverwrite; }
};

TEST_F(OverwriteTableAttributes, ARowMissingFromAnOverwriteDatabaseIsMissing) {
    EXPECT_EQ(put("KREF", 0, kDbTypeReferenceTable, {kK1[0], kK1[1]}, 1, {5, 6}), 0);
    const std::vector<int32_t> key = keyed({kK1[0], kK1[1]}, kT1);
    // The row is removed through the table layer, behind the attribute's back: the element still
    // holds the reference while the row it leads to is gone.
    ASSERT_TRUE(db3_change_table_entry(name_code("KREF"), kDbno, key, {}, kDb3Remove, 0)) << db_last_error();
    EXPECT_EQ(entry("KREF", 0, kDbTypeReferenceTable).keys, std::vector<int32_t>{-534});
}

TEST_F(TableAttributes, TheTableKindMustBeTheAttributes) {
    // Both a different kind of table and the plain integer type are refused with 17 for an integer
    // table. Reading with the wrong kind gives the same error.
    EXPECT_EQ(put("KINT", 1, kDbTypeNameTable, {1}, 1, {}), 17);
    EXPECT_EQ(put("KINT", 1, kDbTypeInteger, {1}, 1, {}), 17);
    EXPECT_EQ(entry("KREF", 0, kDbTypeIntegerTable).keys, std::vector<int32_t>{-17});
}

}  // namespace
}  // namespace krv::testing
