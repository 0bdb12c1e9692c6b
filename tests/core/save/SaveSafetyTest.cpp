/*
 * Breaks saves on purpose and checks that the player ends up with the old save, the new one or a
 * clean refusal. The parameterised tests run once for each serializer family, with GZip as the
 * chain unless a test changes it, and save the way the game does: the data is recorded first and
 * reaches the disk during the close. Failures come from the file system, from children that cannot
 * be written, and from altered bytes. The crafted saves go further, with counts, keys and nesting
 * that no normal save contains, and must be refused in bounded time and depth.
 */
#include "core/save/chain/CipherLinks.h"
#include "tests/core/save/SaveFixture.h"

#include <random>
#include <thread>

namespace SaveTests {
namespace {

using testing::HasSubstr;

class SaveSafety : public SaveTest, public testing::WithParamInterface<const char*> {
protected:
    SaveSafety() {
        family = GetParam();
        capa = ChainOf<GZipSerializationLink>();
    }

    /// As the game saves: recorded first, stored by the close.
    bool TrySave(DataContainer& data) {
        const auto writer = OpenWriter(InFolder());
        // Has to come before Serialize, which would otherwise not know that it should record
        // instead of store.
        writer->DeferUntilClose();
        DataContainerFactory::Serialize(*writer, Context, Root, data);
        // Serialize stays outside the try, so a child that breaks must be noted by the writer and
        // reported through Succeeded and Failure; an exception escaping from it would fail the
        // test.
        try {
            ConsumeIterator(writer->Close());
        } catch (const std::exception&) {
            EXPECT_FALSE(writer->Succeeded());
        }
        failure = writer->Failure();
        return writer->Succeeded();
    }

