// The two screens that frame the game: a box is unpacked, layer by layer, down to a letter.

#include <fmt/core.h>

#include <utility>

#include "lib/look.hpp"
#include "ui/screens.hpp"
#include "ui/shared/navigation.hpp"

namespace dv::ui {
namespace {

// What differs between the two screens. Story takes its pictures, positions and texts from here
// and runs the same code for both.
struct Chapter {
    std::string_view name;  ///< As in its pictures' names.
    Point itemsInside;
    Point itemsAbove;
    bool hasPhoto;
    double continueX;
    Text letter;
    double widePanelHeight;
};

constexpr Chapter opening{"intro", {490, 303}, {521, 439}, true, 706, Text::storyIntroText, 380};
constexpr Chapter ending{"exit", {493, 310}, {514, 440}, false, 806, Text::storyExitText, 350};

// The constructor stacks the layers hidden, unpack() reveals them on arrival, and stepIntoPhoto()
// leaves through the photo. Both scripts use members after their waits, so the story has to live
// as long as they run.
class Story {
public:
    Story(Screen& screen, const Chapter& chapter) : screen_(screen), game_(screen.game) {
        const auto layer = [&](std::string_view name, Point at) {
            const std::string path =
                fmt::format("images/objects_story/obj_story_{}_{}.jpg", chapter.name, name);
            return screen.view.image(path, at).hide();
        };
        screen.view.image(fmt::format("images/scenes_story/scene_story_{}.jpg", chapter.name),
                          game_.center());
        itemsInside_ = layer("items_inside", chapter.itemsInside);
        itemsAbove_ = layer("items_above", chapter.itemsAbove);
        // Without a photo the handle stays empty, which is what unpack() tests before it exchanges
        // the layers.
        if (chapter.hasPhoto) photo_ = layer("photo", game_.center());
        letter_ = layer("letter", game_.center());
        continue_ = look::RisingContinue(game_, screen.view, chapter.continueX);
        translation_ = look::translatedTextPanel(game_, screen.view, chapter.letter,
                                                 game_.device.isWide ? chapter.widePanelHeight : 445);

        // In unpack() the letter is complete 800 + 2200 + 2000 + 1000 = 6000 ms after it starts.
        // This delay has the same length, so a change to those waits calls for a change here.
        if (game_.core.langNotEnglish()) screen.after(6000ms, [this] { translation_.fadeIn(1000ms); });
        screen.onResize([this] { continue_.settle(); });
        screen.onArrival([this] {
            game_.core.saveCurrentScene(screen_.id(), Music::story);
            unpack();
        });
    }

    void onContinue(Action action) const { continue_.view().onPress(std::move(action)); }

    Script stepIntoPhoto() const {
        // Comes before the first wait, so that a second press cannot start the script again while
        // it runs.
        continue_.view().setEnabled(false);
        screen_.click();
        if (translation_.alpha() == 1) translation_.fadeOut(1000ms);
        screen_.sound(Sfx::mapOpen, 0.2);
        letter_.fadeOut(1000ms);
        continue_.view().fadeOut(1000ms);

        co_await screen_.wait(2000ms);
        photo_.to({.x = game_.centerX + 180, .y = game_.centerY - 300, .scale = 4, .rotation = 2}, 1500ms);
        // Shorter than the photo's 1500 ms, so the music and the scene change while the photo is
        // still growing.
        co_await screen_.wait(600ms);
        game_.core.swapMusic(Music::story, Music::main);
        game_.core.fadeToScene(SceneId::bridge_trail, 1000ms);
    }

private:
    Script unpack() const {
        co_await screen_.wait(800ms);
        screen_.sound(Sfx::introLetter, 3);
        itemsInside_.fadeIn(1200ms);

        co_await screen_.wait(2200ms);
        screen_.sound(Sfx::takeItem, 0.2);
        itemsAbove_.fadeIn(1000ms);

        co_await screen_.wait(2000ms);
        screen_.sound(Sfx::mapOpen, 0.3);
        // Waiting for the fade itself, and not just starting it, holds back the exchange below
        // until the letter is opaque.
        co_await letter_.fadeIn(1000ms);

        continue_.rise();
        // The photo takes the items' place behind the finished letter, ready to be uncovered when
        // stepIntoPhoto() fades the letter out.
        if (photo_) {
            itemsInside_.hide();
            itemsAbove_.hide();
            photo_.show();
        }
    }

    Screen& screen_;
    Game& game_;
    Handle itemsInside_;
    Handle itemsAbove_;
    Handle photo_;
    Handle letter_;
    look::RisingContinue continue_;
    Handle translation_;
};

}  // namespace

void storyIntro(Screen& screen) {
    const auto& story = screen.keep<Story>(screen, opening);
    // The action holds a reference to the story, so it relies on the screen keeping that object in
    // place.
    story.onContinue([&story] { story.stepIntoPhoto(); });
}

void storyExit(Screen& screen) {
    Game& game = screen.game;
    // The exchange returns the former value, so the steps are saved when the ending is first
    // reached and not on later visits.
    if (!std::exchange(game.steps[Step::completedGame], true)) game.core.saveSteps();
    screen.keep<Story>(screen, ending).onContinue(leadTo(screen, SceneId::ui_related_games));
}

}  // namespace dv::ui
