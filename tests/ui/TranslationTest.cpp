/*
 * Bakes three small catalogues from gettext sources, loads them into a game and follows one label
 * through changes of language. Further tests cover plural forms, damaged catalogue files and keys
 * without a translation. The last one searches the program's own sources for text keys and looks
 * them up in the shipped English catalogue.
 */
#include "engine/canvas/Text.h"
#include "engine/platform/Device.h"
#include "tests/fixtures/GameContent.h"
#include "tests/ui/UiFixture.h"
#include "tools/bake/locales/Catalogues.h"
#include "tools/bake/pipeline/Baker.h"

#include "app/Application.h"
#include "engine/content/Pack.h"

#include <regex>

namespace Testing {
namespace {

using namespace Engine;
using namespace RozuVeviviv;
using enum DeviceLanguage;

class Translation : public UiTest {
protected:
    Translation() {
        AddTexts("en", "UTF-8", "Fuel", R"(msgstr[0] "{0} lap" msgstr[1] "{0:N0} laps")");
        // Spanish is written in another encoding on purpose: the byte F3 is its "ó", and the bake
        // has to convert it. The escape ends there because "l" is not a hexadecimal digit.
        AddTexts("es", "ISO-8859-1", "Gas\xF3leo", R"(msgstr[0] "{0} vuelta" msgstr[1] "{0:N0} vueltas")");
        AddTexts("pl", "UTF-8", "Paliwo", R"(msgstr[0] "one" msgstr[1] "few" msgstr[2] "many")");
        folder.Write("content/locales/all.yaml",
                     "{generator: catalogues, domain: test, sources: _po, languages: [en, es, pl]}");
    }

    void AddTexts(const std::string& language, const std::string& charset, const std::string& fuel,
                  const std::string& laps) {
        // The entry with the empty msgid is the header, which names the charset but no plural
        // rule. STR_FUEL appears twice, and only the context "verb" tells the two apart.
        folder.Write("content/_po/" + language + "/all.po",
                     "msgid \"\" msgstr \"Content-Type: text/plain; charset=" + charset + "\\n\"\n" +
                         "msgid \"STR_FUEL\" msgstr \"" + fuel + "\"\n" +
                         "msgctxt \"verb\" msgid \"STR_FUEL\" msgstr \"Refuel\"\n" +
                         "msgid \"STR_LAPS\" msgid_plural \"STR_LAPS\" " + laps + "\n");
    }

    // Returns the bake's messages, so an empty list means success.
    std::vector<std::string> Bake() {
        Bake::Baker baker{App::AllClasses()};
        Bake::AddCatalogues(baker);
        return baker.Bake({folder.Path() / "content"}, folder.Path() / "pack");
    }

    /// On a Spanish device.
    void StartWithCatalogues() {
        ASSERT_THAT(Bake(), testing::IsEmpty());
        Start({.prepare = [this](TestWorld& world) {
            // Neither the stored language nor the fallback, so a Spanish text can only come from
            // the device.
            Service<Device>().Language = Spanish;
            for (const Pack pack{folder.Path() / "pack"}; const auto& [name, bytes] : pack.GetEntries())
                world.AddFile(name, {bytes.begin(), bytes.end()});
            // Created during preparation, so the label is there before the game has a translation
            // manager.
            label = world.Instantiate("components: {Text: , LocalizableText: {LocalizationKey: STR_FUEL}}")
                        .GetComponent<Text>();
        }});
    }

