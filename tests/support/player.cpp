/*
 * Drives the game on a headless platform the way a person would. Starting builds a new platform
 * with a game on it, while the save folder stays with the player, so one run can read what an
 * earlier one saved. A tap first lets the game's time run until touches are taken, then puts away
 * the bars that cover the point; a bare touch skips both. Questions about progress read the saved
 * files, while those about sound ask the platform.
 */
#include "support/player.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "app/start_up.hpp"
#include "platform/files.hpp"

namespace dv {
namespace {

constexpr Millis glance = 100ms;
/// Long enough for the HUD to fade in, or the satchel to slide.
constexpr Millis breath = 450ms;

}  // namespace

// The options are read afresh here, so a change to them takes effect at the next start. The seed
// goes up by one with each run: from 1, the runs get 1, 2, 3. The picture index is taken back from
// the platform and handed to the next one.
void Player::boot() {
    kill();
    platform_ = std::make_unique<platform::Headless>(platform::HeadlessOptions{
        .visible = options.screen,
        .documents = documents(),
        .assets = DV_SOURCE_DIR "/assets",
        .pictures = pictures_,
        .seed = options.seed++,
        .locale = options.locale,
        .realNetwork = options.realNetwork,
        .density = options.density,
    });
    pictures_ = platform_->pictures();
    game_ = std::make_unique<Game>(platform_->runtime(), options.config);
}

void Player::launch() {
    boot();
    startUp(game());
}

// Items and flags go into the game's state first, then into the files, and the inventory loads the
// items last. An item that is already held is skipped, so it isn't listed twice.
void Player::resumeAt(SceneId scene, const std::vector<Item>& items, const std::vector<Step>& flags) {
    boot();
    prepare(game());
    game().settings.overlayPostcardsFeatureClosed = game().settings.overlayRateAppClosed = true;
    for (const Item item : items)
        if (!game().inventory.holds(item)) game().items.push_back(item);
    for (const Step flag : flags) game().steps[flag] = true;
    game().core.saveSettings();
    game().core.saveItems();
    game().core.saveSteps();
    game().inventory.loadItems();
    enter(scene);
}

void Player::restart() {
    boot();
    prepare(game());
    enter(game().settings.currentScene.value());
}

void Player::enter(SceneId scene) {
    begin(game(), scene);
    if (const auto music = game().settings.currentSceneMusicType) game().core.playAudio(*music);
    settle();
}

// The platform's exit comes while the game still exists, so the game can respond to it before both
// are destroyed.
void Player::quit() {
    platform().exit();
    kill();
}

// The game goes first because it was built on the platform's runtime.
void Player::kill() {
    game_.reset();
    platform_.reset();
}

bool Player::isHeldBack() const {
    if (game().core.isChangingScene() || game().hud.fastTravelTooltip.view().tweening()) return true;
    // The camera holds touches back with an invisible layer, which lifts before the camera has gone.
    const Handle camera = platform().findImage("images/camera/obj_camera.png");
    const auto receivers = game().runtime.display.receiversAt(game().center());
    return std::ranges::any_of(receivers, [&](const Handle& object) {
        // A fade is recognised as a direct child of the display root that is tweening; other
        // objects at the center of the screen don't count.
        const bool isFade = object.parent() == game().runtime.display.root() && object.tweening();
        return isFade || (camera && object.parent() == camera.parent());
    });
}

void Player::settle() const {
    // One busy glance sets calm back to zero, so a short gap between two animations isn't taken
    // for rest. In a quiet game calm runs 100, 200, 300, 400, 500 ms, which makes five glances the
    // shortest wait.
    for (Millis waited{}, calm{}; calm < breath; waited += glance) {
        if (waited > 30s) throw std::runtime_error("The game never takes touches again");
        calm = isHeldBack() ? 0ms : calm + glance;
        wait(glance);
    }
}

void Player::touch(Point at) const {
    if (!game().runtime.display.visible().contains(at))
        throw std::out_of_range(fmt::format("({}, {}) is off the screen", at.x, at.y));
    platform().tap(at);
    afterInput();
}

void Player::uncover(Point at) const {
    // The bar matters for points in the top 82 units. It is put away by a touch near its middle,
    // 40 units down.
    if (!message().empty() && at.y <= game().screenTop + 82) {
        touch({game().centerX, game().screenTop + 40});
        wait(breath);
    }
    // An open satchel is closed for points in the bottom 130 units, but left open while an item is
    // selected.
    if (game().itemsHolderOpen && !game().currentSelectedItem && at.y >= game().screenBottom - 130) {
        touch(game().hud.satchel.satchelOpen);
        wait(breath);
    }
}

void Player::tap(Point at) const {
    // Settling comes before uncover, which reads the message and the satchel's state once and must
    // not see them halfway through a change.
    settle();
    uncover(at);
    touch(at);
    settle();
}

void Player::drag(Point from, Point to) const {
    settle();
    uncover(from);
    platform().drag(from, to);
    afterInput();
    settle();
}

void Player::key(platform::Key key) const {
    platform().key(key);
    afterInput();
    settle();
}

void Player::goBack() const {
    settle();
    const Handle button = platform().findImage("images/hud/hud_btn_back.png");
    if (!button) throw std::runtime_error("There is no back button");
    tap(button.bounds().center);
}

void Player::select(Item item) const {
    settle();
    if (game().currentSelectedItem == item) return;
    const SatchelBar& satchel = game().hud.satchel;
    const auto press = [this](const Handle& button) {
        touch(button);
        wait(breath);
    };
    if (!game().itemsHolderOpen) press(satchel.satchelClosed);

    const auto thumbnail = [&] { return game().inventory.thumbnailOf(item); };
    // Pages left while that arrow shows, then right, and stops as soon as the thumbnail exists, so
    // the page the satchel opens on doesn't matter. The number of items caps the presses in each
    // direction.
    for (const Handle& arrow : {satchel.btnItemsLeft, satchel.btnItemsRight})
        for (std::size_t page = 0; page < game().items.size() && !thumbnail() && arrow.shown(); ++page)
            press(arrow);
    if (!thumbnail()) throw std::runtime_error(fmt::format("No {} in the satchel", nameOf(item)));
    press(thumbnail());
}

void Player::use(Item item, Point at) const {
    select(item);
    tap(at);
}

std::optional<SceneId> Player::scene() const {
    return parse<SceneId>(game().runtime.scenes.currentName());
}

bool Player::readsWrongItem() const {
    return reads(Text::wrongItemMessage1) || reads(Text::wrongItemMessage2) || reads(Text::wrongItemMessage3);
}

// Each run has its own platform, so the count starts again after a restart.
int Player::heard(Sfx effect) const {
    return static_cast<int>(
        std::ranges::count(platform().sounds(), fileOf(effect), &platform::PlayedSound::path));
}

// A track is looked up by its channel, whereas an effect is looked up by its file among the sounds
// now playing.
bool Player::hears(Music track) const {
    return platform().mixer().isPlaying(Core::channelOf(track));
}

bool Player::hears(Sfx effect) const {
    const auto playing = platform().mixer().playing();
    return std::ranges::find(playing, fileOf(effect), &platform::PlayedSound::path) != playing.end();
}

// Reads the file and not the game's memory, so a flag that is set but not yet saved counts as
// false.
bool Player::saved(Step flag) const {
    return savedFile("table_steps.json")[nameOf(flag)].boolean().value_or(false);
}

bool Player::holds(Item item) const {
    return savedListHas("table_items.json", nameOf(item));
}

bool Player::hasPhoto(Photo photo) const {
    return savedListHas("table_slideshow.json", nameOf(photo));
}

bool Player::savedListHas(std::string_view file, std::string_view name) const {
    const platform::Json list = savedFile(file);
    return std::ranges::any_of(list.elements(), [&](const auto& entry) { return entry.string() == name; });
}

platform::Json Player::savedFile(std::string_view name) const {
    const auto text = platform::readFile(documents() + '/' + std::string(name));
    return platform::Json::parse(text.value_or("")).value_or(platform::Json());
}

// Binary mode keeps the bytes of a picture unchanged. An existing file of that name is replaced.
void Player::writeFile(std::string_view name, std::string_view content) const {
    std::ofstream(documents() + '/' + std::string(name), std::ios::binary) << content;
}

}  // namespace dv
