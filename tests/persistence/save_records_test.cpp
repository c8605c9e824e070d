// The record layouts: the irregular names the files carry, the numbered families mapped onto the
// struct arrays, and decoding by name and type rather than by position.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "persistence/save_records.h"
#include "stream_bytes.h"

using namespace persistence;

namespace {

// The decoded member of that name in an encoded record.
template <class R> Value memberOf(const R& record, const std::string& name) {
    // The record is encoded and read back by the general reader, so a test sees the name and type
    // the file really carries, not the struct's field. A missing name throws, which fails the
    // test, and the value is returned as a copy because the stream's result ends with this call.
    ReadResult r = readStream(encodeRecord(record));
    if (!r.ok() || !r.rootObject()) throw std::runtime_error("record did not read back");
    const Value* v = r.rootObject()->find(name);
    if (!v) throw std::runtime_error("no member " + name);
    return *v;
}

TEST(SaveRecords, TheTableHas22FilesEachWithItsOwnClassAndUniqueMemberNames) {
    std::set<std::string_view> files;
    std::set<std::string> classes;
    for (const auto& f : saveFiles()) {
        EXPECT_TRUE(f.fileName.starts_with("/")) << f.fileName;
        files.insert(f.fileName);
        classes.insert(f.layout.className());
        std::set<std::string> names;
        // Decoding finds members by name, so a name used twice in one record would be ambiguous;
        // insert reports the second one. The comparison minds capitals.
        for (const auto& m : f.layout.members())
            EXPECT_TRUE(names.insert(m.name).second) << m.name;
    }
    // Each file its own name and its own record class.
    EXPECT_EQ(files.size(), saveFiles().size());
    // Sets drop duplicates, so their size equals the table's only while no two entries share a
    // file name or a class.
    EXPECT_EQ(classes.size(), saveFiles().size());
    EXPECT_EQ(findSaveFileByClass("SaveKillCount")->fileName, "/SaveVXKillCount.dat");
    EXPECT_EQ(findSaveFileByClass("SaveAcheivements")->fileName, "/SaveVXAcheivements.dat");
    EXPECT_EQ(findSaveFileByClass("Nothing"), nullptr);
}

TEST(SaveRecords, LayoutsCarryTheFilesIrregularNamesInPlace) {
    struct Expect {
        const char* className;
        size_t members;
        size_t index;
        const char* name;
        FieldType type;
    };
    // Indexes count from 0 and follow from the families' lengths. Weapons come in blocks of 18:
    // Spear1 at 18 opens the second block, Axe18 at 89 closes the fifth, and weaponScore follows
    // at 90. Achievements have seven steps each from index 1, but the fourth has three: 1 + 3 * 7
    // = 22 is its first, so ach4_3 is at 24 and ach5_1 at 25. Five more sevens bring ach1Level to
    // 60, and nine levels end the 69.
    const Expect table[] = {
        {"SaveWeapon", 91, 18, "Spear1", FieldType::Bool},
        {"SaveWeapon", 91, 89, "Axe18", FieldType::Bool},
        {"SaveWeapon", 91, 90, "weaponScore", FieldType::Int32},
        {"SaveEquippedWeapon", 90, 53, "Hammer18Equipped", FieldType::Bool},
        {"SaveUpgrades", 16, 0, "mobupgradeValue", FieldType::Double},
        {"SaveUpgrades", 16, 1, "mob2upgradeValue", FieldType::Double},
        {"SaveUpgrades", 16, 10, "mobdmgIncreasePercentage", FieldType::Single},
        {"SaveMobDmg", 26, 6, "playthroughCompleted", FieldType::Bool},
        {"SaveMobDmg", 26, 7, "weap1Eq", FieldType::Bool},
        {"SaveMobDmg", 26, 25, "outfit4Equipped", FieldType::Bool},
        {"SaveMob4Dmg", 24, 2, "totalDmg", FieldType::Single},
        {"SaveMob5Dmg", 24, 2, "totalDMG", FieldType::Single},
        {"SaveMob3NewDmg", 24, 23, "weap18Eq", FieldType::Bool},
        {"SaveKillCount", 10, 9, "ach1_7Earned", FieldType::Bool},
        {"SaveAncientDeviceLevels", 13, 0, "hasteLevel", FieldType::Int32},
        {"SaveScene", 17, 0, "sceneName", FieldType::String},
        {"SaveScene", 17, 16, "BOMTimer", FieldType::Single},
        {"SaveAcheivements", 69, 1, "Ach1_1Collected", FieldType::Bool},
        {"SaveAcheivements", 69, 2, "ach1_2Collected", FieldType::Bool},
        {"SaveAcheivements", 69, 24, "ach4_3Collected", FieldType::Bool},
        {"SaveAcheivements", 69, 25, "ach5_1Collected", FieldType::Bool},
        {"SaveAcheivements", 69, 60, "ach1Level", FieldType::Int32},
        {"SaveArmorer", 15, 14, "mob5Outfit3Owned", FieldType::Bool},
        {"SaveLeaders", 6, 5, "leaderSaved", FieldType::Bool},
        {"SaveSeasonal", 7, 6, "finalRewardCollected", FieldType::Bool},
        {"SaveRescuedVendors", 1, 0, "prisonerSaved", FieldType::Bool},
        {"SaveRescuedVendors3", 1, 0, "prisoner3Saved", FieldType::Bool},
    };
    for (const auto& e : table) {
        const SaveFileInfo* f = findSaveFileByClass(e.className);
        ASSERT_NE(f, nullptr) << e.className;
        const auto& members = f->layout.members();
        // The count is asserted first, and stops the test if it is wrong, because the lines below
        // index straight into the list.
        ASSERT_EQ(members.size(), e.members) << e.className;
        EXPECT_EQ(members[e.index].name, e.name) << e.className << "[" << e.index << "]";
        EXPECT_EQ(members[e.index].type, e.type) << e.className << "." << e.name;
    }
}

TEST(SaveRecords, ArrayElementsLandInTheirNumberedMembers) {
    SaveWeapon w;
    // Arrays count from 0 and the files from 1, so element 6 must land in Hammer7. Looking at
    // Hammer6 as well catches a mapping that is off by one.
    w.Hammer[6] = true;
    EXPECT_TRUE(std::get<bool>(memberOf(w, "Hammer7")));
    EXPECT_FALSE(std::get<bool>(memberOf(w, "Hammer6")));

    SaveAcheivements a;
    // Row 3, column 2 becomes ach4_3. The very first step is tried too, since its name alone
    // starts with a capital.
    a.achCollected[3][2] = true;
    a.achCollected[0][0] = true;
    a.achLevel[8] = 4;
    EXPECT_TRUE(std::get<bool>(memberOf(a, "ach4_3Collected")));
    EXPECT_TRUE(std::get<bool>(memberOf(a, "Ach1_1Collected")));
    EXPECT_EQ(std::get<int32_t>(memberOf(a, "ach9Level")), 4);

    SaveMobDmg m;
    m.outfitEquipped[3] = true;
    m.weapEq[17] = true;
    EXPECT_TRUE(std::get<bool>(memberOf(m, "outfit4Equipped")));
    EXPECT_TRUE(std::get<bool>(memberOf(m, "weap18Eq")));

    SaveUpgrades u;
    // The first mob's member has no number, while element 4 becomes mob5. 12.5 and 1.25 are exact
    // in binary, so plain equality is enough.
    u.mobupgradeValue[0] = 12.5;
    u.mobupgradePercentage[4] = 1.25f;
    EXPECT_EQ(std::get<double>(memberOf(u, "mobupgradeValue")), 12.5);
    EXPECT_EQ(std::get<float>(memberOf(u, "mob5upgradePercentage")), 1.25f);

    SaveArmorer ar;
    ar.outfitOwned[1][2] = true;
    EXPECT_TRUE(std::get<bool>(memberOf(ar, "mob2Outfit3Owned")));

    SaveScene s;
    s.huntingModeActive[2] = true;
    s.mobScore[0] = 9;
    EXPECT_TRUE(std::get<bool>(memberOf(s, "huntingMode3Active")));
    EXPECT_EQ(std::get<int32_t>(memberOf(s, "mob1Score")), 9);
    // A scene name that was never set is written as a null, which reads back as monostate and not
    // as an empty string.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(memberOf(s, "sceneName")));
}

TEST(SaveRecords, RoundTripKeepsEveryValueIncludingTheNullableSceneName) {
    SaveScene s;
    s.sceneName = "BridgeofMalevolence";
    s.waveScore = -7;
    // Negative zero equals zero in a comparison, so only the sign bit below can show that the
    // float came back bit for bit.
    s.BOMTimer = -0.0f;
    s.WTLPlay = true;
    auto back = decodeRecord<SaveScene>(encodeRecord(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sceneName, s.sceneName);
    EXPECT_EQ(back->waveScore, -7);
    EXPECT_TRUE(std::signbit(back->BOMTimer));
    EXPECT_TRUE(back->WTLPlay);

    s.sceneName.reset();
    back = decodeRecord<SaveScene>(encodeRecord(s));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->sceneName);
}

// Streams another writer might produce: members reordered, extra, missing, of the wrong type.
TEST(SaveRecords, DecodingWantsExactlyTheLayoutsMembersInAnyOrder) {
    // Builds a stream with any members wanted, values in the same order as the members. The
    // library name is a foreign one, so the reordered case also shows that decoding doesn't depend
    // on it.
    auto stream = [](const char* cls, std::vector<FlatMember> members, std::vector<FieldValue> values) {
        return *writeFlat(cls, members, values, "SomeOtherLibrary, Version=2.0.0.0");
    };
    DecodeOutcome o;
    auto reordered = decodeRecord<SaveStageCounts>(
        stream("SaveStageCounts", {{"highestStage", FieldType::Int32}, {"stageNum", FieldType::Int32}},
               {int32_t{9}, int32_t{4}}),
        &o);
    ASSERT_TRUE(reordered) << o.error.describe();
    // Read by position, stageNum would have come out as 9, the first value in the stream.
    EXPECT_EQ(reordered->stageNum, 4);
    EXPECT_EQ(reordered->highestStage, 9);

    // A member more, a member less, a damaged name or another type: a damaged file, never a zero.
    struct Bad {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Each case breaks one rule and expects the reason for that rule. The extra member is refused
    // by the count although both wanted names are there; the damaged name keeps the count at 2, so
    // the search by name is what fails; the Single is refused and not converted.
    const Bad cases[] = {
        {"a member more",
         stream("SaveStageCounts",
                {{"extra", FieldType::Double}, {"highestStage", FieldType::Int32}, {"stageNum", FieldType::Int32}},
                {1.5, int32_t{9}, int32_t{4}}),
         "SaveStageCounts holds 3 members, not 2"},
        {"a member less", stream("SaveStageCounts", {{"stageNum", FieldType::Int32}}, {int32_t{4}}),
         "SaveStageCounts holds 1 members, not 2"},
        {"a damaged name",
         stream("SaveStageCounts", {{"stageNum", FieldType::Int32}, {"highestStagf", FieldType::Int32}},
                {int32_t{4}, int32_t{9}}),
         "member highestStage is missing"},
        {"another type",
         stream("SaveStageCounts", {{"stageNum", FieldType::Single}, {"highestStage", FieldType::Int32}},
                {2.0f, int32_t{9}}),
         "member stageNum is not declared Int32"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(decodeRecord<SaveStageCounts>(c.bytes, &o)) << c.name;
        EXPECT_EQ(o.status, DecodeOutcome::Status::Unreadable) << c.name;
        EXPECT_EQ(o.error.reason, c.reason) << c.name;
    }

    // A sound stream of another class has its own status, so a caller can tell it from a damaged
    // one.
    auto otherClass = decodeRecord<SaveKillCount>(encodeRecord(SaveData{}), &o);
    EXPECT_FALSE(otherClass);
    EXPECT_EQ(o.status, DecodeOutcome::Status::WrongClass);

    auto broken = encodeRecord(SaveData{});
    // One byte short is already unreadable, even though nothing before the cut has changed.
    broken.pop_back();
    EXPECT_FALSE(decodeRecord<SaveData>(broken, &o));
    EXPECT_EQ(o.status, DecodeOutcome::Status::Unreadable);
}

// Files laid out exactly as we write them are read straight through; damaged copies of them must get
// the very answer the general reader gives.
TEST(SaveRecords, TheStraightThroughPathAgreesWithTheGeneralReader) {
    SaveScene scene;
    // Seven letters but eleven bytes in UTF-8, so a reader that took the length for a count of
    // letters would stop too early.
    scene.sceneName = "Ünïcödé";
    scene.BOMTimer = 2.5f;
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> seeds = {
        {"SaveData", testing_streams::corpusFile("save_data.bin")},
        {"SaveScene", testing_streams::corpusFile("save_scene.bin")},
        {"SaveScene", testing_streams::corpusFile("save_scene_null.bin")},
        {"SaveMob5Dmg", testing_streams::corpusFile("save_mob5.bin")},
        {"SaveScene", encodeRecord(scene)},
    };
    for (const auto& [cls, bytes] : seeds) {
        const SaveFileInfo* f = findSaveFileByClass(cls);
        // Decodes the same bytes both ways and wants the same status and reason. Values are
        // compared by encoding them again, since a flipped bit can turn a float into NaN, which is
        // unequal even to itself. A failed assertion leaves only this lambda, so the remaining
        // damage is still tried.
        auto agree = [&](const std::vector<uint8_t>& b, const std::string& what) {
            std::vector<FieldValue> fast, general;
            DecodeOutcome a = f->decode(b, fast);
            DecodeOutcome g = f->decodeGeneral(b, general);
            ASSERT_EQ(a.status, g.status) << what;
            EXPECT_EQ(a.error.reason, g.error.reason) << what;
            if (a.ok()) {
                EXPECT_EQ(f->encode(fast), f->encode(general)) << what;
            }
        };
        // An empty seed would let the loop below pass without testing anything.
        ASSERT_FALSE(bytes.empty());
        agree(bytes, cls);
        for (size_t i = 0; i < bytes.size(); ++i) {
            // The lowest bit makes a near miss and the highest a far one: 0x05 becomes 0x04, then
            // 0x85. A flip inside a value may still decode, and then both readers must give the
            // same value.
            for (int mask : {0x01, 0x80}) {
                auto flipped = bytes;
                flipped[i] = static_cast<uint8_t>(flipped[i] ^ mask);
                agree(flipped, std::string(cls) + " flipped at " + std::to_string(i));
            }
            // Keeps the first i bytes, from nothing at all up to one byte short of the whole. With
            // the flips, a seed of n bytes gets 3n damaged copies.
            agree(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(i)),
                  std::string(cls) + " cut at " + std::to_string(i));
        }
        auto longer = bytes;
        longer.push_back(0);
        // Whether the extra byte is accepted or refused is left open here; the two readers only
        // have to agree.
        agree(longer, std::string(cls) + " with a byte after the end");
    }
}

} // namespace
