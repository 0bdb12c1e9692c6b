/*
 * Gives the save tests a common set of data classes and a fixture that writes and reads them
 * through the real serializers. A test picks a serializer family and a chain, fills a Player or an
 * object of its own, stores it to memory or to a temporary folder, and loads it back. Writer and
 * reader take the family and the chain from the fixture at the moment they are opened, so both
 * must be the same for a round trip. The class registry has to be filled before data is made or
 * read, which the fixture's constructor sees to.
 */
#pragma once

#include "core/save/DataContainerCollections.h"
#include "core/save/Register.h"
#include "core/save/chain/CompressionLinks.h"
#include "core/save/serializer/DataSerializerFactory.h"
#include "core/save/serializer/MemoryStream.h"
#include "engine/platform/Encoding.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/TestWorld.h"

/// A small family of data classes that between them use every kind of member, and short ways to store and load them.
namespace SaveTests {

using namespace RozuVeviviv;
using Engine::Bytes;
using Engine::OrderedMap;

// The hand-written JSON in SaveSafetyTest.cpp spells out this name and the next, so a change here
// must be made there too.
inline const std::string Context = "SaveableApp";
inline const std::string Root = "-[root]-";

// None is -1, so Red is 0 and Blue 1: a value lost as zero reads as Red and not as the default.
enum class Paint : std::int16_t { None = -1, Red, Blue };

struct Blank : DataContainer {
    static void DeclareData(DataClass<Blank>& saved) { saved.Extends<DataContainer>("Test Blank"); }
};

// The protected constructor keeps plain vehicles from being made; it serves as the static type of
// pointers that hold a Car or a class derived from it.
class Vehicle : public DataContainer {
public:
    static void DeclareData(DataClass<Vehicle>& saved) {
        saved.Extends<DataContainer>("Test Vehicle");
        saved.Value("name", &Vehicle::name, "unnamed");
    }

    std::string name;

protected:
    Vehicle() = default;
};

struct Car : Vehicle {
    static void DeclareData(DataClass<Car>& saved) {
        saved.Extends<Vehicle>("Test Car");
        // The member has no initialiser of its own; its default is the one declared here.
        saved.Value("paint", &Car::paint, Paint::None);
        saved.Child("colours", &Car::colours);
    }

    void Initialize(std::string newName) { name = std::move(newName); }

    Paint paint;
    // This vector hands out proxies instead of bool references, so code that fills elements by
    // reference cannot treat it like other vectors.
    std::vector<bool> colours;
};

struct Garage : DataContainer {
    static void DeclareData(DataClass<Garage>& saved) {
        saved.Extends<DataContainer>("Test Garage");
        saved.Child("cars", &Garage::cars);
        saved.Child("laps", &Garage::laps);
    }

    // The elements are held by their base type, so a load has to find the concrete class from the
    // saved data.
    std::vector<std::shared_ptr<Vehicle>> cars;
    OrderedMap<int, std::vector<std::vector<float>>> laps;
};

struct Player : DataContainer {
    static void DeclareData(DataClass<Player>& saved) {
        saved.Extends<DataContainer>("Test Player");
        saved.Value("id", &Player::id);
        saved.Value("coins", &Player::coins, 100);
        saved.Child("favourite", &Player::favourite);
        saved.Child("keys", &Player::keys);
        // Of these members only the garage asks for the chain, so damage or failure in a chained
        // part is tested through it, and in a plain part through the favourite.
        saved.Child("garage", &Player::garage).PreferCompression().PreferCryptography();
    }

