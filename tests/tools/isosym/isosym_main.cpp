// isosym: builds the sample symbol library and definitions file from their
// text description.
//
//     isosym <description> <library file> <definitions file>
//
// The description, one statement a line ('#' starts a comment):
//   symbol KEY BASE THIRD v1 v2 v3 v4 v9 x0 y0   a library symbol
//     ARRI|SPIN|LEAV x y                         its primitives, in order
//     POLY x y x y ... [| x y ...]               point lists split by '|'
//     TEE x y x y ...
//   row OWN BASE THIRD size a b c d e            a definition ('-' for no own key)
//     points n n n ...                           its points, appended in turn
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"
#include "tools/isosym/symbol_file_writer.h"

namespace {

using krv::isosym::Definition;
using krv::isosym::LibrarySymbol;
using krv::isosym::Primitive;

void ignore_area_failure(int32_t, int32_t, std::string_view) {}

bool read_description(std::istream& in, std::vector<LibrarySymbol>& symbols, std::vector<Definition>& rows) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        bool good = true;
        if (word == "symbol") {
            LibrarySymbol symbol;
            good = static_cast<bool>(words >> symbol.key >> symbol.base >> symbol.third >> symbol.values[0] >>
                                     symbol.values[1] >> symbol.values[2] >> symbol.values[3] >> symbol.ninth >>
                                     symbol.origin[0] >> symbol.origin[1]);
            symbols.push_back(symbol);
        } else if (word == "ARRI" || word == "SPIN" || word == "LEAV") {
            Primitive primitive{word, {}, {}};
            good = !symbols.empty() && static_cast<bool>(words >> primitive.point[0] >> primitive.point[1]);
            if (good) symbols.back().primitives.push_back(primitive);
        } else if (word == "POLY" || word == "TEE") {
            Primitive primitive{word, {}, {{}}};
            std::string item;
            while (words >> item) {
                if (item == "|") {
                    primitive.lists.emplace_back();
                    continue;
                }
                int32_t y = 0;
                good = good && static_cast<bool>(words >> y);
                primitive.lists.back().push_back({static_cast<int32_t>(std::stol(item)), y});
            }
            good = good && !symbols.empty();
            if (good) symbols.back().primitives.push_back(primitive);
        } else if (word == "row") {
            Definition row;
            good = static_cast<bool>(words >> row.own >> row.base >> row.third >> row.words[0] >> row.words[1] >>
                                     row.words[2] >> row.words[3] >> row.words[4] >> row.words[5]);
            if (row.own == "-") row.own.clear();
            rows.push_back(row);
        } else if (word == "points") {
            good = !rows.empty();
            int32_t value = 0;
            while (good && words >> value) rows.back().points.push_back(value);
        } else {
            good = false;
        }
        if (!good) {
            std::fprintf(stderr, "isosym: line %d is not understood\n", number);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: isosym <description> <library file> <definitions file>\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::vector<LibrarySymbol> symbols;
    std::vector<Definition> rows;
    if (!in || !read_description(in, symbols, rows)) return 1;
    krv::fh_configure();
    krv::HINIT(ignore_area_failure);
    std::remove(argv[2]);
    std::remove(argv[3]);
    if (!krv::isosym::write_symbol_library(argv[2], symbols) || !krv::isosym::write_definitions_file(argv[3], rows)) {
        std::fprintf(stderr, "isosym: the files cannot be written\n");
        return 1;
    }
    return 0;
}
