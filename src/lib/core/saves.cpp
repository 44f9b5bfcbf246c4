/*
 * Moves the game's tables between memory and their JSON files. Saving turns a table into text at
 * once and leaves the writing to the chores; loading finishes those chores first, so it sees the
 * latest files. Flags are stored as objects with one boolean for each name, and the items, photos
 * and postcards as arrays of names. A file that cannot be used is set aside and its table starts
 * from the defaults or empty. The periodic timer only concerns a running hint cooldown.
 */
#include "lib/core/saves.hpp"

#include <algorithm>

#include "lib/game.hpp"
#include "platform/files.hpp"
#include "tables/settings_file.hpp"

namespace dv {
namespace {

using platform::Json;

constexpr std::string_view settingsFile = "table_settings.json";
constexpr std::string_view stepsFile = "table_steps.json";
constexpr std::string_view itemsFile = "table_items.json";
constexpr std::string_view mapFile = "table_map.json";
constexpr std::string_view slideshowFile = "table_slideshow.json";
constexpr std::string_view postcardsFile = "table_postcards.json";

constexpr Millis savePeriod = 30s;
constexpr std::int64_t secondsBetweenCooldownSaves = 10;

template <class E>
FlagSet<E> readFlags(const Json& saved) {
    FlagSet<E> flags;
    // A name that is missing from the file, or whose value is not a boolean, reads as false, so a
    // flag added later starts unset in an old save.
    for (const E flag : allOf<E>()) flags[flag] = saved[nameOf(flag)].boolean().value_or(false);
    return flags;
}

template <class E>
const Json& writeFlags(const FlagSet<E>& flags, Json& saved) {
    for (const E flag : allOf<E>()) saved.set(nameOf(flag), flags[flag]);
    return saved;
}

/// The names that `accept` makes something of, each once.
template <class Value>
std::vector<Value> readNames(const Json& saved, std::optional<Value> (*accept)(std::string_view)) {
    std::vector<Value> values;
    for (const Json& name : saved.elements()) {
        const auto value = accept(name.string().value_or(""));
        // Unknown names and repeats are dropped and the order is kept: `["camera", "pickaxe",
        // "pickaxe"]` gives one pickaxe, since "camera" is no longer an item.
        if (value && std::ranges::count(values, *value) == 0) values.push_back(*value);
    }
    return values;
}

template <class E>
Json writeNames(const std::vector<E>& values) {
    Json names = Json::array();
    for (const E value : values) names.push(nameOf(value));
    return names;
}

std::optional<std::string> parsePostcard(std::string_view name) {
    return isPostcardFileName(name) ? std::optional<std::string>(name) : std::nullopt;
}

}  // namespace

// The path and the text are made here and captured by value, so the chore writes the table as it
// was at this call, whatever changes before it runs.
void Saves::saveTable(const Json& table, std::string_view file) {
    platform::System& system = game_.runtime.system;
    game_.runtime.chores.post(
        [&system, path = system.pathOf(file), name = std::string(file), content = table.dump()] {
            if (const auto error = platform::writeFileAtomically(path, content))
                system.print("Could not save " + name + ": " + error.message());
        });
}

std::optional<Json> Saves::loadTable(std::string_view file) {
    // Saves and deletions may still be waiting; without this, the file read could be older than
    // the last save.
    game_.runtime.chores.finish();
    const std::string path = game_.runtime.system.pathOf(file);
    if (!platform::fileExists(path)) return std::nullopt;
    auto table = Json::parse(platform::readFile(path).value_or(""));
    if (!table) setAside(file);
    return table;
}

// `kind` is an empty object or array that shows the expected shape. A file holding `[]` where the
// steps belong is valid JSON but is set aside like a damaged one.
std::optional<Json> Saves::loadLike(const Json& kind, std::string_view file) {
    auto table = loadTable(file);
    if (table && (table->isObject() != kind.isObject() || table->isArray() != kind.isArray())) {
        setAside(file);
        return std::nullopt;
    }
    return table;
}

void Saves::setAside(std::string_view file) {
    platform::System& system = game_.runtime.system;
    const auto error = platform::moveFileAside(system.pathOf(file));
    system.print(std::string(file) + " is damaged and " +
                 (error ? "could not be moved aside: " + error.message() : "was moved aside"));
}

void Saves::deleteTable(std::string_view file) {
    // Deletes through the same chores as the writes, so a `loadTable` that follows finishes the
    // deletion before it looks for the file.
    game_.runtime.chores.post([path = game_.runtime.system.pathOf(file)] { platform::removeFile(path); });
}

void Saves::loadSavedTables(const SettingsRepair& repair) {
    const auto load = [this](const Json& empty, std::string_view file) {
        return loadLike(empty, file).value_or(empty);
    };
    savedSteps_ = load(Json::object(), stepsFile);
    game_.steps = readFlags<Step>(savedSteps_);
    game_.items = readNames(load(Json::array(), itemsFile), parse<Item>);
    game_.slideshow = readNames(load(Json::array(), slideshowFile), parse<Photo>);
    savedMap_ = load(Json::object(), mapFile);
    game_.mapScenes = readFlags<MapKey>(savedMap_);
    game_.postcards = readNames(load(Json::array(), postcardsFile), parsePostcard);

    // With no usable settings file, `game_.settings` keeps the values it had and neither the
    // repair nor a save takes place.
    if (auto saved = loadLike(Json::object(), settingsFile)) {
        savedSettings_ = std::move(*saved);
        const bool repaired = repair(savedSettings_);
        game_.settings = readSettings(savedSettings_);
        // Has to follow `readSettings`: saving writes `game_.settings` over the saved object, and
        // before the reading those would still be the defaults.
        if (repaired) saveSettings();
    }
}

void Saves::saveSettings() {
    writeSettings(game_.settings, savedSettings_);
    saveTable(savedSettings_, settingsFile);
}

void Saves::saveSteps() {
    saveTable(writeFlags(game_.steps, savedSteps_), stepsFile);
}

void Saves::saveItems() {
    saveTable(writeNames(game_.items), itemsFile);
}

void Saves::saveMap() {
    saveTable(writeFlags(game_.mapScenes, savedMap_), mapFile);
}

void Saves::saveSlideshow() {
    saveTable(writeNames(game_.slideshow), slideshowFile);
}

void Saves::savePostcards() {
    saveTable(Json::array({game_.postcards.begin(), game_.postcards.end()}), postcardsFile);
}

void Saves::saveCurrentScene(SceneId scene, Music music) {
    game_.settings.currentScene = scene;
    game_.settings.currentSceneMusicType = music;
    saveSettings();
}

void Saves::deleteProgress() {
    for (const auto file : {stepsFile, itemsFile, slideshowFile, mapFile}) deleteTable(file);
    // The objects as read are emptied too, or the next save would bring their unknown keys back
    // into the new files. Settings and postcards are not touched.
    savedSteps_ = savedMap_ = Json::object();
    game_.steps = {};
    game_.items.clear();
    game_.slideshow.clear();
    game_.mapScenes = {};
}

void Saves::saveSettingsIfHintCooldownTimer() {
    const Settings& settings = game_.settings;
    if (!game_.device.isAndroid || !settings.hintsCooldownOn || settings.hintsCooldownSecondsLeft <= 0)
        return;

    const std::int64_t now = game_.runtime.system.wallClock();
    // The first call finds no earlier time and saves. After a save at second 100, a call at 110 is
    // skipped and one at 111 saves. Other calls of `saveSettings` do not move this time.
    if (timeLastSaveForHintCooldown_ && now - *timeLastSaveForHintCooldown_ <= secondsBetweenCooldownSaves) {
        return;
    }
    game_.runtime.system.print("Saving settings file " + std::to_string(settings.hintsCooldownSecondsLeft));
    timeLastSaveForHintCooldown_ = now;
    saveSettings();
}

void Saves::savePeriodically() {
    saveSettingsIfHintCooldownTimer();
    // Stops the earlier timer, so that calling this twice, as `begin` and a later resume do, does
    // not leave two running.
    cancelSavePeriodically();
    savePeriodicallyTimer_ =
        game_.runtime.scope.every(savePeriod, [this] { saveSettingsIfHintCooldownTimer(); });
}

void Saves::cancelSavePeriodically() {
    savePeriodicallyTimer_.cancel();
}

}  // namespace dv