    ShortGuid id;
    std::uint32_t coins;
    std::shared_ptr<Vehicle> favourite;
    OrderedMap<std::string, std::shared_ptr<Car>> keys;
    std::shared_ptr<Garage> garage;
};

// The sample covers the awkward cases: null pointers in a map and in a list, an empty name that
// must not turn into "unnamed", and empty lists at two depths.
inline std::shared_ptr<Player> MakePlayer(std::uint32_t coins = 1234) {
    const auto player = MakeData<Player>();
    player->id = "AAECAwQFBgcICQoLDA0ODw";
    player->coins = coins;
    const auto favourite = MakeData<Car>("Pipit");
    favourite->paint = Paint::Blue;
    favourite->colours = {true, false, true};
    player->favourite = favourite;
    player->keys = {{"spare", MakeData<Car>("Wisp")}, {"lost", nullptr}};
    // The garage is used without being assigned, so MakeData must already have created it.
    player->garage->cars = {MakeData<Car>("Aurex"), nullptr, MakeData<Car>("")};
    // The key 7 comes before 3, and the lap times are exact in binary, so they can be compared
    // without a tolerance.
    player->garage->laps = {{7, {{61.5f, 59.25f}, {}, {58.f}}}, {3, {}}};
    return player;
}

// The links stand in the chain in the order of the template arguments. With no arguments the chain
// is empty, which is not the same as the null capa that a test starts with.
template <class... Links>
std::shared_ptr<DataSerializerCapa> ChainOf() {
    auto capa = std::make_shared<DataSerializerCapa>();
    capa->ChainData = {MakeData<Links>()...};
    return capa;
}

class SaveTest : public testing::Test {
protected:
    SaveTest() {
        DataSerializerFactory::RegisterAll();
        Register<>();
    }

    /// Starts the registry anew, as a version of the game that has these classes too.
    template <class... Classes>
    static void Register() {
        // The list is built from nothing each time, so a class added by one call is absent after
        // the next unless it is named again.
        Engine::TypeRegistry types;
        RegisterSaveClasses(types);
        types.Add<Blank, Car, Garage, Player, Classes...>();
        DataContainerFactory::RegisterAll(types);
    }

    std::unique_ptr<DataSerializerWriter> OpenWriter(ContextParameters parameters) const {
        auto writer = DataSerializerFactory::CreateWriter(family, std::move(parameters), capa);
        writer->CreateContext(Context);
        return writer;
    }

    std::unique_ptr<DataSerializerReader> OpenReader(ContextParameters parameters) const {
        auto reader = DataSerializerFactory::CreateReader(family, std::move(parameters), capa);
        reader->CreateContext(Context);
        return reader;
    }

    std::unique_ptr<DataSerializerReader> OpenReader(const Bytes& bytes) const {
        return OpenReader({{"stream", std::make_shared<MemoryStream>(bytes)}});
    }

    /// Throws when the save fails.
    void Save(DataContainer& data, ContextParameters parameters) const {
        const auto writer = OpenWriter(std::move(parameters));
        DataContainerFactory::Serialize(*writer, Context, Root, data);
        // Close hands back work that is carried out as it is consumed, and a failure in it leaves
        // this method as an exception.
        ConsumeIterator(writer->Close());
    }

    Bytes Store(DataContainer& data) const {
        // The stream is shared with the writer, so its content can still be read once Save has
        // destroyed the writer.
        const auto stream = std::make_shared<MemoryStream>();
        Save(data, {{"stream", stream}});
        return stream->Content();
    }

    /// A root object that the test fills by hand.
    Bytes StoreObject(const std::function<void(DataSerializerWriter&)>& fill) const {
        const auto stream = std::make_shared<MemoryStream>();
        const auto writer = OpenWriter({{"stream", stream}});
        // The object gets the same context and root name that Load asks for, so what a test writes
        // by hand is read like any other save.
        writer->BeginWrite(Context, Root);
        fill(*writer);
        writer->EndWrite(Context, Root);
        ConsumeIterator(writer->Close());
        return stream->Content();
    }

    /// Null when the read fails; `failure` then says why.
    template <class T>
    std::shared_ptr<T> Load(const auto& source, std::shared_ptr<T> into = nullptr) {
        const auto reader = OpenReader(source);
        const bool wasRead = DataContainerFactory::Deserialize(*reader, Context, Root, into);
        // The result and the pointer must agree, so a failed read may not leave a half-filled
        // object behind, even one that the caller passed in.
        EXPECT_EQ(wasRead, into != nullptr);
        failure = reader->Failure();
        return into;
    }

    template <class T>
    static std::string TokenOf() {
        return std::string(DataClass<T>::FindClassData().Token(DataContainerFactory::MasterVersion()));
    }

    ContextParameters InFolder() const { return {{"folder", folder.Path().string()}}; }

    Testing::TemporaryFolder folder;
    Testing::TestWorld world;
    // Installed with each fixture, so the recorded operations and the failures set by one test do
    // not reach the next.
    Testing::FailingFileSystem& files = Testing::FailingFileSystem::Install();
    std::string family = "BinaryStream";
    std::shared_ptr<DataSerializerCapa> capa;
    std::string failure;
};

}  // namespace SaveTests
