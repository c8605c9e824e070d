// Save-file speed: encode and decode of the largest record (SaveWeapon, 91 members) and the busiest
// one (SaveData, written on every kill), a whole atomic save of each, and the floor a save cannot beat:
// the same bytes written with plain open/write/close.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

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

std::filesystem::path benchDir() {
    static const auto dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("relic-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

template <class R> void encode(benchmark::State& state, R record) {
    for (auto _ : state) {
        auto bytes = encodeRecord(record);
        benchmark::DoNotOptimize(bytes.data());
    }
}

template <class R> void decode(benchmark::State& state, R record) {
    auto bytes = encodeRecord(record);
    for (auto _ : state) {
        auto back = decodeRecord<R>(bytes);
        benchmark::DoNotOptimize(back);
    }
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

template <class R> void atomicSave(benchmark::State& state, R record, Durability durability) {
    engine::DiskFiles files(benchDir());
    engine::Log log;
    for (auto _ : state) {
        if (!saveRecord(files, log, "/bench.dat", record, durability)) state.SkipWithError("save failed");
    }
}

// Encoding and a fresh file written with open/write/close: no temporary file, no rename.
template <class R> void plainWrite(benchmark::State& state, R record) {
    auto path = benchDir() / "plain.dat";
    for (auto _ : state) {
        auto bytes = encodeRecord(record);
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            state.SkipWithError("write failed");
        ::close(fd);
    }
}

BENCHMARK_CAPTURE(encode, SaveData, sampleData());
BENCHMARK_CAPTURE(encode, SaveWeapon, sampleWeapons());
BENCHMARK_CAPTURE(decode, SaveData, sampleData());
BENCHMARK_CAPTURE(decode, SaveWeapon, sampleWeapons());
BENCHMARK_CAPTURE(decodeGeneral, SaveData, sampleData());
BENCHMARK_CAPTURE(decodeGeneral, SaveWeapon, sampleWeapons());
BENCHMARK_CAPTURE(plainWrite, SaveData, sampleData());
BENCHMARK_CAPTURE(atomicSave, SaveData, sampleData(), Durability::Fast);
BENCHMARK_CAPTURE(plainWrite, SaveWeapon, sampleWeapons());
BENCHMARK_CAPTURE(atomicSave, SaveWeapon, sampleWeapons(), Durability::Fast);
BENCHMARK_CAPTURE(atomicSave, SaveData_durable, sampleData(), Durability::Durable)->Iterations(200);

} // namespace
