/*
 * Covers the developer tools: the compression helper, the tools' screen and the drag-strip timer.
 * The compression tests take the encoded text apart by hand and check it against zlib and the xz
 * command, so that a matching mistake in both directions cannot pass. The screen tests start a
 * game with the server time and ad add-ons, press its controls and read the labels and buttons
 * that result. The drag-strip test uses a game of its own and holds down the gas until the car has
 * been timed.
 */
#include "game/devtools/DevTools.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/input/TouchTargets.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Input.h"
#include "engine/runtime/SceneObject.h"
#include "game/devtools/CompressionHelper.h"
#include "game/driving/car/QORVehicleUpgrader.h"
#include "standins/recording/DesktopScreenRecorder.h"
#include "tests/fixtures/TestGame.h"

#include <zlib.h>

#include <cstdio>
#include <fstream>

namespace {

using namespace QOR::ZEPHON;
using namespace Testing;

Engine::Bytes Sample() {
    Engine::Bytes bytes;
    // The values repeat every 251 bytes, so the data is the same in each run and compresses well,
    // and all of them fit in one byte.
    for (int i = 0; i < 5000; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i * i % 251));
    return bytes;
}

/// Keeps the helper's technique to each test.
struct Compression : testing::Test {
    // The technique is shared by the whole program. A test that sets it would otherwise change the
    // form used by the tests after it.
    ~Compression() override { CompressionHelper::technique = CompressionHelper::ZIP_STREAM; }

    /// The bytes of the Base64 text that follows the prefix.
    static Engine::Bytes ZipBuffer(const std::string& text) {
        EXPECT_TRUE(text.starts_with("ZipStream:"));
        // The prefix is 10 characters long. Text that is not Base64 gives an empty result, so this
        // must only be called with the helper's own output.
        return *Engine::FromBase64(text.substr(10));
    }
    static std::string ZipText(const Engine::Bytes& buffer) { return "ZipStream:" + Engine::ToBase64(buffer); }

    TemporaryFolder folder;
};

TEST_F(Compression, ZipStreamTextComesBackExactlyAndHoldsNothingButTheStream) {
    for (const Engine::Bytes& data : {Sample(), Engine::Bytes{}}) {
        const std::string text = CompressionHelper::Compress(data);
        Engine::Bytes buffer = ZipBuffer(text);
        ASSERT_GE(buffer.size(), 4u);
        // The first four bytes hold the length of the original data, least significant byte first,
        // and the zlib stream begins right after them.
        EXPECT_EQ(buffer[0] | buffer[1] << 8 | buffer[2] << 16 | buffer[3] << 24, static_cast<int>(data.size()));

        // The spare byte gives zlib a real buffer to write to even when the data is empty.
        Engine::Bytes inflated(data.size() + 1);
        uLongf inflatedSize = inflated.size();
        uLong streamSize = buffer.size() - 4;
        // On return streamSize holds the number of bytes that were read. Less than was offered
        // would mean that something follows the stream.
        ASSERT_EQ(uncompress2(inflated.data(), &inflatedSize, buffer.data() + 4, &streamSize), Z_OK);
        EXPECT_EQ(streamSize, buffer.size() - 4) << "nothing follows the stream";

        EXPECT_EQ(CompressionHelper::Decompress(text), data);
        // Zero bytes after the stream are accepted when reading, although the helper does not
        // write them.
        buffer.resize(buffer.size() + 37, 0);
        EXPECT_EQ(CompressionHelper::Decompress(ZipText(buffer)), data) << "with zero bytes after the stream";
    }
}

TEST_F(Compression, ALengthThatTheStreamDoesNotBearOutIsDamage) {
    const Engine::Bytes good = ZipBuffer(CompressionHelper::Compress(Sample()));
    // Changes only the stored length and leaves the stream whole, so a refusal can come only from
    // comparing the two. The sample has 5000 bytes, which makes 4999 and 5001 the nearest wrong
    // values.
    const auto withLength = [&](std::uint32_t length) {
        Engine::Bytes buffer = good;
        for (int i = 0; i < 4; ++i)
            buffer[i] = static_cast<std::uint8_t>(length >> (8 * i));
        return ZipText(buffer);
    };
    Engine::Bytes cut = good;
    // Here the stored length is right and the stream ends early.
    cut.resize(cut.size() / 2);
    for (const std::string& text : {withLength(4999), withLength(5001), withLength(UINT32_MAX), ZipText(cut),
                                    ZipText({1, 2}), std::string{"ZipStream:not base64!"}, std::string{"AAAA"}})
        EXPECT_THROW(CompressionHelper::Decompress(text), std::runtime_error) << text.substr(0, 40);
}

std::string OutputOf(const std::string& command) {
    std::string output;
    // The pointer's deleter closes the pipe, also when appending to the output throws.
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        output.append(buffer, read);
    return output;
}

