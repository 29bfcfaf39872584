// Stand-in for the text-file areas of the macro language's FILE objects until
// those objects are built: an area is named here by the file layer's token of
// its open text file, and a record is one line of that file.
#include <string>
#include <utility>

#include "language/objects/text_files.h"
#include "runtime/console/console.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv {

void TXFWRI(int32_t area, std::span<const int32_t> text, int32_t& status) {
    // A record that ends with a new line is that line; the file layer ends it.
    if (!text.empty() && text.back() == '\n') text = text.first(text.size() - 1);
    std::string line;
    line.reserve(text.size());
    for (int32_t c : text) line += static_cast<char>(c);
    status = FHWLIN(area, line) ? 0 : 1;
}

void TXFERR(std::string_view insert, int32_t area, int32_t status) {
    const std::string reason = FLSTXT();
    console_error_line("Text file " + std::string(insert) + " (area " + std::to_string(area) +
                       ") failed with status " + std::to_string(status) + ": " + reason);
}

}  // namespace krv

// ---- Start-up of the object types -----------------------------------------------
// The text-file areas and the built-in object types are not offered to macros
// until they are built; of the system object types only DBREF and FORMAT are
// defined, since the current element is kept in one (CE) and conversions of
// plant values take the other, and neither has methods yet, with the
// administration objects that the system constants give. The report object
// types are not registered.
#include <initializer_list>

#include "language/macro/macro_objects.h"
#include "language/objects/system_objects.h"
#include "language/objects/text_files.h"

namespace krv {

void TXFINI() {}

void DTOINI() {}

void FOINI() {}

void PXINIT() {
    // A second start of the library keeps the types, and the variables of them.
    if (!ZEKSDX("DBREF")) {
        ZEKDFO("DBREF");
        ZEKDMB("REF1", "REAL");
        ZEKDMB("REF2", "REAL");
        ZEKDMB("TYPE", "REAL");
        ZEKEDO();
    }
    if (!ZEKSDX("FORMAT")) {
        ZEKDFO("FORMAT");
        for (const auto& [member, type] : {std::pair{"COMPSEPARATOR", "STRING"}, {"DENOMINATOR", "REAL"},
                                           {"DIMENSION", "STRING"}, {"DP", "REAL"}, {"ENU", "BOOLEAN"},
                                           {"FRACTION", "BOOLEAN"}, {"FTLABEL", "STRING"},
                                           {"INCHSEPARATOR", "STRING"}, {"LABEL", "STRING"},
                                           {"PADFRACTIONS", "BOOLEAN"}, {"UNITS", "STRING"},
                                           {"ORIGINEXP", "BLOCK"}, {"ZEROS", "BOOLEAN"}}) {
            ZEKDMB(member, type);
        }
        ZEKEDO();
    }
    // The administration objects that the system constants fill, with their
    // members and no methods.
    using Members = std::initializer_list<std::pair<const char*, const char*>>;
    const auto define = [](const char* type, Members members) {
        if (ZEKSDX(type)) return;
        ZEKDFO(type);
        for (const auto& [member, member_type] : members) ZEKDMB(member, member_type);
        ZEKEDO();
    };
    define("MDB", {{"NAME", "STRING"}, {"REFNO", "STRING"}, {"DESCRIPTION", "STRING"}});
    define("TEAM", {{"NAME", "STRING"}, {"REFNO", "STRING"}, {"DESCRIPTION", "STRING"}});
    define("USER", {{"NAME", "STRING"}, {"REFNO", "STRING"}, {"ACCESS", "STRING"}, {"DESCRIPTION", "STRING"}});
    define("DB", {{"NAME", "STRING"}, {"REF1", "REAL"}, {"REF2", "REAL"}, {"PROJECT", "STRING"}});
    define("MACRO", {{"NUMBER", "REAL"}, {"FILENAME", "STRING"}, {"TO", "DB"}, {"FROM", "DB"}});
    define("SESSION", {{"UNIQUEID", "STRING"},
                       {"LOGIN", "STRING"},
                       {"NAME", "STRING"},
                       {"HOST", "STRING"},
                       {"ENTERED", "STRING"},
                       {"ISCURRENT", "BOOLEAN"},
                       {"ISREMOTE", "BOOLEAN"},
                       {"LOCATIONNAME", "STRING"}});
    define("PROJECT", {{"EVAR", "STRING"}});
    define("BANNER", {{"NAME", "STRING"},
                      {"SHORT", "STRING"},
                      {"COPYRIGHT", "STRING"},
                      {"STATUS", "STRING"},
                      {"LIBRARIES", "ARRAY"}});
}

void PXRPTI() {}

}  // namespace krv

// ---- Geometry objects -------------------------------------------------------------
// The geometry objects and grids are not built: no method of theirs has a
// routine yet, and none of their types a destructor.
#include "language/objects/geometry_objects.h"

namespace krv {

GeometryMethod* geometry_method_routine(std::string_view /*owner*/, std::string_view /*method*/,
                                        std::string_view /*arguments*/) {
    return nullptr;
}

GeometryMethod* geometry_destructor(std::string_view /*type*/) { return nullptr; }

}  // namespace krv
