#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {
namespace {

constexpr double pictureHome = 260;
constexpr double pictureAside = 400;

Script wobble(Handle picture) {
    co_await picture.to({.x = pictureHome + 10}, 200ms);
    co_await picture.to({.x = pictureHome}, 200ms);
}

/// A swipe to the right slides the picture off the puzzle; a tap only hints that it is loose.
bool touchPicture(Stage& stage, const Handle& picture, const Touch& touch) {
    if (stage.is(Step::cottagePictureMoved)) return false;

    if (touch.moved() && touch.at.x >= pictureHome && touch.at.x <= pictureAside) {
        stage.sound(Sfx::slidePictureFrame, 0.8);
        picture.cancelTweens().to({.x = pictureAside}, 300ms);
        stage.set(Step::cottagePictureMoved);
    } else if (touch.over() && picture.x() == pictureHome) {
        wobble(picture);
    }
    return true;
}

}  // namespace

void cottageInside(Stage& stage) {
    stage.location(Music::main);

    // Unsolved, the puzzle is part of the background, but this patch is its touch area all the same.
    const Handle puzzle = stage.patch("images/objects/obj_cottage_inside_puzzle_completed.jpg", {256, 188},
                                      Step::cottageInsidePuzzleCompleted);
    stage.hotspot(puzzle.setHitTestable(true))
        .when(Step::cottagePictureMoved)
        .swapMusic(Music::puzzle).zoom(SceneId::cottage_inside_puzzle, {254, 190});

    const double pictureX = stage.is(Step::cottagePictureMoved) ? pictureAside : pictureHome;
    const Handle picture = stage.image("images/objects/obj_cottage_inside_picture.png", {pictureX, 190});
    picture.onTouch([&stage, picture](const Touch& touch) { return touchPicture(stage, picture, touch); });

    stage.exit({180, 500, 300, 140}).zoom(SceneId::cottage_under_bed, {283, 479});
    stage.exit({940, 400, 160, 460}).fade(SceneId::cottage_outside);
    stage.exit({660, 680, 640, 190}).fade(SceneId::cottage_outside);
    stage.item(Item::horseshoe_1, "images/items/item_cottage_horseshoe.jpg", {750, 540})
        .take(Text::cottageTakeHorseshoe, Step::cottageInsideItemHorseshoeTaken);
}

}  // namespace dv::countryside
