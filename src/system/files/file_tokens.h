#pragma once
// The file layer's tokens: a file is opened by name with two texts of
// attribute words and named afterwards by its token (1 to 512). Every routine
// answers true or false and leaves a three-letter status code behind when it
// fails; FLSTXT turns the code into its message.
// Implemented in file_management.cpp, file_open.cpp, file_queries.cpp,
// file_status.cpp, token_table.cpp.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The longest file name, in characters, that the layer takes; a longer one
// is refused with "FTL", never cut (a cut name could name another file). A
// checkout or a project folder lies as deep as users put it, and its files
// are named by their full paths.
inline constexpr std::size_t kLongestFileName = 1'024;

inline constexpr int32_t kFileTokenCount = 512;

// Opens or creates the file; token is 1 to 512 on success, 0 on failure.
bool FHFIND(std::string_view name, std::string_view status_words, std::string_view type_words,
            int32_t& token);
// Switches the access mode ("CLOSED", "READ", "WRITE", "APPEND", "MODIFY",
// "QSREAD", "QXMODIFY"); a refused switch leaves the file CLOSED.
bool FHSWIT(int32_t token, std::string_view mode);
// Closes the file ("KEEP", "DELETE" or blank) and releases the token, which
// becomes 0 (unless it was not valid).
bool FHLOSE(int32_t& token, std::string_view disposition);
// Deletes a file found along the name's search path.
bool FHDELT(std::string_view name);
// Copies the content of one closed file onto another.
bool FHCOPY(int32_t from_token, int32_t to_token);
// Renames the file of a closed token.
bool FHRENA(int32_t token, std::string_view new_name);
// Renames the file of a closed token over the file of the new name in one
// step, then brings the directory's entries to disc: a crash leaves one file
// or the other under the new name, never neither.
bool rename_token_replacing(int32_t token, std::string_view new_name);
// The open file of the token readable and writable by its owner alone,
// whatever the creation mask let through: for a file that keeps secrets.
bool keep_file_to_owner(int32_t token);
// The open file of the token readable and writable by whom the open file of
// the model token is (its owner always): for a file that holds a copy of the
// model's content.
bool share_file_permissions(int32_t token, int32_t model_token);
// The full name of the token's file, whole however long it is: empty, with
// the status set, when the token is not valid or its file has no name.
std::string token_full_name(int32_t token);
// Answers attribute queries about a token, joined by commas.
bool FHFKEY(int32_t token, std::string_view keywords, std::span<char> answer);

// The message of the last status (64 characters): the 32-character text of a
// known code, else the status text itself.
std::string FLSTXT();
// The same, copied into the caller's text and blank-padded.
void FLSTXC(std::span<char> text);
// The ordinal of the last status code: AOK 0, BFN 1, ..., LNS 45; -1 for a
// code outside the list.
int32_t FHSTNO();

// Sets the status from a three-letter code or an "MCD:" text.
void FHSETS(std::string_view status);
// The same for a routine that answers false when it fails: sets the status
// and answers false.
inline bool fh_fail(std::string_view status) {
    FHSETS(status);
    return false;
}
// Sets the status from the platform layer's last error.
void FHSYSE();
// The status text without its trailing blanks.
std::string_view file_status();

// Brings the tokens up: status "AOK", every token free, low-token preference
// on, last issued token 0. Tokens still open from before are forgotten.
void fh_configure();
// The closing at process exit: every token in use except keep_token is
// closed; NONAME files and open AUTODELETE files are deleted, others kept.
void fh_close_all_at_exit(int32_t keep_token);

}  // namespace krv
