/*
 * Tries out the object pools in two scenes, one lending a single cube per pointer press, the other
 * moving a hundred coins out and back with the space key. The first-frame hooks create the pools
 * by name and give them their prefabs, which must happen before the frame hooks ask for objects.
 * The readouts count pooled objects by searching the scene, not by asking the pools.
 */
#include "devtools/demos/pool_demos.h"

#include "art/models/props.h"
#include "devtools/dev_scene.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"

namespace spinwright {
namespace {

constexpr const char* kCubePool = "CubePool";
constexpr const char* kItemPool = "itemPool";

Color RandomColor() {
    const float hue = Random::Value(), saturation = Random::Value(), value = Random::Value();
    const auto channel = [&](float offset) {
        // Turns hue, saturation and value into one colour channel. Hue 0 at full saturation and
        // value gives 1 for offset 0 and 0 for offsets 4 and 2, which is red. At saturation 0 the
        // three channels equal value, a grey.
        const float pure = Clamp01(std::abs(std::fmod(hue * 6 + offset, 6.0f) - 3) - 1);
        return value * Lerp(1.0f, pure, saturation);
    };
    return {channel(0), channel(4), channel(2)};
}

// The pools put everything at the origin, so the objects float apart by themselves.
class Drift : public Component {
    // Enabling happens again when a pooled object is reused, so it gets a new velocity and not the
    // slowed one from its last use.
    void OnEnable() override {
        velocity_ = {Random::Range(-0.7f, 0.7f), Random::Range(0.6f, 1.4f), Random::Range(-0.7f, 0.7f)};
    }
    void OnFrame() override {
        // Sheds about half the speed per second; a frame of 0.02 s multiplies it by 0.99.
        velocity_ *= 1 - 0.5f * GameTime::Delta();
        Object().SetPosition(Object().Position() + velocity_ * GameTime::Delta());
        Object().RotateWorld(velocity_, 90 * GameTime::Delta());
    }

    Vec3 velocity_{0};
};

void BuildCube(SceneObject& cube) {
    // The material is copied per cube because CubePool::Get paints it; with a shared one, each new
    // cube would recolour the others.
    cube.Add<MeshRenderer>(std::make_shared<Mesh>(art::RoundedBox(Vec3(0.3f), 0.04f)),
                           art::MaterialOf(art::Finish::Lacquer)->Copy());
    cube.Add<Drift>();
}

void BuildCoin(SceneObject& coin) {
    art::Coin().Place(coin, "Model", {.scale = 0.25f});
    coin.Add<Drift>();
}

std::string DescribePool(const char* name) {
    // Counts every ObjectInfo in the scene, whichever pool it belongs to; name is only the label.
    // The figures fit because each scene here makes one pool.
    const auto all = World::Get().Scene().GetAllInTree<ObjectInfo>();
    const auto in_use = std::ranges::count_if(all, &Component::IsRunning);
    return fmt::format("{}: 在用 {}，闲置 {}", name, in_use, std::ssize(all) - in_use);
}

}  // namespace

SceneObject* CubePool::Get(Vec3 position, float lifetime) {
    SceneObject* cube = ObjectPool::Get(position, lifetime);
    // Painted at each handing out, so a reused cube changes colour too. A null from the base class
    // is passed on unpainted.
    if (cube) cube->Require<MeshRenderer>().material->color = RandomColor();
    return cube;
}

void PoolDemo::OnFirstFrame() {
    ObjectPoolManager::Instance().CreatePool<CubePool>(kCubePool)->Prefab = prefab;
}

void PoolDemo::OnFrame() {
    if (Input::GetPointer().went_down) ObjectPoolManager::Instance().GetObject(kCubePool, Vec3(0), 2);
}

void ItemPoolTest::OnFirstFrame() {
    ObjectPool& pool = *ObjectPoolManager::Instance().CreatePool(kItemPool);
    pool.Prefab = prefab;
    // Far below the hundred coins taken at once, so this scene puts the limit under strain.
    pool.MaxCount = 10;
}

void ItemPoolTest::OnFrame() {
    if (!Input::KeyWentDown(Key::Space)) return;
    ObjectPoolManager& pools = ObjectPoolManager::Instance();
    // Flipped first, so the checks below read the new state: active means take coins, inactive
    // means only give back.
    GoParent->SetActive(!GoParent->IsActive());
    // The exchange empties tempList before the loop runs over its old contents, so no returned
    // coin stays listed and none is given back twice.
    for (const auto& item : std::exchange(tempList, {})) pools.RemoveObject(kItemPool, *item);
    if (!GoParent->IsActive()) return;
    for (int i = 0; i < 100; ++i)
        tempList.emplace_back(pools.GetObject(kItemPool))->SetParent(GoParent.Get());
}

void BuildPoolScene(SceneObject& scene) {
    AddReadout(SetUpDevScene(scene, {"对象池", "每点一下取出一块，两秒后自动归还"}).canvas,
               [] { return DescribePool(kCubePool); });
    scene.AddChild("PoolDemo").Add<PoolDemo>().prefab = {"Cube", BuildCube};
}

void BuildItemPoolScene(SceneObject& scene) {
    AddReadout(SetUpDevScene(scene, {"批量取还", "按空格键取出一百枚，再按一次全部归还"}).canvas,
               [] { return DescribePool(kItemPool); });
    auto& test = scene.AddChild("ItemPoolTest").Add<ItemPoolTest>();
    test.prefab = {"Coin", BuildCoin};
    test.GoParent = scene.AddChild("GoParent");
    // Starts inactive, so the first press of the space key takes coins out.
    test.GoParent->SetActive(false);
}

}  // namespace spinwright
