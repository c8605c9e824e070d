/*
 * Turns lists of command-line words into options through parseOptions and checks both halves of
 * the result. An empty error string marks a line as accepted, so the accepting tests assert it
 * first and read the option fields afterwards. The refusing test looks at the error text alone,
 * and numbers are checked at both ends: spellings that must be turned down and spellings that must
 * give an exact value.
 */
#include <gtest/gtest.h>

#include "app/options.h"

using app::parseOptions;

TEST(Options, ParsesEveryFlagInBothForms) {
    auto r = parseOptions({"--headless", "--seconds", "12.5", "--data-dir=/tmp/x", "--seed", "42", "--script", "s.txt",
                           "--dump-state", "d.json", "--until-scene", "InTown"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.seconds, 12.5);
    EXPECT_EQ(r.options.dataDir->string(), "/tmp/x");
    EXPECT_EQ(*r.options.seed, 42u);
    EXPECT_EQ(*r.options.untilScene, "InTown");
    auto d = parseOptions({"--window", "720x1280", "--fullscreen", "--mute", "--developer", "--screenshot",
                           "a.png", "--after", "2"});
    ASSERT_EQ(d.error, "");
    EXPECT_TRUE(d.options.developer);
    EXPECT_FALSE(r.options.developer);
    EXPECT_EQ(d.options.windowWidth, 720);
    EXPECT_EQ(d.options.windowHeight, 1280);
    EXPECT_TRUE(d.options.fullscreen && d.options.mute);
    EXPECT_EQ(d.options.after, 2.0);
}

TEST(Options, BadFlagsAreRefusedWithAMessageNamingThem) {
    // The fragment is what the message must contain, which is not always the bad word itself. A
    // time over the limit is answered with the limit: 7 x 24 x 3600 = 604800 seconds, so 604800.5
    // is refused while 604800 passes in the last test.
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--seconds"}, "--seconds"},
        {{"--seconds", "soon"}, "soon"},
        {{"--seconds", "-1"}, "-1"},
        {{"--seed", "12x"}, "12x"},
        {{"--seed", "-3"}, "-3"},
        {{"--window", "800"}, "800"},
        {{"--window", "1x1"}, "1x1"},
        {{"--mute=yes"}, "--mute"},
        {{"--developer=1"}, "--developer"},
        {{"--script", "s.txt"}, "--headless"},
        {{"--dump-state", "d.json", "--screenshot", "a.png"}, "--headless"},
        {{"--seconds", "nan"}, "nan"},
        {{"--seconds", "1e12"}, "604800"},
        {{"--seconds", "1e308"}, "one simulated week"},
        {{"--seconds", "604800.5"}, "604800"},
        {{"--after", "1e9"}, "604800"},
        {{"--seconds", "0x10"}, "0x10"},
        {{"--seconds", " 5"}, " 5"},
        {{"--seconds", "5 "}, "5 "},
        {{"--seconds", "inf"}, "inf"},
    };
    for (const auto& c : cases) {
        auto r = parseOptions(c.args);
        // A line accepted by mistake fails here too, since its error is empty and no fragment can
        // be found in it.
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.args[0] << " gave: " << r.error;
    }
}

TEST(Options, SaveToolArgumentsAreHandedOnWhole) {
    // The --help after save belongs to the save tool, so it must come through unread, with the
    // word save still at the front.
    auto r = parseOptions({"save", "dump", "--help"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.saveTool, (std::vector<std::string>{"save", "dump", "--help"}));
}

// One reading of numbers everywhere: the flags take what scripts take.
TEST(Options, SecondsAreDecimalWithFractionAndExponentUpToAWeek) {
    for (auto [text, value] : std::vector<std::pair<std::string, double>>{
             {"5", 5}, {"0.25", 0.25}, {".5", 0.5}, {"1e3", 1000}, {"604800", 604800}, {"+2", 2}}) {
        auto r = parseOptions({"--headless", "--seconds", text});
        ASSERT_EQ(r.error, "") << text;
        EXPECT_EQ(r.options.seconds, value) << text;
    }
}
