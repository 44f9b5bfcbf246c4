#include "looks.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "inspection.hpp"
#include "tables/hint_chain.hpp"

namespace dv::review {
namespace {

std::vector<Step> hintedSteps() {
    std::vector<Step> hinted;
    Steps steps;
    while (const auto step = nextStep(steps)) {
        steps[*step] = true;
        hinted.push_back(*step);
    }
    return hinted;
}

/// Every flag. One that has no hint, such as an opened door or a first stroke, leads up to the flag that is
/// declared after it.
std::vector<Step> walkthrough() {
    std::vector<Step> order = hintedSteps();
    auto follower = order.end();
    for (std::size_t index = countOf<Step>; index-- > 0;) {
        const auto step = static_cast<Step>(index);
        const auto place = std::ranges::find(order, step);
        follower = place == order.end() ? order.insert(follower, step) : place;
    }
    return order;
}

/// A maze scene is shown only to a player who stands in a cell of its kind.
void standInMazeAt(Game& game, SceneId scene) {
    const SceneId drawnAs = scene == SceneId::maze_left_right_2 ? SceneId::maze_left_right : scene;
    for (int row = 1; row <= mazeSize; ++row)
        for (int column = 1; column <= mazeSize; ++column)
            if (mazeCellAt({row, column}).scene == drawnAs) game.settings.mazeLocation = {row, column};
}

/// The pictures of the scene and their places.
std::string describeScene(const Player& player) {
    std::string description;
    for (const auto& [path, object] : picturesOfScene(player))
        description += fmt::format("{} {} {} {}\n", path, object.x(), object.y(), object.rotation());
    return description;
}

}  // namespace

std::vector<Look> looksOf(SceneId scene) {
    Player player;
    player.resumeAt(SceneId::cottage_garden);
    Game& game = player.game();
    standInMazeAt(game, scene);

    std::vector<Look> looks;
    std::vector<Step> flags;
    std::string latest;
    const auto noteIfNew = [&](std::string_view name) {
        game.runtime.random = platform::Random(1);  // Birds and bubbles in the same places every time.
        game.steps = {};
        for (const Step flag : flags) game.steps[flag] = true;
        game.runtime.scenes.gotoScene(nameOf(scene), {.params = SceneParams{}});
        const std::string description = describeScene(player);
        if (description != latest) looks.push_back({scene, std::string(name), flags});
        latest = description;
    };
    noteIfNew("first");
    for (const Step flag : walkthrough()) {
        flags.push_back(flag);
        noteIfNew(nameOf(flag));
    }
    return looks;
}

void visit(Player& player, const Look& look) {
    std::vector<Step> flags = look.flags;
    for (const Step flag : allOf<Step>())
        if (nameOf(flag).ends_with("FastTravelClosed") || flag == Step::mazeTooltipShown)
            flags.push_back(flag);
    player.resumeAt(SceneId::cottage_garden, {}, flags);

    Game& game = player.game();
    game.settings.tooltipTouchPathShown = true;
    standInMazeAt(game, look.scene);
    game.core.cutToScene(look.scene);
    player.settle();
    game.message.hide();
    player.wait(1s);
}

}  // namespace dv::review
