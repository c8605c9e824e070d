// The wallet's two operations: what each payment counts and when it is written, and a purchase that
// pays only when the balance covers it, its own file written before the balance it cost.
#include "economy/wallet.h"

#include "support/road_fixture.h"

using roadtest::RoadFixture;

TEST_F(RoadFixture, EachPaymentGrowsItsScoreAndIsWrittenAsItsSourceAsks) {
    struct Case {
        Source source;
        bool scored, writtenAtOnce;
    };
    const Case cases[] = {
        {Source::Kill, true, false},       {Source::Chest, true, false},     {Source::WaveSkip, true, false},
        {Source::RunRelics, true, false},  {Source::EssenceDrop, true, true}, {Source::Event, true, true},
        {Source::Gauntlet, false, true},   {Source::Developer, false, false},
    };
    open();
    Wallet& w = walletOf(this->w());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.source));
        for (Currency currency : {Currency::Gold, Currency::Essence, Currency::Relic}) {
            const double before = w.balance(currency);
            const int32_t scores = w.goldScore + w.essScore + w.relicScore;
            const size_t mark = writes.size();
            w.pay(currency, 12.75, c.source);
            EXPECT_DOUBLE_EQ(w.balance(currency), before + 12.75);
            EXPECT_EQ(w.goldScore + w.essScore + w.relicScore, scores + (c.scored ? 12 : 0)) << "truncated";
            EXPECT_EQ(writes.size() - mark, c.writtenAtOnce ? 1u : 0u);
        }
    }
    // The file holds the balance of the last payment written: the gauntlet's, not the developer's gift.
    const double gold = w.currentGold;
    w.currentGold = 0;
    ASSERT_TRUE(w.load());
    EXPECT_DOUBLE_EQ(w.currentGold, gold - 12.75);
}

TEST_F(RoadFixture, APurchasePaysOnlyWhatTheBalanceCoversAndWritesItsOwnFileFirst) {
    open();
    Wallet& w = walletOf(this->w());
    w.currentRelic = 99;
    bool sold = false;
    const size_t mark = writes.size();
    EXPECT_FALSE(w.trySpend(Currency::Relic, 100, [&] { sold = true; }));
    EXPECT_FALSE(sold);
    EXPECT_DOUBLE_EQ(w.currentRelic, 99);
    EXPECT_EQ(writes.size(), mark) << "a refused purchase writes nothing";

    w.currentRelic = 100;
    EXPECT_TRUE(w.trySpend(Currency::Relic, 100, [&] {
        sold = true;
        EXPECT_DOUBLE_EQ(w.currentRelic, 0) << "the purchase sees the balance it left";
        writes.push_back("/TheShopsOwn.dat");
    }));
    EXPECT_TRUE(sold);
    EXPECT_EQ(std::vector<std::string>(writes.begin() + static_cast<std::ptrdiff_t>(mark), writes.end()),
              (std::vector<std::string>{"/TheShopsOwn.dat", "/SaveVX.dat"}));
}
