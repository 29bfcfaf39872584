// The README's examples run as written. Every command of its indented blocks
// is typed into krvhost on a fresh copy of ABC, and a command may answer with
// no message that the README does not show with it, and must answer with
// each one that it shows. Two kinds of block hold commands:
// - a session: the lines that begin with the prompt "* " are commands, each
//   followed by what krvhost answers; an answer line that begins with
//   "(module,number)" (or "(module:number)") is a message the command
//   promises. A command's own line and its answer lines may carry a note
//   after four blanks or more.
// - the lists under a heading "Commands to try": each line holds commands,
//   three blanks or more apart, then what they do, which begins with a small
//   letter, "..." or "("; the messages that a line's commands promise stand
//   in it as "(module,number)".
// Each block runs in a session of its own, its commands in order, in a
// folder whose data/ is the checkout's, so that "$M data/sample/..." runs
// the sample's macros. Blocks under a heading that names graphics run in
// windows and are left to the window tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

struct ReadmeLine {
    std::size_t number = 0;  // in README.md, from 1
    std::vector<std::string> commands;
    std::set<std::string> promised;  // "(module,number)"
};

struct ReadmeBlock {
    std::string heading;
    std::size_t first = 0;  // its first line in README.md
    std::vector<ReadmeLine> lines;
};

constexpr std::string_view kIndent = "    ";

std::string trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The text before a run of at least that many blanks.
std::string before_gap(const std::string& text, std::size_t blanks) {
    const std::size_t at = text.find(std::string(blanks, ' '));
    return trimmed(at == std::string::npos ? text : text.substr(0, at));
}

// The messages a text names, each as "(module,number)".
std::set<std::string> messages_in(const std::string& text, bool at_start_only) {
    static const std::regex anywhere(R"(\((\d+)[,:](\d+)\))");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), anywhere); it != std::sregex_iterator(); ++it) {
        if (at_start_only && it->position() != 0) break;
        found.insert("(" + (*it)[1].str() + "," + (*it)[2].str() + ")");
    }
    return found;
}

// The fields of a list line, three blanks or more apart.
std::vector<std::string> fields_of(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t gap = text.find("   ", at);
        std::string field = trimmed(text.substr(at, gap == std::string::npos ? std::string::npos : gap - at));
        if (!field.empty()) fields.push_back(field);
        if (gap == std::string::npos) break;
        at = text.find_first_not_of(' ', gap);
        if (at == std::string::npos) break;
    }
    return fields;
}

bool begins_a_description(const std::string& field) {
    return field.starts_with("...") || field.starts_with('(') || (field[0] >= 'a' && field[0] <= 'z');
}

ReadmeBlock session_block(const std::vector<std::string>& block, std::size_t first) {
    ReadmeBlock session;
    session.first = first;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const std::string text = block[i].substr(std::min(block[i].size(), kIndent.size()));
        if (text.starts_with("* ")) {
            ReadmeLine line;
            line.number = first + i;
            const std::string command = before_gap(text.substr(2), 4);
            if (!command.empty()) line.commands.push_back(command);
            session.lines.push_back(line);
        } else if (!session.lines.empty()) {
            for (const std::string& message : messages_in(trimmed(text), true)) {
                session.lines.back().promised.insert(message);
            }
        }
    }
    std::erase_if(session.lines, [](const ReadmeLine& line) { return line.commands.empty(); });
    return session;
}

ReadmeBlock list_block(const std::vector<std::string>& block, std::size_t first) {
    ReadmeBlock list;
    list.first = first;
    for (std::size_t i = 0; i < block.size(); ++i) {
        ReadmeLine line;
        line.number = first + i;
        bool described = false;
        for (const std::string& field : fields_of(block[i])) {
            described = described || begins_a_description(field);
            if (described) {
                const std::set<std::string> promised = messages_in(field, false);
                line.promised.insert(promised.begin(), promised.end());
            } else {
                line.commands.push_back(field);
            }
        }
        if (!line.commands.empty()) list.lines.push_back(line);
    }
    return list;
}

std::vector<ReadmeBlock> readme_blocks(const std::string& readme) {
    std::vector<std::string> lines;
    std::istringstream in(readme);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<ReadmeBlock> blocks;
    std::string heading;
    for (std::size_t i = 0; i < lines.size();) {
        if (lines[i].starts_with('#')) heading = lines[i];
        if (!lines[i].starts_with(kIndent)) {
            ++i;
            continue;
        }
        // An indented block, empty lines inside it included.
        std::size_t end = i;
        for (std::size_t next = i; next < lines.size(); ++next) {
            if (lines[next].starts_with(kIndent)) end = next + 1;
            else if (!trimmed(lines[next]).empty()) break;
        }
        const std::vector<std::string> block(lines.begin() + static_cast<std::ptrdiff_t>(i),
                                             lines.begin() + static_cast<std::ptrdiff_t>(end));
        std::string lower = heading;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const bool session = std::any_of(block.begin(), block.end(), [](const std::string& line) {
            return line.substr(std::min(line.size(), kIndent.size())).starts_with("* ");
        });
        if (lower.find("graphics") == std::string::npos) {
            if (session) {
                blocks.push_back(session_block(block, i + 1));
            } else if (heading.find("Commands to try") != std::string::npos) {
                blocks.push_back(list_block(block, i + 1));
            }
            if (!blocks.empty() && blocks.back().first == i + 1) blocks.back().heading = heading;
        }
        i = end;
    }
    return blocks;
}

