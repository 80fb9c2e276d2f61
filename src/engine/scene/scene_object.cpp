/*
 * Keeps the scene tree: who owns whom, which objects are active, and where each one stands. Both
 * activity and world placement depend on the objects above, so a change is pushed down the tree.
 * Activity is recomputed at once by RefreshActivity, which then lets the components catch up
 * through Settle. Placement is only marked stale by MarkMoved and worked out by WorldMatrix when
 * somebody asks. Destruction is queued with the world, which later deletes the object.
 */
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/scene/world.h"

namespace spinwright {

SceneObject::SceneObject(std::string name, SceneObject* parent) : name_(std::move(name)), parent_(parent) {
    if (!parent) return;
    layer_ = parent->layer_;
    active_in_tree_ = parent->active_in_tree_;
    parent->children_.push_back(this);
}

// Each child takes itself out of children_ as it dies, which is what ends the loop. The parent
// must still be alive, because the last step edits its list.
SceneObject::~SceneObject() {
    Expire();
    while (!children_.empty()) delete children_.back();
    components_.clear();
    if (parent_) std::erase(parent_->children_, this);
}

SceneObject& SceneObject::Create(std::string name) {
    return World::Get().Scene().AddChild(std::move(name));
}

void SceneObject::Destroy() {
    World::Get().doomed_objects_.emplace_back(this);
}

void SceneObject::KeepAcrossScenes() {
    SetParent(&World::Get().Persistent());
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + name_ : name_;
}

void SceneObject::SetLayerOfTree(int layer) {
    layer_ = layer;
    for (SceneObject* child : children_) child->SetLayerOfTree(layer);
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The whole tree changes state before the first hook runs.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // Settle reads the state afresh, so if an earlier hook has switched an object again, its
    // components follow the state it has now.
    for (Component* component : affected) component->Settle();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = active_ && !held_ && !ending_ && (!parent_ || parent_->active_in_tree_);
    // Activity below depends on this value and on the objects' own flags, so if it stays the same
    // the tree below is already right. A child that was switched off itself stops the spread there
    // when its parent goes inactive.
    if (active == active_in_tree_) return;
    active_in_tree_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (SceneObject* child : children_) child->SpreadActivity(affected);
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 local_position) {
    // The constructor enters the child in children_, and from then on this object owns it.
    auto* child = new SceneObject(std::move(name), this);
    child->position_ = local_position;
    return *child;
}

SceneObject* SceneObject::Parent() const {
    // An object directly under a hidden root reports no parent, so paths and upward searches end
    // below the root.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (!parent) parent = &World::Get().Scene();
    if (parent == parent_) return;
    // IsInside also holds for the object itself, so this refuses both a loop in the tree and an
    // object as its own parent.
    if (parent->IsInside(*this)) throw std::logic_error(name_ + " cannot become its own descendant");

    // The world placement has to be read while the old parent is still in place.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    std::erase(parent_->children_, this);
    parent_ = parent;
    parent_->children_.push_back(this);
    MarkMoved();
    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = parent_->WorldScale();
        // A world scale of 4 under an inherited 2 becomes a local 2. On an axis where the parent
        // is scaled to 0 nothing could restore the size, so the world value is stored as it is and
        // the division avoided.
        for (int i = 0; i < 3; ++i) scale_[i] = inherited[i] != 0 ? scale[i] / inherited[i] : scale[i];
        MarkMoved();
    }
    // The new parent may differ in activity from the old one, so enable or disable hooks can run
    // inside this call.
    RefreshActivity();
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The object is already out of the list, so the limit is the number of the others: among four
    // siblings, index 9 becomes 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::DestroyChildren() {
    // This only queues the children. They stay in children_ until the world destroys them, so the
    // list does not change under the loop.
    for (SceneObject* child : children_) child->Destroy();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    // For "Gyro/gyro_com1" the slash is at 4: a child named "Gyro" is looked for and then asked
    // for "gyro_com1". If it has none, the next child named "Gyro" is tried. Without a slash the
    // whole path is the name.
    const auto slash = path.find('/');
    for (SceneObject* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::Child(std::string_view path) const {
    if (SceneObject* found = Find(path)) return *found;
    throw std::logic_error(fmt::format("{} has no child {}", Path(), path));
}

SceneObject* SceneObject::FindDeep(std::string_view name) const {
    if (SceneObject* found = Find(name)) return found;
    // Each child's tree is searched to the bottom before the next child's, so a deep match under
    // the first child wins over a shallower one under the second.
    for (const SceneObject* child : children_) {
        if (SceneObject* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    // On an active object the hooks run here and may add further components. The reference stays
    // good, as the list holds pointers and only those move when it grows.
    attached.Settle();
    return attached;
}

// The visitor must not add or remove components or children, since both lists are being walked.
void SceneObject::ForEachComponentInTree(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const SceneObject* child : children_) child->ForEachComponentInTree(visit);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    // An unchanged position keeps the cached matrices of the whole tree below.
    if (position == position_) return;
    position_ = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    // Normalizing here keeps rounding errors from building up when small turns are multiplied on
    // again and again.
    rotation_ = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    MarkMoved();
}

Quat SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

Vec3 SceneObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

void SceneObject::SetPosition(Vec3 position) {
    // The hidden root has no placement of its own, so for a top object world and local are the
    // same.
    SetLocalPosition(Parent() ? parent_->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // Undoes the parent's turn: under a parent at 90 degrees, a wanted 120 about the same axis is
    // stored as 30.
    SetLocalRotation(Parent() ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::RotateLocal(Vec3 axis, float degrees) {
    SetLocalRotation(rotation_ * AngleAxis(degrees, axis));
}

void SceneObject::RotateWorld(Vec3 axis, float degrees) {
    SetRotation(AngleAxis(degrees, axis) * Rotation());
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    // An object at x = 3 swung half a turn about x = 1 has its offset of 2 turned to -2 and lands
    // at x = -1.
    SetPosition(point + AngleAxis(degrees, axis) * (Position() - point));
    RotateWorld(axis, degrees);
}

const Mat4& SceneObject::WorldMatrix() const {
    if (!moved_) return world_matrix_;
    Mat4 local = glm::mat4_cast(rotation_);
    for (int i = 0; i < 3; ++i) local[i] *= scale_[i];
    local[3] = Vec4(position_, 1);
    // Asking the parent first brings everything above up to date as well. So an object with a
    // current matrix never stands below a marked one, and MarkMoved relies on that when it stops
    // early.
    world_matrix_ = parent_ ? parent_->WorldMatrix() * local : local;
    moved_ = false;
    return world_matrix_;
}

Vec3 SceneObject::ToLocal(Vec3 world_point) const {
    const glm::mat3 axes(WorldMatrix());
    // An object scaled to nothing has no inside; its origin stands for every point.
    if (glm::determinant(axes) == 0) return Vec3(0);
    return glm::inverse(axes) * (world_point - Position());
}

void SceneObject::MarkMoved() {
    // Below an object that is already marked, everything is.
    if (std::exchange(moved_, true)) return;
    for (SceneObject* child : children_) child->MarkMoved();
}

}  // namespace spinwright