    /// Null for every way in which a damaged save may be refused; any other error fails the test.
    std::shared_ptr<Player> TryLoad(const Bytes& bytes) {
        try {
            return Load<Player>(bytes);
        } catch (const NoDataException&) {
        } catch (const FutureDataException&) {
        } catch (const CorruptDataException&) {
        }
        return nullptr;
    }
};
INSTANTIATE_TEST_SUITE_P(Families, SaveSafety, testing::Values("BinaryStream", "JsonStream"));

// The first save counts the file operations, then one save for each of them fails at that
// operation. With four operations, failures 0 to 2 leave the old save with 1 coin; failure 3 comes
// after the new file has taken its place, so 2 coins load although the save reported failure.
TEST_P(SaveSafety, WhicheverFileOperationFailsTheOldOrTheNewSaveLoads) {
    ASSERT_TRUE(TrySave(*MakePlayer(1)));
    const int operationsInOneSave = static_cast<int>(files.Operations().size());
    ASSERT_GE(operationsInOneSave, 4);
    for (int failing = 0; failing < operationsInOneSave; ++failing) {
        // Puts a known save back, since the previous round may have ended with the new one.
        ASSERT_TRUE(TrySave(*MakePlayer(1)));
        files.FailOperation(failing);
        EXPECT_FALSE(TrySave(*MakePlayer(2))) << "operation " << failing;
        const bool wasMoved = failing == operationsInOneSave - 1;
        EXPECT_EQ(Load<Player>(InFolder())->coins, wasMoved ? 2u : 1u);
        // A single file remains, so no temporary file of the failed attempt is left beside the
        // save.
        EXPECT_EQ(files.List(folder.Path()).size(), 1u);
    }
}

struct Lemon : Car {
    static void DeclareData(DataClass<Lemon>& saved) { saved.Extends<Car>("Test Lemon"); }
    // Any name but "throws" writes "name" a second time into the object in which Vehicle has
    // already stored it, which the writer must refuse as a duplicate.
    void SerializeCustom(DataSerializerWriter& writer, const std::string& context) override {
        if (name == "throws")
            throw std::runtime_error("broke down");
        writer.Write("name", name, context);
    }
};

TEST_P(SaveSafety, AChildThatCannotBeWrittenFailsTheSaveAndKeepsTheOldOne) {
    Register<Lemon>();
    ASSERT_TRUE(TrySave(*MakePlayer(1)));
    // The missing first letter lets the text match with a capital or a small D.
    for (const auto& [name, reason] : {std::pair{"throws", "broke down"}, {"repeats a key", "uplicate key name"}}) {
        // The broken car sits either in the garage, which goes through the chain, or in the
        // favourite, which is written directly, so the error must get out of both.
        for (const bool chained : {false, true}) {
            const auto player = MakePlayer(2);
            (chained ? player->garage->cars[0] : player->favourite) = MakeData<Lemon>(name);
            EXPECT_FALSE(TrySave(*player));
            EXPECT_THAT(failure, HasSubstr(reason));
            EXPECT_EQ(Load<Player>(InFolder())->coins, 1u);
        }
    }
}

TEST_P(SaveSafety, AWriterThatWroteNoWholeObjectReplacesNothing) {
    ASSERT_TRUE(TrySave(*MakePlayer(1)));
    // The first writer closes with nothing begun, the second with a root object that was never
    // ended.
    for (const bool leavesOneOpen : {false, true}) {
        const auto writer = OpenWriter(InFolder());
        if (leavesOneOpen)
            writer->BeginWrite(Context, Root);
        EXPECT_THROW(ConsumeIterator(writer->Close()), InvalidOperationException);
    }
    EXPECT_EQ(Load<Player>(InFolder())->coins, 1u);
}

TEST_P(SaveSafety, ADeferredWriterStoresTheMomentOfTheSnapshot) {
    const auto player = MakePlayer(1);
    // Stored at once and in memory, these bytes are what the deferred writer must produce later,
    // byte for byte.
    const Bytes atThatMoment = Store(*player);
    const auto writer = OpenWriter(InFolder());
    writer->DeferUntilClose();
    ASSERT_TRUE(DataContainerFactory::Serialize(*writer, Context, Root, *player));
    EXPECT_THAT(files.Operations(), testing::IsEmpty());

    int pauses = 0;
    // A writer that still looked at the live player would lose the cars here, or pick up those
    // added in the loop below.
    player->garage->cars.clear();
    // The close runs on its own thread while this one changes the player and loads another save,
    // so the recording may share no data with the player, and saving and loading must get along.
    std::thread worker([&] { ConsumeIterator(writer->Close(), [&] { ++pauses; }); });
    for (int i = 0; i < 50; ++i) {
        ++player->coins;
        player->garage->cars.push_back(MakeData<Car>());
        EXPECT_TRUE(Load<Player>(atThatMoment));
    }
    // The count of pauses is a plain int that the worker writes, so it may be read only after the
    // join.
    worker.join();
    EXPECT_EQ(files.ReadAllBytes(writer->GetFilePaths(Context).at(0)), atThatMoment);
    EXPECT_EQ(pauses, 2);
}

TEST_P(SaveSafety, AFileThatCannotBeOpenedIsNotTakenForAMissingOne) {
    ASSERT_TRUE(TrySave(*MakePlayer()));
    // Taking such an error for a missing save would let a new game start although the old save is
    // still there.
    for (const char* operation : {"exists", "read"}) {
        files.FailAll(operation);
        EXPECT_THROW(OpenReader(InFolder()), Engine::FileError);
    }
}

TEST_P(SaveSafety, ASaveCutAtAnyLengthIsRefused) {
    const Bytes whole = Store(*MakePlayer());
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_EQ(TryLoad({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)}), nullptr) << length;
}

TEST_P(SaveSafety, RandomDamageIsSurvivedAndNeverGetsPastTheChecksum) {
    std::mt19937 random(5);
    const auto intact = MakePlayer();
    // The fixture's GZip chain, whose format carries a checksum of the unpacked data; the other
    // chains are not held to the comparison below.
    const auto checked = capa;
    for (const auto& chain : {checked, ChainOf<>(), ChainOf<LZ4SerializationLink>(), ChainOf<AESSerializationLink>()}) {
        capa = chain;
        const Bytes whole = Store(*intact);
        for (int round = 0; round < 600; ++round) {
            Bytes damaged = whole;
            const std::size_t start = random() % whole.size();
            // Overwrites one to four bytes, fewer at the end of the file: round 3 writes four
            // bytes of 0xFF, round 5 two random ones.
            for (std::size_t i = start; i < std::min<std::size_t>(start + 1 + round % 4, whole.size()); ++i)
                damaged[i] = static_cast<std::uint8_t>(round % 3 == 0 ? 0xFF : random());

            const auto player = TryLoad(damaged);
            // Plain members such as the coins lie outside the chain and may load changed. The laps
            // are compared because they are values, whereas the cars are pointers and would differ
            // in any two players.
            if (chain == checked && player && player->garage)
                EXPECT_EQ(player->garage->laps, intact->garage->laps) << "round " << round;
        }
    }
}

using CraftedSave = SaveTest;

TEST_F(CraftedSave, AHugeCountOverATableThatMatchesEveryKeyEndsQuickly) {
    // Sixteen keys with sixteen different last digits: whatever is looked up finds one of them.
    const Bytes bytes = StoreObject([](DataSerializerWriter& writer) {
        std::set<char> lastDigits;
        const auto write = [&](const std::string& key, auto value) {
            // A key is written only if the last digit of its hash is still unused, so no two
            // written keys share one.
            if (lastDigits.insert(Hasher::ComputeHash(key).back()).second)
                writer.Write(key, value, Context);
        };
        // Takes this digit without writing a key, so none of the keys below has a hash that ends
        // in it.
        lastDigits.insert(Hasher::ComputeHash("tkn_count").back());
        write("tkn", TokenOf<IntegerList>());
        // The list claims 2147483647 elements and stores none, so a reader that trusted the count
        // would loop for that many.
        write("data (Count)", std::numeric_limits<int>::max());
        for (int i = 0; lastDigits.size() < 16; ++i)
            write(std::to_string(i), 0);
    });
    EXPECT_EQ(Load<IntegerList>(bytes), nullptr);
    EXPECT_THAT(failure, HasSubstr("leads in circles"));
}

class Nest : public DataContainer {
public:
    static void DeclareData(DataClass<Nest>& saved) {
        saved.Extends<DataContainer>("Test Nest");
        saved.Child("inner", &Nest::inner).PreferCompression();
    }
    std::shared_ptr<DataContainer> inner;
};

TEST_F(CraftedSave, EndlessNestingIsRefusedInBothDirections) {
    Register<Nest>();
    const auto nest = MakeData<Nest>();
    // The object contains itself, so writing it would never end without a limit on depth.
    nest->inner = nest;
    for (const auto& chain : {ChainOf<>(), ChainOf<GZipSerializationLink>()}) {
        capa = chain;
        EXPECT_THAT([&] { Store(*nest); }, testing::ThrowsMessage<std::exception>(HasSubstr("nested too deeply")));
    }
    // Breaks the cycle of shared pointers, without which the object would never be freed.
    nest->inner = nullptr;

    family = "JsonStream";
    std::string text = R"({"SaveableApp":{"ContextHeader":"GLSG","ContextVersion":0,"MasterVersion":0,"-[root]-":)";
    constexpr int depth = 20'000;
    // The delimiter x is needed in the raw strings below because the keys contain a bracket
    // followed by a quote, which would end a plain raw string.
    const std::string level = R"({"tkn":")" + TokenOf<Nest>() +
                              R"x(","ver":0,"inner_Version":0,"inner (isValid)":true,)x"
                              R"x("inner_useChain":false,"inner (value)":)x";
    for (int i = 0; i < depth; ++i)
        text += level;
    // Two braces are open from the header, one from each level and one from the innermost object,
    // which makes depth + 3. The text is thus well-formed, and the depth is what gets it refused.
    text += "{" + std::string(depth + 3, '}');
    EXPECT_EQ(Load<Nest>(Engine::ToBytes(text)), nullptr);
    EXPECT_THAT(failure, HasSubstr("nested too deeply"));
}

}  // namespace
}  // namespace SaveTests
