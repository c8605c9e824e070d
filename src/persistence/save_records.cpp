/*
 * Describes how each save record lies in its file and makes those descriptions reachable by type
 * or by name. The layout functions name fields on a LayoutBuilder's probe in file order, and
 * RecordTraits<R>::layout() builds the result on first use and keeps it. Templates further down
 * wrap the typed calls in functions whose signatures mention no record type, so one table can list
 * the records and code holding just a file or class name can still encode and decode. Member names
 * and their order are the file format: changing either changes the bytes written.
 */
#include "persistence/save_records.h"

#include <array>

namespace persistence {
namespace {

using std::to_string;

// The five weapon families, in the order every weapon file lists them.
constexpr std::array<const char*, 5> kFamilies{"Sword", "Spear", "Hammer", "Mace", "Axe"};
// Must equal the length of the weapon arrays in the records. The family tables below take pointers
// to bool[kTiers], so a mismatch there does not compile; the weapEq loops use it as a plain bound
// and get no such check.
constexpr int kTiers = 18;

// Steps per achievement; achievement 4 has three.
constexpr std::array<int, 9> kAchievementSteps{7, 7, 7, 3, 7, 7, 7, 7, 7};

// Members 2 to 5 share one shape; only member 5 spells its total differently.
template <class R> RecordLayout memberLayout(const char* className, const char* totalName) {
    // The class name arrives as text and R as a type, and nothing ties the two together: the
    // caller has to pass a matching pair.
    LayoutBuilder<R> b(className);
    b.member("mobDmg", b.probe.mobDmg);
    b.member("weaponDmg", b.probe.weaponDmg);
    // Asks at compile time which spelling the struct's own field has. Since R is a template
    // parameter, the branch not taken is not instantiated, so a record without totalDMG still
    // compiles. The spelling in the file is a separate matter and comes from totalName.
    if constexpr (requires(const R& r) { r.totalDMG; })
        b.member(totalName, b.probe.totalDMG);
    else
        b.member(totalName, b.probe.totalDmg);
    // Array indexes start at 0 and file names at 1: outfitEquipped[0] is "outfit1Equipped",
    // weapEq[17] is "weap18Eq".
    for (int o = 0; o < 3; ++o)
        b.member("outfit" + to_string(o + 1) + "Equipped", b.probe.outfitEquipped[o]);
    for (int t = 0; t < kTiers; ++t)
        b.member("weap" + to_string(t + 1) + "Eq", b.probe.weapEq[t]);
    // build() moves the name and the member list out of the builder, so it comes last and is
    // called once.
    return b.build();
}

// The order of these calls is the order in the file, whatever the order of the fields in the
// struct, because each member carries its own offset.
RecordLayout saveDataLayout() {
    LayoutBuilder<SaveData> b("SaveData");
    // Has to be a reference. member() subtracts the probe's address from the field's, so fields of
    // a copy would give meaningless offsets.
    const auto& p = b.probe;
    b.member("currentEssence", p.currentEssence).member("currentGold", p.currentGold);
    b.member("currentRelic", p.currentRelic).member("relicGoblinScore", p.relicGoblinScore);
    b.member("goldScore", p.goldScore).member("relicScore", p.relicScore).member("essScore", p.essScore);
    b.member("ratingRewardCollected", p.ratingRewardCollected);
    b.member("facebookRewardCollected", p.facebookRewardCollected);
    b.member("instagramRewardCollected", p.instagramRewardCollected);
    return b.build();
}

RecordLayout saveWeaponLayout() {
    LayoutBuilder<SaveWeapon> b("SaveWeapon");
    // Paired by index with kFamilies, so both lists must keep the same order; swapping two entries
    // in one of them would save one family's flags under another's names. With f = 1 and t = 4 the
    // member is "Spear5", taken from Spear[4].
    const bool(*families[])[kTiers] = {&b.probe.Sword, &b.probe.Spear, &b.probe.Hammer, &b.probe.Mace,
                                       &b.probe.Axe};
    // Family by family: Sword1 to Sword18, then Spear1 and so on, 5 * 18 = 90 flags before
    // weaponScore.
    for (size_t f = 0; f < kFamilies.size(); ++f)
        for (int t = 0; t < kTiers; ++t)
            b.member(kFamilies[f] + to_string(t + 1), (*families[f])[t]);
    b.member("weaponScore", b.probe.weaponScore);
    return b.build();
}

RecordLayout saveEquippedWeaponLayout() {
    LayoutBuilder<SaveEquippedWeapon> b("SaveEquippedWeapon");
    // The same index pairing with kFamilies as in saveWeaponLayout. The last member, f = 4 and t =
    // 17, is "Axe18Equipped".
    const bool(*families[])[kTiers] = {&b.probe.SwordEquipped, &b.probe.SpearEquipped,
                                       &b.probe.HammerEquipped, &b.probe.MaceEquipped, &b.probe.AxeEquipped};
    for (size_t f = 0; f < kFamilies.size(); ++f)
        for (int t = 0; t < kTiers; ++t)
            b.member(kFamilies[f] + to_string(t + 1) + "Equipped", (*families[f])[t]);
    return b.build();
}

RecordLayout saveUpgradesLayout() {
    LayoutBuilder<SaveUpgrades> b("SaveUpgrades");
    // Member 1's names carry no number: "mobupgradeValue", then "mob2upgradeValue".
    auto mob = [](int n) { return n == 0 ? std::string("mob") : "mob" + to_string(n + 1); };
    // Grouped by quantity, not by mob: five values, then five percentages, then five damage
    // increases. One loop adding all three per mob would give the same names in the wrong order.
    for (int n = 0; n < 5; ++n)
        b.member(mob(n) + "upgradeValue", b.probe.mobupgradeValue[n]);
    for (int n = 0; n < 5; ++n)
        b.member(mob(n) + "upgradePercentage", b.probe.mobupgradePercentage[n]);
    for (int n = 0; n < 5; ++n)
        b.member(mob(n) + "dmgIncreasePercentage", b.probe.mobdmgIncreasePercentage[n]);
    b.member("upgradeScore", b.probe.upgradeScore);
    return b.build();
}

// Member 1 cannot use memberLayout: playthroughCompleted stands between its outfits and its
// weapons, and it has a fourth outfit.
RecordLayout saveMobDmgLayout() {
    LayoutBuilder<SaveMobDmg> b("SaveMobDmg");
    const auto& p = b.probe;
    b.member("mobDmg", p.mobDmg).member("weaponDmg", p.weaponDmg).member("totalDmg", p.totalDmg);
    for (int o = 0; o < 3; ++o)
        b.member("outfit" + to_string(o + 1) + "Equipped", p.outfitEquipped[o]);
    b.member("playthroughCompleted", p.playthroughCompleted);
    for (int t = 0; t < kTiers; ++t)
        b.member("weap" + to_string(t + 1) + "Eq", p.weapEq[t]);
    // Stored beside the other outfits in the struct but last in the file. Taking it into the loop
    // above would move every member after the third outfit.
    b.member("outfit4Equipped", p.outfitEquipped[3]);
    return b.build();
}

RecordLayout saveKillCountLayout() {
    LayoutBuilder<SaveKillCount> b("SaveKillCount");
    b.member("killCount", b.probe.killCount).member("killCountScore", b.probe.killCountScore);
    b.member("tapScore", b.probe.tapScore);
    // Seven flags, "ach1_1Earned" to "ach1_7Earned".
    for (int s = 0; s < 7; ++s)
        b.member("ach1_" + to_string(s + 1) + "Earned", b.probe.ach1Earned[s]);
    return b.build();
}

RecordLayout saveDeviceLayout() {
    LayoutBuilder<SaveAncientDeviceLevels> b("SaveAncientDeviceLevels");
    const auto& p = b.probe;
    // Levels and upgrade values do not pair up: haste has a level and no upgrade value, fortune an
    // upgrade value and no level. The two groups are therefore spelled out, with relicUpgradeScore
    // between them.
    b.member("hasteLevel", p.hasteLevel).member("slayingLevel", p.slayingLevel);
    b.member("staminaLevel", p.staminaLevel).member("braveryLevel", p.braveryLevel);
    b.member("frailtyLevel", p.frailtyLevel).member("precisionLevel", p.precisionLevel);
    b.member("relicUpgradeScore", p.relicUpgradeScore);
    b.member("fortuneUpgradeValue", p.fortuneUpgradeValue)
        .member("slayingUpgradeValue", p.slayingUpgradeValue);
    b.member("staminaUpgradeValue", p.staminaUpgradeValue)
        .member("braveryUpgradeValue", p.braveryUpgradeValue);
    b.member("frailtyUpgradeValue", p.frailtyUpgradeValue);
    b.member("precisionUpgradeValue", p.precisionUpgradeValue);
    return b.build();
}

RecordLayout saveStageCountsLayout() {
    LayoutBuilder<SaveStageCounts> b("SaveStageCounts");
    b.member("stageNum", b.probe.stageNum).member("highestStage", b.probe.highestStage);
    return b.build();
}

RecordLayout saveUnlockedVendorsLayout() {
    LayoutBuilder<SaveUnlockedVendors> b("SaveUnlockedVendors");
    for (int n = 0; n < 4; ++n)
        b.member("prisoner" + to_string(n + 1) + "Rescued", b.probe.prisonerRescued[n]);
    return b.build();
}

RecordLayout saveSceneLayout() {
    LayoutBuilder<SaveScene> b("SaveScene");
    const auto& p = b.probe;
    b.member("sceneName", p.sceneName).member("waveScore", p.waveScore);
    // Here the first mob does carry its number, "mob1Score", unlike in the upgrades record.
    for (int n = 0; n < 5; ++n)
        b.member("mob" + to_string(n + 1) + "Score", p.mobScore[n]);
    b.member("RTTScore", p.RTTScore).member("BOMScore", p.BOMScore);
    b.member("huntingModeUnlocked", p.huntingModeUnlocked);
    for (int n = 0; n < 5; ++n)
        b.member("huntingMode" + to_string(n + 1) + "Active", p.huntingModeActive[n]);
    b.member("WTLPlay", p.WTLPlay).member("BOMTimer", p.BOMTimer);
    return b.build();
}

RecordLayout saveAcheivementsLayout() {
    // This spelling is the class name in the stream. Correcting it would make existing files
    // decode as WrongClass.
    LayoutBuilder<SaveAcheivements> b("SaveAcheivements");
    b.member("bossKillCount", b.probe.bossKillCount);
    // The step counts differ, so the inner bound comes from the table: "ach4_3Collected" (a = 3, s
    // = 2) is followed by "ach5_1Collected". That makes 8 * 7 + 3 = 59 flags.
    for (int a = 0; a < 9; ++a)
        for (int s = 0; s < kAchievementSteps[a]; ++s) {
            // The file spells its very first step with a capital letter.
            std::string name = (a == 0 && s == 0 ? "Ach" : "ach") + to_string(a + 1) + "_" + to_string(s + 1);
            b.member(name + "Collected", b.probe.achCollected[a][s]);
        }
    // The capital letter belongs to the first step's flag alone; the first level is "ach1Level".
    for (int a = 0; a < 9; ++a)
        b.member("ach" + to_string(a + 1) + "Level", b.probe.achLevel[a]);
    return b.build();
}

RecordLayout saveArmorerLayout() {
    LayoutBuilder<SaveArmorer> b("SaveArmorer");
    // The mob is the outer loop: outfitOwned[1][2] is "mob2Outfit3Owned", the sixth member.
    for (int m = 0; m < 5; ++m)
        for (int o = 0; o < 3; ++o)
            b.member("mob" + to_string(m + 1) + "Outfit" + to_string(o + 1) + "Owned",
                     b.probe.outfitOwned[m][o]);
    return b.build();
}

RecordLayout saveLeadersLayout() {
    LayoutBuilder<SaveLeaders> b("SaveLeaders");
    for (int n = 0; n < 5; ++n)
        b.member("mob" + to_string(n + 1) + "Buff", b.probe.mobBuff[n]);
    b.member("leaderSaved", b.probe.leaderSaved);
    return b.build();
}

RecordLayout saveSeasonalLayout() {
    LayoutBuilder<SaveSeasonal> b("SaveSeasonal");
    const auto& p = b.probe;
    b.member("enemyCount", p.enemyCount)
        .member("bossCount", p.bossCount)
        .member("relicGobCount", p.relicGobCount);
    b.member("enemyRewardCollected", p.enemyRewardCollected)
        .member("bossRewardCollected", p.bossRewardCollected);
    b.member("relicGobRewardCollected", p.relicGobRewardCollected);
    b.member("finalRewardCollected", p.finalRewardCollected);
    return b.build();
}

// A layout of one member. R and the field type are deduced from the pointer to member, and
// applying that pointer to the probe gives member() the field's address within it.
template <class R, class F> RecordLayout single(const char* className, const char* member, F R::*field) {
    LayoutBuilder<R> b(className);
    b.member(member, b.probe.*field);
    return b.build();
}

// R appears in the body and not in the signature, so the functions for all records share one type
// and fit the same table column. The values are expected in the order of the layout's members.
template <class R> std::vector<uint8_t> encodeValues(std::span<const FieldValue> values) {
    R record{};
    RecordTraits<R>::layout().assign(&record, values);
    return encodeRecord(record);
}

// On failure `values` is left as it was, so the caller has to look at the outcome before using it.
template <class R>
DecodeOutcome decodeValues(std::span<const uint8_t> bytes, std::vector<FieldValue>& values) {
    DecodeOutcome o;
    auto record = decodeRecord<R>(bytes, &o);
    if (record) values = RecordTraits<R>::layout().values(&*record);
    return o;
}

// Skips the fast path, so its result can be compared with that of decodeValues. Values are taken
// from the local record just when the decode succeeded; otherwise the record is dropped.
template <class R>
DecodeOutcome decodeValuesGeneral(std::span<const uint8_t> bytes, std::vector<FieldValue>& values) {
    R record{};
    DecodeOutcome o = RecordTraits<R>::layout().decodeGeneral(bytes, &record);
    if (o.ok()) values = RecordTraits<R>::layout().values(&record);
    return o;
}

// File name, layout and functions all come from the same R, so a row cannot mix two records.
template <class R> SaveFileInfo entry() {
    return {RecordTraits<R>::fileName, RecordTraits<R>::layout(), &encodeValues<R>, &decodeValues<R>,
            &decodeValuesGeneral<R>};
}

} // namespace

// The function-local static is built on the first call, once even with several threads, and the
// reference stays valid afterwards. MAKE may hold commas inside parentheses, but one between
// template arguments would split it into two macro arguments.
#define RELIC_LAYOUT(R, MAKE)                                                                                \
    const RecordLayout& RecordTraits<R>::layout() {                                                          \
        static const RecordLayout layout = MAKE;                                                             \
        return layout;                                                                                       \
    }
RELIC_LAYOUT(SaveData, saveDataLayout())
RELIC_LAYOUT(SaveWeapon, saveWeaponLayout())
RELIC_LAYOUT(SaveEquippedWeapon, saveEquippedWeaponLayout())
RELIC_LAYOUT(SaveUpgrades, saveUpgradesLayout())
RELIC_LAYOUT(SaveMobDmg, saveMobDmgLayout())
RELIC_LAYOUT(SaveMob2Dmg, memberLayout<SaveMob2Dmg>("SaveMob2Dmg", "totalDmg"))
RELIC_LAYOUT(SaveMob3NewDmg, memberLayout<SaveMob3NewDmg>("SaveMob3NewDmg", "totalDmg"))
RELIC_LAYOUT(SaveMob4Dmg, memberLayout<SaveMob4Dmg>("SaveMob4Dmg", "totalDmg"))
RELIC_LAYOUT(SaveMob5Dmg, memberLayout<SaveMob5Dmg>("SaveMob5Dmg", "totalDMG"))
RELIC_LAYOUT(SaveKillCount, saveKillCountLayout())
RELIC_LAYOUT(SaveAncientDeviceLevels, saveDeviceLayout())
RELIC_LAYOUT(SaveStageCounts, saveStageCountsLayout())
RELIC_LAYOUT(SaveUnlockedVendors, saveUnlockedVendorsLayout())
RELIC_LAYOUT(SaveScene, saveSceneLayout())
RELIC_LAYOUT(SaveAcheivements, saveAcheivementsLayout())
RELIC_LAYOUT(SaveArmorer, saveArmorerLayout())
RELIC_LAYOUT(SaveLeaders, saveLeadersLayout())
RELIC_LAYOUT(SaveSeasonal, saveSeasonalLayout())
RELIC_LAYOUT(SaveRescuedVendors,
             single("SaveRescuedVendors", "prisonerSaved", &SaveRescuedVendors::prisonerSaved))
RELIC_LAYOUT(SaveRescuedVendors2,
             single("SaveRescuedVendors2", "prisoner2Saved", &SaveRescuedVendors2::prisoner2Saved))
RELIC_LAYOUT(SaveRescuedVendors3,
             single("SaveRescuedVendors3", "prisoner3Saved", &SaveRescuedVendors3::prisoner3Saved))
RELIC_LAYOUT(SaveRescuedVendors4,
             single("SaveRescuedVendors4", "prisoner4Saved", &SaveRescuedVendors4::prisoner4Saved))
#undef RELIC_LAYOUT

std::span<const SaveFileInfo> saveFiles() {
    // A record left out here still saves and loads by type, but lookups by name miss it: saveBytes
    // would then accept any readable file already in its place, and the save tool would neither
    // write nor check it. The order is also the order of the tool's report.
    static const SaveFileInfo files[] = {
        entry<SaveData>(),
        entry<SaveWeapon>(),
        entry<SaveEquippedWeapon>(),
        entry<SaveUpgrades>(),
        entry<SaveMobDmg>(),
        entry<SaveMob2Dmg>(),
        entry<SaveMob3NewDmg>(),
        entry<SaveMob4Dmg>(),
        entry<SaveMob5Dmg>(),
        entry<SaveKillCount>(),
        entry<SaveAncientDeviceLevels>(),
        entry<SaveStageCounts>(),
        entry<SaveUnlockedVendors>(),
        entry<SaveScene>(),
        entry<SaveAcheivements>(),
        entry<SaveArmorer>(),
        entry<SaveLeaders>(),
        entry<SaveSeasonal>(),
        entry<SaveRescuedVendors>(),
        entry<SaveRescuedVendors2>(),
        entry<SaveRescuedVendors3>(),
        entry<SaveRescuedVendors4>(),
    };
    // The array is static, so the span and pointers to its rows stay valid; saveBytes keeps such a
    // pointer in its decoder.
    return files;
}

// Compares the whole name, case included. The result points into the static table and is not the
// caller's to free; null means no record has that class name.
const SaveFileInfo* findSaveFileByClass(std::string_view className) {
    for (const auto& f : saveFiles())
        if (f.layout.className() == className) return &f;
    return nullptr;
}

} // namespace persistence
