// Switches for testing: what the satchel holds, the progress flags, and where play resumes.

#include <algorithm>
#include <utility>

#include "platform/table_view.hpp"
#include "ui/screens.hpp"
#include "ui/shared/page.hpp"

namespace dv::ui {
namespace {

using platform::Switch;

constexpr std::string_view toolsTitle = "Developer Tools";
constexpr double headerHeight = 48;

/// What the item switches show: the satchel at the run's first visit, as changed by them alone since.
using ItemStates = std::optional<FlagSet<Item>>;

// Sorted by name because the enumeration follows the story, which makes a flag hard to find in a
// long list.
std::vector<Step> stepsByName() {
    const auto all = allOf<Step>();
    std::vector<Step> steps(all.begin(), all.end());
    std::ranges::sort(steps, {}, nameOf<Step>);
    return steps;
}

// Names that do not parse as a SceneId are skipped, as are scenes outside play, so currentScene
// can only be set to a scene that play can resume in. The order is that of the runtime's list.
std::vector<SceneId> registeredPlayScenes(const Game& game) {
    std::vector<SceneId> scenes;
    for (const std::string& name : game.runtime.scenes.names()) {
        if (const auto scene = parse<SceneId>(name); scene && isPlayScene(*scene)) scenes.push_back(*scene);
    }
    return scenes;
}

// An empty optional marks the first visit, the only time that the satchel is read. An item used up
// in play afterwards still shows as on when the tools are opened again.
FlagSet<Item>& itemStatesOf(Screen& screen) {
    auto& states = screen.memory<ItemStates>();
    if (!states) {
        states.emplace();
        for (const Item item : screen.game.items) (*states)[item] = true;
    }
    return *states;
}

// Shows a main list of three sections, each with its own list of switches that waits off to the
// right. Choosing a section slides the main list out and the section's list in, and going back
// reverses this; openList_ records which of the two states holds. The handlers capture this, so
// the object must stay at its address for as long as the views can call them.
class DeveloperTools {
public:
    explicit DeveloperTools(Screen& screen)
        : screen_(screen), game_(screen.game), itemStates_(itemStatesOf(screen)) {
        screen.view.rect({game_.center(), Size{game_.screenWidth, game_.screenHeight}});
        // The sections are filled before addMainList, which takes its row count and titles from
        // them.
        sections_ = {{{"Items", addList(allOf<Item>(), &DeveloperTools::fillItemRow)},
                      {"Steps", addList(stepsByName(), &DeveloperTools::fillStepRow)},
                      {"Scenes", addList(registeredPlayScenes(game_), &DeveloperTools::fillSceneRow)}}};
        addMainList();
        addHeader();
        // Going back takes two steps from within a section: the first closes its list, the second
        // leaves the scene.
        screen.onBackKey([this, leave = leadTo(screen, SceneId::ui_settings)] {
            if (!openList_) return leave();
            closeList();
        });
    }

private:
    struct Section {
        std::string_view title;
        Handle list;
    };

    double indent() const { return game_.device.isWide ? 50 : 0; }
    // Where the section lists are parked, both when they are built and after they are closed.
    double offToTheRight() const { return game_.screenRight + game_.centerX; }

    Handle addTable(const platform::TableOptions& options) const {
        const Point topLeft = fromTopLeft(game_, {0, headerHeight});
        const Area area =
            Area::between(topLeft, topLeft + Point{game_.screenWidth, game_.screenHeight - headerHeight});
        return platform::TableView(game_.runtime, screen_.view, area, options).view();
    }

    // Here fillRow is one of the member functions below, called with a row and the entry of the
    // same index. The lambda refers to the parameters of this call, so it must not run after
    // addList has returned.
    template <class Entries, class FillRow>
    Handle addList(const Entries& entries, FillRow fillRow) {
        const auto fill = [&](const Handle& row, int index) { (this->*fillRow)(row, entries.at(index)); };
        return addTable({.rowCount = static_cast<int>(entries.size()), .fillRow = fill})
            .setX(offToTheRight());
    }

    void addMainList() {
        mainList_ = addTable({.rowCount = static_cast<int>(sections_.size()),
                              .fillRow = [this](const Handle& row,
                                                int index) { addLabel(row, sections_.at(index).title, 10); },
                              .onSelect = [this](int index) { open(sections_.at(index)); }});
    }

