/*
 * Tests how classes that describe their members in DeclareData are created, stored, loaded and
 * upgraded. A test registers the extra classes it needs, stores an object to bytes or to a folder,
 * loads it again and compares. Each Register call replaces the extra classes of the one before,
 * and several tests use this to write data under one set of classes and read it under another. The
 * ClassTokens tests look at the tokens that stand for classes in a save, and at declarations that
 * registration must reject.
 */
#include "app/Application.h"
#include "tests/core/save/SaveFixture.h"

namespace SaveTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class EveryFamily : public SaveTest, public testing::WithParamInterface<const char*> {
protected:
    EveryFamily() { family = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(DataContainer, EveryFamily, testing::Values("BinaryStream", "JsonStream"));

TEST_P(EveryFamily, ATreeReadsBackAsItWasWritten) {
    // The same tree must survive both without links and behind a packing one.
    for (const auto& chain : {ChainOf<>(), ChainOf<GZipSerializationLink>()}) {
        capa = chain;
        const auto player = Load<Player>(Store(*MakePlayer()));
        ASSERT_TRUE(player) << failure;
        EXPECT_EQ(player->id.Value(), "AAECAwQFBgcICQoLDA0ODw");
        EXPECT_EQ(player->coins, 1234u);
        const Car& favourite = dynamic_cast<Car&>(*player->favourite);
        EXPECT_EQ(favourite.name, "Pipit");
        EXPECT_EQ(favourite.paint, Paint::Blue);
        EXPECT_THAT(favourite.colours, ElementsAre(true, false, true));
        EXPECT_THAT(player->keys.Keys(), ElementsAre("spare", "lost"));
        // At finds the key and returns its null value: a null entry is stored as such, in the
        // dictionary here and at its place in the list below.
        EXPECT_EQ(player->keys.At("lost"), nullptr);
        ASSERT_THAT(player->garage->cars, ElementsAre(testing::NotNull(), nullptr, testing::NotNull()));
        EXPECT_EQ(player->garage->cars[2]->name, "");
        EXPECT_EQ(player->garage->laps, MakePlayer()->garage->laps);
    }
}

struct Fleet : DataContainer {
    static void DeclareData(DataClass<Fleet>& saved) {
        saved.Extends<DataContainer>("Test Fleet");
        saved.Child("cars", &Fleet::cars).PreferOwnContext();
    }
    OrderedMap<std::string, std::shared_ptr<Car>> cars;
};

TEST_P(EveryFamily, ChildrenInFilesOfTheirOwnComeAndGoWithTheSave) {
    Register<Fleet>();
    const auto fleet = MakeData<Fleet>();
    fleet->cars = {{"one", MakeData<Car>("Pipit")}, {"two", MakeData<Car>("Wisp")}};
    Save(*fleet, InFolder());
    // One file for the fleet itself and one for each of the two cars.
    EXPECT_EQ(files.List(folder.Path()).size(), 3u);

    const auto loaded = Load<Fleet>(InFolder());
    ASSERT_TRUE(loaded) << failure;
    loaded->cars.Remove("one");
    Save(*loaded, InFolder());
    EXPECT_EQ(files.List(folder.Path()).size(), 2u);

    // The folder now holds "two" alone and fleet holds "one" alone, so this save would replace one
    // by the other. Old files may go only after the new ones are written.
    fleet->cars.Remove("two");
    files.FailAll("write");
    EXPECT_THROW(Save(*fleet, InFolder()), Engine::FileError);
    EXPECT_EQ(Load<Fleet>(InFolder())->cars.At("two")->name, "Wisp") << "a failed save must delete nothing";

    // A child file that exists but cannot be read must raise the error, not pass for a missing
    // car.
    files.FailAll("read two");
    EXPECT_THROW(Load<Fleet>(InFolder()), Engine::FileError);

    // The key of a child becomes part of its file name, so a key that leads out of the folder is
    // refused.
    fleet->cars.Add("../outside", MakeData<Car>());
    EXPECT_THAT([&] { Save(*fleet, InFolder()); }, ThrowsMessage<std::exception>(HasSubstr("not valid ../outside")));
}

using DataContainers = SaveTest;

TEST_F(DataContainers, StartWithTheirDeclaredDefaults) {
    const auto player = MakeData<Player>();
    EXPECT_EQ(player->coins, 100u);
    EXPECT_EQ(player->id.Value(), "");
    EXPECT_EQ(player->favourite, nullptr) << "its class is only a base";
    EXPECT_NE(player->garage, nullptr);
    EXPECT_EQ(MakeData<Car>()->name, "unnamed");
}

TEST_F(DataContainers, ReadingFillsTheObjectsThatAreAlreadyThere) {
    const auto held = MakeData<Player>();
    const auto spare = MakeData<Car>();
    const auto first = MakeData<Car>();
    held->keys = {{"stale", MakeData<Car>()}, {"spare", spare}};
    held->garage->cars.assign(5, first);
    // Against the stored list of Aurex, null and an unnamed car, slot 0 keeps its object and is
    // filled, slot 1 loses its object, slot 2 gets a new one, and slots 3 and 4 are cut off.
    held->garage->cars[2] = nullptr;

    EXPECT_EQ(Load(Store(*MakePlayer()), held), held);
    EXPECT_THAT(held->keys.Keys(), ElementsAre("spare", "lost"));
    EXPECT_EQ(spare->name, "Wisp");
    EXPECT_THAT(held->garage->cars, ElementsAre(first, nullptr, testing::NotNull()));
    EXPECT_EQ(first->name, "Aurex");

    // Empty collections differ: the stored empty list clears the cars, while the stored empty
    // dictionary leaves both keys in place.
    Load(Store(*MakeData<Player>()), held);
    EXPECT_EQ(held->keys.Count(), 2) << "a dictionary that was stored empty changes nothing";
    EXPECT_THAT(held->garage->cars, testing::IsEmpty());
}

TEST_F(DataContainers, AnotherClassThanTheStoredOneIsRefused) {
    const Bytes car = Store(*MakeData<Car>());
    EXPECT_EQ(Load<Player>(car), nullptr);
    // The same bytes that gave null above throw here, where a Garage is handed in to be filled.
    EXPECT_THAT([&] { Load<DataContainer>(car, MakeData<Garage>()); },
                ThrowsMessage<NoDataException>("Unable to read the TOKEN on context SaveableApp"));
    EXPECT_THAT([&] { Load<Car>(Bytes()); }, ThrowsMessage<NoDataException>("No data to read"));
    EXPECT_THAT([&] { Load<Car>(StoreObject([](auto&) {})); }, ThrowsMessage<NoDataException>("Token is empty!"));

    Register<Fleet>();
    const Bytes fleet = Store(*MakeData<Fleet>());
    Register<>();
    EXPECT_EQ(Load<DataContainer>(fleet), nullptr);
    EXPECT_THAT(failure, HasSubstr("not found in registered Types"));
    EXPECT_THROW(MakeData<Fleet>(), UnknownClassDataException);
}

// Shares the token text "Test Score" with NewScore, so data written by one is taken for the other.
// The last two numbers of Extends are the master version that added the class and its current data
// version.
struct OldScore : DataContainer {
    static void DeclareData(DataClass<OldScore>& saved) {
        saved.Extends<DataContainer>("Test Score", 0, 1);
        saved.Value("seconds", &OldScore::seconds, 90).AddedIn(1);
        saved.Value("hint", &OldScore::hint, false);
    }
    int seconds;
    bool hint;
};

struct ScoreBase : DataContainer {
    static void DeclareData(DataClass<ScoreBase>& saved) { saved.Extends<DataContainer>("Test Score Base", 0, 3); }
};

struct NewScore : ScoreBase {
    static void DeclareData(DataClass<NewScore>& saved) {
        saved.Extends<ScoreBase>("Test Score", 0, 2);
        saved.Value("seconds", &NewScore::seconds).AddedIn(1);
        saved.Value("hint", &NewScore::hint, true).ReadOnly();
        saved.Value("stars", &NewScore::stars, 3).AddedIn(2);
    }
    // Called for data older than the class. It reads the stored hint from the reader directly,
    // because the read-only member skips it.
    bool UpgradeCustom(DataSerializerReader& reader, std::uint32_t dataVersion) override {
        upgradedFrom = dataVersion;
        oldHint = reader.Read<bool>("hint", Context);
        return true;
    }
    int seconds;
    bool hint;
    int stars;
    std::optional<std::uint32_t> upgradedFrom;
    // Starts as true so that the stored false proves the read took place.
    bool oldHint = true;
};

TEST_F(DataContainers, OlderDataIsUpgradedAndNewerDataIsRefused) {
    Register<OldScore>();
    const Bytes older = Store(*MakeData<OldScore>());

    Register<NewScore>();
    const auto score = MakeData<NewScore>();
    // The stored version 1 has no stars, which came in version 2, so the default 3 must replace
    // this 1.
    score->stars = 1;
    ASSERT_TRUE(Load(older, score)) << failure;
    EXPECT_EQ(score->seconds, 90);
    EXPECT_EQ(score->stars, 3);
    EXPECT_TRUE(score->hint) << "a read-only member ignores what is stored";
    EXPECT_FALSE(score->oldHint);
    EXPECT_EQ(score->upgradedFrom, 1u);

    score->stars = 2;
    // A version covers the base class too: NewScore declares 2 and ScoreBase 3, so 3 is written.
    // That equals what NewScore expects, and no upgrade runs.
    const Bytes newer = Store(*score);
    EXPECT_EQ(Load<NewScore>(newer)->stars, 2);
    EXPECT_FALSE(Load<NewScore>(newer)->upgradedFrom);

    Register<OldScore>();
    EXPECT_THAT([&] { Load<OldScore>(newer); }, ThrowsMessage<FutureDataException>(HasSubstr("read version 3 of")));
}

struct Tuned : Car {
    static void DeclareData(DataClass<Tuned>& saved) {
        saved.Extends<Car>("Test Tuned");
        saved.Value("nitrous", &Tuned::nitrous, true);
        saved.Property("power", &Tuned::Power, &Tuned::SetPower, -1);
    }
    int Power() const { return power; }
    // The declared default -1 is refused here, so a new object keeps the initial power of 50 while
    // nitrous still gets its default.
    void SetPower(int value) { power = value >= 0 ? value : throw std::out_of_range("power"); }

    bool nitrous;
    int power = 50;
};

TEST_F(DataContainers, AccessorsComeFirstAndOneBadDefaultSpoilsNoOther) {
    Register<Tuned>();
    const auto tuned = MakeData<Tuned>();
    EXPECT_EQ(tuned->power, 50);
    EXPECT_TRUE(tuned->nitrous);
    tuned->power = 70;
    EXPECT_EQ(Load<Tuned>(Store(*tuned))->power, 70);

    // Accessors precede plain values even when declared after them, and the class's own members
    // precede those inherited from Car.
    std::vector<std::string> order;
    for (const PropertyAttribute* member : DataContainerFactory::GetClassData(typeid(Tuned)).CachedProperties)
        order.push_back(member->Name);
    EXPECT_THAT(order, ElementsAre("power", "nitrous", "paint", "colours", "name"));
}

TEST_F(DataContainers, AFailedInnerListFailsItsOwner) {
    // Writes a Garage by hand: no cars, and laps with the single key 7, whose value is an empty
    // inner list. Only the layout number of that inner list varies; with an unknown 1 the whole
    // garage must fail to load.
    const auto store = [this](std::uint8_t innerLayout) {
        return StoreObject([&](DataSerializerWriter& writer) {
            const auto writeCount = [&](const std::string& name, std::uint8_t layout, int count) {
                writer.Write(name + "_Version", layout, Context);
                writer.Write(name + " (Count)", count, Context);
            };
            writer.Write("tkn", TokenOf<Garage>(), Context);
            writer.Write("ver", 0u, Context);
            writeCount("cars", 0, 0);
            writeCount("laps", 0, 1);
            writer.Write("laps (0) (key)", 7, Context);
            writer.BeginWrite(Context, "laps (0) (value)");
            writeCount("laps", innerLayout, 0);
            writer.EndWrite(Context, "laps (0) (value)");
        });
    };
    EXPECT_NE(Load<Garage>(store(0)), nullptr);
    EXPECT_EQ(Load<Garage>(store(1)), nullptr);
}

TEST_F(DataContainers, CollectionsAreObjectsInTheirOwnRight) {
    const auto list = MakeData<IntegerList>(std::vector{3, 1, 9});
    EXPECT_TRUE(list->Remove(9));
    // Index 2 equals the count after the removal, so this appends and gives 3, 1, 2. Index 3 is
    // then one past the end.
    list->Insert(2, 2);
    EXPECT_THROW(list->RemoveAt(3), std::out_of_range);
    // The target starts with seven zeros and must shrink to the three stored values.
    EXPECT_THAT(Load(Store(*list), MakeData<IntegerList>(std::vector<int>(7)))->ToList(), ElementsAre(3, 1, 2));

    const auto texts = MakeData<StringStringDictionary>(StringStringDictionary::Dictionary{{"b", "1"}, {"a", ""}});
    EXPECT_EQ(Load<StringStringDictionary>(Store(*texts))->ToDictionary(), texts->ToDictionary());
    // The key alone decides: the stored value is "1", yet the entry is removed.
    EXPECT_TRUE(texts->Remove(StringStringDictionary::Entry("b", "whatever")));
}

// The token text is given as single characters because a string literal cannot be a template
// argument.
template <std::uint32_t AddedOn, std::uint32_t Current, char... Token>
struct Named : DataContainer {
    static void DeclareData(DataClass<Named>& saved) {
        saved.template Extends<DataContainer>({Token...}, AddedOn, Current);
    }
};

// Derives from Car but names Vehicle as its base, a mismatch that registration has to detect.
struct Careless : Car {
    static void DeclareData(DataClass<Careless>& saved) { saved.Extends<Vehicle>("Test Careless"); }
};

using ClassTokens = SaveTest;

TEST_F(ClassTokens, GrowWhenTwoClassesEndAlikeAndStayReadablePerMasterVersion) {
    // The hashes of these two token texts share their last four digits.
    using First = Named<0, 0, 'd', 'l'>;
    using Second = Named<0, 0, 'v', 's'>;
    EXPECT_EQ(TokenOf<Car>().size(), 4u);
    Register<First, Second>();
    EXPECT_EQ(TokenOf<Car>().size(), 5u);

    Register<Named<1, 0, 'x'>>();
    DataContainerFactory::SetMasterVersion(1);
    const Bytes stored = Store(*MakeData<Car>());
    // Registering again resets the master version to 0. Loading the bytes then brings back the 1
    // they were written with, so the next Store yields the same bytes.
    Register<Named<1, 0, 'x'>>();
    EXPECT_EQ(DataContainerFactory::MasterVersion(), 0u);
    EXPECT_TRUE(Load<Car>(stored));
    EXPECT_EQ(Store(*MakeData<Car>()), stored) << "the master version that was read last is the one written";
}

TEST_F(ClassTokens, TheGamesTokensStayFourCharactersLong) {
    DataContainerFactory::RegisterAll(*App::AllClasses());
    EXPECT_EQ(DataContainerFactory::HeaderToken(0), "36CE") << "a new class has made every existing save unreadable";
}

TEST_F(ClassTokens, AmbiguousDeclarationsStopTheRegistration) {
    // The extra parentheses keep the commas between template arguments from splitting the macro's
    // arguments.
    EXPECT_THAT((Register<Named<0, 0, 'a'>, Named<0, 1, 'a'>>), testing::Throws<HashConflictException>());
    EXPECT_THAT((Register<Named<0, 0, 'a'>, Named<1, 0, 'a'>>),
                ThrowsMessage<InvalidOperationException>(HasSubstr("Duplicated DataClass Token")));
    EXPECT_THROW(Register<Careless>(), UnknownClassDataException);
}

TEST_F(ClassTokens, HashesFromTheCacheTextAreUsedAsTheyStand) {
    DataContainerFactory::RegisterAll(R"({"HEADER": "0x0000000000000000000000000000BEEF"})");
    // The token is the tail of the given hash, its last four digits.
    EXPECT_EQ(DataContainerFactory::HeaderToken(0), "BEEF");
    EXPECT_THROW(DataContainerFactory::RegisterAll(R"({"HEADER": "F"})"), FormatException);
}

}  // namespace
}  // namespace SaveTests