// What krvhost answered to each line it echoed after the prompt, in order:
// the lines up to the next prompt.
struct Answer {
    std::string command;
    std::vector<std::string> lines;
};

std::vector<Answer> answers_of(const std::string& out) {
    std::vector<Answer> answers;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("* ")) {
            answers.push_back({line.substr(2), {}});
        } else if (!answers.empty()) {
            answers.back().lines.push_back(line);
        }
    }
    return answers;
}

void run_block(const ReadmeBlock& block) {
    SCOPED_TRACE("README line " + std::to_string(block.first) + " under " + block.heading);
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::filesystem::path folder = project.run_in_folder("readme");
    std::filesystem::create_directory_symlink(KRV_SOURCE_DATA_DIR, folder / "data");
    std::string input;
    for (const ReadmeLine& line : block.lines) {
        for (const std::string& command : line.commands) input += command + "\n";
    }
    const HostRun run = run_on_design(project, input);
    if (std::getenv("KRV_SHOW")) std::cout << run.out << run.err;
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<Answer> answers = answers_of(run.out);
    std::size_t next = 0;
    for (const ReadmeLine& line : block.lines) {
        std::set<std::string> given;
        for (const std::string& command : line.commands) {
            while (next < answers.size() && answers[next].command != command) ++next;
            if (next == answers.size()) {
                ADD_FAILURE() << "README line " << line.number << ": " << command << " was never run\n" << run.out;
                return;
            }
            for (const std::string& text : answers[next].lines) {
                for (const std::string& message : messages_in(text, true)) {
                    given.insert(message);
                    EXPECT_TRUE(line.promised.contains(message))
                        << "README line " << line.number << ": " << command << " answers " << text
                        << ", which the README does not show with it";
                }
            }
            ++next;
        }
        for (const std::string& message : line.promised) {
            EXPECT_TRUE(given.contains(message))
                << "README line " << line.number << " shows " << message << ", which its commands do not answer";
        }
    }
}

TEST(Readme, EveryExampleRunsAsWrittenOnAFreshSample) {
    const std::vector<ReadmeBlock> blocks = readme_blocks(read_whole_file(KRV_README));
    // The blocks are found: the list of commands to try and the sessions.
    std::size_t commands = 0;
    for (const ReadmeBlock& block : blocks) {
        for (const ReadmeLine& line : block.lines) commands += line.commands.size();
    }
    EXPECT_GE(blocks.size(), 4U);
    EXPECT_GE(commands, 150U);
    for (const ReadmeBlock& block : blocks) run_block(block);
}

// The way the blocks are read, on a small README of each kind of block.
TEST(Readme, BlocksAreReadAsTheirKindSays) {
    const std::vector<ReadmeBlock> blocks = readme_blocks(
        "# Top\n"
        "    /E1   a list outside the commands to try is no example\n"
        "## Commands to try\n"
        "    /E1   NEXT   Q NAME           go and ask (2,113) past the end\n"
        "    NEW BOX /B   XLEN 5            ... a box\n"
        "                                   a description going on\n"
        "### A session\n"
        "    * /E1                          the prompt\n"
        "    /E1\n"
        "    * NEXT\n"
        "    (2,113)   No element found     a message\n"
        "     In line 5 of Command/Form Input\n"
        "    NEXT\n"
        "    * ISODRAFT\n"
        "    (33:194) Pipe =8193/200\n"
        "    *                              the end\n"
        "### Graphics mode\n"
        "    * SHOW !!NAV\n");
    ASSERT_EQ(blocks.size(), 2U);
    ASSERT_EQ(blocks[0].lines.size(), 2U);
    EXPECT_EQ(blocks[0].lines[0].commands, (std::vector<std::string>{"/E1", "NEXT", "Q NAME"}));
    EXPECT_EQ(blocks[0].lines[0].promised, (std::set<std::string>{"(2,113)"}));
    EXPECT_EQ(blocks[0].lines[0].number, 4U);
    EXPECT_EQ(blocks[0].lines[1].commands, (std::vector<std::string>{"NEW BOX /B", "XLEN 5"}));
    EXPECT_TRUE(blocks[0].lines[1].promised.empty());
    ASSERT_EQ(blocks[1].lines.size(), 3U);
    EXPECT_EQ(blocks[1].lines[0].commands, (std::vector<std::string>{"/E1"}));
    EXPECT_TRUE(blocks[1].lines[0].promised.empty());
    EXPECT_EQ(blocks[1].lines[1].commands, (std::vector<std::string>{"NEXT"}));
    EXPECT_EQ(blocks[1].lines[1].promised, (std::set<std::string>{"(2,113)"}));
    EXPECT_EQ(blocks[1].lines[2].promised, (std::set<std::string>{"(33,194)"}));
}

}  // namespace
}  // namespace krv::testing
