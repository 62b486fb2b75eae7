/*
 * Runs cube bursts from the explosion to the pickup, for both the manager and its cubes. A burst
 * refreshes the player reference, wakes inactive cubes from the pool and instantiates more only
 * when the pool runs short. Each woken cube is coloured, placed and pushed, then steers itself in
 * Update. A collected or expired cube merely becomes inactive, which is what marks it free for a
 * later burst. Cubes reach back through their manager reference for the player, the random
 * generator, the event and the sound.
 */
#include "Root/CubePickupScripts/CubePickupManager.h"

#include "Root/CubePickupScripts/CubePickup.h"
#include "Shared/RandomSeeds.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

namespace ZQ::Scripts::Root::CubePickupScripts {

void CubePickupManager::Awake() {
    if (auto* root = poolTransform.Get())
        for (platform::engine::Transform* child : root->Children())
            if (auto* cube = child->GetGameObject().GetComponent<CubePickup>()) {
                // The back reference must be set before the first activation, because ActivateCube
                // takes the player and the random generator from it.
                cube->manager = platform::engine::ObjectRef<CubePickupManager>(this);
                pool.emplace_back(cube);
            }
}

void CubePickupManager::FindPlayer() {
    // The player rig's object carries the tag "Player".
    if (auto* p = GetWorld().FindWithTag("Player"))
        player = platform::engine::ObjectRef<platform::engine::Transform>(&p->GetTransform());
}

void CubePickupManager::Start() {
    FindPlayer();
}

void CubePickupManager::PlaySound() {
    if (_audioService != nullptr) _audioService->PlaySFX("CubePickUp");
}

platform::render::Color CubePickupManager::SampleColor(
    const std::shared_ptr<platform::render::Material>& mat) {
    const auto texture = mat ? mat->MainTexture() : nullptr;
    if (!texture) return platform::render::Color{1.0f, 1.0f, 1.0f, 1.0f};
    // The texture is treated as a grid of 64 by 32 cells. Integer division makes the cell size 0
    // for a texture smaller than the grid, and the sample then stays at coordinate 0 on that axis.
    const int cellWidth = texture->Width() / 64;
    const int cellHeight = texture->Height() / 32;
    auto draw = [this](int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); };
    int a = draw(3);
    // Cells are grouped in blocks of 8 by 8, with a as the block row and b as the block column.
    // Row 2 is never used: a draw of 2 becomes 3. Row 0 offers columns 1 and 2, row 1 columns 0 to
    // 3, and row 3 columns 0 to 5.
    if (a == 2) a = 3;
    const int b = a == 0 ? 1 + draw(2) : (a == 1 ? draw(4) : draw(6));
    const int c = draw(8);
    const int d = draw(8);
    // With a 2048 by 1024 texture a cell is 32 by 32, so a = 3, b = 5, c = 7, d = 7 reads pixel
    // (32 * 47, 32 * 31) = (1504, 992), still inside the texture.
    return texture->GetPixel(cellWidth * (c + 8 * b), cellHeight * (d + 8 * a));
}

void CubePickupManager::EnemyExplosion(glm::vec3 pos, std::shared_ptr<platform::render::Material> mat) {
    EnemyExplosionBoss(pos, mat, CubesPerEnemy);
}

void CubePickupManager::EnemyExplosionBoss(glm::vec3 pos, std::shared_ptr<platform::render::Material> mat,
                                           int cubes) {
    // Comes before any activation, since a cube without a player copies the manager's reference in
    // ActivateCube.
    FindPlayer();
    if (_audioService != nullptr) _audioService->PlaySFX("BlockCrumble");
    int activated = 0;
    for (const auto& entry : pool) {
        if (activated >= cubes) break;
        CubePickup* cube = entry.Get();
        // Active cubes are still in flight from an earlier burst and are left alone.
        if (cube == nullptr || cube->GetGameObject().ActiveSelf()) continue;
        cube->ActivateCube(pos, SampleColor(mat));
        ++activated;
    }
    // Covers the shortfall: a burst of 10 with 7 inactive cubes in the pool creates 3 more.
    // Without a template the burst just stays smaller.
    for (; activated < cubes && CubeTemplate; ++activated) {
        auto& copy = GetWorld().Instantiate(CubeTemplate, poolTransform.Get());
        auto* cube = copy.GetComponent<CubePickup>();
        if (cube == nullptr) {
            // A template without its cube cannot join the pool.
            GetWorld().Destroy(copy);
            break;
        }
        cube->manager = platform::engine::ObjectRef<CubePickupManager>(this);
        pool.emplace_back(cube);
        cube->ActivateCube(pos, SampleColor(mat));
    }
}

