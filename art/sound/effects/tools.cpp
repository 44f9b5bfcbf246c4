/*
 * Builds the effects of tools and handled things: drawing, digging, mining, grinding, grappling
 * and archery. The helpers make the gestures that several entries share, and the table places them
 * beside plain voices and props at hand-set times. The helpers build on one another, `chalking` on
 * `rubbing` and `iceBlow` on `pickOn`, so changing an inner one changes the effects of the outer
 * one too.
 */
#include "effects/props.hpp"

namespace sound {
namespace {

/// Back and forth with chalk or charcoal.
Voice rubbing(double hz, int strokes, double strokeSeconds) {
    // The stroke length serves both as the interval and as the length of each sound, so one stroke
    // begins just as the last one ends. Four strokes of 0.2 seconds fill 0.8 without a gap. The
    // scrape sits at a fifth of the grains' pitch: 680 Hz under 3400.
    return series(
        strokes, strokeSeconds,
        mix({{0, 0, grains(hz, 26000, strokeSeconds)}, {0, -7, scrape(rock, hz / 5, strokeSeconds)}}));
}

Voice chalking(double hz, int strokes, double strokeSeconds) {
    // The tap of the chalk landing keeps its pitch whatever `hz` is; only the rubbing follows it.
    // The rubbing waits 10 ms, so two strokes of 0.24 seconds end at 0.49.
    return mix({{0, -6, knock(rock, 1300)}, {0.01, 0, rubbing(hz, strokes, strokeSeconds)}});
}

// The blade goes in at once, and its gravel lasts until 0.25 seconds. `thrownAt` counts from the
// same start, so it should be later than that for the throw to be heard as a separate event. With
// 0.5, the clods fall between 0.5 and 0.7 and the loose earth runs on until 0.95.
Voice spadeful(double hz, double thrownAt) {
    return mix({{0, 0, gravel(0.25)},
                {0, -4, scrape(iron, hz, 0.18)},
                {0.1, -1, thud(100)},
                {thrownAt, -4, scatter(5, 0.2, thud(150))},
                {thrownAt, -6, gravel(0.45)}});
}

// The three sounds start together so that they are heard as one blow. Only the first depends on
// what is struck; the iron of the pick and the dull thud stay the same, which makes stone and
// crystal sound hit by the same tool.
Voice pickOn(Material material, double hz) {
    return mix({{0, 0, knock(material, hz)}, {0, -3, knock(iron, 1500, 0.3)}, {0, -3, thud(115)}});
}

// The strike itself uses rock, and the crystal splinters 20 ms later turn it into ice. They are
// spread over 0.25 seconds, so the last is struck by about 0.27, ahead of the next blow when the
// table repeats this every 0.4 seconds.
Voice iceBlow() {
    return mix({{0, 0, pickOn(rock, 750)},
                {0, -3, grains(4200, 1500, 0.25)},
                {0.02, -7, scatter(5, 0.25, knock(crystal, 2700, 0.08))}});
}

}  // namespace

Effects toolEffects() {
    using enum Presence;
    // Layer times count from the start of the effect and are matched by hand to what happens
    // inside the voices, so a changed length means moving its neighbours. The moved tile shows
    // this: its slide starts at 0.08 and lasts 0.45, and `slide` knocks against the stop 0.02
    // before its end, at 0.51, so the thud is set at 0.52. Likewise the ice creaks at 0.85, just
    // after the third blow at 0.8.
    return {
        {"charcoal_on_paper_1.mp3", 0.5, soft, nearby, {{0, 0, rubbing(3400, 4, 0.2)}, {0, -10, paper(0.3)}}},
        {"charcoal_on_paper_2.mp3", 0.5, soft, nearby, {{0, 0, rubbing(3800, 5, 0.165)}}},
        {"charcoal_on_paper_3.mp3",
         0.5,
         soft,
         nearby,
         {{0, 0, rubbing(3100, 6, 0.13)}, {0.7, -6, paper(0.3)}}},
        {"chalk_stone_1.mp3", 0.5, soft, chamber, {{0, 0, chalking(2300, 2, 0.24)}}},
        {"chalk_stone_2.mp3", 0.5, soft, chamber, {{0, 0, chalking(2700, 3, 0.17)}}},
        {"chalk_stone_3.mp3", 0.5, soft, chamber, {{0, 0, chalking(2000, 4, 0.14)}}},
        {"digging_grave.mp3", 0.5, plain, outdoors, {{0, 0, spadeful(620, 0.5)}}},
        {"digging_grave_2.mp3",
         0.5,
         plain,
         outdoors,
         {{0, 0, spadeful(510, 0.6)}, {0.09, -9, knock(rock, 800)}}},
        {"pickaxe_stone_1.mp3", 1, loud, vault, {{0, 0, pickOn(rock, 420)}, {0.05, -13, debris(0.4)}}},
        {"pickaxe_stone_2.mp3",
         1,
         loud,
         vault,
         {{0, 0, pickOn(rock, 300)}, {0.04, -7, debris(0.8)}, {0.3, -9, bounce(0.14, knock(rock, 240))}}},
        {"pickaxe_crystal.mp3",
         1,
         plain,
         vault,
         {{0, 0, pickOn(crystal, 1650)}, {0.03, -9, scatter(6, 0.35, knock(crystal, 3300))}}},
        {"pickaxe_ice.mp3",
         0.5,
         plain,
         chamber,
         {{0, 0, series(3, 0.4, iceBlow(), 1)},
          {0.85, -7, creak(rock, 500, 130, 25, 0.35)}}},  // Played once for all three blows.
        {"main_hall_2_room_move_tile.mp3",
         0.5,
         plain,
         chamber,
         {{0, -3, knock(iron, 560)}, {0.08, 0, slide(rock, 240, 0.45)}, {0.52, -3, thud(110)}}},
        {"cutting_bush.mp3",
         1,
         plain,
         outdoors,
         {{0, -5, whoosh(700, 2200, 0.15)},
          {0.09, 0, scatter(4, 0.09, knock(timber, 820))},
          {0.08, -1, leaves(0.7)}}},
        {"strike_match.mp3",
         1,
         plain,
         chamber,
         {{0, -4, knock(rock, 1400)},
          {0, 0, grains(3800, 7000, 0.16)},
          {0.13, -1, whoosh(1900, 350, 0.55)},
          {0.2, -6, swelling(0.1, 0.8, flames(1.0))}}},
        {"SFX_Bow_Sails.mp3",
         1,
         soft,
         nearby,
         {{0, 0, cloth(0.65)},
          {0.1, -3, whoosh(250, 700, 0.4)},
          {0.42, -7, thud(190)}}},  // A cloth drawn aside.
        {"add_item_to_dish.mp3",
         0.5,
         soft,
         chamber,
         {{0, -3, leaves(0.25)}, {0.08, 0, setDown(crystal, 980)}}},
        {"add_items_mortar.mp3",
         0.5,
         soft,
         chamber,
         {{0, -2, leaves(0.55)}, {0.06, 0, series(3, 0.14, setDown(rock, 520), -2)}}},
        {"grind_items_mortar.mp3",
         1,
         plain,
         chamber,
         {{0, 0,
           series(
               5, 0.5,
               mix({{0, -5, knock(rock, 620, 0.1)}, {0, 0, scrape(rock, 420, 0.44)}, {0, -5, gravel(0.4)}}),
               -0.6)}}},
        {"powder_into_bowl.mp3",
         1,
         soft,
         chamber,
         {{0, 0, powder(1.1)}, {0.05, -8, scrape(iron, 1200, 0.8)}}},
        {"throw_grappling.mp3",
         0.5,
         plain,
         outdoors,
         {{0, -3, whoosh(400, 1500, 0.4)},
          {0.1, -9, cloth(0.4)},
          {0.42, 0, bounce(0.09, knock(iron, 680, 0.2))},
          {0.42, -2, knock(timber, 200)},
          {0.45, -7, leaves(0.5)}}},
        {"grappling_on_bar.mp3",
         0.5,
         plain,
         chamber,
         {{0, 0, bounce(0.1, knock(iron, 480, 0.7))},
          {0.1, -8, scrape(iron, 700, 0.25)},
          {0.35, -8, ropeStrain(0.35)}}},
        {"pull_out_bow.mp3",
         4,
         soft,
         outdoors,
         {{0, 0, cloth(0.6)},
          {0.2, -4, scrape(timber, 480, 0.45)},
          {0.7, -3, knock(timber, 380)},
          {0.7, -9, pluck(123, 0.4)}}},
        {"arrow_on_bow.mp3",
         1,
         soft,
         outdoors,
         {{0, 0, bounce(0.06, knock(timber, 880))},
          {0.2, -4, knock(timber, 1200)},
          {0.2, -9, pluck(131, 0.25)}}},
        {"bow_string.mp3",
         2,
         plain,
         outdoors,
         {{0, 0, creak(timber, 360, 30, 125, 0.7)}}},  // Drawing, not loosing.
        {"arrow_sliding.mp3", 1, soft, outdoors, {{0, 0, scrape(timber, 900, 0.35)}}},
        {"arrow_hit_target.mp3",
         1,
         loud,
         outdoors,
         {{0, -6, pluck(110, 0.35)},
          {0, -7, whoosh(2800, 1000, 0.1)},
          {0.07, 0, thud(140)},
          {0.07, -2, knock(timber, 270)},
          {0.1, -8, series(11, 0.034, knock(timber, 340), -2)}}},
        {"target_sliding.mp3",
         0.5,
         plain,
         outdoors,
         {{0, 0, slide(timber, 185, 2.0)}, {0.2, -9, series(3, 0.55, ropeStrain(0.4))}}},
    };
}

}  // namespace sound
