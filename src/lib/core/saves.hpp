#pragma once

#include "lib/platform_names.hpp"
#include "platform/json.hpp"
#include "tables/music.hpp"
#include "tables/scene_id.hpp"

namespace dv {

/// The saved files: one JSON document for each table, in the documents folder, always written whole.
class Saves {
public:
    /// Brings an older version's settings up to date before they are read; says whether it changed them.
    using SettingsRepair = std::function<bool(platform::Json&)>;

    explicit Saves(Game& game) : game_(game) {}

    /// A failure leaves the last good file and one line on the console.
    void saveTable(const platform::Json& table, std::string_view file);
    /// Nothing for a file that is missing or damaged. A damaged one is moved aside, not lost.
    std::optional<platform::Json> loadTable(std::string_view file);
    void deleteTable(std::string_view file);

    /// Replaces the game's six tables by the saved ones, where there are any.
    void loadSavedTables(const SettingsRepair& repair);

    void saveSettings();
    void saveSteps();
    void saveItems();
    void saveMap();
    void saveSlideshow();
    void savePostcards();
    /// Makes `scene` the place where play resumes.
    void saveCurrentScene(SceneId scene, Music music);

    /// Brings a running hint cooldown to disk, at most once in ten seconds, on the systems that may end the
    /// game without warning.
    void saveSettingsIfHintCooldownTimer();
    void savePeriodically();
    void cancelSavePeriodically();

protected:
    /// Empties the flags, the satchel, the photos and the map, and deletes their files.
    void deleteProgress();

private:
    std::optional<platform::Json> loadLike(const platform::Json& kind, std::string_view file);
    void setAside(std::string_view file);

    Game& game_;
    // The objects as they were read, so that keys the game does not know go back into their files.
    platform::Json savedSettings_;
    platform::Json savedSteps_;
    platform::Json savedMap_;
    std::optional<std::int64_t> timeLastSaveForHintCooldown_;
    Task savePeriodicallyTimer_;
};

}  // namespace dv
