/*
 * Measures saving and loading a user whose one slot holds 200 records. Snapshot serializes into a
 * writer that defers its work until Close, and running what Close returns finishes the save. Load
 * reads from the same temporary folder, so a finished save has to come before it.
 */
#include "core/save/DataClass.h"
#include "core/save/Register.h"
#include "core/save/chain/CompressionLinks.h"
#include "core/save/serializer/DataSerializerFactory.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

namespace {

using namespace RozuVeviviv;

/// Fifteen values, shaped like the record of one car.
struct Record : DataContainer {
    // Ties each member to the key it is saved under. The seven values and the eight colours that
    // LargeSave fills in make the fifteen, and 200 records make 3000.
    static void DeclareData(DataClass<Record>& saved) {
        saved.Extends<DataContainer>("Bench Record");
        saved.Value("Name", &Record::name, "Falcata GTX");
        saved.Value("Owned", &Record::owned, true);
        saved.Value("Current Rank", &Record::rank);
        saved.Value("Kms", &Record::distance);
        saved.Value("Speed Upgrade Level", &Record::speed);
        saved.Value("Brake Upgrade Level", &Record::brake);
        saved.Value("Handling Upgrade Level", &Record::handling);
        saved.Child("Owned Colors", &Record::colours);
    }

    std::string name;
    bool owned;
    int rank, speed, brake, handling;
    double distance;
    std::vector<bool> colours;
};

struct Slot : DataContainer {
    static void DeclareData(DataClass<Slot>& saved) {
        saved.Extends<DataContainer>("Bench Slot");
        saved.Child("Owned Cars", &Slot::records);
    }

    Engine::OrderedMap<int, std::shared_ptr<Record>> records;
};

struct User : DataContainer {
    static void DeclareData(DataClass<User>& saved) {
        saved.Extends<DataContainer>("Bench User");
        // The preference is set on the slot, which holds all the records. The GZip link itself
        // comes from the chain data in LargeSave.
        saved.Child("slot", &User::slot).PreferCompression();
    }

    std::shared_ptr<Slot> slot;
};

/// A user of 3000 values, saved to a file through the GZip link as the game's is.
class LargeSave {
public:
    LargeSave() {
        // The classes are registered before the first MakeData call, which is the one for the GZip
        // link.
        RegisterSaveClasses(m_world.Types());
        m_world.Types().Add<Record, Slot, User>();
        DataContainerFactory::RegisterAll();
        DataSerializerFactory::RegisterAll();
        m_capa->ChainData = {MakeData<GZipSerializationLink>()};

        m_user = MakeData<User>();
        for (int id = 0; id < 200; ++id) {
            // The slot is used without being made here, so MakeData has to return a user whose
            // slot is already filled in.
            const auto& record = m_user->slot->records[id] = MakeData<Record>();
            // Gives the records different contents: record 2 gets 246.912 and eight true colours,
            // record 3 gets 370.368 and eight false ones.
            record->distance = id * 123.456;
            record->colours.assign(8, id % 2 == 0);
        }
    }

    // Returns the writer still open. The caller decides whether to drop it, which leaves the
    // deferred part undone, or to close it.
    std::unique_ptr<DataSerializerWriter> Snapshot() const {
        auto writer = DataSerializerFactory::CreateWriter("BinaryStream", Parameters(), m_capa);
        // Set before anything is written, so that the whole of the serialization is deferred.
        writer->DeferUntilClose();
        writer->CreateContext("Bench");
        DataContainerFactory::Serialize(*writer, "Bench", "-[root]-", *m_user);
        return writer;
    }

    // The context and the root key have to match those in Snapshot. Each call fills a new user and
    // leaves m_user alone.
    bool Load() const {
        const auto reader = DataSerializerFactory::CreateReader("BinaryStream", Parameters(), m_capa);
        reader->CreateContext("Bench");
        std::shared_ptr<User> user;
        return DataContainerFactory::Deserialize(*reader, "Bench", "-[root]-", user);
    }

private:
    ContextParameters Parameters() const { return {{"folder", m_folder.Path().string()}}; }

    // Declared first and so destroyed last, after the world and the data that use it.
    Testing::TemporaryFolder m_folder;
    Testing::TestWorld m_world;
    std::shared_ptr<DataSerializerCapa> m_capa = std::make_shared<DataSerializerCapa>();
    std::shared_ptr<User> m_user;
};

// Each round also destroys the unclosed writer, so that cost is part of the figure.
void SaveOf3000ValuesOnTheMainThread(benchmark::State& state) {
    const LargeSave save;
    for (auto _ : state)
        benchmark::DoNotOptimize(save.Snapshot());
}
BENCHMARK(SaveOf3000ValuesOnTheMainThread)->Name("save/main_thread_3000_values")->Unit(benchmark::kMillisecond);

// Contains the snapshot as well, so the difference from the benchmark above is the cost of
// closing. The temporary writer lives until ConsumeIterator has returned.
void SaveOf3000ValuesWithTheWorkersPart(benchmark::State& state) {
    const LargeSave save;
    for (auto _ : state)
        ConsumeIterator(save.Snapshot()->Close());
}
BENCHMARK(SaveOf3000ValuesWithTheWorkersPart)->Name("save/with_worker_3000_values")->Unit(benchmark::kMillisecond);

void LoadOf3000Values(benchmark::State& state) {
    const LargeSave save;
    // One complete save, outside the timing, gives Load something to read.
    ConsumeIterator(save.Snapshot()->Close());
    for (auto _ : state) {
        if (!save.Load())
            state.SkipWithError("the save did not load");
    }
}
BENCHMARK(LoadOf3000Values)->Name("save/load_3000_values")->Unit(benchmark::kMillisecond);

}  // namespace
