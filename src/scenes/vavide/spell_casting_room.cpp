/*
 * Lays out the room where five stones show which crystal balls have been placed, and a button
 * opens the mirror portal. Stones are lit and counted once while the scene is built; that count
 * picks the platform's description and decides what the button does. With all five lit the button
 * starts the portal, which records its step and from then on makes the mirror an exit.
 */
#include <fmt/core.h>

#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

constexpr Step activated = Step::vavideSpellCastingRoomMirrorActivated;

/// A stone of the platform, which glows once its crystal ball is on its pedestal.
struct Stone {
    std::string_view color;
    Point at;
    Step lit;
};

constexpr std::array<Stone, 5> stones{{
    {"violet", {655, 461}, Step::violetBallPlaced},
    {"yellow", {605, 522}, Step::yellowBallPlaced},
    {"red", {414, 522}, Step::redBallPlaced},
    {"green", {363, 456}, Step::greenBallPlaced},
    {"blue", {509, 431}, Step::blueBallPlaced},
}};

/// Returns how many are lit.
std::size_t lightStones(const Stage& stage) {
    std::size_t count = 0;
    for (const Stone& stone : stones) {
        if (!stage.is(stone.lit)) continue;
        const auto path =
            fmt::format("images/puzzles/vavide_spell_casting_room/stone_glow_{}.png", stone.color);
        stage.game.core.glow(stage.image(path, stone.at));
        ++count;
    }
    return count;
}

// Zero lit gives the plain text, one to four the partial one, five the complete one.
constexpr Text describePlatform(std::size_t litStones) {
    if (litStones == 0) return Text::spellCastingRoomPlatform;
    return litStones == stones.size() ? Text::spellCastingRoomPlatformStoneGlowing
                                      : Text::spellCastingRoomPlatformStoneNotAllGlowing;
}

Script openPortal(Stage& stage, Handle portal, Handle halo) {
    // Set before any wait, so the button is barred and the mirror usable from the start of the
    // fade.
    stage.set(activated);
    stage.sound(Sfx::mirrorActivated);
    portal.fadeIn(2000ms);
    // Waited for, so that the glow starts on a fully faded-in halo instead of competing with the
    // fade.
    co_await halo.fadeIn(2000ms);
    stage.game.core.glow(halo);
}

}  // namespace

void spellCastingRoom(Stage& stage) {
    stage.location(Music::vavide);

    const std::string stem = "images/objects/obj_vavide_spell_casting_room_";
    const Handle portal = stage.patch(stem + "portal.jpg", {104, 313}, activated);
    const Handle halo = stage.hidden(stem + "portal_glow.jpg", {174, 316});
    if (stage.is(activated)) stage.game.core.glow(halo.setAlpha(0.5));
    const Handle buttonDown = stage.hidden(stem + "button_down.jpg", {507, 473});
    const std::size_t litStones = lightStones(stage);

    stage.exit({920, 320, 200, 460}).slideLeft(SceneId::vavide_spell_casting_room_balcony);
    stage.exit({110, 290, 200, 360})
        .when(activated).swapMusic(Music::mirror).slideRight(SceneId::mirror_world_1)
        .otherwise().say(Text::spellCastingRoomMirror);
    stage.hotspot({506, 505, 440, 150}).say(describePlatform(litStones));
    // Overlaps the platform's wider area, so it is added after it. It takes no press while the
    // pressed picture still shows.
    stage.hotspot({506, 475, 120, 80}).unless(activated).when([buttonDown] { return !buttonDown.shown(); })
        .sound(Sfx::spellCastingRoomButtonPress, 0.5).run([=, &stage] {
            buttonDown.show().to({.alpha = 0}, 400ms, Ease::linear, 200ms);
            if (litStones == stones.size())
                openPortal(stage, portal, halo);
            else
                stage.say(Text::spellCastingRoomButton);
        });
}

}  // namespace dv::vavide
