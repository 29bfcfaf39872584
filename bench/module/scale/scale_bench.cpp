// The module's own paths at plant scale, through krvhost as a user drives
// it: the scale model (scale_model.h) of N equipment made by macro in a
// fresh empty-model copy of ABC, then in the same session SAVEWORK, the MDB
// selected again (saved, closed and opened), every element below the site
// gathered by a collection (a DB_Iterator walk) and walked by DO VALUES,
// Q ALL BOX WITH XLEN GT 50 FOR the site, DATACHECK of the site and CLASH
// CHECK of the site. Each step is timed from writing its lines until the
// line its marker prints comes back, in wall time and in krvhost's processor
// time, and its answer checked (the counts, no error message).
//
// Goals: each step from N to 10N at most 12 times the time; the model all in
// one zone at most 1.5 times the model in zones of 100 at every N; 1,000,000
// equipment (zones of 1,000) made, saved, opened again and clash-checked in
// one session within 10 minutes, peak memory at most 4 GB.
//
//     module_scale_bench [--sizes 1000,10000,100000] [--layouts zoned,single]
//                        [--repeat 3] [--limit SECONDS] [--steps create,save,...]
//                        [--krvhost FILE] [--mkproject FILE] [--exe-dir DIR]
//
// A layout's larger sizes are skipped once a step of it passed the limit.
// LD_LIBRARY_PATH, when set, is passed on to krvhost and mkproject, so that
// an earlier build's programs can be measured by the same driver.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/database/bench_workspace.h"
#include "bench/module/scale/host_session.h"
#include "bench/module/scale/scale_model.h"

namespace {

using krv::bench::HostSession;
using krv::bench::ScaleModel;

struct Options {
    std::vector<int64_t> sizes{1000, 10000, 100000, 1000000};
    std::vector<std::string> layouts{"zoned", "single"};
    std::vector<std::string> steps{"create", "save", "reopen", "gather", "values", "query", "datacheck", "clash"};
    int repeat = 3;
    double limit = 1200.0;
    std::string krvhost = KRV_KRVHOST;
    std::string mkproject = KRV_MKPROJECT;
    std::string exe_dir = KRV_SAMPLE_EXE_DIR;
    std::string password_file = KRV_SAMPLE_PASSWORD_FILE;
    std::string sample_data = KRV_SAMPLE_DATA_DIR;
    std::string sample_folder = KRV_SAMPLE_FOLDER;
};

struct StepFigure {
    double wall = -1.0;
    double cpu = -1.0;
    std::string fault;  // empty when the answer was right
};

// One session's figures, by step, and its peak memory.
struct SessionFigures {
    std::map<std::string, StepFigure> steps;
    long peak_kib = -1;
    bool over_limit = false;
};

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> words;
    std::stringstream in(text);
    for (std::string word; std::getline(in, word, ',');)
        if (!word.empty()) words.push_back(word);
    return words;
}

bool wanted(const Options& options, const std::string& step) {
    return std::find(options.steps.begin(), options.steps.end(), step) != options.steps.end();
}

bool parse(int argc, char** argv, Options& options) {
    for (int n = 1; n < argc; ++n) {
        const std::string word = argv[n];
        if (n + 1 >= argc) return false;
        const std::string value = argv[++n];
        if (word == "--sizes") {
            options.sizes.clear();
            for (const std::string& size : split(value)) options.sizes.push_back(std::stoll(size));
        } else if (word == "--layouts") {
            options.layouts = split(value);
        } else if (word == "--steps") {
            options.steps = split(value);
        } else if (word == "--repeat") {
            options.repeat = std::max(1, std::stoi(value));
        } else if (word == "--limit") {
            options.limit = std::stod(value);
        } else if (word == "--krvhost") {
            options.krvhost = value;
        } else if (word == "--mkproject") {
            options.mkproject = value;
        } else if (word == "--exe-dir") {
            options.exe_dir = value;
        } else {
            return false;
        }
    }
    // The DO VALUES walk goes on from the collection the gathering made.
    return !wanted(options, "values") || wanted(options, "gather");
}

std::string read_password(const std::string& file) {
    std::ifstream in(file);
    std::string password;
    std::getline(in, password);
    return password;
}

