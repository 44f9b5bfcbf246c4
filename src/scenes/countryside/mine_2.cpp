/*
 * Lets the player hew a shard from the crystals with the pickaxe, and offers an iron key. hewShard
 * plays two blows as one sequence, then records the shard, its step and the spent pickaxe in a
 * single call.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/pickaxe.hpp"

namespace dv::countryside {
namespace {

// The handles and the pickaxe come by value because a coroutine keeps its own copies across each
// co_await, while references to the caller's locals would dangle.
Script hewShard(Stage& stage, Pickaxe pickaxe, Handle shard, Handle wayBack) {
    // The exit stays shut until the shard is recorded, so it can't be used to leave between blows.
    wayBack.setEnabled(false);
    stage.game.hud.hide();
    stage.game.inventory.clearSelectedItem();

    co_await pickaxe.appear();
    co_await pickaxe.lift();
    co_await pickaxe.strike();
    stage.sound(Sfx::pickaxeCrystal);
    co_await pickaxe.lift();
    co_await pickaxe.strike();
    stage.game.hud.show();
    stage.sound(Sfx::pickaxeCrystal);
    co_await pickaxe.lift();

    // The pickaxe is spent only now, with the shard in hand: quitting halfway must not cost both.
    stage.record({.gives = Item::shard, .sets = {Step::itemShardTaken}, .spends = {Item::pickaxe}});
    stage.say(Text::takeShard);
    wayBack.setEnabled(true);
    // Nothing is awaited from here on, so the last swing, the vanishing pickaxe and the fading
    // shard overlap.
    pickaxe.strike();
    pickaxe.vanish();
    shard.fadeOut(700ms);
}

}  // namespace

void mine2(Stage& stage) {
    stage.location(Music::main);

    const Handle shard = stage.imageUntil("images/items/item_shard.jpg", {572, 376}, Step::itemShardTaken);
    const Pickaxe pickaxe(stage, {778, 353});

    const Handle wayBack = stage.exit({125, 370, 250, 550}).slideRight(SceneId::mine_1).object();
    stage.hotspot({550, 320, 410, 360})
        .when(Step::itemShardTaken).nothing()
        .with(Item::pickaxe).run([=, &stage] { hewShard(stage, pickaxe, shard, wayBack); })
        .describe(Text::mine2Crystals);
    stage.item(Item::iron_key, "images/items/item_iron_key.jpg", {621, 549})
        .take(Text::takeIronKey, Step::itemIronKeyTaken);
}

}  // namespace dv::countryside