    TemporaryFolder folder;
    Ref<Text> label;
};

TEST_F(Translation, TheStoredLanguageReplacesTheDevicesAndEveryChangeReachesWhatIsShown) {
    StartWithCatalogues();
    // The stored language, English, has won over the Spanish device by the time the game runs.
    EXPECT_EQ(label->text, "Fuel");
    game->Restart(TestGame::Stage::Created);
    bool ready = false;
    game->App().OnAppReadyEvent.AddListener(label.Get(), [&ready] { ready = true; });
    // Waits for the short spell in which the device's language holds. The ready flag ends the loop
    // if that spell never comes, and the next check then fails.
    while (!ready && label->text != "Gasóleo")
        game->Run(0.02);
    EXPECT_EQ(label->text, "Gasóleo") << "the label was enabled before there was a translation manager";
    game->RunTo(TestGame::Stage::Ready);
    EXPECT_EQ(label->text, "Fuel") << "the settings are there before any game";
    game->RunTo(TestGame::Stage::Playing);
    EXPECT_EQ(label->text, "Fuel");

    // Empties the record of hooks, so that the later call sees only what the change of language
    // sets off.
    Hooks();
    FindTranslationManager()->LoadLocale(Polish);
    EXPECT_EQ(label->text, "Paliwo");
    EXPECT_EQ(Hooks(), "Home translate");
    // No catalogue was baked for these two, so English steps in, and it must also replace the
    // Polish text from before.
    for (const DeviceLanguage missing : {German, ChineseSimplified}) {
        FindTranslationManager()->LoadLocale(missing);
        EXPECT_EQ(label->text, "Fuel");
    }
}

TEST_F(Translation, AKeyWithoutALabelWaitsForOne) {
    StartWithCatalogues();
    SceneObject& sign = game->World().Instantiate("components: {LocalizableText: {LocalizationKey: STR_FUEL}}");
    // Gives the component time to start and to find no Text beside it.
    game->Run(0.05);
    FindTranslationManager()->LoadLocale(Spanish);
    const Text& added = sign.AddComponent<Text>();
    // The new Text is filled at the next change of language, which is why Spanish is loaded before
    // it is added.
    FindTranslationManager()->LoadLocale(English);
    EXPECT_EQ(added.text, "Fuel");
}

TEST_F(Translation, PluralsAndNumbersFollowTheLanguage) {
    StartWithCatalogues();
    TranslationManager& texts = *FindTranslationManager();
    // Polish takes "few" for numbers that end in 2 to 4 except 12 to 14, so 22 is "few" but 12 is
    // "many". N0 groups digits by the language's own habit, with a comma in English and a point in
    // Spanish.
    const std::tuple<DeviceLanguage, long, std::string> cases[] = {
        {English, 1, "1 lap"},
        {English, 0, "0 laps"},
        {English, 25000, "25,000 laps"},
        {Spanish, 25000, "25.000 vueltas"},
        {Polish, 1, "one"},
        {Polish, 22, "few"},
        {Polish, 12, "many"},
    };
    for (const auto& [language, count, expected] : cases) {
        texts.LoadLocale(language);
        EXPECT_EQ(texts.GetPluralString("STR_LAPS", "", count, count), expected);
    }
    // Polish is still loaded here, but the entry reads "Refuel" in all three catalogues.
    EXPECT_EQ(texts.GetParticularString("verb", "STR_FUEL"), "Refuel");
    EXPECT_EQ(texts.GetString("STR_UNKNOWN"), "STR_UNKNOWN");
    // Without an entry the two arguments serve as singular and plural by the English rule, so 2
    // gives "cars" even under Polish.
    EXPECT_EQ(texts.GetPluralString("car", "cars", 2), "cars");
}

TEST_F(Translation, ACatalogueThatIsCutShortIsRefusedAndWithoutAnyTheKeysShow) {
    ASSERT_THAT(Bake(), testing::IsEmpty());
    const Pack pack{folder.Path() / "pack"};
    const auto bytes = pack.FindFile("locales/en/LC_MESSAGES/test.mo").value().bytes;
    // Tries each length from 0 up to two bytes short of the whole. The loop does not try the loss
    // of the last byte alone.
    for (std::size_t size = 0; size < bytes.size() - 1; ++size)
        EXPECT_ANY_THROW(Catalog(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(size)), Culture::Invariant()))
            << size;

    // The pack has not been added to this game, so a key comes back as its own text.
    Start();
    EXPECT_EQ(FindTranslationManager()->GetString("STR_FUEL"), "STR_FUEL");
}

TEST_F(Translation, AMissingTranslationFailsTheBake) {
    // The key stands on the second line of the document, which the message must point to. One
    // message is expected, although the key is missing in three languages.
    folder.Write("content/sign.yaml", "components:\n  LocalizableText: {LocalizationKey: STR_OIL}");
    EXPECT_THAT(Bake(),
                testing::ElementsAre(testing::HasSubstr("sign.yaml:2: LocalizationKey: STR_OIL has no translation")));
}

// The bake sees the keys in documents. Those in the code are checked here.
TEST(ShippedTexts, EveryKeyThatTheCodeUsesIsTranslated) {
    const TestWorld world{GameContent()};
    const Catalog english = Catalog::Load("zephon", "locales", English);
    // Matches only a complete quoted key that ends in a letter or digit. A literal such as
    // "STR_LAP_", to which code adds an ending, is passed over.
    const std::regex key{"\"(STR_[A-Z0-9_]*[A-Z0-9])\""};
    for (const char* layer : {"ui", "services", "game", "standins"}) {
        for (const std::string& file : Bake::ListFiles(SourceFolder(), layer)) {
            // Kept as a named string because the regex iterators point into it throughout the
            // loop.
            const std::string code{AsText(Bake::ReadWholeFile(SourceFolder() / file))};
            // A cheap search first, which spares files without keys the slower regular expression.
            if (code.find("STR_") == code.npos)
                continue;
            for (std::sregex_iterator use{code.begin(), code.end(), key}; use != std::sregex_iterator{}; ++use)
                EXPECT_FALSE(english.GetTranslations(use->str(1)).empty()) << file << ": " << use->str(1);
        }
    }
}

}  // namespace
}  // namespace Testing
