// A whole first run of the road (tests/replays/first_run_to_the_end.txt) frees the four prisoners;
// when the game quits, its data directory holds all 22 save files, `save check` finds every one ok,
// and .NET's own serializer under Mono reads each back to the values the game reads from it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "interop/mono.h"
#include "persistence/save_records.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the game with its arguments and gives its exit status and standard output.
std::pair<int, std::string> game(const std::string& args) {
    std::string cmd = "'" + std::string(RELIC_BINARY) + "' " + args + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    char buf[4096];
    size_t n = 0;
    while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0)
        out.append(buf, n);
    int status = p ? pclose(p.release()) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// The text the Mono peer prints for a value we decoded.
std::string peerText(const persistence::FieldValue& v) {
    using persistence::FieldType;
    char buf[32];
    switch (persistence::fieldTypeOf(v)) {
    case FieldType::Bool:
        return std::get<bool>(v) ? "1" : "0";
    case FieldType::Int32:
        return std::to_string(std::get<int32_t>(v));
    case FieldType::Single:
        std::snprintf(buf, sizeof buf, "%08x", std::bit_cast<uint32_t>(std::get<float>(v)));
        return buf;
    case FieldType::Double:
        std::snprintf(buf, sizeof buf, "%016llx",
                      static_cast<unsigned long long>(std::bit_cast<uint64_t>(std::get<double>(v))));
        return buf;
    case FieldType::String: {
        const auto& text = std::get<std::optional<std::string>>(v);
        if (!text) return "-";
        std::string hex = "s";
        for (unsigned char c : *text) {
            std::snprintf(buf, sizeof buf, "%02x", c);
            hex += buf;
        }
        return hex;
    }
    }
    return {};
}

} // namespace

TEST(AllSaves, AFirstRunWithThePrisonersFreedLeavesAllTwentyTwoFilesAndMonoReadsEveryOne) {
    const fs::path dir = fs::temp_directory_path() / ("relic-all-saves-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = fs::path(RELIC_SOURCE_DIR) / "tests" / "replays" / "first_run_to_the_end.txt";
    ASSERT_EQ(game("--headless --seed 5 --data-dir '" + dir.string() + "' --script '" + script.string() + "'")
                  .first,
              0);

    auto [code, report] = game("save check '" + dir.string() + "'");
    EXPECT_EQ(code, 0) << report;
    const auto files = persistence::saveFiles();
    ASSERT_EQ(files.size(), 22u);
    for (const persistence::SaveFileInfo& f : files)
        EXPECT_NE(report.find(std::string(f.fileName) + ": ok"), std::string::npos) << report;

    ASSERT_TRUE(interop::monoAvailable()) << "mcs and mono are needed; ./check installs them";
    auto peer = interop::compileCs("RelicRoad.cs");
    ASSERT_TRUE(peer);
    std::string input;
    for (const persistence::SaveFileInfo& f : files)
        input += dir.string() + std::string(f.fileName) + "\n";
    interop::RunResult r = interop::runMono(*peer, {"read"}, input);
    ASSERT_EQ(r.exitCode, 0);
    std::istringstream lines(r.out);
    for (const persistence::SaveFileInfo& f : files) {
        SCOPED_TRACE(std::string(f.fileName));
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        std::istringstream parts(line);
        std::string className, field;
        std::getline(parts, className, '\t');
        EXPECT_EQ(className, f.layout.className());
        std::map<std::string, std::string> mono;
        while (std::getline(parts, field, '\t')) {
            size_t eq = field.find('=');
            mono[field.substr(0, eq)] = field.substr(eq + 1);
        }
        std::vector<persistence::FieldValue> ours;
        const std::string bytes = slurp(dir.string() + std::string(f.fileName));
        ASSERT_TRUE(f.decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, ours).ok());
        const auto& members = f.layout.members();
        ASSERT_EQ(ours.size(), members.size());
        ASSERT_EQ(mono.size(), members.size());
        for (size_t i = 0; i < members.size(); ++i)
            EXPECT_EQ(mono[members[i].name], peerText(ours[i])) << members[i].name;
    }
    fs::remove_all(dir);
}