void CubePickup::ActivateCube(const glm::vec3& position, const platform::render::Color& color) {
    CubePickupManager* owner = manager.Get();
    // The material and the body are looked up on first use and kept for later activations of the
    // same cube.
    if (!material)
        if (auto* renderer = GetGameObject().GetComponent<platform::render::MeshRenderer>())
            material = renderer->GetMaterial();
    if (!rigidbody)
        rigidbody = platform::engine::ObjectRef<platform::physics::Rigidbody>(
            GetGameObject().GetComponent<platform::physics::Rigidbody>());
    if (!player && owner != nullptr) player = owner->player;
    if (material) material->SetColor("_BaseColor", color);

    std::mt19937 fallback{Corvel::Shared::RandomSeeds::Next()};
    std::mt19937& random = owner != nullptr ? owner->Random() : fallback;
    auto whole = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    auto real = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const float s1 = static_cast<float>(whole(-1, 0));
    const float s2 = static_cast<float>(whole(-1, 0));
    const float r = real(0.1f, 1.0f);
    const float h = real(0.25f, 2.5f);
    GetGameObject().GetTransform().SetPosition(position + glm::vec3(s1 * r, h, s2 * r));
    lifetime = static_cast<float>(whole(5, 9));
    // Stores an absolute expiry time: activated at 100 s with a lifetime of 7, the cube expires at
    // 107 s.
    curTimer = static_cast<float>(GetWorld().Loop().GameTime()) + lifetime;
    GetGameObject().SetActive(true);
    if (auto* body = rigidbody.Get()) {
        // A reused cube may still carry the speed of its last flight, so the body is stopped
        // before the new push.
        body->SetVelocity(glm::vec3(0.0f));
        // Drawn one by one: the order of arguments in a call is the compiler's, and a replay must
        // draw alike whichever compiler built it.
        const float outwardX = static_cast<float>(whole(-m_OutwardForce, m_OutwardForce - 1));
        const float up = static_cast<float>(whole(m_UpForce, m_UpForce + 99));
        const float outwardZ = static_cast<float>(whole(-m_OutwardForce, m_OutwardForce - 1));
        body->AddForce(glm::vec3(outwardX, up, outwardZ));
        if (auto* p = player.Get()) body->SetVelocity(body->Velocity() + p->Forward() * forwardSpeed);
    }
}

void CubePickup::Update() {
    auto& self = GetGameObject().GetTransform();
    if (GetWorld().Loop().GameTime() >= curTimer) GetGameObject().SetActive(false);
    platform::engine::Transform* p = player.Get();
    if (p == nullptr) return;
    const glm::vec3 collectAt = p->Position() + glm::vec3(0.0f, 0.5f, 0.0f);
    // The grab test measures to the player's unraised position, while the pull and the pickup test
    // use the raised point. For a cube 2 m to the side at the player's height, 4 is below 2.5
    // squared (6.25), so it is pulled, but 4 + 0.25 is not below 1, so it is not collected yet.
    const glm::vec3 toPlayer = p->Position() - self.Position();
    if (glm::dot(toPlayer, toPlayer) < grabDistance * grabDistance)
        if (auto* body = rigidbody.Get()) {
            const glm::vec3 toCollect = collectAt - self.Position();
            const float length = glm::length(toCollect);
            // The length check avoids dividing by zero when the cube sits on the collection point.
            if (length > 0.00001f) body->SetVelocity(toCollect / length * flySpeed);
        }
    const glm::vec3 toCollect = collectAt - self.Position();
    if (glm::dot(toCollect, toCollect) < pickUpDistance * pickUpDistance) OnCollect();
}

void CubePickup::OnCollect() {
    CubePickupManager* owner = manager.Get();
    // A cube without a manager still disappears, but raises no event and plays no sound.
    if (owner != nullptr) owner->CubesCollectEvent.Raise(1);
    GetGameObject().SetActive(false);
    if (owner != nullptr) owner->PlaySound();
}

void CubePickupManager::DescribeFields(platform::engine::ComponentTypeBuilder<CubePickupManager>& f) {
    f.Field("CubesCollectEvent", &CubePickupManager::CubesCollectEvent)
        .Field("poolTransform", &CubePickupManager::poolTransform)
        .Field("CubeTemplate", &CubePickupManager::CubeTemplate)
        .Method("PlaySound", &CubePickupManager::PlaySound);
}

}  // namespace ZQ::Scripts::Root::CubePickupScripts
