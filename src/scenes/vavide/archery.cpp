/*
 * Plays a shooting range: the player raises the bow, nocks an arrow, draws by dragging to the
 * right of the string and lets go, and the target slides aside from the sundial behind it.
 * Hotspots handle the first two steps and set their flags; `follow` then turns touches into
 * `pull`, `slacken` or `shoot`. The constructor restores the point that the flags have reached,
 * while the aim lives in the scene's memory.
 */
#include <algorithm>
#include <utility>

#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

constexpr Step bowRaised = Step::vavideArcheryBowPlaced;
constexpr Step arrowNocked = Step::vavideArcheryArrowPlaced;
constexpr Step shot = Step::vavideArcheryCompleted;

constexpr Area aroundBow{840, 333, 370, 360};
constexpr double bowGripX = 667;
constexpr double bowstringX = 787;
constexpr double levelAimY = 326;
constexpr double arrowAtRest = 40;
constexpr double arrowDrawn = 140;
constexpr double targetAside = 170;

/// Kept from visit to visit.
struct Draw {
    std::optional<double> aim;  ///< degrees above level
    bool heard = false;
};

// A larger aim hits higher, at a smaller y: -5 gives 385, 0 gives 335 and 5 gives 285. Exactly -3
// or 3 still counts as the middle.
constexpr int hitHeight(double aim) {
    if (aim < -3) return 385;
    return aim > 3 ? 285 : 335;
}

class Range {
public:
    explicit Range(Stage& stage) : stage_(stage) {
        layPictures();
        addHotspots();
        if (stage.is(shot)) return;
        // Must follow `addHotspots`, because `raiseBow` enables `arrowRest_`.
        if (stage.is(bowRaised)) raiseBow();
        if (stage.is(arrowNocked)) {
            arrow_.fadeIn(1000ms);
            showInstructions();
        }
    }

private:
    void layPictures() {
        const std::string folder = "images/puzzles/vavide_archery/";
        // After the shot, the group starts where the slide ended. The arrow in the target is part
        // of the group and so moves with it.
        target_ = stage_.content.group({stage_.is(shot) ? targetAside : 0, 0});
        target_.image(folder + "target.png", {472, 316});
        arrowInTarget_ =
            target_.image(folder + "arrow_on_target.png", {500, stage_.game.settings.archeryArrowPosition})
                .show(stage_.is(shot));
        weapon_ = stage_.content.group({810, 384});
        bow_ = weapon_.image(folder + "bow.png").hide();
        arrow_ = weapon_.image(folder + "arrow.png", {arrowAtRest, -58}).hide();
        instructions_ = stage_.hidden(folder + "instructions.png", {850, 333});
    }

    void addHotspots() {
        drawArea_ =
            stage_.content.touchArea(aroundBow).setEnabled(stage_.is(arrowNocked) && !stage_.is(shot));
        drawArea_.onTouch([this](const Touch& touch) { return follow(touch); });
        // Covers the same area as `drawArea_`: this one serves until the arrow is nocked, the
        // other from shortly after.
        arrowRest_ = stage_.hotspot(aroundBow).until(arrowNocked)
            .use(Item::arrows, arrowNocked).sound(Sfx::arrowOnBow).show(arrow_).run([this] { nock(); })
            .otherwise().say(Text::holdBow)
            .object().setEnabled(false);
        targetArea_ = stage_.hotspot({474, 317, 245, 250})
            .use(Item::bow, bowRaised).run([this] { raiseBow(); })
            .describe(Text::touchTarget)
            .object().setEnabled(!stage_.is(shot));
    }

    void raiseBow() {
        stage_.sound(Sfx::pullOutBow, 4);
        stage_.say(Text::holdBow);
        bow_.fadeIn(1000ms);
        arrowRest_.setEnabled(true);
    }

    void showInstructions() { instructions_.to({.alpha = 1}, 2000ms, Ease::linear, 500ms); }

    Script nock() {
        showInstructions();
        co_await stage_.wait(500ms);
        drawArea_.setEnabled(true);
    }

