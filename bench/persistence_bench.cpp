// Save-file speed: encode and decode of the largest record (SaveWeapon, 91 members) and the busiest
// one (SaveData, written on every kill), decode of files .NET wrote for them under a game's own
// assembly name, the writer's whole atomic save of each against a plain rewrite of the same file (the
// floor a save cannot beat), and what a save costs the game thread (encode and hand over).
//
// With $RELIC_BENCH_FILES set to a folder, the records are written to FOLDER/ours/ for the Mono peer
// of bench/side-by-side, and the .NET-written files are read from FOLDER/dotnet/.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>

#include "bench_dir.h"
#include "engine/disk_files.h"
#include "persistence/save_store.h"

using namespace persistence;

namespace {

SaveData sampleData() {
    SaveData d;
    d.currentGold = 123456.5;
    d.currentEssence = 4200;
    d.relicScore = 7;
    d.ratingRewardCollected = true;
    return d;
}

SaveWeapon sampleWeapons() {
    SaveWeapon w;
    for (int t = 0; t < 18; t += 3)
        w.Sword[t] = w.Axe[t] = true;
    w.weaponScore = 12;
    return w;
}

const benchfiles::Folder& benchDir() {
    static const benchfiles::Folder dir("relic-bench");
    return dir;
}

std::filesystem::path sharedFiles() {
    const char* d = std::getenv("RELIC_BENCH_FILES");
    return d && *d ? std::filesystem::path(d) : std::filesystem::path();
}

std::vector<uint8_t> readAll(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Every record class, for the figures of each against Mono's serializer.
template <class... R> struct RecordList {};
using EveryRecord =
    RecordList<SaveData, SaveWeapon, SaveEquippedWeapon, SaveUpgrades, SaveMobDmg, SaveMob2Dmg, SaveMob3NewDmg, SaveMob4Dmg,
               SaveMob5Dmg, SaveKillCount, SaveAncientDeviceLevels, SaveStageCounts, SaveUnlockedVendors, SaveScene,
               SaveAcheivements, SaveArmorer, SaveLeaders, SaveSeasonal, SaveRescuedVendors, SaveRescuedVendors2,
               SaveRescuedVendors3, SaveRescuedVendors4>;

// A record of each class with its values set off their defaults where the samples above say how.
template <class R> R sample() {
    if constexpr (std::is_same_v<R, SaveData>) return sampleData();
    else if constexpr (std::is_same_v<R, SaveWeapon>) return sampleWeapons();
    else return R{};
}

// Our files, for the Mono peer to read the very same records.
template <class... R> bool writeOurs(RecordList<R...>) {
    auto dir = sharedFiles();
    if (dir.empty()) return false;
    std::filesystem::create_directories(dir / "ours");
    auto put = [&](std::string_view name, const std::vector<uint8_t>& b) {
        std::ofstream(dir / "ours" / std::string(name.substr(1)), std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    };
    (put(RecordTraits<R>::fileName, encodeRecord(sample<R>())), ...);
    return true;
}
const bool kWroteOurs = writeOurs(EveryRecord{});

// The record as .NET writes it in a shipped game: the .NET-written file when there is one, else
// ours with the library renamed to a game's assembly, which is byte for byte what .NET writes.
template <class R> std::vector<uint8_t> dotnetBytes(const R& record) {
    auto dir = sharedFiles();
    if (!dir.empty()) {
        auto p = dir / "dotnet" / std::string(RecordTraits<R>::fileName.substr(1));
        if (std::filesystem::exists(p)) return readAll(p);
    }
    auto flat = RecordTraits<R>::layout().flatMembers();
    auto values = RecordTraits<R>::layout().values(&record);
    return *writeFlat(RecordTraits<R>::layout().className(), flat, values,
                      "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
}

template <class R> void encode(benchmark::State& state, R record) {
    for (auto _ : state) {
        auto bytes = encodeRecord(record);
        benchmark::DoNotOptimize(bytes.data());
    }
}

template <class R> void decodeBytes(benchmark::State& state, const std::vector<uint8_t>& bytes) {
    if (!decodeRecord<R>(bytes)) state.SkipWithError("the file does not decode");
    for (auto _ : state) {
        auto back = decodeRecord<R>(bytes);
        benchmark::DoNotOptimize(back);
    }
}
template <class R> void decode(benchmark::State& state, R record) { decodeBytes<R>(state, encodeRecord(record)); }
template <class R> void decodeDotNet(benchmark::State& state, R record) {
    auto bytes = dotnetBytes(record);
    if (!RecordTraits<R>::layout().decodeStraight(bytes, &record)) state.SkipWithError("not the fast path");
    decodeBytes<R>(state, bytes);
}

// The same through the general reader, which every stream not laid out as we write it takes.
template <class R> void decodeGeneral(benchmark::State& state, R record) {
    auto bytes = encodeRecord(record);
    for (auto _ : state) {
        R back{};
        auto o = RecordTraits<R>::layout().decodeGeneral(bytes, &back);
        benchmark::DoNotOptimize(o);
        benchmark::DoNotOptimize(back);
    }
}

// The writer's whole save of an existing file: encode, a temporary file of its own, rename over.
template <class R> void atomicSave(benchmark::State& state, R record, bool durable) {
    engine::DiskFiles files(benchDir().path());
    auto path = benchDir().path() / "atomic.dat";
    for (auto _ : state) {
        if (!files.writeAtomic(path, encodeRecord(record), durable).ok) state.SkipWithError("save failed");
    }
}

// The floor: encode, and the same existing file rewritten in place with open/truncate/write/close.
template <class R> void plainRewrite(benchmark::State& state, R record) {
    auto path = benchDir().path() / "plain.dat";
    for (auto _ : state) {
        auto bytes = encodeRecord(record);
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            state.SkipWithError("write failed");
        ::close(fd);
    }
}

// What a per-kill save costs the frame: encode and hand the bytes to the writer thread.
template <class R> void queuedSave(benchmark::State& state, R record) {
    engine::DiskFiles files(benchDir().path());
    engine::Log log;
    for (auto _ : state) saveRecord(files, log, "/queued.dat", record);
    files.drainWrites();
}

// encode/CLASS, decode/CLASS and decodeDotNet/CLASS for every record class.
template <class... R> bool registerEvery(RecordList<R...>) {
    auto each = [](auto record) {
        using R1 = decltype(record);
        const std::string name(RecordTraits<R1>::layout().className());
        benchmark::RegisterBenchmark(("encode/" + name).c_str(), encode<R1>, record);
        benchmark::RegisterBenchmark(("decode/" + name).c_str(), decode<R1>, record);
        benchmark::RegisterBenchmark(("decodeDotNet/" + name).c_str(), decodeDotNet<R1>, record);
    };
    (each(sample<R>()), ...);
    return true;
}
const bool kRegistered = registerEvery(EveryRecord{});

BENCHMARK_CAPTURE(decodeGeneral, SaveData, sampleData());
BENCHMARK_CAPTURE(decodeGeneral, SaveWeapon, sampleWeapons());
BENCHMARK_CAPTURE(plainRewrite, SaveData, sampleData());
BENCHMARK_CAPTURE(atomicSave, SaveData, sampleData(), false);
BENCHMARK_CAPTURE(plainRewrite, SaveWeapon, sampleWeapons());
BENCHMARK_CAPTURE(atomicSave, SaveWeapon, sampleWeapons(), false);
BENCHMARK_CAPTURE(atomicSave, SaveData_durable, sampleData(), true)->Iterations(200);
BENCHMARK_CAPTURE(queuedSave, SaveData, sampleData());

} // namespace
