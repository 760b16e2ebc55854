/*
 * Checks what a DrawList picks out of the world for one camera at one moment, and in what order.
 * The tests place objects through mesh() or directly in the harness's world, build a list with
 * draw(), and then compare depths() or single item fields. Nothing is carried from one list to the
 * next by the tests: a change to an object, the camera or the settings is seen by calling draw()
 * again. Most objects get a z of their own, so a list of depths also tells which objects survived.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "orbitra/Render.h"
#include "platform/EngineHarness.h"
#include "render/DrawList.h"

namespace orbitra::test {
namespace {

constexpr float kAspect = 9.0f / 16.0f;
const Rgba kSolid{0.2f, 0.4f, 0.6f, 1.0f};
// Differs from kSolid in alpha alone, so an item that changes lists does so because of its alpha.
const Rgba kSeeThrough{0.2f, 0.4f, 0.6f, 0.5f};

// A camera at the origin looking along +z, and helpers to put meshes in front of it.
class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() {
        h.start();
        // The camera keeps its default pose. The component belongs to the world inside h, so this
        // pointer is good only as long as h is.
        camera = &h.world().createObject("camera").addComponent<Camera>();
    }

    // The position is local to the parent, or a world position when there is none. Each object
    // gets a material of its own, so changing one look or colour can't touch another object.
    GameObject& mesh(const std::string& name, Vec3 position, const char* shape = "cube", Rgba color = kSolid,
                     MaterialLook look = MaterialLook::Lit, GameObject* parent = nullptr) {
        GameObject& object = h.world().createObject(name, parent);
        object.transform().setLocalPosition(position);
        auto& renderer = object.addComponent<MeshRenderer>();
        renderer.mesh = shape;
        renderer.setMaterial(std::make_shared<Material>(Material{name, color, look}));
        return object;
    }

    // Builds a new list from the world as it stands now; no frame is run first. The time is passed
    // in by hand, so a test can look at any moment of a burst.
    DrawList draw(double time = 0.0) const { return DrawList(h.engine->world(), *camera, kAspect, time); }

    // The z of each item's position, in drawing order.
    static std::vector<float> depths(const std::vector<DrawItem>& items) {
        std::vector<float> z;
        z.reserve(items.size());
        for (const DrawItem& item : items) {
            // Row 2, column 3 holds the z of the translation. With the camera at the origin
            // looking along +z, that is also the depth the sorting goes by.
            z.push_back(item.model.at(2, 3));
        }
        return z;
    }

    EngineHarness h;
    Camera* camera = nullptr;
};

TEST_F(DrawListTest, OnlyEnabledRenderersOnActiveLiveObjectsAreDrawn) {
    mesh("shown", {0, 0, 10});
    mesh("switchedOff", {0, 0, 11}).getComponent<MeshRenderer>()->enabled = false;
    mesh("hidden", {0, 0, 12}).setActive(false);
    GameObject& parent = h.world().createObject("parent");
    // The child's own active flag stays on; it has to drop out because its parent is inactive.
    mesh("childOfHidden", {0, 0, 13}, "cube", kSolid, MaterialLook::Lit, &parent);
    parent.setActive(false);
    // No frame runs between this and draw(), so a destroyed object must be skipped at once.
    h.world().destroy(mesh("destroyed", {0, 0, 14}));
    // A mesh name that isn't known leaves the object out instead of failing.
    mesh("unknownShape", {0, 0, 15}, "teapot");

    const DrawList list = draw();
    EXPECT_EQ(depths(list.opaque()), std::vector<float>{10});
    EXPECT_TRUE(list.transparent().empty());
}

TEST_F(DrawListTest, OpaqueItemsGoByMeshThenNearToFarAndSeeThroughOnesFarToNearAfterThem) {
    mesh("farCube", {0, 0, 30});
    mesh("nearSphere", {0, 0, 5}, "sphere");
    mesh("nearCube", {0, 0, 8});
    mesh("midGhost", {0, 0, 20}, "sphere", kSeeThrough);
    // The colour is fully opaque here: the Glass look alone sends an item to the transparent list.
    mesh("farGlass", {0, 0, 40}, "cube", kSolid, MaterialLook::Glass);
    mesh("nearGhost", {0, 0, 6}, "cube", kSeeThrough, MaterialLook::Unlit);
    // With an alpha of 0 it belongs in neither list.
    mesh("invisible", {0, 0, 7}, "cube", {1, 1, 1, 0});

    const DrawList list = draw();
    // Mesh comes before distance: the cubes at 8 and 30 stay together, and the sphere at 5 follows
    // although it is the nearest.
    EXPECT_EQ(depths(list.opaque()), (std::vector<float>{8, 30, 5}));
    EXPECT_EQ(list.opaque()[2].mesh, MeshId::Sphere);
    // Blending needs the farthest first, so here distance alone decides and cubes and spheres mix.
    EXPECT_EQ(depths(list.transparent()), (std::vector<float>{40, 20, 6}));
    EXPECT_EQ(list.transparent()[0].look, MaterialLook::Glass);
    EXPECT_EQ(list.transparent()[2].look, MaterialLook::Unlit);
    EXPECT_FLOAT_EQ(list.transparent()[2].color.a, 0.5f);
}

TEST_F(DrawListTest, ThingsOutOfViewAreCulledByTheirBoundingSphere) {
    mesh("behind", {0, 0, -5});
    mesh("besideAndBehind", {3, 0, -1});
    mesh("farOffToTheSide", {100, 0, 10});
    mesh("pastTheFarPlane", {0, 0, 302});
    mesh("overlappingTheNearPlane", {0, 0, -0.3f});  // its corners reach past the near plane at 0.3
    // Its centre is out of view to the left, but a wide object reaches into it.
    GameObject& wide = mesh("wideToTheLeft", {-10, 0, 10});
    // Fourteen units wide about x = -10, it spans -17 to -3, while its centre stays where a small
    // cube would be culled.
    wide.transform().setLocalScale({14, 1, 1});
    mesh("ahead", {0, 0, 10});

    const DrawList list = draw();
    // A unit cube's bounding sphere has a radius of about 0.87, so the one at -0.3 reaches z =
    // 0.57, past the near plane. The two at 10 are equally deep, so their order doesn't matter
    // here.
    EXPECT_EQ(depths(list.opaque()), (std::vector<float>{-0.3f, 10, 10}));
}

TEST_F(DrawListTest, WhatTheSkyColouredFogHidesIsCulledButOtherFogLeavesSilhouettes) {
    RenderSettings& settings = h.world().renderSettings();
    settings.fog = true;
    settings.fogStart = 20;
    settings.fogEnd = 50;
    settings.fogColor = {0.6f, 0.8f, 0.9f, 1};
    mesh("inTheFog", {0, 0, 50});
    // The fog is complete at 50. This cube's sphere starts at about 51.1, wholly beyond that,
    // while the one centred on 50 starts at about 49.1 and must stay.
    mesh("lostInTheFog", {0, 0, 52});

    camera->background = settings.fogColor;
    EXPECT_EQ(depths(draw().opaque()), std::vector<float>{50});
    // Against a background of another colour a fully fogged object still shows as a shape, so it
    // can't be dropped.
    camera->background = Rgba::black();
    EXPECT_EQ(depths(draw().opaque()), (std::vector<float>{50, 52}));
    // The colours match again, but with the fog off nothing hides the far cube.
    settings.fog = false;
    camera->background = settings.fogColor;
    EXPECT_EQ(depths(draw().opaque()), (std::vector<float>{50, 52}));
}

TEST_F(DrawListTest, AChildOfATurnedAndScaledParentIsPlacedByItsWorldPose) {
    GameObject& parent = h.world().createObject("parent");
    parent.transform().setLocal({0, 1, 10}, Quat::fromEuler(0, 90, 0), {2, 2, 2});
    mesh("child", {1, 0, 0}, "cube", kSolid, MaterialLook::Lit, &parent).transform().setLocalScale({0.5f, 1, 1});

    const DrawList list = draw();
    ASSERT_EQ(list.opaque().size(), 1u);
    const Mat4& model = list.opaque()[0].model;
    // The child sits 2 units along the parent's turned +x (world -z); its own x scale of 0.5
    // times the parent's 2 makes its local x span one world unit, along world -z.
    const Vec3 centre = model.transformPoint({0, 0, 0});
    const Vec3 end = model.transformPoint({0.5f, 0, 0});
    EXPECT_NEAR(centre.x, 0.0f, 1e-5f);
    EXPECT_NEAR(centre.y, 1.0f, 1e-5f);
    EXPECT_NEAR(centre.z, 8.0f, 1e-5f);
    EXPECT_NEAR(end.z, 7.5f, 1e-5f);
    // The top of the cube: half a unit times the parent's scale of 2, above a centre at y = 1.
    EXPECT_NEAR(model.transformPoint({0, 0.5f, 0}).y, 2.0f, 1e-5f);
    EXPECT_FALSE(list.opaque()[0].mirrored);
}

TEST_F(DrawListTest, TheFirstActiveEnabledLightLightsTheScene) {
    EXPECT_FALSE(draw().light().has_value());
    GameObject& off = h.world().createObject("off");
    off.addComponent<Light>();
    off.setActive(false);
    // Both unusable lights are created before the sun, so taking simply the first light would
    // fail.
    h.world().createObject("disabled").addComponent<Light>().enabled = false;
    GameObject& sun = h.world().createObject("sun");
    sun.transform().setLocalRotation(Quat::fromEuler(90, 0, 0));
    Light& light = sun.addComponent<Light>();
    light.color = {1, 0.5f, 0.25f, 1};
    light.intensity = 2;
    h.world().createObject("second").addComponent<Light>();

    const std::optional<SceneLight> lit = draw().light();
    ASSERT_TRUE(lit.has_value());
    // Turned 90 degrees about x, the light's forward axis points straight down.
    EXPECT_NEAR(lit->direction.y, -1.0f, 1e-5f);
    // The intensity is multiplied into red, green and blue, here by 2; alpha stays 1.
    EXPECT_EQ(lit->color, (Rgba{2, 1, 0.5f, 1}));
}

TEST_F(DrawListTest, ABurstShowsItsSparksAroundItsObjectUntilItsLifetimeEnds) {
    GameObject& emitter = h.world().createObject("burst");
    emitter.transform().setLocalPosition({0, 0, 10});
    ParticleBurst& burst = emitter.addComponent<ParticleBurst>();
    burst.count = 5;
    burst.lifetime = 1.0f;
    burst.color = {1, 0.8f, 0.2f, 1};

    const DrawList early = draw(0.25);
    ASSERT_EQ(early.particles().size(), 5u);
    for (const ParticleSprite& spark : early.particles()) {
        // No spark may have travelled farther than its full speed allows in 0.25 s; the small
        // extra covers rounding.
        EXPECT_LT((spark.position - Vec3{0, 0, 10}).length(), burst.speed * 0.25f + 1e-4f);
        EXPECT_FLOAT_EQ(spark.color.g, 0.8f);
        EXPECT_GT(spark.color.a, 0.0f);
    }
    // The end is exclusive: at exactly the lifetime of 1 s the sparks are already gone.
    EXPECT_TRUE(draw(1.0).particles().empty());
    burst.enabled = false;
    EXPECT_TRUE(draw(0.25).particles().empty());
}

// A caster standing on the road at x = 1, z = 10, 2 wide and 1 deep, turned a quarter about y.
TEST_F(DrawListTest, AShadowCasterLaysASoftBlobOnTheGroundUnderItsFootprint) {
    GameObject& post = mesh("post", {1, 2, 10});
    post.transform().setLocalScale({2, 1, 1});
    post.transform().setLocalRotation(Quat::fromEuler(0, 90, 0));
    // Casts no shadow, so both discs below have to come from the post.
    mesh("plain", {-1, 2, 10});
    post.getComponent<MeshRenderer>()->shadow = true;

    const DrawList list = draw();
    EXPECT_EQ(list.opaque().size(), 2u);
    EXPECT_TRUE(list.transparent().empty());
    ASSERT_EQ(list.shadows().size(), 2u) << "two discs: a wide faint one and a narrow darker one";
    float lastAlpha = 0.0f;
    for (const DrawItem& disc : list.shadows()) {
        EXPECT_EQ(disc.mesh, MeshId::Cylinder);
        EXPECT_EQ(disc.look, MaterialLook::Unlit);
        EXPECT_NEAR(disc.model.at(0, 3), 1.0f, 1e-4f);
        EXPECT_NEAR(disc.model.at(1, 3), 0.015f, 1e-4f) << "on the ground, not at the caster's height";
        EXPECT_NEAR(disc.model.at(2, 3), 10.0f, 1e-4f);
        // Turned with the caster: its 2-unit width now lies along z.
        const Vec3 alongZ = disc.model.transformDirection({0, 0, 1});
        const Vec3 alongX = disc.model.transformDirection({1, 0, 0});
        EXPECT_GT(alongX.length(), 1.5f) << "about the caster's width";
        EXPECT_LT(alongZ.length(), alongX.length());
        // The whole length of the disc's local x lies along world z, as the quarter turn requires;
        // the sign may be either.
        EXPECT_NEAR(std::fabs(alongX.z), alongX.length(), 1e-3f);
        EXPECT_GT(disc.color.a, 0.0f);
        EXPECT_LT(disc.color.a, 0.5f);
        // After the loop this holds the alpha of the second disc, which is compared with the
        // first.
        lastAlpha = disc.color.a;
    }
    EXPECT_GT(lastAlpha, list.shadows()[0].color.a) << "the inner disc is the darker";
}

}  // namespace
}  // namespace orbitra::test