    /// The touch is not captured: it counts only while it is over the bow.
    bool follow(const Touch& touch) {
        if (touch.began() || stage_.is(shot)) return true;
        if (touch.moved()) {
            // Right of the string the finger draws; between the grip at 667 and the string at 787
            // it relaxes the bow; left of the grip nothing changes.
            if (touch.at.x > bowstringX && touch.at.x <= canvasSize.width) pull(touch.at.y);
            if (touch.at.x < bowstringX && touch.at.x >= bowGripX) slacken(300ms);
        } else if (looses(touch)) {
            shoot(hitHeight(*draw_.aim));
        } else {
            slacken(200ms);
            draw_.heard = false;
        }
        return true;
    }

    bool looses(const Touch& release) const {
        // The finger must end away from its start on both axes: a touch from (800, 330) released
        // at (900, 330) does not shoot.
        return draw_.aim && release.at.x > bowstringX && release.at.x != release.start.x &&
               release.at.y != release.start.y;
    }

    void pull(double fingerY) {
        // A draw brings many moves; the flag keeps them from starting the sounds again until a
        // release without a shot clears it.
        if (!std::exchange(draw_.heard, true)) {
            stage_.sound(Sfx::bowString, 2);
            stage_.after(200ms, [this] { stage_.sound(Sfx::arrowSliding); });
        }
        slideArrow(arrowDrawn, 200ms);
        instructions_.cancelTweens().to({.alpha = 0.15}, 100ms);
        // One unit of height is one degree: y 331 gives 5, while y 400 gives 74, which is held to
        // 9.
        draw_.aim = std::clamp(fingerY - levelAimY, -8.0, 9.0);
        weapon_.cancelTweens().setRotation(*draw_.aim);
    }

    void slacken(Millis time) {
        slideArrow(arrowAtRest, time);
        instructions_.cancelTweens().fadeIn(200ms);
        weapon_.cancelTweens().to({.rotation = 0}, 100ms);
    }

    void slideArrow(double x, Millis time) {
        // Cancels the slide alone; `cancelTweens` would also stop the arrow's fade-in.
        arrowSlide_.cancel();
        arrowSlide_ = arrow_.to({.x = x}, time);
    }

    Script shoot(int height) {
        // The height is stored before the flag, since a later visit that finds the flag set lays
        // the arrow there.
        stage_.game.settings.archeryArrowPosition = height;
        stage_.game.core.saveSettings();
        stage_.set(shot);

        arrow_.cancelTweens().to({.x = 0, .alpha = 0}, 100ms);
        stage_.sound(Sfx::arrowHitTarget);
        arrowInTarget_.setY(height).show();
        co_await stage_.wait(500ms);

        bow_.cancelTweens().fadeOut(1000ms);
        instructions_.cancelTweens().fadeOut(1000ms);
        co_await stage_.wait(500ms);

        drawArea_.setEnabled(false);
        // This area lies over the sundial and has to stop taking touches before the sundial can be
        // reached.
        targetArea_.setEnabled(false);
        stage_.sound(Sfx::targetSliding, 0.5);
        target_.to({.x = targetAside}, 2000ms);
    }

    Stage& stage_;
    // Initialised from `stage_`, so it has to be declared after it.
    Draw& draw_ = stage_.memory<Draw>();
    Handle target_;
    Handle arrowInTarget_;
    Handle weapon_;  ///< the bow and its arrow
    Handle bow_;
    Handle arrow_;
    Handle instructions_;
    Handle drawArea_;
    Handle arrowRest_;
    Handle targetArea_;
    Task arrowSlide_;
};

}  // namespace

void archery(Stage& stage) {
    stage.location(Music::puzzle);

    stage.item(Item::sundial, "images/items/item_sundial.jpg", {473, 314})
        .take(Text::takeSundial, Step::itemSundialTaken);
    for (const Area wayBack : {Area{120, 380, 240, 520}, Area{512, 670, 860, 190}})
        stage.exit(wayBack).swapMusic(Music::vavide).fade(SceneId::vavide_courtyard_1);
    stage.keep<Range>(stage);
}

}  // namespace dv::vavide
