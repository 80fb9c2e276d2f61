#pragma once

#include "framework/resources/object_pool.h"

namespace spinwright {

// Hands each object out in a random colour.
class CubePool : public ObjectPool {
public:
    SceneObject* Get(Vec3 position, float lifetime) override;
};

// Each press takes an object from the pool for two seconds.
class PoolDemo : public Component {
public:
    Template prefab;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

// The space key takes a hundred objects out of a small pool, or hands them all back.
class ItemPoolTest : public Component {
public:
    Template prefab;
    Ref<SceneObject> GoParent;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    std::vector<Ref<SceneObject>> tempList;
};

void BuildPoolScene(SceneObject& scene);
void BuildItemPoolScene(SceneObject& scene);

}  // namespace spinwright
