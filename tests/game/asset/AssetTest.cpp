/*
 * Checks how pictures are found by name or id, what stands in when there is none, and how
 * animations are converted. Conversion is not done within the call that asks for it: the tests let
 * game time pass with wait() and count callbacks before and after.
 */
#include "game/asset/AnimationManager.h"
#include "game/asset/AssetLoader.h"
#include "game/asset/RouletteAnimation.h"
#include "game/asset/RouletteEffect.h"
#include "game/model/masters/MasterManager.h"
#include "platform/clip/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "support/Driver.h"

namespace game {
namespace {

class AssetTest : public support::PlayTest {
protected:
    void SetUp() override { load(accounts.finishedTutorial()); }

    static std::string nameOf(const Ref<Image>& image) { return image ? image->get_texture()->get_name() : "none"; }
};

TEST_F(AssetTest, EveryNameOfTheTableAndEveryIconHasItsPicture) {
    const AssetLoader& assets = *GameConfig::assetLoader;
    // The exact count keeps the loop below from passing on a table that has lost rows.
    EXPECT_EQ(assets.get_imageTable().get_rows().size(), 1117U);
    for (const auto& [name, sheet] : assets.get_imageTable().get_rows()) {
        // Names on the tutorial sheet are in the table but have no picture in this play.
        EXPECT_EQ(nameOf(GetImage::image(name)), sheet == SpriteSheetType::tutorial ? "none" : name);
    }
    for (const auto& item : GameConfig::master->itemMaster.list) {
        EXPECT_NE(nameOf(assets.itemImage(item->id)), "ItemIconNotImage_n") << item->id;
    }

    // The last digits of an id choose the icon: 10072 gives 072. Without an icon, an item falls
    // back to the placeholder with the suffix asked for, a tool to the _n one even for _h, and a
    // card to nothing.
    const std::pair<Ref<Image>, const char*> cases[] = {
        {assets.itemImage(10072), "ItemIcon072_n"},
        {assets.itemImage(11901, "_h"), "SymbolIcon001_h"},
        {assets.itemImage(10999, "_h"), "ItemIconNotImage_h"},
        {assets.toolImage(40004, "_h"), "ToolIcon04_h"},
        {assets.toolImage(40099, "_h"), "ItemIconNotImage_n"},
        {assets.cardImage(3), "CardIcon03_n"},
        {assets.cardImage(99), "none"},
        {assets.bitmapNumber("10"), "CommonNumberYellowLarge_10"},
        {assets.bitmapNumberMini("10"), "none"},
        {assets.bitmapNumber("x"), "none"},
        {assets.image("ToolIcon04_n"), "none"},
        {assets.image("commonbtok_n"), "none"},
    };
    for (const auto& [image, name] : cases) {
        EXPECT_EQ(nameOf(image), name);
    }
    // An icon that fell back or came out empty is remembered, once, so that a look over the screens can tell it.
    assets.itemImage(10999, "_h");
    // Item 10999 was asked for twice but is listed once. The failed lookups through bitmapNumber,
    // bitmapNumberMini and image leave no entry.
    EXPECT_THAT(assets.get_missingPictures(), testing::ElementsAre("ItemIcon999_h", "ToolIcon99_h", "CardIcon99_n"));
    EXPECT_TRUE(assets.texture("CommonFrameEvent_m") && assets.texture("LaboRouletteDistributionIconTypeD"));
    EXPECT_FALSE(assets.texture("CommonBtOk_n") || assets.texture("CommonFrameEvent"));
}

TEST_F(AssetTest, AnAnimationIsConvertedOnceUntilItIsDisposed) {
    AnimationManager& animations = *GameConfig::animationManager;
    int loads = 0;
    const Callback<> count = unowned([&] { ++loads; });
    const auto entry = animations.loadAnimation(AnimationName::FRIENDBONUS, count);
    animations.loadAnimation(AnimationName::FRIENDBONUS, count);
    animations.disposeAnimation(AnimationName::FRIENDBONUS);
    // Two requests and a disposal, all before any time passes, end in a single callback.
    EXPECT_EQ(loads, 0);
    wait(200);
    EXPECT_EQ(loads, 1);

    // Holding the old clip keeps its address from being reused, so that the comparison at the end
    // really proves a new one was made.
    const auto shared = entry->mc;
    // The clip is already converted, so the callback comes within the call, without a wait.
    entry->loadAnimation(count);
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(shared->get_loop());

    entry->dispose();
    EXPECT_TRUE(entry->clone()->get_loop());
    entry->loadAnimation(count);
    // After the disposal the entry has to convert again, and has no clip until time has passed.
    EXPECT_FALSE(entry->mc);
    wait(200);
    EXPECT_EQ(loads, 3);
    EXPECT_NE(entry->mc.get(), shared.get());
}

TEST_F(AssetTest, RouletteEffectsAreConvertedInTurnAndPlayOnce) {
    RouletteEffect& effects = *GameConfig::rouletteEffectManager;
    int completions = 0;
    const Listener count = unowned([&] { ++completions; });
    effects.addEventListener(Event::COMPLETE, count);
    // The repeated 3 gets a clip of its own, and COMPLETE comes once for the whole list, not once
    // per effect.
    effects.loadAnimation({3, 0, 3});
    wait(500);
    ASSERT_EQ(effects.mcs.size(), 3U);
    EXPECT_EQ(completions, 1);

    effects.mcs[1]->addEventListener(Event::COMPLETE, count);
    effects.mcs[1]->play();
    // The same counter now listens to the clip too, so the second completion is the end of its
    // playing, after which it has no children left.
    waitUntil("the end of the sequence", [&] { return completions == 2; });
    EXPECT_EQ(effects.mcs[1]->get_numChildren(), 0);
    effects.disposeAnimation();
    EXPECT_TRUE(effects.mcs.empty());
}

} // namespace
} // namespace game
