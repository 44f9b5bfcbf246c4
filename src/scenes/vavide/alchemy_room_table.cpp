/*
 * Lets the player put the ingredients into three dishes and, once the last is in, plays the
 * grinding that leaves powder in the mortar. `Table` fills a dish through `place`, which saves the
 * choice and the flag and may then start `makePowder`, which awaits `grind` in the middle. The
 * saved state runs ahead of the animation, so a later visit is built from the flags, whatever was
 * still playing.
 */
#include <algorithm>

#include "scenes/vavide/ingredients.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

constexpr Step ground = Step::itemPowderCreated;
constexpr DishSpots dishSpots{{{512, 424}, {619, 526}, {819, 500}}};
constexpr std::array<Area, 3> dishAreas{{{514, 410, 160, 100}, {630, 515, 160, 100}, {823, 493, 160, 100}}};

constexpr platform::Pose pestleRight{.x = 780, .y = 230, .rotation = 45};
constexpr platform::Pose pestleDown{.x = 720, .y = 300};
constexpr platform::Pose pestleLeft{.x = 670, .y = 270, .rotation = -45};

class Table {
public:
    explicit Table(Stage& stage) : stage_(stage) {
        const std::string folder = "images/puzzles/vavide_alchemy_room_table/";
        lyingPestle_ = stage.image(folder + "pestal_down.jpg", {841, 394});
        powder_ = stage.item(Item::powder, folder + "powder_in_mortar.jpg", {705, 315})
            .takeOnce(ground, Text::takePowder, Step::itemPowderTaken);
        raisedPestle_ = stage.hidden(folder + "pestal_up.png", {}).setAnchor(0.5, 0.8).set(pestleRight);
        mixture_ = stage.hidden(folder + "items_in_mortar.png", {699, 319});
        for (std::size_t i = 0; i < ingredients.size(); ++i)
            inDishes_[i] = layIngredient(stage, ingredients[i], dishSpots);

        // Lies over the powder, so it is enabled only until the powder has been made.
        mortar_ = stage.hotspot({715, 330, 200, 160}).say(Text::alchemyRoomTableMortar)
            .object().setEnabled(!stage.is(ground));
        for (int dish = 1; dish <= 3; ++dish) addDish(dish);
    }

private:
    void addDish(int dish) {
        Hotspot& touch = stage_.hotspot(dishAreas.at(dish - 1));
        // A filled dish swallows the touch, whatever item is selected, so no two ingredients share
        // a dish.
        touch.when([this, dish] { return isFilled(dish); }).nothing();
        for (std::size_t i = 0; i < ingredients.size(); ++i)
            touch.with(ingredients[i].item).run([this, i, dish] { place(i, dish); });
        touch.describe(Text::alchemyRoomTableDish);
    }

    bool isFilled(int dish) const {
        return std::ranges::any_of(ingredients, [&](const Ingredient& one) {
            // The dish number counts only together with the flag: by itself it may be left from a
            // placing that was not recorded.
            return stage_.is(one.added) && stage_.game.settings.*one.dish == dish;
        });
    }

    void place(std::size_t index, int dish) {
        const Ingredient& ingredient = ingredients.at(index);
        stage_.sound(Sfx::addItemToDish, 0.5);
        inDishes_.at(index).setPosition(dishSpots.at(dish - 1)).show();
        stage_.game.settings.*ingredient.dish = dish;
        // Saved before the flag is recorded, so that a flag found set has its dish number stored.
        stage_.game.core.saveSettings();

        const bool isLast = std::ranges::all_of(ingredients, [&](const Ingredient& one) {
            // The flag of the ingredient being placed is not set until `record` below, so it is
            // matched by its item instead.
            return one.item == ingredient.item || stage_.is(one.added);
        });
        Progress progress{.sets = {ingredient.added}, .spends = {ingredient.item}};
        // Goes into the same record as the last ingredient, so leaving during the animation does
        // not cost the player the powder.
        if (isLast) progress.sets.push_back(ground);
        stage_.record(progress);
        if (isLast) makePowder();
    }

    Script makePowder() {
        stage_.game.hud.hide();
        stage_.backButton().hide();
        co_await stage_.wait(500ms);

        mortar_.setEnabled(false);
        for (const Handle& ingredient : inDishes_) ingredient.fadeOut(500ms);
        co_await stage_.wait(500ms);
        stage_.sound(Sfx::addItemsMortar, 0.5);
        co_await mixture_.fadeIn(500ms);

        lyingPestle_.fadeOut(700ms);
        co_await raisedPestle_.fadeIn(700ms);
        co_await grind();
        // Not awaited, so the two pestles cross-fade while the HUD and the back button return.
        lyingPestle_.fadeIn(700ms);
        raisedPestle_.fadeOut(700ms);

        stage_.game.hud.show();
        stage_.backButton().fadeIn(300ms);
    }

    Script grind() {
        // The powder was laid below the mixture and appears as the mixture fades. The descent of
        // 500 ms and five strokes of 500 ms take the same 3000 ms as that fade.
        powder_.show();
        mixture_.fadeOut(3000ms);
        co_await raisedPestle_.to(pestleDown, 500ms);
        stage_.sound(Sfx::grindItemsMortar);
        static constexpr std::array strokes{pestleLeft, pestleDown, pestleRight, pestleDown, pestleLeft};
        for (const platform::Pose& stroke : strokes) co_await raisedPestle_.to(stroke, 500ms);
    }

    Stage& stage_;
    Handle lyingPestle_;
    Handle raisedPestle_;
    Handle powder_;
    Handle mixture_;
    Handle mortar_;
    std::array<Handle, ingredients.size()> inDishes_;
};

}  // namespace

void alchemyRoomTable(Stage& stage) {
    stage.closeUp(SceneId::vavide_alchemy_room, Music::vavide);
    stage.shiftWhenWide(-40);

    stage.keep<Table>(stage);
    stage.exit({120, 260, 240, 400}).swapMusic(Music::puzzle).fade(SceneId::vavide_alchemy_room_tubes);
}

}  // namespace dv::vavide
