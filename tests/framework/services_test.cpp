/*
 * Checks the shared services of the game, each in an empty scene: events, singletons, pools,
 * resources, sound, cameras and record files. Most services are reached through Instance, which
 * finds or makes one for the current scene, so what a test sets up there is what the service calls
 * see. Failures are told apart by how they show: a null result, a logged line or an exception. The
 * last tests cover conversions of dictionaries, names and Chinese numerals, which need no running
 * game.
 */
#include "drive/finder.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "framework/core/custom_coroutine_manager.h"
#include "framework/core/event_center.h"
#include "framework/core/temp_message.h"
#include "framework/files/data_loader.h"
#include "framework/files/file_tool.h"
#include "framework/resources/item_pool.h"
#include "framework/resources/object_pool.h"
#include "framework/resources/res_manager.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/camera_manager.h"
#include "framework/tools/arabic_numerals.h"
#include "framework/tools/common_tool.h"
#include "support/game_test.h"

namespace spinwright {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ServicesTest : public GameTest {
protected:
    ServicesTest() { Start(kEmptyScene); }
};

// Writes what it hears into a vector shared with other listeners, so the order between them can be
// seen.
struct Listener {
    void Plain() { heard.push_back(name); }
    // Removes itself while the broadcast that called it is still running.
    void Once() {
        EventCenter::RemoveListener(EventCode::ShowText, this, &Listener::Once);
        heard.push_back("once");
    }
    void Text(const std::string& text) { heard.push_back(text); }

