/*
 * Turns a scene function's description into a working play scene. The function runs in `create`,
 * where it names the kind of scene and lays pictures into the current layer; arrival then saves
 * the scene, updates the map and brings up the HUD, all of which depend on `music_` being set.
 * Close-ups add a way back, and a solved puzzle leads there with `puzzleSolved`, which makes the
 * parent's `solvedReveal` play its opening.
 */
#include "scenes/stage/stage.hpp"

#include <utility>

#include "tables/map_cells.hpp"

namespace dv {

// `Screen` gets a null build function because `create` is overridden here and runs the stage's
// own; the base version must not be called.
Stage::Stage(Game& owner, platform::Visit& visit, Build build)
    : Screen(owner, visit, nullptr), content(view.group()), build_(build) {}

void Stage::create() {
    build_(*this);
    if (!background_) background("images/scenes/scene_" + std::string(bareNameOf(id())) + ".jpg").toBack();
}

void Stage::show(Phase phase) {
    Screen::show(phase);
    if (phase != Phase::did || !music_) return;
    game.core.saveCurrentScene(id(), *music_);
    game.core.updateMap(mapKeyOf(id()).value());
    if (showsHud_) game.hud.show();
}

void Stage::hide(Phase phase) {
    if (phase == Phase::will && music_ && !keepsMessage_) game.message.hide();
    Screen::hide(phase);
}

void Stage::closeUp(SceneId parent, Music music) {
    music_ = music;
    parent_ = parent;

    const bool wide = game.device.isWide;
    backButton_ = view.image("images/hud/hud_btn_back.png").setScale(wide ? 0.7 : 0.8);
    layOut([this, wide] {
        backButton_.setPosition({game.screenLeft + (wide ? 85 : 60), game.screenBottom - 175});
    });
    // A key pressed again while the way out fades, its own or a solved puzzle's, changes nothing.
    const auto leave = [this] {
        if (!isLeaving()) wayBack_();
    };
    backButton_.onPress(leave);
    onBackKey(leave);
}

void Stage::puzzleCloseUp(SceneId parent, Music parentMusic) {
    closeUp(parent, Music::puzzle);
    parentMusic_ = parentMusic;
}

void Stage::fastTravelPoint(Step tooltipShown) {
    onArrival([this, tooltipShown] { game.core.showFastTravelTooltip(tooltipShown); });
}

void Stage::shiftWhenWide(double y) const {
    if (game.device.isWide) content.setY(y);
}

Handle Stage::background(std::string_view path) {
    return background_ = image(path, {game.centerX, game.centerY});
}

Handle Stage::placedBall(std::string_view path, Point at, Step placed) const {
    Handle ball = patch(path, at, placed);
    if (is(placed)) game.core.glow(ball, 0.6);
    return ball;
}

ItemObject Stage::item(Item item, std::string_view path, Point at) {
    return {*this, item, image(path, at)};
}

void Stage::layIn(const Handle& group, const Action& lay) {
    // Putting the outer layer back afterwards lets calls nest.
    const Handle outer = std::exchange(layer_, group);
    lay();
    layer_ = outer;
}

Hotspot& Stage::hotspot(Area area) {
    return hotspot(layer_.touchArea(area));
}

Hotspot& Stage::polygonHotspot(const std::vector<Point>& corners) {
    // Grows from a point at the first corner, so there must be at least one. Corners (0, 0), (10,
    // 0) and (10, 20) give a box 10 by 20 centred on (5, 10).
    Area box{corners.front(), platform::Size{}};
    for (const Point corner : corners) box = unite(box, {corner, platform::Size{}});
    return hotspot(layer_.polygon(box.center, corners).hide().setHitTestable(true));
}

Hotspot& Stage::hotspot(const Handle& picture) {
    return keep<Hotspot>(*this, picture);
}

void Stage::overhear(const Handle& object, Action action) const {
    object.onTouch(scope(), [action = std::move(action)](const Touch& touch) {
        if (touch.began()) action();
        return false;
    });
}

void Stage::swapMusic(Music next) const {
    game.core.swapMusic(music_.value(), next);
}

void Stage::shake(int steps, int magnitude) const {
    game.core.shakeScreen(view, steps, magnitude);
}

void Stage::photograph(Photo photo) const {
    // Runs on the game's scope and captures the core rather than the stage, as the visit may have
    // ended by then.
    game.runtime.scope.after(200ms, [&core = game.core, photo] { core.showCameraAnimation(photo); });
}

void Stage::swapMusicBack() const {
    if (parentMusic_) swapMusic(*parentMusic_);
}

void Stage::goBack() const {
    swapMusicBack();
    sound(Sfx::menuButtonClick, backClickVolume_);
    game.core.fadeToScene(parent_.value());
}

void Stage::beginPuzzleReturn() const {
    backButton_.hide();
    game.hud.hide();
}

void Stage::returnSolved() const {
    if (isLeaving()) return;
    swapMusicBack();
    game.core.fadeToScene(parent_.value(), 650ms, {.puzzleSolved = true});
}

void Stage::puzzleReturn(Millis wait) const {
    beginPuzzleReturn();
    // Bound to the visit's scope, so it is dropped if the screen is left first.
    after(wait, [this] { returnSolved(); });
}

void Stage::solve(const Progress& progress, Millis wait, Sfx lock, double volume) const {
    // `sets` must not be empty: its first flag marks the puzzle as solved. The progress is saved
    // before the pause, so leaving during it loses nothing.
    if (is(progress.sets.front())) return;
    record(progress);
    sound(lock, volume);
    puzzleReturn(wait);
}

void Stage::solvedReveal(Action undo, Action open) {
    if (!params().puzzleSolved) return;
    onArrival([this, undo = std::move(undo), open = std::move(open)] {
        // The scene was built with the flag set and so looks solved; the old look has to return
        // before `open` can change it.
        undo();
        after(600ms, open);
    });
}

void addScenes(Game& game, std::initializer_list<SceneEntry> scenes) {
    for (const SceneEntry& scene : scenes) {
        game.runtime.scenes.add(nameOf(scene.id), [&game, build = scene.build](platform::Visit& visit) {
            return std::make_unique<Stage>(game, visit, build);
        });
    }
}

}  // namespace dv
