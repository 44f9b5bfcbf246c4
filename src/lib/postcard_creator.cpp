/*
 * Lays a picture of the view over the game, shrinks it to a card and lets the player change its
 * greeting and share it. `open` builds the layer and the picture; only when the shrinking ends are
 * the greeting, logos and controls added, because they are placed by the card's final height. What
 * belongs in the saved picture goes into `card_`, and the controls go beside it into `layer_`.
 * `layer_` also serves as the sign that the creator is open, and `close` empties it.
 */
#include "lib/postcard_creator.hpp"

#include <utility>

#include "lib/game.hpp"
#include "lib/look.hpp"

namespace dv {
namespace {

constexpr double cardWidth = 760;
constexpr Millis fadeTime = 200ms;
constexpr std::array greetings{Text::postcardGreeting1, Text::postcardGreeting2, Text::postcardGreeting3,
                               Text::postcardGreeting4, Text::postcardGreeting5, Text::postcardGreeting6};

TextStyle embossed(const Game& game, double size, double width) {
    return {.font = game.fontNameGeorgiaBold, .size = size, .width = width, .emboss = platform::Emboss{}};
}

}  // namespace

PostcardCreator::PostcardCreator(Game& game) : game_(game), whileOpen_(game.runtime.clock) {}

void PostcardCreator::open(const Handle& view) {
    if (isOpen() || !view) return;
    greetingIndex_ = 0;
    layer_ = game_.runtime.display.root().group();
    look::backdrop(layer_, 0.8);
    card_ = layer_.group(game_.center());
    const Handle picture = card_.image(game_.runtime.graphics.capture(*view.node()), {});
    // The remainder makes the choice go round: after index 5, the last of six, comes (5 + 1) % 6 =
    // 0.
    picture.onPress([this] { showGreeting((greetingIndex_ + 1) % greetings.size()); });

    game_.hud.hide();
    game_.core.playSoundFX(Sfx::bling1);

    // A picture of 1024 by 768 is scaled by 760 / 1024, about 0.74, which makes the card 570 high.
    const double scale = cardWidth / picture.size().width;
    picture.to({.scale = scale}, fadeTime).then([this, height = picture.size().height * scale] {
        decorateCard(height);
        addControls(height);
    });
}

void PostcardCreator::decorateCard(double cardHeight) {
    const Handle print = card_.group();
    // Places count from the card's centre with y growing downwards. On a card 570 high the
    // greeting sits at -285 + 50 = -235, near the top edge.
    const Point greetingPlace{0, -cardHeight / 2 + 50};
    // The black copy is added before the embossed one and 2 units off, so that it lies behind as a
    // shadow. Both must get the same text, which `showGreeting` sees to.
    greetingShadow_ =
        print.text("", greetingPlace + Point{2, 2},
                   {.font = game_.fontNameGeorgiaBold, .size = 47, .width = 740, .fill = platform::black});
    greeting_ = print.text("", greetingPlace, embossed(game_, 47, 740));
    showGreeting(greetingIndex_);
    print.image("images/objects/obj_main_menu_title.png", {0, cardHeight / 2 - 75}).setScale(0.3);
    print.image("images/objects_core/launch_logo.png", {-340, cardHeight / 2 - 40}).setScale(0.2);
    print.hide().fadeIn(fadeTime);
}

void PostcardCreator::addControls(double cardHeight) {
    Core& core = game_.core;
    const Point center = game_.center();
    const bool wide = game_.device.isWide;

    // It is the only way out, so it must stay on the screen when the window is reshaped.
    const Handle back = layer_.image("images/hud/hud_btn_back.png").setScale(wide ? 0.6 : 0.7);
    // The place is given as a function, because the screen's edges can change while the creator is
    // open.
    game_.keepPlaced(whileOpen_, back, [this, wide] {
        return Point{game_.screenLeft, game_.screenTop} + (wide ? Point{85, 50} : Point{70, 70});
    });
    back.onPress([this] { close(fadeTime); });

    const Handle captions = layer_.group(center);
    captions.text(core.getLangText(Text::postcardTapToChangeGreeting), {0, -cardHeight / 2 - 30},
                  embossed(game_, 16, 710));
    captions.text(core.getLangText(Text::postcardShareWithFriends), {440, -160}, embossed(game_, 16, 100));
    captions.hide().fadeIn(fadeTime);

    layer_.image("images/buttons/btn_share.png", center + Point{440, -80})
        .setScale(0.5)
        .show(!game_.config.publishOnDesktop)
        .onPress([this] { share(); });

    // Added last, so that it covers the card and the other controls once `share` shows it.
    loadingOverlay_ = layer_.group().hide();
    look::backdrop(loadingOverlay_, 0.8);
    loadingOverlay_.text(core.getLangText(Text::loading), center, look::whiteText(30, 750));

    // On these systems sharing leaves the game, and coming back is the only sign that it is over.
    if (game_.device.isGoogle || game_.device.isAmazon || game_.config.publishForAppStore == Store::samsung) {
        game_.runtime.lifecycle.listen(whileOpen_, [this](platform::Lifecycle event) {
            if (event == platform::Lifecycle::resume) close(0ms);
        });
    }
}

void PostcardCreator::showGreeting(std::size_t index) {
    greetingIndex_ = index;
    const std::string text = game_.core.getLangText(greetings.at(index));
    greeting_.setText(text);
    greetingShadow_.setText(text);
}

void PostcardCreator::share() {
    if (sharePause_.running()) return;
    sharePause_ = game_.runtime.scope.wait(pauseBetweenShares);
    game_.analytics.logEvent("Postcard Create", "Shared");
    game_.core.playClick();
    const bool shared = game_.postcard.shareNew(card_);
    // The overlay stays up until the game resumes and the listener closes the creator. After a
    // failure it stays hidden, and the player can go on.
    loadingOverlay_.show(shared && (game_.device.isGoogle || game_.device.isAmazon));
}

void PostcardCreator::close(Millis fade) {
    game_.core.playClick();
    // Ends the listening and the placing of the back button, so a later resume cannot close the
    // creator again.
    whileOpen_.clear();
    loadingOverlay_.hide();
    // Emptying `layer_` at once makes `isOpen` false while the old layer still fades. That layer
    // is disabled, so its buttons take no more presses, and the copy held by the callback removes
    // it at the end.
    const Handle closing = std::exchange(layer_, {}).setEnabled(false);
    closing.fadeOut(fade).then([closing] { closing.remove(); });
    game_.hud.show();
}

}  // namespace dv
