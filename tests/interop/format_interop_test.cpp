// Number text compared with the runtime itself: a C# program prints a few thousand values in every
// format the game uses (and a few more), and ours must match each one exactly.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/dotnet_format.h"
#include "interop/mono.h"
#include "shared/arithmetic.h"

namespace {

// Values travel as hexadecimal bit patterns, so no decimal parsing or rounding can alter them:
// "3ff8000000000000" gives exactly 1.5. Text that does not start with a hex number makes
// std::stoull throw.
double doubleFromBits(const std::string& hex) {
    return std::bit_cast<double>(std::stoull(hex, nullptr, 16));
}

// The same for 32 bits: "40400000" gives 3.0f.
float floatFromBits(const std::string& hex) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16)));
}

// Keeps empty fields, so "a\t\tb" gives three fields and an empty line gives one. An empty format
// or result therefore still counts towards the four the test demands.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

std::string ours(const std::string& kind, const std::string& bits, const std::string& format) {
    using namespace engine::dotnet;
    if (kind == "d") return formatCustom(doubleFromBits(bits), format);
    if (kind == "f") return formatCustom(floatFromBits(bits), format);
    if (kind == "a") return shared::abbreviatedAmount(doubleFromBits(bits)).value_or("<none>");
    if (kind == "g") return shared::abbreviatedDamage(floatFromBits(bits)).value_or("<none>");
    // Here `bits` holds two floats, minutes then seconds: "40000000,40a00000" gives 2 and 5. Both
    // routes to the text must agree; if they differ, both are returned joined, so the mismatch
    // report shows each.
    if (kind == "t") {
        size_t comma = bits.find(',');
        float m = floatFromBits(bits.substr(0, comma));
        float s = floatFromBits(bits.substr(comma + 1));
        std::string viaComposite = formatComposite(format, {m, s});
        std::string viaHelper = minutesSeconds(m, s);
        return viaComposite == viaHelper ? viaComposite : viaComposite + " / helper: " + viaHelper;
    }
    // Returned as text rather than thrown, so a new kind in the table shows up as an ordinary
    // mismatch.
    return "<unknown kind " + kind + ">";
}

TEST(FormatInterop, EveryValueReadsAsTheRuntimeWritesIt) {
    ASSERT_TRUE(interop::monoAvailable())
        << "mcs and mono are needed to compare number text with the runtime";
    auto exe = interop::compileCs("FormatTable.cs");
    ASSERT_TRUE(exe) << "FormatTable.cs did not compile";
    interop::RunResult run = interop::runMono(*exe, {});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Without this, an empty table would pass with nothing compared.
    ASSERT_FALSE(run.out.empty()) << "the runtime printed no table";

    std::istringstream in(run.out);
    std::string line;
    size_t compared = 0, mismatches = 0;
    std::string report;
    while (std::getline(in, line)) {
        auto f = splitTabs(line);
        ASSERT_EQ(f.size(), 4u) << "malformed table line: " << line;
        const std::string got = ours(f[0], f[1], f[2]);
        ++compared;
        if (got != f[3]) {
            // The increment sits inside the condition, so every mismatch is counted although only
            // the first 40 are written out.
            if (++mismatches <= 40)
                report += "  " + f[0] + " " + f[1] + " \"" + f[2] + "\": runtime \"" + f[3] + "\", ours \"" +
                          got + "\"\n";
        }
    }
    EXPECT_EQ(mismatches, 0u) << mismatches << " of " << compared << " texts differ (kind, bits, format):\n"
                              << report;
}

} // namespace
