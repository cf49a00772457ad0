// MeshRenderer.cpp: the instance's life in the render world and the settings pushed into it.
#include "platform/scene/MeshRenderer.h"

#include "platform/render/RenderWorld.h"
#include "platform/runtime/World.h"
#include "platform/scene/RenderSync.h"

namespace sinkhole::scene {

// Carries a component's mesh, material, colour and visibility into one instance of the render
// world. Setters store the setting first and reach the render world only while `sync_` is set, so
// they also work before the first enable; MakeInstance then applies what was stored. The instance,
// the watch and the place in RenderSync's list are set up together in MakeInstance and given up
// together in DropInstance. In between, a move lists the renderer through its watch, and the next
// sync calls Push.
MeshRenderer::~MeshRenderer() {
    DropInstance();
    watch_.Stop();
}

void MeshRenderer::SetShape(const MeshShape& shape) {
    shape_ = shape;
    parts_.reset();
    ownMesh_ = false;
    if (sync_ == nullptr) return;
    mesh_ = sync_->Meshes().Get(shape_);
    // The render world has no mesh swap for an instance: make it again.
    const bool had = static_cast<bool>(instance_);
    // `had` is read first because this clears the instance and `sync_`. MakeInstance then finds
    // RenderSync through the world again and registers anew.
    DropInstance();
    if (had) MakeInstance();
}

// A null list changes no existing instance; the shape is used again the next time one is made.
void MeshRenderer::SetParts(std::shared_ptr<const MeshParts> parts) {
    parts_ = std::move(parts);
    ownMesh_ = false;
    if (sync_ == nullptr || parts_ == nullptr) return;
    mesh_ = sync_->Meshes().Merged(parts_);
    const bool had = static_cast<bool>(instance_);
    DropInstance();
    if (had) MakeInstance();
}

void MeshRenderer::SetMesh(render::MeshId mesh) {
    mesh_ = mesh;
    // Keeps MakeInstance from replacing the id with the mesh of the stored shape or part list,
    // both of which stay in place.
    ownMesh_ = true;
    if (sync_ == nullptr) return;
    DropInstance();
    MakeInstance();
}

void MeshRenderer::SetMaterial(const std::string& name) {
    materialName_ = name;
    // From here on MakeInstance looks the material up by name again; the overload taking an id
    // turns that lookup off.
    materialById_ = false;
    if (sync_ == nullptr) return;
    material_ = sync_->Meshes().Material(materialName_);
    sync_->Target().SetInstanceMaterial(instance_, material_);
}

void MeshRenderer::SetMaterial(render::MaterialId material) {
    material_ = material;
    materialById_ = true;
    if (sync_ != nullptr) sync_->Target().SetInstanceMaterial(instance_, material_);
}

void MeshRenderer::SetColour(glm::vec4 colour) {
    colour_ = colour;
    if (sync_ != nullptr) sync_->Target().SetColour(instance_, colour_);
}

void MeshRenderer::SetVisible(bool visible) {
    visible_ = visible;
    ApplyVisibility();
    // Moves made while hidden were passed over: the next sync looks again.
    if (visible_) watch_.List();
}

bool MeshRenderer::Shown() const {
    return visible_ && IsActiveAndEnabled() && sync_ != nullptr && sync_->Target().Contains(instance_);
}

// The first enable makes the instance. Later ones find it still there, show it and push the
// matrix, since syncs skip a disabled renderer.
void MeshRenderer::OnEnable() {
    if (sync_ == nullptr) MakeInstance();
    ApplyVisibility();
    // The transform may have moved while hidden.
    if (sync_ != nullptr) Push();
}

void MeshRenderer::OnDisable() {
    ApplyVisibility();
}

void MeshRenderer::OnDestroy() {
    DropInstance();
}

void MeshRenderer::MakeInstance() {
    RenderSync* sync = sync_ != nullptr ? sync_ : GetWorld().GetService<RenderSync>();
    if (sync == nullptr) return;
    if (!ownMesh_) mesh_ = parts_ ? sync->Meshes().Merged(parts_) : sync->Meshes().Get(shape_);
    if (!materialById_) material_ = sync->Meshes().Material(materialName_);
    const glm::mat4 world = GetTransform().LocalToWorld();
    instance_ = sync->Target().AddInstance(mesh_, material_, world, colour_);
    // AddInstance was given the current matrix, so it counts as pushed and the next sync skips it
    // unless the chain changes again.
    pushedVersion_ = GetTransform().ChainVersion();
    if (sync_ == nullptr) {
        sync_ = sync;
        sync_->Add(*this);
        watch_.Start(GetTransform(), sync_->Changes());
    }
    ApplyVisibility();
}

void MeshRenderer::DropInstance() {
    if (sync_ == nullptr) return;
    sync_->Target().RemoveInstance(instance_);
    instance_ = {};
    watch_.Stop();
    sync_->Remove(*this);
    // Cleared last, as the calls above go through it. A second call then returns at once, which
    // lets the destructor follow OnDestroy.
    sync_ = nullptr;
}

void MeshRenderer::Push() {
    pushedVersion_ = GetTransform().ChainVersion();
    sync_->Target().SetTransform(instance_, GetTransform().LocalToWorld());
}

void MeshRenderer::ApplyVisibility() {
    if (sync_ == nullptr) return;
    sync_->Target().SetVisible(instance_, visible_ && IsActiveAndEnabled());
}

}  // namespace sinkhole::scene