std::vector<std::string> base_environment(const Options& options, const std::string& work) {
    std::vector<std::string> environment{"MUVOEXE=" + options.exe_dir, "MUVOWK=" + work, "PATH=/usr/bin:/bin"};
    if (const char* libraries = std::getenv("LD_LIBRARY_PATH")) environment.push_back("LD_LIBRARY_PATH=" + std::string(libraries));
    return environment;
}

// Runs a program to its end; its exit status, or -1.
int run_program(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    std::vector<std::string> words = arguments;
    std::vector<std::string> variables = environment;
    const std::vector<char*> argv = krv::bench::exec_words(words);
    const std::vector<char*> envp = krv::bench::exec_words(variables);
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each line of the output in turn, until visit answers false.
template <typename Visit>
void each_line(const std::string& output, Visit visit) {
    for (std::size_t at = 0; at < output.size();) {
        const std::size_t end = output.find('\n', at);
        const std::size_t stop = end == std::string::npos ? output.size() : end;
        if (!visit(std::string_view(output).substr(at, stop - at))) return;
        at = stop + 1;
    }
}

int64_t lines_starting(const std::string& output, std::string_view start) {
    int64_t count = 0;
    each_line(output, [&](std::string_view line) {
        if (line.starts_with(start)) ++count;
        return true;
    });
    return count;
}

// The whole number that a line ending in the text starts with, or -1.
int64_t count_before(const std::string& output, std::string_view text) {
    int64_t count = -1;
    each_line(output, [&](std::string_view line) {
        while (line.ends_with(' ')) line.remove_suffix(1);
        if (!line.ends_with(text)) return true;
        count = std::strtoll(std::string(line.substr(0, line.size() - text.size())).c_str(), nullptr, 10);
        return false;
    });
    return count;
}

// The whole numbers that Q VAR printed as reals.
std::vector<int64_t> reals(const std::string& output) {
    std::vector<int64_t> found;
    each_line(output, [&](std::string_view line) {
        if (line.starts_with("<REAL> ")) found.push_back(std::strtoll(std::string(line.substr(7)).c_str(), nullptr, 10));
        return true;
    });
    return found;
}

// A message line, "(module,number)" at its start, or empty.
std::string first_message(const std::string& output) {
    std::string message;
    each_line(output, [&](std::string_view line) {
        const std::size_t comma = line.find(',');
        const std::size_t close = line.find(')');
        const auto digits = [&](std::size_t from, std::size_t to) {
            return to > from && std::all_of(line.begin() + static_cast<std::ptrdiff_t>(from),
                                            line.begin() + static_cast<std::ptrdiff_t>(to),
                                            [](char c) { return c >= '0' && c <= '9'; });
        };
        if (line.starts_with("(") && comma != std::string_view::npos && close != std::string_view::npos &&
            comma < close && digits(1, comma) && digits(comma + 1, close)) {
            message = std::string(line);
            return false;
        }
        return true;
    });
    return message;
}

std::string expect_count(const char* what, int64_t found, int64_t expected) {
    if (found == expected) return {};
    return std::string(what) + " " + std::to_string(found) + ", expected " + std::to_string(expected);
}

class Run {
public:
    Run(const Options& options, const ScaleModel& model) : options_(options), model_(model) {}

    SessionFigures measure() {
        SessionFigures figures;
        const std::string folder = workspace_.folder().string();
        const std::string work = workspace_.file("work");
        const std::string mkwork = workspace_.file("mkwork");
        std::filesystem::create_directories(work);
        std::filesystem::create_directories(mkwork);
        std::vector<std::string> builder = base_environment(options_, mkwork);
        builder.push_back("MKPROJECT_PASSWORD=" + read_password(options_.password_file));
        if (run_program({options_.mkproject, "--empty-model", options_.sample_data, workspace_.file("ABC")}, builder) != 0 ||
            !krv::bench::copy_scale_macros(options_.sample_folder, workspace_.folder())) {
            figures.steps["create"].fault = "the project could not be made";
            return figures;
        }
        {
            std::ofstream password(workspace_.file("password"));
            password << read_password(options_.password_file) << '\n';
        }
        std::filesystem::permissions(workspace_.file("password"), std::filesystem::perms::owner_read |
                                                                      std::filesystem::perms::owner_write);
        std::vector<std::string> environment = base_environment(options_, work);
        environment.push_back("ABC000=" + workspace_.file("ABC/abc000"));
        environment.push_back("ABCMAC=" + workspace_.file("ABC/abcmac"));
        HostSession host;
        if (!host.start({options_.krvhost, "--project", "ABC", "--user", "SYSTEM", "--password-file",
                         workspace_.file("password"), "--mdb", "/DESIGN"},
                        environment, folder, 120.0)) {
            figures.steps["create"].fault = "krvhost gave no prompt";
            return figures;
        }
        std::string output;
        host.step("TRACE OFF", 60.0, output);
        const auto timed = [&](const std::string& name, const auto& work_step) {
            if (figures.over_limit || !wanted(options_, name)) return;
            StepFigure& figure = figures.steps[name];
            const double cpu = host.cpu_seconds();
            const auto start = std::chrono::steady_clock::now();
            if (!work_step(output)) {
                figure.fault = "over the limit";
                figures.over_limit = true;
                return;
            }
            figure.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            figure.cpu = host.cpu_seconds() - cpu;
        };
        const auto plain = [&](const std::string& lines) {
            return [&, lines](std::string& out) { return host.step(lines, options_.limit, out); };
        };
        const auto check = [&](const std::string& name, const std::string& fault) {
            auto at = figures.steps.find(name);
            if (at == figures.steps.end() || !at->second.fault.empty()) return;
            const std::string message = first_message(output);
            at->second.fault = !message.empty() ? message : fault;
        };

        timed("create", plain(model_.command()));
        check("create", "");
        timed("save", plain("SAVEWORK"));
        check("save", "");
        timed("reopen", plain("MDB /DESIGN\n" + model_.site));
        check("reopen", "");
        // The walk's macro prints a marker of its own once the collection
        // has gathered, and goes on with the DO VALUES walk, which the
        // step's marker after it ends.
        timed("gather", [&](std::string& out) {
            return host.send(model_.walk_command()) && host.wait_for("@@SCALE-GATHERED@@", options_.limit, out);
        });
        check("gather", "");
        // Q VAR shows six figures of a real: each count comes in thousands
        // and the rest.
        std::string asked;
        for (const char* count : {"!!SCALEGATHERED", "!!SCALEWALKED"}) {
            asked += std::string("!k = INT(") + count + " / 1000)\n!u = " + count + " - !k * 1000\nQ VAR !k\nQ VAR !u\n";
        }
        timed("values", plain(asked));
        const std::vector<int64_t> parts = reals(output);
        const auto count = [&parts](std::size_t at) { return parts[at] * 1000 + parts[at + 1]; };
        check("values", parts.size() == 4 && count(0) == model_.elements() && count(2) == model_.elements()
                            ? ""
                            : "gathered and walked not " + std::to_string(model_.elements()));
        timed("query", plain("Q ALL BOX WITH XLEN GT 50 FOR " + model_.site));
        check("query", expect_count("boxes", lines_starting(output, "BOX "), model_.equipment));
        timed("datacheck", plain("DATACHECK " + model_.site));
        check("datacheck", output.find("No error was found") == std::string::npos ? "errors found" : "");
        timed("clash", plain("CLASH " + model_.site + "\nCLASH CHECK"));
        check("clash", expect_count("clashes", count_before(output, "hard/hard clashes"), model_.clashes()));
        figures.peak_kib = host.peak_kib();
        // A session still at a step past the limit is ended at once.
        if (figures.over_limit) {
            host.end();
        } else {
            host.finish(options_.limit);
        }
        return figures;
    }

private:
    const Options& options_;
    const ScaleModel& model_;
    BenchWorkspace workspace_{"krv-scale-bench-"};
};

double median(std::vector<double> values) {
    if (values.empty()) return -1.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

struct Summary {
    double wall = -1.0;
    double wall_low = -1.0;
    double wall_high = -1.0;
    double cpu = -1.0;
    std::string fault;
};

using Key = std::pair<std::string, int64_t>;  // layout, size

ScaleModel model_of(const std::string& layout, int64_t size) {
    ScaleModel model;
    model.equipment = size;
    model.per_zone = layout == "single" ? size : size >= 1000000 ? 1000 : 100;
    return model;
}

std::string load_average() {
    std::ifstream in("/proc/loadavg");
    std::string one;
    std::string five;
    std::string fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void print_ratio(const char* what, const Summary& larger, const Summary& smaller, double goal) {
    if (larger.wall < 0.0 || smaller.wall <= 0.0) {
        std::printf(" | %s —", what);
        return;
    }
    const double ratio = larger.wall / smaller.wall;
    const double low = larger.wall_low / smaller.wall_high;
    const double high = larger.wall_high / smaller.wall_low;
    std::printf(" | %s %.2f (%.2f-%.2f) %s", what, ratio, low, high,
                high <= goal ? "met" : ratio <= goal ? "missed (the range crosses)" : "missed");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: module_scale_bench [--sizes N,...] [--layouts zoned,single] [--repeat R] [--limit S]\n"
                     "                          [--steps create,save,reopen,gather,values,query,datacheck,clash]\n"
                     "                          [--krvhost FILE] [--mkproject FILE] [--exe-dir DIR]\n");
        return 2;
    }
    std::map<Key, std::map<std::string, Summary>> table;
    std::map<Key, long> peaks;
    std::map<Key, double> totals;
    std::printf("load at start %s\n", load_average().c_str());
    for (const std::string& layout : options.layouts) {
        bool stopped = false;
        for (const int64_t size : options.sizes) {
            if (stopped) break;
            const ScaleModel model = model_of(layout, size);
            std::map<std::string, std::vector<double>> walls;
            std::map<std::string, std::vector<double>> cpus;
            std::map<std::string, std::string> faults;
            std::vector<double> session_totals;
            long peak = -1;
            for (int repetition = 0; repetition < options.repeat && !stopped; ++repetition) {
                Run run(options, model);
                const SessionFigures figures = run.measure();
                double total = 0.0;
                for (const std::string& step : options.steps) {
                    const auto found = figures.steps.find(step);
                    if (found == figures.steps.end()) continue;
                    const StepFigure& figure = found->second;
                    if (figure.wall >= 0.0) {
                        walls[step].push_back(figure.wall);
                        cpus[step].push_back(figure.cpu);
                        total += figure.wall;
                    }
                    if (!figure.fault.empty()) faults[step] = figure.fault;
                    std::printf("%s %lld rep %d %-9s wall %9.3f s cpu %9.3f s%s%s\n", layout.c_str(),
                                static_cast<long long>(size), repetition + 1, step.c_str(), figure.wall, figure.cpu,
                                figure.fault.empty() ? "" : "  FAULT: ", figure.fault.c_str());
                }
                session_totals.push_back(total);
                peak = std::max(peak, figures.peak_kib);
                std::printf("%s %lld rep %d session %.3f s, peak %ld KiB, load %s\n", layout.c_str(),
                            static_cast<long long>(size), repetition + 1, total, figures.peak_kib,
                            load_average().c_str());
                std::fflush(stdout);
                if (figures.over_limit) stopped = true;
            }
            const Key key{layout, size};
            for (const std::string& step : options.steps) {
                Summary summary;
                if (!walls[step].empty() && walls[step].size() == static_cast<std::size_t>(options.repeat)) {
                    summary.wall = median(walls[step]);
                    summary.wall_low = *std::min_element(walls[step].begin(), walls[step].end());
                    summary.wall_high = *std::max_element(walls[step].begin(), walls[step].end());
                    summary.cpu = median(cpus[step]);
                }
                summary.fault = faults[step];
                table[key][step] = summary;
            }
            peaks[key] = peak;
            totals[key] = median(session_totals);
        }
    }
    std::printf("\nmedians of %d (wall, range, cpu), load at end %s\n", options.repeat, load_average().c_str());
    for (const std::string& layout : options.layouts) {
        for (const int64_t size : options.sizes) {
            const Key key{layout, size};
            if (!table.contains(key)) continue;
            std::printf("%s %lld: session %.3f s, peak %ld KiB\n", layout.c_str(), static_cast<long long>(size),
                        totals[key], peaks[key]);
            for (const std::string& step : options.steps) {
                const Summary& s = table[key][step];
                std::printf("  %-9s %10.3f s (%.3f-%.3f) cpu %10.3f s", step.c_str(), s.wall, s.wall_low, s.wall_high,
                            s.cpu);
                const Key smaller{layout, size / 10};
                if (table.contains(smaller)) print_ratio("x10N", s, table[smaller][step], 12.0);
                if (layout == "single" && table.contains({"zoned", size}))
                    print_ratio("single/zoned", s, table[{"zoned", size}][step], 1.5);
                if (!s.fault.empty()) std::printf(" | FAULT: %s", s.fault.c_str());
                std::printf("\n");
            }
        }
    }
    return 0;
}
