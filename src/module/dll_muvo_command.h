#pragma once
// The classes through which a host and the other libraries of the family
// talk to the running module: run command lines and read macro-language
// values (DLL_MUVOCommand), make an element current (DLL_SetUserCE), read an
// attribute as text (DLL_Attribute, DLL_Element) and end the program
// (DLL_MUVOException). All members are static and run on the thread of the
// module's event loop.
// Implemented in krvmain/host_commands.cpp.
#include <string>

#include "database/objects/db_element.h"

class DB_Attribute;
class MR_Message;

class DLL_MUVOCommand {
public:
    // Runs the text (lines split at new lines) through the macro engine's
    // command entry, as typed lines run, then the deferred forms update; true
    // when no error occurred. The last error is kept while it runs.
    static bool Run(const std::string& text);
    // The same without the error flags: true when the engine left no error
    // pending.
    static bool RunInMUVO(const std::string& text);
    // Queues the text to run when the engine is next driven.
    static void Queue(const std::string& text);
    // Asks the toolkit to refresh its windows.
    static void FormRefresh();
    // The element the text names (an element identifier of the command
    // language); the null element, with no output, when it names none.
    static DB_Element ParseElement(const std::string& text);
    // The deferred forms update.
    static void Update();
    // The BOOLEAN value of the variable of that name ("!!name" global,
    // "!name" local); false when there is none or it is unset.
    static bool GetValue(const std::string& name, bool& out);
};

class DLL_SetUserCE {
public:
    // Makes the element the current element, then runs the forms update.
    static void SetCE(const DB_Element& element);
};

class DLL_Attribute {
public:
    static void GetQueryText(const DB_Attribute* attribute, std::string& out);
};

class DLL_Element {
public:
    // The attribute's value of the element as the query formats it; false,
    // out unchanged, when it cannot be read.
    static bool GetAsString(const DB_Element& element, const DB_Attribute* attribute, std::string& out);
    // The last error of an element operation.
    static void GetError(const DB_Element& element, MR_Message& out);
};

class DLL_MUVOException {
public:
    // The fatal exit with the text.
    static void finish(const char* text);
};