TEST_F(Compression, TheLzmaFormIsTheOneThatXzReadsAndWrites) {
    // From here on Compress writes plain Base64 of an LZMA file, without the prefix of the other
    // form.
    CompressionHelper::technique = "7Zip";
    const Engine::Bytes data = Sample();
    int reports = 0;
    const std::string text = CompressionHelper::Compress(data, [&](std::uint64_t, std::uint64_t) { ++reports; });
    EXPECT_GT(reports, 0);
    const Engine::Bytes ours = *Engine::FromBase64(text);
    // The header takes 13 bytes: one for the coding properties, four for the dictionary size and
    // eight for the length of the original data.
    ASSERT_GE(ours.size(), 13u);
    std::uint64_t length = 0;
    // The length lies in bytes 5 to 12 with the least significant first, so reading starts at the
    // top byte and shifts downwards.
    for (int i = 12; i >= 5; --i)
        length = length << 8 | ours[i];
    EXPECT_EQ(length, data.size());

    const auto path = folder.Path() / "ours.lzma";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before xz opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(ours.data()), ours.size());
    EXPECT_EQ(Engine::ToBytes(OutputOf("xz --format=lzma -dc " + path.string())), data);

    const auto original = folder.Path() / "theirs";
    std::ofstream(original, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
    const std::string theirs = OutputOf("xz --format=lzma -c " + original.string());
    // A command that failed would give no output, and this says so before the decoding is blamed.
    ASSERT_FALSE(theirs.empty());
    // xz marks the length as unknown in its header and ends the stream with a marker, so this also
    // covers a form that differs from the helper's own.
    EXPECT_EQ(CompressionHelper::Decompress(Engine::ToBase64(Engine::AsBytes(theirs))), data);
    EXPECT_EQ(CompressionHelper::Decompress(CompressionHelper::Compress({})), Engine::Bytes{});

    const Engine::Bytes cut(ours.begin(), ours.begin() + static_cast<long>(ours.size() / 2));
    EXPECT_THROW(CompressionHelper::Decompress(Engine::ToBase64(cut)), std::runtime_error);

    // A header that asks for a dictionary of 4 GiB is not believed.
    Engine::Bytes greedy = ours;
    std::fill(greedy.begin() + 1, greedy.begin() + 5, 0xFF);
    // The message is checked as well as the type, because other damage also throws a runtime_error
    // and would hide a limit that is not applied.
    EXPECT_THAT([&] { CompressionHelper::Decompress(Engine::ToBase64(greedy)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("more than the 128 MiB allowed")));
}

/// The tools' screen in a game that has the server time and an ad network.
struct DevTools : testing::Test {
    DevTools() { Start(); }

    void Start() {
        // As in the tools' scene, the application comes first.
        tools = game.World().Instantiate("from: devtools/tools");
        game.RunTo(TestGame::Stage::Ready);
    }
    // The path must lead to a part that exists, since the result of the search is used without a
    // check.
    Engine::SceneObject& Part(std::string_view path) { return tools->GetTransform().Find(path)->GetSceneObject(); }

    template <class T>
    T& Find(const std::string& path) {
        return *Part(path).GetComponent<T>();
    }
    // Tells only whether the button accepts presses, not whether it can be seen.
    bool CanPress(const std::string& path) { return Find<Engine::Button>(path).interactable; }

    // The game stops at the Created stage, so that Start can put the tools in place before it goes
    // on to Ready.
    TestGame game{
        {.addons = {"addons/time", "addons/ads#Backend", "addons/ads#Ads"}, .stage = TestGame::Stage::Created}};
    // A restart takes the old screen away, and Start then points this at the new one.
    Engine::Ref<Engine::SceneObject> tools;
};

TEST_F(DevTools, TheSaveMenuLoadsOnlyWhatThereIsAndThenGivesWay) {
    EXPECT_TRUE(CanPress("SaveGame/Menu/NewGame"));
    EXPECT_FALSE(CanPress("SaveGame/Menu/LoadGame")) << "there is no saved game";
    game.Tap("NewGame");
    game.Settle();
    game.Run(TestGame::AnswerSeconds);  // The new game is announced once its first save has ended.
    EXPECT_FALSE(Part("SaveGame/Menu").IsActiveSelf());
    EXPECT_TRUE(Part("SaveGame/Playing").IsActiveSelf());
    // The restart below needs a save that has really been written, so the test stops here if there
    // is none.
    ASSERT_TRUE(game.Save());

    game.Restart(TestGame::Stage::Created);
    Start();
    EXPECT_TRUE(CanPress("SaveGame/Menu/LoadGame"));
    game.Tap("LoadGame");
    game.Settle();
    game.Run(TestGame::AnswerSeconds);
    EXPECT_TRUE(Part("SaveGame/Playing").IsActiveSelf());
}

TEST_F(DevTools, TheTimeButtonAsksTheServerAndSaysWhereTheAnswerCameFrom) {
    game.Run(11);  // Past the refusal that follows the first answer at start-up.
    const auto& label = Find<Engine::Text>("Tools/ServerTime/Label");
    auto& input = Engine::Service<Engine::Input>();
    // The press and the release are given by hand one frame apart, so that the loop below can look
    // at the label after each single frame.
    input.FingerDown(0, Engine::TouchTargets().FindControl("ServerTime")->point);
    game.World().Step();
    input.FingerUp(0);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 30; ++frame) {
        game.World().Step();
        // A text is recorded only when it differs from the last one, which leaves the sequence of
        // messages however many frames each was shown.
        if (shown.empty() || shown.back() != label.text)
            shown.push_back(label.text);
    }
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Quering...");
    EXPECT_TRUE(shown[1].starts_with("(Server) - ")) << shown[1];
    EXPECT_TRUE(CanPress("Tools/ServerTime"));
}

