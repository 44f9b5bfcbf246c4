#include "app/patchfile.hpp"

#include <algorithm>

#include "lib/game.hpp"

namespace dv::patchfile {
namespace {

struct Respelling {
    std::string_view key;
    std::string_view before;
    std::string_view after;
};

constexpr Respelling respellings[] = {
    {"language", "portuguese", "brazil"},
    {"language", "itailian", "italian"},
    {"currentScene", "scene_related_games", "ui.related_games"},
    {"currentScene", "scene_story_exit", "ui.story_exit"},
    {"currentScene", "scene_story_intro", "ui.story_intro"},
    {"currentScene", "scene_thank_you", "ui.thank_you"},
};

constexpr std::string_view oldScenePrefix = "scene_";

/// These came with the hint cooldown. Reading gives them their defaults; writing adds them to the file.
constexpr std::string_view hintKeys[] = {"hintsCooldownSecondsLeft", "hintsCooldownOn",
                                         "hintsCooldownAlertShown", "lastHintShownText",
                                         "lastHintShownVideo"};

/// Older versions took the pickaxe away at the ice, even with one of its other uses still ahead.
bool hasLostPickaxe(const Game& game) {
    return game.settings.gameInProgress() && !game.inventory.holds(Item::pickaxe) &&
           game.steps.all({Step::gatehouseTowerItemPickaxeTaken, Step::mirrorWorld1IceBroken}) &&
           !game.steps.all({Step::dungeonCellCracks3, Step::itemShardTaken});
}

}  // namespace

bool repairSettings(platform::Json& saved) {
    const platform::Json original = saved;
    for (const auto& [key, before, after] : respellings) {
        if (saved[key].string() == before) saved.set(key, after);
    }
    if (const auto scene = saved["currentScene"].string(); scene && scene->starts_with(oldScenePrefix)) {
        saved.set("currentScene", "scenes." + std::string(scene->substr(oldScenePrefix.size())));
    }
    return saved != original || !std::ranges::all_of(hintKeys, [&](auto key) { return saved.contains(key); });
}

void run(Game& game) {
    if (hasLostPickaxe(game)) game.items.push_back(Item::pickaxe);
    // Loading skipped the items that no longer exist ("camera", "hints"); this takes them out of the file.
    game.core.saveItems();
    game.inventory.loadItems();
}

}  // namespace dv::patchfile