    std::vector<std::string>& heard;
    std::string name;
};

TEST_F(ServicesTest, EventsReachHandlersInOrderAndRefuseAMixOfTypes) {
    constexpr EventCode kCode = EventCode::ShowText;
    std::vector<std::string> heard;
    Listener a{heard, "a"}, b{heard, "b"};
    // A broadcast without listeners is no error.
    EventCenter::Broadcast(kCode);
    EventCenter::AddListener(kCode, &a, &Listener::Once);
    EventCenter::AddListener(kCode, &a, &Listener::Plain);
    EventCenter::AddListener(kCode, &b, &Listener::Plain);
    // The first handler fixes the argument types of an event code. Adding, broadcasting or
    // removing with other types throws until the last handler is gone.
    EXPECT_THAT([&] { EventCenter::AddListener(kCode, &a, &Listener::Text); },
                ThrowsMessage<std::logic_error>(HasSubstr("尝试为事件ShowText添加不同类型的委托")));
    EXPECT_THROW(EventCenter::Broadcast(kCode, true), std::logic_error);
    EXPECT_THROW(EventCenter::RemoveListener(kCode, &a, &Listener::Text), std::logic_error);

    // The first handler removes itself here, yet the two after it are still called.
    EventCenter::Broadcast(kCode);
    // Handlers are told apart by object as well as by method, so the same method of the other
    // listener stays.
    EventCenter::RemoveListener(kCode, &a, &Listener::Plain);
    EventCenter::Broadcast(kCode);
    EventCenter::RemoveListener(kCode, &b, &Listener::Plain);
    EXPECT_THAT([&] { EventCenter::RemoveListener(kCode, &b, &Listener::Plain); },
                ThrowsMessage<std::logic_error>("移除监听错误：没有事件码ShowText"));

    // With no handlers left, the code accepts a new type. The string literal below reaches a
    // handler that takes a std::string.
    EventCenter::AddListener(kCode, &a, &Listener::Text);
    EventCenter::Broadcast(kCode, "literal");
    EXPECT_THAT(heard, ElementsAre("once", "a", "b", "b", "literal"));
}

TEST_F(ServicesTest, AServiceIsFoundInItsSceneAndMadeAnewInTheNext) {
    const Ref<ObjectPoolManager> placed = SceneObject::Create("Pools").Add<ObjectPoolManager>();
    // A service already placed in the scene is used as it is, and no second object is made for it.
    EXPECT_EQ(&ObjectPoolManager::Instance(), placed.Get());
    EXPECT_THAT(Finder::Matches("(singleton)ObjectPoolManager"), testing::IsEmpty());

    Scenes::Load(kEmptyScene);
    game->Frames(2);
    EXPECT_FALSE(placed);
    // The old service went with its scene, so this call makes a new one under the singleton name,
    // and the next call returns the same.
    const Ref<ObjectPoolManager> made = ObjectPoolManager::Instance();
    EXPECT_EQ(made->Object().Name(), "(singleton)ObjectPoolManager");
    EXPECT_EQ(&ObjectPoolManager::Instance(), made.Get());
}

TEST_F(ServicesTest, TempMessageTakesOnlyItsKeysAndTheStoredType) {
    TempMessage::Set(TempMsgKey::BATTLE_INFO, std::make_shared<int>(7));
    TempMessage::Set("other", std::make_shared<int>(8));
    EXPECT_EQ(*TempMessage::Get<int>(TempMsgKey::BATTLE_INFO), 7);
    // Asking for another type than the stored one gives null and does not log the unknown key.
    EXPECT_EQ(TempMessage::Get<float>(TempMsgKey::BATTLE_INFO), nullptr);
    EXPECT_EQ(TempMessage::Get<int>("other"), nullptr);
    // One line comes from the refused Set and one from the Get.
    EXPECT_EQ(game->Logged("TempMsgKey 不存在对应的Key值other"), 2);
}

// The counter must outlive the task, which writes to it again after the wait.
Task CountSlowly(int* count) {
    ++*count;
    co_await Seconds{100};
    ++*count;
}

TEST_F(ServicesTest, HandSteppedTasksIgnoreTheirWaits) {
    int count = 0;
    CustomCoroutineManager tasks;
    tasks.StartCoroutine(CountSlowly(&count));
    // Both starts run at once to their first wait, which makes 2. The stopped task gets no
    // further, and stepping the other past its 100 seconds makes 3.
    tasks.StopCoroutine(tasks.StartCoroutine(CountSlowly(&count)));
    EXPECT_TRUE(tasks.Update());
    EXPECT_FALSE(tasks.Update());
    EXPECT_EQ(count, 3);
}

TEST_F(ServicesTest, APoolReusesObjectsAndKeepsSixteenIdle) {
    auto& pools = ObjectPoolManager::Instance();
    pools.CreatePool("sparks")->Prefab = {"spark", [](SceneObject&) {}};
    // The name is taken, so no second pool is made, whatever its type.
    EXPECT_EQ(pools.CreatePool<GyroCollisionPool>("sparks"), nullptr);
    std::vector<Ref<SceneObject>> sparks;
    // Seventeen objects with a lifetime of 2 seconds come back together. Sixteen are kept inactive
    // and the last one is destroyed.
    for (int i = 0; i < 17; ++i) sparks.emplace_back(pools.GetObject("sparks", kUp, 2));
    game->Wait(2.1f);
    EXPECT_FALSE(sparks[16]);
    EXPECT_FALSE(sparks[15]->IsActive());

    // The object that came back first is handed out first. No lifetime is given here, so the
    // earlier 2 seconds apply again.
    EXPECT_EQ(pools.GetObject("sparks"), sparks[0].Get());
    game->Wait(2.1f);
    EXPECT_FALSE(sparks[0]->IsActive()) << "it keeps the lifetime that it had";

    SceneObject& list = SceneObject::Create("list");
    ItemPool cells({"cell", [](SceneObject&) {}}, list);
    for (int i = 0; i < 11; ++i) cells.Get();
    // Taking 11 cells leaves 20 children, so the pool builds some ahead of need.
    EXPECT_EQ(list.Children().size(), 20u);
    cells.Destroy();
    // Destruction waits for the end of a frame. Only the 9 unused cells go; those handed out stay.
    game->Frames();
    EXPECT_EQ(list.Children().size(), 11u);
}

TEST_F(ServicesTest, MissingResourcesAreReportedAndPathsStayInsideTheFolder) {
    EXPECT_EQ(ResManager::Instance().GetPrefab("Prefabs/none"), nullptr);
    // The path would lead back to an existing clip, but it is refused for its step upwards.
    EXPECT_EQ(ResManager::Instance().GetRes<AudioClip>("Audio/../Audio/Clip/openbox"), nullptr);
    EXPECT_EQ(game->TakeFaults().size(), 2u);
    EXPECT_NE(CommonTool::GetHeadIcon("head_6"), nullptr);
    EXPECT_EQ(CommonTool::GetHeadIcon("head_7"), nullptr);
    // An unknown skin gets some icon, unlike an unknown head, which gets null.
    EXPECT_NE(CommonTool::GetSkinIcon("unknown"), nullptr);
}

TEST_F(ServicesTest, ARunningLoopGoesOnUntilItIsStopped) {
    using namespace AssetsName::AudioName;
    AudioManager& audio = AudioManager::Instance();
    audio.PlayCuttingAudio(CUT_WOOD_CLIP_1);
    game->Wait(30);
    audio.PlayCuttingAudio(CUT_ROCK_CLIP_1);
    // The request for another clip is ignored while the loop runs, even after 30 seconds.
    EXPECT_EQ(audio.m_NormalAudioSource->clip->Name(), "cut_wood01");
    audio.StopNormalAudio();
    audio.PlayCuttingAudio(CUT_ROCK_CLIP_1);
    EXPECT_EQ(audio.m_NormalAudioSource->clip->Name(), "cut_rock01");
}

TEST_F(ServicesTest, ALaterCameraIsStackedUnderTheEarlierOnes) {
    CameraManager& cameras = CameraManager::Instance();
    // A copy of the stack as it was, to compare with once cameras have been added.
    const std::vector<Ref<Camera>> before = cameras.MainCamera().stack;
    std::vector<Ref<Camera>> added;
    for (const char* name : {"A", "B", "C"}) {
        added.emplace_back(SceneObject::Create(name).Add<Camera>());
        cameras.AddCameraToStackList(*added.back());
    }
    CameraManager::RemoveCameraToStackList(added[1]);
    // Each new camera goes to the front, so with the second one removed the order is C, A and then
    // the earlier ones.
    std::vector<Ref<Camera>> expected{added[2], added[0]};
    expected.insert(expected.end(), before.begin(), before.end());
    EXPECT_EQ(cameras.MainCamera().stack, expected);
    EXPECT_EQ(cameras.GetCameraByName("C"), added[2].Get());
    EXPECT_EQ(cameras.ActiveCameraByName("B", false), nullptr);
}

TEST_F(ServicesTest, ClipsPlayAtTheStoredEffectVolume) {
    using namespace AssetsName::AudioName;
    AudioManager& audio = AudioManager::Instance();
    audio.PlayClipAudio(OPEN_BOX_CLIP);
    EXPECT_EQ(game->Logged("Audio/Clip/openbox 音频文件 Volum: 0.7"), 1);
    // The volume is read at each play, so the change applies to the next clip without a restart.
    platform::Prefs().SetFloat(AllPrefs::EffectValue, 0.3f);
    audio.PlayClipAudio(BOX_AWARD_CLIP);
    EXPECT_EQ(game->Logged("Audio/Clip/boxaward 音频文件 Volum: 0.3"), 1);
}

TEST_F(ServicesTest, ATallScreenWidensTheCamerasViewOnce) {
    options.game.window = {.width = 540, .height = 1170};
    // The fixture has already started a game, so it is started again to take up the new window
    // size.
    Start(kEmptyScene);
    SceneObject& object = SceneObject::Create("camera");
    const auto& camera = object.Add<Camera>();
    object.Add<CameraAdjust>();
    game->Frames(3);
    // The factor of about 1.218 turns 60 into about 73.1. Three frames have passed, so applying it
    // again in each would give a larger angle.
    EXPECT_FLOAT_EQ(camera.field_of_view, 60 * 1625.0f / 1334);
}

TEST_F(ServicesTest, ARecordFileIsReplacedWholeAndDamageIsThrown) {
    using List = Serialization<std::string>;
    constexpr auto kBinary = AllEnum::SerializaedType::Binary;
    const std::string place = folder / "a" / "b";
    const DataLoader& loader = DataLoader::Instance();
    EXPECT_EQ(loader.Load<List>(place, "list", kBinary, false), nullptr);
    loader.Save(List({"long", "longer"}), place, "list", kBinary);
    // The second list is shorter than the first, so leftover bytes would show if the file were not
    // replaced whole.
    loader.Save(List({"短"}), place, "list", kBinary);
    // Copies the nested folder too, since the list is then read from below it.
    FileTool::CopyDirectory(folder / "a", folder / "copy");
    EXPECT_THAT(loader.Load<List>(folder / "copy" / "b", "list", kBinary, false)->ToList(),
                ElementsAre("短"));

    // A missing file gave null above, but an unreadable one is logged and throws.
    FileTool::WriteFile("damaged", place, "list", ".bytes");
    EXPECT_THROW(loader.Load<List>(place, "list", kBinary, false), platform::FormatError);
    EXPECT_EQ(game->Logged("反序列化异常"), 1);
}

TEST(Dictionaries, AreWrittenAsTextsAndReadAsNumbers) {
    using Numbers = SerializationDictionary<float, float>;
    OrderedMap<float, float> profile;
    // Floats are written in short form, so this product becomes the text 0.2, which reads back as
    // 0.2f. The keys keep the order in which they were added.
    profile[0.04f * 5] = 0.33721f;
    profile[0] = 2;
    const std::string json =
        platform::ToJson(SerializationDictionary(CommonTool::ToStringDictionary(profile)));
    EXPECT_EQ(json, R"({"keys":["0.2","0"],"values":["0.33721","2"]})");
    EXPECT_EQ(*platform::FromJson<Numbers>(json)->ToDictionary().Find(0.2f), 0.33721f);
    // The second key has no value and is dropped, while a repeated key in the next case is an
    // error.
    EXPECT_EQ(platform::FromJson<Numbers>(R"({"keys":[0,0.04],"values":[0.5]})")->ToDictionary().size(), 1u);
    EXPECT_THROW(platform::FromJson<Numbers>(R"({"keys":[0,0],"values":[1,2]})"), platform::FormatError);
}

// The limits are 1 to 7 Chinese characters or 1 to 14 word characters. The lists hold names at
// both upper limits and names one beyond them, and also mixed scripts, a trailing line break,
// punctuation and a byte that is not valid UTF-8.
TEST(Names, AreAllChineseOrAllWordCharacters) {
    for (const char* name : {"旋匠", "一二三四五六七", "top_01", "abcdefghijklmn"}) {
        EXPECT_TRUE(CommonTool::RegularName(name, 1, 7, 1, 14)) << name;
    }
    for (const char* name :
         {"", "一二三四五六七八", "abcdefghijklmno", "旋a", "a b", "abc\n", "旋匠。", "\xff"}) {
        EXPECT_FALSE(CommonTool::RegularName(name, 1, 7, 1, 14)) << name;
    }
}

TEST(ChineseNumerals, AreWrittenAndReadBack) {
    // Zero gives an empty text. A leading ten drops its 一, as in 十一, but 110 keeps it: 一百一十. A run
    // of zeros inside a number gives a single 零, as in 一千零一.
    const std::pair<int, const char*> cases[] = {{0, ""},
                                                 {10, "十"},
                                                 {11, "十一"},
                                                 {20, "二十"},
                                                 {101, "一百零一"},
                                                 {110, "一百一十"},
                                                 {1001, "一千零一"},
                                                 {10001, "一万零一"},
                                                 {100000, "十万"},
                                                 {110000, "十一万"},
                                                 {100000000, "一亿"},
                                                 {1010, "一千零十"},
                                                 {2147483647, "二十一亿四千七百四十八万三千六百四十七"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(ArabicNumerals::NumToChinese(number), text);
    EXPECT_THROW(ArabicNumerals::NumToChinese(-1), std::invalid_argument);
    EXPECT_EQ(ArabicNumerals::ParseCnToInt("十 二"), 12);
    // The largest int must be read back without overflowing on the way.
    EXPECT_EQ(ArabicNumerals::ParseCnToInt("二十一亿四千七百四十八万三千六百四十七"), 2147483647);
}

}  // namespace
}  // namespace spinwright
