// Window settings start and close on the largest files the store reads: per kind, a child process
// writes one just under the size limit, loads and saves the seven values, reports times and memory.
//   settings_bench [kind...]      kinds: blank-lines many-values long-line utf16-values
#include "settings/AtomicFile.h"
#include "settings/MyFunctions.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string Head =
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quorvel]\n";
// Room for the seven values the close adds.
const size_t Size = settings::MaxFileSize - 4096;

std::string utf16le(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

std::string manyValues(size_t size)
{
    std::string text = Head;
    char line[64];
    for (int i = 0; text.size() + 32 < size; ++i) {
        std::snprintf(line, sizeof line, "\"v%07d\"=dword:%08x\n", i, i);
        text += line;
    }
    return text;
}

const std::map<std::string, std::function<std::string()>> Kinds = {
    {"blank-lines", [] { return Head + std::string(Size - Head.size(), '\n'); }},
    {"many-values", [] { return manyValues(Size); }},
    {"long-line", [] { return Head + ";" + std::string(Size - Head.size() - 2, 'x') + "\n"; }},
    {"utf16-values", [] { return utf16le(manyValues(Size / 2)); }},
};

const char* const Names[] = {"Top", "Left", "100p", "75p", "50p", "WhiteBG", "LimeBG"};

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int measure(const std::string& kind, const fs::path& home)
{
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    fs::create_directories(home / "Quorvel");
    {
        std::ofstream(home / "Quorvel" / "settings.reg", std::ios::binary) << Kinds.at(kind)();
    }
    const auto bytes = fs::file_size(home / "Quorvel" / "settings.reg");
    rusage before{};
    getrusage(RUSAGE_SELF, &before);

    // As the window's load and save do: one read and one write of all seven values.
    auto start = Clock::now();
    const auto stored =
        settings::ReadDwordSettings("Quorvel", std::vector<std::string>(Names, Names + 7));
    const double load = secondsSince(start);

    start = Clock::now();
    std::vector<settings::NamedDword> values;
    for (const char* name : Names)
        values.push_back({name, 1});
    const bool saved =
        settings::WriteDwordSettings("Quorvel", values, Clock::now() + std::chrono::seconds(2));
    const double save = secondsSince(start);

    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    std::printf("%-13s %9zu bytes  start %7.1f ms  close %7.1f ms%s  peak RSS %6.1f MB"
                " (%.1f MB before)\n",
                kind.c_str(), static_cast<size_t>(bytes), load * 1e3, save * 1e3,
                saved ? "" : " (failed)", after.ru_maxrss / 1024.0, before.ru_maxrss / 1024.0);
    std::fflush(stdout);
    return stored.size() == 7 && saved ? 0 : 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> kinds(argv + 1, argv + argc);
    if (kinds.empty()) {
        for (const auto& [kind, make] : Kinds)
            kinds.push_back(kind);
    }
    std::string pattern = (fs::temp_directory_path() / "settings-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return 1;
    int status = 0;
    for (const std::string& kind : kinds) {
        if (!Kinds.contains(kind)) {
            std::fprintf(stderr, "unknown kind %s\n", kind.c_str());
            status = 2;
            continue;
        }
        std::fflush(stdout);
        // A process of its own, so that its peak memory is this kind's alone.
        const pid_t child = fork();
        if (child == 0)
            _exit(measure(kind, fs::path(pattern) / kind));
        int result = 0;
        waitpid(child, &result, 0);
        if (!WIFEXITED(result) || WEXITSTATUS(result) != 0)
            status = 1;
    }
    fs::remove_all(pattern);
    return status;
}