TEST_F(DevTools, TheFrameRateIsWorkedOutAtItsRateAndShownEveryFrame) {
    auto& check = Find<FpsCheck>("Tools/Fps");
    // Two updates a second are asked for, and the counters are cleared so that the first period
    // starts with the loop. Its 60 frames last one second, which leaves room for two new values,
    // while the label is compared on each frame.
    check.updateRate = 2.f;
    check.fps = 0.f;
    check.frameCount = 0.f;
    check.deltaTime = 0.f;
    int changes = 0;
    float last = check.fps;
    for (int frame = 0; frame < 60; ++frame) {
        game.World().Step();
        changes += check.fps != last;
        last = check.fps;
        EXPECT_EQ(Find<Engine::Text>("Tools/Fps").text, fmt::format("{:.2f}", check.fps));
    }
    EXPECT_EQ(changes, 2);
    EXPECT_NEAR(check.fps, 60.f, 1.f);
}

TEST_F(DevTools, TheRecorderPanelOffersOnlyWhatTheDeviceCanDo) {
    game.World().Step();
    EXPECT_TRUE(Engine::FindObjectNamed("Not Available"));
    // There is no recorder in the scene yet, so the panel must not offer one.
    EXPECT_FALSE(game.CanTap("Start Recording"));
    EXPECT_TRUE(Engine::FindObjectNamed("Notified: No"));

    auto& recorder = *game.World()
                          .Instantiate("components: {DesktopScreenRecorder: }")
                          .GetComponent<Standins::DesktopScreenRecorder>();
    // The recorder is added while the panel is already showing. This change must reach it as a
    // notice, which the line \"Notified: Yes\" confirms.
    recorder.ChangeAvailability(true);
    game.Tap("Start Recording");
    EXPECT_TRUE(recorder.IsRecording());
    EXPECT_TRUE(Engine::FindObjectNamed("Notified: Yes"));
    game.Tap("Stop Recording");
    EXPECT_TRUE(game.CanTap("Preview") && game.CanTap("Discard"));
    game.Tap("Discard");
    // Discarding removes the recording, and the offer to preview it must go too.
    EXPECT_FALSE(game.CanTap("Preview"));

    // Makes the next start fail. The panel must show the failure both as an exception and as the
    // recorder's last error.
    recorder.error = "No room";
    game.Tap("Start Recording");
    EXPECT_TRUE(Engine::FindObjectNamed("Last exception: No room"));
    EXPECT_TRUE(Engine::FindObjectNamed("Last error: No room"));
}

TEST_F(DevTools, TheVideoButtonGoesStraightToTheAdNetwork) {
    game.RunTo(TestGame::Stage::Playing);
    game.Run(1);
    // Checked before the press, so that the ad found afterwards can only have come from the
    // button.
    EXPECT_FALSE(game.CanTap("TestAd"));
    game.Tap("Video");
    EXPECT_TRUE(game.CanTap("TestAd")) << "the ad network shows a video";
}

}  // namespace

namespace {

TEST(DragStrip, TimesTheCarFromAStandstillTo100AndSaysSo) {
    TestGame game{{.fields = {{"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}}}};
    Engine::SceneObject& strip = game.World().Instantiate("from: devtools/drag-strip");
    auto& watch = *strip.GetComponentInChildren<CarControllerVigilant>();
    // A reference to the component's own text and not a copy, so the check at the end reads what
    // it says by then.
    const auto& label = strip.GetTransform().Find("Screen/Result/Label")->GetComponent<Engine::Text>()->text;
    game.Run(2.);
    EXPECT_TRUE(watch.checkActive);
    // The check is already active after two seconds, but its time must start with the car's
    // movement and not with the scene.
    EXPECT_EQ(watch.ResultTime, 0.f) << "nothing is timed while the car stands";

    // The finger is not lifted, so the gas stays down for the whole run.
    Engine::Service<Engine::Input>().FingerDown(Engine::Input::ScriptFingers,
                                                Engine::TouchTargets().FindControl("Gas").value().point);
    // Runs a second at a time until the watch ends its check. The bound of 20 keeps a car that
    // does not reach the speed from running for ever, and the check below then fails.
    for (int second = 0; second < 20 && watch.checkActive; ++second)
        game.Run(1.);
    EXPECT_FALSE(watch.checkActive);
    // The limits are wide on purpose: they catch a timer that stops at once or counts the wait,
    // without fixing the car's exact performance.
    EXPECT_GT(watch.ResultTime, 2.f);
    EXPECT_LT(watch.ResultTime, 15.f);
    EXPECT_GE(watch.speed, 100.f);
    EXPECT_EQ(label, fmt::format("0 to 100 km/h in {:.2f} s", watch.ResultTime));
}

}  // namespace
