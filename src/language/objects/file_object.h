#pragma once
// The FILE object of the macro language: a file or folder named by its NAME
// member, asked about, listed, deleted, copied and moved by name through the
// file layer, and opened, read, written and closed through the text-file
// area, whose slot it holds in FILETOKEN while open. Method routines take the
// call's tokens (the receiver first) and their count and answer the token of
// the result, of an ERROR of module 160, or 0 for none.
// Implemented in fileobj/.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

using FileMethod = int32_t(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

FileMethod FONEW;
FileMethod FOAMOD;
FileMethod FOCLOS;
FileMethod FOCOPY;
FileMethod FODEL;
FileMethod FODIR;
FileMethod FODTM;
FileMethod FONTRY;
FileMethod FOEXST;
FileMethod FOSUBF;
FileMethod FOFNAM;
FileMethod FOISOP;
FileMethod FOLNUM;
FileMethod FOMOVE;
FileMethod FONAME;
FileMethod FOOPEN;
FileMethod FOOWNR;
FileMethod FOPATH;
FileMethod FOPTHN;
FileMethod FORFIL;
FileMethod FORREC;
FileMethod FOSET;
FileMethod FOSIZE;
FileMethod FOSTRG;
FileMethod FOSUBD;
FileMethod FOTYPE;
FileMethod FOWFIL;
FileMethod FOWREC;

// The receiver's NAME, trimmed: true with it, or false with the ERROR
// (160, 46); a name the file layer cannot take gives (160, 8).
bool FOISET(int32_t file, std::string& name, int32_t& error, std::size_t limit = 256);
// The receiver's checked NAME for a method: false with the method's answer
// (0 without a receiver, else the ERROR of the check).
bool receiver_name(std::span<const int32_t> tokens, std::string& name, int32_t& answer);
// Whether the FILE is open, with its slot; a slot closed by other means
// makes FILETOKEN unset.
bool FOIOPN(int32_t file, int32_t& slot);
// A new STRING of one property of the named file (FULLNAME, SIZE, OWNER, DTM,
// SORT), or the ERROR of the failure.
int32_t FOSPRP(std::string_view name, std::string_view keyword);
inline constexpr int32_t kFileObjectModule = 160;
// The ERROR (160, number) with the name as insert 1.
int32_t file_object_error(int32_t number, std::string_view name, bool alert = true);
// The ERROR (160, 8) of the file layer's last failure on the name.
int32_t file_layer_failure(std::string_view name);
// Asks in a CONFIRM alert whether to replace the named file; true only for yes.
bool replace_file_confirmed(std::string_view name);
// A new FILE object of the name.
int32_t new_file_object(std::string_view name);

}  // namespace krv
