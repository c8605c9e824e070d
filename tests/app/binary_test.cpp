// The built program, run as a player or a script would run it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Ran {
    int code;
    std::string out;
};

Ran runBinary(const std::string& args) {
    std::string cmd = std::string("'") + RELIC_BINARY + "' " + args + " 2>&1";
    Ran r{-1, {}};
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int status = ::pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace

TEST(Binary, HelpListsTheFlagsAndABadFlagExitsWithTwo) {
    auto help = runBinary("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* flag : {"--headless", "--seconds", "--data-dir", "--seed", "--script", "--dump-state"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    auto bad = runBinary("--frobnicate");
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.out.find("--frobnicate"), std::string::npos);
}

TEST(Binary, HeadlessRunsTheWorldForTheSimulatedSeconds) {
    auto dir = std::filesystem::temp_directory_path() / ("relic-binary-" + std::to_string(::getpid()));
    auto r = runBinary("--headless --seconds 2 --seed 3 --data-dir '" + dir.string() + "'");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("2.00 simulated seconds"), std::string::npos) << r.out;
    std::filesystem::remove_all(dir);
}