    void addHeader() {
        const Point middle{game_.centerX, game_.screenTop + headerHeight / 2};
        screen_.view.rect({middle, Size{game_.screenWidth, headerHeight}},
                          {Color::rgb255(189, 203, 220), Color::rgb255(110, 110, 110)});
        title_ = screen_.view.text(toolsTitle, middle, {.size = 20});
        Button(screen_.view, {70, middle.y, 128, headerHeight}, "« Back",
               {.fill = platform::transparent,
                .pressedFill = platform::transparent,
                .pressedLabelColor = Color::grey(0, 0.5)},
               [this, leave = leadTo(screen_, SceneId::ui_settings_more_settings)] {
                   if (!openList_) return leave();
                   screen_.click();
                   closeList();
               });
    }

    void addLabel(const Handle& row, std::string_view text, double x) const {
        row.text(text, {indent() + x, 0}, {.size = 14, .fill = Color::grey(0, 0.6)}).setAnchor(0, 0.5);
    }

    // Calls change with the switch's new state after each flip. The returned switch matters only
    // to the scene rows, which have to set one another.
    Switch addSwitch(const Handle& row, std::string_view name, bool on,
                     std::function<void(bool)> change) const {
        addLabel(row, name, 100);
        return {row, {indent() + 50, 0}, on, [this, change = std::move(change)](bool isOn) {
                    screen_.click();
                    change(isOn);
                }};
    }

    void fillItemRow(const Handle& row, Item item) {
        addSwitch(row, nameOf(item), itemStates_[item], [this, item](bool on) {
            // An item already in the satchel stops here, since push_back would list it a second
            // time.
            if (on && game_.inventory.holds(item)) return;
            itemStates_[item] = on;
            if (!on) return game_.inventory.removeItemFromInventory(item);
            game_.items.push_back(item);
            // The item must be in the list before the inventory loads from it.
            game_.inventory.loadItems();
        });
    }

    // Unlike the item rows, this reads the live flag, so progress made in play shows on the next
    // visit. Each flip is saved at once.
    void fillStepRow(const Handle& row, Step step) {
        addSwitch(row, nameOf(step), game_.steps[step], [this, step](bool on) {
            game_.steps[step] = on;
            game_.core.saveSteps();
        });
    }

    // The scene switches act as one choice: exactly the scene that was flipped last becomes
    // currentScene. The callback ignores the new state, so a flip in either direction selects the
    // row's scene and saves it.
    void fillSceneRow(const Handle& row, SceneId scene) {
        const Switch choice =
            addSwitch(row, bareNameOf(scene), game_.settings.currentScene == scene, [this, scene](bool) {
                game_.settings.currentScene = scene;
                game_.core.saveSettings();
            });
        // All go off under the finger, so that its release can only turn one on. If the touch becomes a
        // scroll instead, the old choice comes back.
        choice.view().onTouch([this](const Touch& touch) {
            // The list is read at the time of the touch, so rows added after this one are covered
            // too. While the finger is down the wanted state is off for every row; once the touch
            // is over it is on for currentScene alone.
            for (const auto& [listed, other] : sceneSwitches_) {
                const bool on = touch.over() && game_.settings.currentScene == listed;
                if (!touch.moved() && other.isOn() != on) other.setOn(on);
            }
            return false;
        });
        sceneSwitches_.emplace_back(scene, choice);
    }

    static void slide(const Handle& list, double x) {
        // An earlier slide may still be running, for instance when a list is closed right after
        // opening; it is cancelled so that two tweens do not pull at the same x.
        list.cancelTweens().to({.x = x}, 600ms, Ease::outQuint);
    }

    void open(const Section& section) {
        // The main list can still be tapped while it slides out; without this check a second
        // section would open over the first and the first could no longer be closed.
        if (openList_) return;
        screen_.click();
        openList_ = section.list;
        title_.setText(section.title);
        slide(mainList_, -game_.centerX);
        slide(openList_, game_.centerX);
    }

    // Callers check first that a list is open.
    void closeList() {
        title_.setText(toolsTitle);
        slide(mainList_, game_.centerX);
        // The exchange empties openList_ before the slide ends, so another section can be opened
        // at once and a second step back leaves the scene.
        slide(std::exchange(openList_, {}), offToTheRight());
    }

    Screen& screen_;
    Game& game_;
    FlagSet<Item>& itemStates_;
    // The switches of the scene rows with their scenes, kept so that touching one can update the
    // others.
    std::vector<std::pair<SceneId, Switch>> sceneSwitches_;
    std::array<Section, 3> sections_;
    Handle mainList_;
    Handle openList_;  ///< Empty while the main list is shown.
    Handle title_;
};

}  // namespace

void developerTools(Screen& screen) {
    // The screen holds the object because its handlers are still needed after this function
    // returns.
    screen.keep<DeveloperTools>(screen);
}

}  // namespace dv::ui
