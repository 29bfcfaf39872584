#pragma once
// Claims of element lists as the element layer sees them: the database
// objects of the project layer claim and release for the session's user, and
// install these entries when the library loads. Until then, and for a
// database number without a database object, the answer is false with
// (43, 62) in the error given, and no claim session (0).
#include <cstdint>
#include <vector>

class DB_Element;
class MR_Message;

struct DB_ClaimEntries {
    // False with the database's own error copied into error.
    bool (*claim)(int32_t dbno, const std::vector<DB_Element>& elements, MR_Message& error);
    bool (*release)(int32_t dbno, const std::vector<DB_Element>& elements, MR_Message& error);
    // The session in which the element was claimed in the database; 0 when
    // none, or when no open database has the number.
    int32_t (*claimedSession)(int32_t dbno, const DB_Element& element);

    static const DB_ClaimEntries& entries();
    static void install(const DB_ClaimEntries& entries);
};
