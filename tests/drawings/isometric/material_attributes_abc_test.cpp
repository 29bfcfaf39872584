// The user material table's values of one component on a copy of ABC whose
// dictionary holds the tube and bolt versions of :TAG: each column's values
// as text records of its own kind, neither cut to the column's width nor
// centred in it; a tube's or a bolt's column reads the version of the
// user-defined attribute with "TUB" or "BLT" after its name, a name already
// ending so is taken as it stands.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/options/iso_options.h"
#include "fuzz/dictionary_database.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"
#include "transfer_section_texts.h"

namespace krv::testing {
namespace {

constexpr int32_t kFlangeCategory = 9;
constexpr int32_t kBoltCategory = 28;
constexpr int32_t kTubeCategory = 29;

std::string word_list(std::span<const int32_t> words) {
    std::string text = "(";
    for (int32_t w : words) text += (text.size() > 1 ? " " : "") + std::to_string(w);
    return text + ")";
}

// The sample's dictionary with :TAGTUB and :TAGBLT on flanges: their
// definitions and the flange's list of them after the sample's elements (the
// world is element 0, its definitions run to 8), the index made again over
// the sample's names and keys and theirs.
std::string with_tube_and_bolt_tags(const std::string& text) {
    constexpr int32_t kDatabase = 8197;
    const int32_t flange = name_code("FLAN");
    const std::vector<fuzzing::UdaSpec> added{{"TAGTUB", kUdaText, 20, {}, "", 4, {flange}},
                                              {"TAGBLT", kUdaText, 20, {}, "", 4, {flange}}};
    std::vector<fuzzing::IndexName> names{{"TAG", kUdaText * 100 + 3, pack_name_or_key(":TAG")},
                                          {"WEIGHT", kUdaReal * 100 + 4, pack_name_or_key(":WEIGHT")},
                                          {"RATED", kUdaInteger * 100 + 4, pack_name_or_key(":RATED")}};
    std::vector<int32_t> keys{name_code("EQUI"), pack_name_or_key(":WEIGHT"), name_code("PIPE"),
                              pack_name_or_key(":TAG"), pack_name_or_key(":RATED")};
    std::vector<std::string> holders{"/SDET-EQUI", "/UDA-WEIGHT", "/SDET-PIPE", "/UDA-TAG", "/UDA-RATED"};
    std::string definitions;
    std::vector<std::pair<int32_t, std::array<int32_t, 2>>> listed;
    for (std::size_t k = 0; k < added.size(); ++k) {
        const fuzzing::UdaSpec& uda = added[k];
        const std::array<int32_t, 2> own{kDatabase, 9 + static_cast<int32_t>(k)};
        const int32_t key = fuzzing::uda_key_of(uda);
        names.push_back({uda.name, uda.type_word * 100 + uda.minimum, key});
        keys.push_back(key);
        holders.push_back("/UDA-" + uda.name);
        listed.push_back({key, own});
        definitions += "    UDA /UDA-" + uda.name + "  UKEY " + std::to_string(key) + "  UDNA \"" + uda.name +
                       "\"  UTYP " + std::to_string(uda.type_word) + "  ABLE 20  ELEL (\"FLAN\")  CMDF " +
                       word_list(fuzzing::uda_record(uda, 4 + static_cast<int32_t>(k), own)) + "\n";
    }
    definitions += "    SDET /SDET-FLAN  UKEY " + std::to_string(flange) + "  ELEL (\"FLAN\")  CMDF " +
                   word_list(fuzzing::type_record(listed)) + "\n";
    keys.push_back(flange);
    holders.push_back("/SDET-FLAN");
    const fuzzing::DictionaryIndex index = fuzzing::dictionary_index(names, keys);
    std::vector<int32_t> key_words;
    std::string references = "(";
    for (std::size_t k : index.key_order) {
        key_words.push_back(keys[k]);
        references += (references.size() > 1 ? " " : "") + holders[k];
    }
    const std::string name_line = "        UDANAM  NTOL " + std::to_string(names.size()) + "  TABA /*  QUA " +
                                  word_list(index.name_starts) + "  HASH " + word_list(index.hashes) + "  VALS " +
                                  word_list(index.records) + "\n";
    const std::string key_line = "        UDAKEY  NTOL " + std::to_string(keys.size()) + "  TABB /*  QUB " +
                                 word_list(index.key_starts) + "  UKEYS " + word_list(key_words) + "  UREFS " +
                                 references + ")\n";
    std::string edited = text;
    for (const auto& [start, line] : {std::pair{"        UDANAM ", name_line}, std::pair{"        UDAKEY ", key_line}}) {
        const std::size_t at = edited.find(start);
        edited.replace(at, edited.find('\n', at) + 1 - at, line);
    }
    if (edited.back() != '\n') edited += '\n';
    return edited + definitions;
}

std::string material_records(int32_t category, std::string_view component) {
    reset_transfer_section(kPipeSection);
    std::array<int32_t, 2> specification{};
    go_to_reference(sample_element(component));
    read_reference(name_code("SPRE"), specification);
    db_clear_error();
    MTLATT(category, sample_element(component), specification);
    std::string line;
    for (const auto& [kind, text] : section_texts(kPipeSection)) line += std::to_string(kind) + "=" + text + "|";
    return line;
}

int material_attribute_checks() {
    type_command_line("/ISO-FL1");
    type_command_line(":TAGTUB 'TUBE-TAG-7'");
    type_command_line(":TAGBLT 'BOLT-TAG-2'");
    go_to_reference(sample_element("/ISO-FL1"));
    DPUTL(name_code("FLLSET"), -1);
    db_clear_error();
    type_command_line("ISODRAFT");
    check_output_line("--- checks");
    ISOOPT().trueWord.assign("Y");
    // Each column narrower than its values.
    type_command_line("MATTABLE COLUMN 1 WIDTH 3 ATTRIBUTE :TAG FOR TUBE");
    type_command_line("MATTABLE COLUMN 2 WIDTH 3 ATTRIBUTE :TAG FOR BOLT");
    type_command_line("MATTABLE COLUMN 3 WIDTH 3 ATTRIBUTE :TAGTUB FOR ALL");
    type_command_line("MATTABLE COLUMN 4 WIDTH 5 ATTRIBUTE FLLSET FOR ALL");
    check_output_line("tube " + material_records(kTubeCategory, "/ISO-FL1"));
    check_output_line("bolt " + material_records(kBoltCategory, "/ISO-FL1"));
    check_output_line("flange " + material_records(kFlangeCategory, "/ISO-FL1"));
    check_output_line("--- end");
    return 0;
}

class MaterialAttributes : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc005.txt", with_tube_and_bolt_tags}}); }
};

TEST_F(MaterialAttributes, TubesAndBoltsReadTheirOwnVersionOfAUserAttributeAndNoValueIsCut) {
    const Outcome outcome = check_on_design(material_attribute_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "tube -1001=TUBE-TAG-7|-1003=TUBE-TAG-7|-1004=Y|\n"
              // "TAGTUBBLT" is no attribute: the bolt passes column 3 over.
              "bolt -1002=BOLT-TAG-2|-1004=Y|\n"
              // Any other category reads the name as it stands.
              "flange -1003=TUBE-TAG-7|-1004=Y|\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
