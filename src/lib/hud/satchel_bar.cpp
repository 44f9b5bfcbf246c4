/*
 * Draws the satchel's corner button and the item bar, and slides the bar in and out at the bottom
 * edge. Whether the bar counts as open is not kept here but in game_.itemsHolderOpen, which the
 * caller has to set before open() or close(), because barY() works out the slide's target from it.
 * Both create methods must have run before that, as opening and closing touch the bar and the
 * corner pictures alike.
 */
#include "lib/hud/satchel_bar.hpp"

#include "lib/game.hpp"
#include "lib/look.hpp"

namespace dv {
namespace {

constexpr double barHeight = 110;
constexpr double buttonRise = 15;
constexpr double buttonScale = 0.8;
constexpr Millis slideTime = 250ms;
constexpr Millis fadeTime = 200ms;

}  // namespace

void SatchelBar::createBar(const Handle& parent, HintsButton& hintsButton) {
    groupItemsHolder = parent.group({0, barY()});
    groupItemsHolder.image("images/hud/hud_items_holder.png", {game_.centerX, 55}).blockTouches();
    createItemRow();
    createToolButtons(hintsButton);
    page_ = groupItemsHolder.group();

    // A resize moves the bottom edge, so a slide under way is dropped and the bar is put straight
    // at its new height. If the bar is closed, the buttons are lowered here too: the slide just
    // cancelled may have been the one from close() that would have lowered them at its end.
    game_.runtime.resize.listen(game_.runtime.scope, [this] {
        groupItemsHolder.cancelTweens().setY(barY());
        if (!game_.itemsHolderOpen) lowerButtons();
    });
}

void SatchelBar::createItemRow() {
    const Handle& bar = groupItemsHolder;
    const double middle = game_.centerX;
    // The arrows stand 76 outside the outer slots: Inventory places its five thumbnails from
    // middle - 100 to middle + 300.
    btnItemsLeft = bar.image("images/hud/hud_btn_left.png", {middle - 176, slotY}).hide();
    btnItemsLeft.onPress([this] { game_.inventory.previousItems(); });
    btnItemsRight = bar.image("images/hud/hud_btn_right.png", {middle + 376, slotY}).hide();
    btnItemsRight.onPress([this] { game_.inventory.nextItems(); });
    itemBorder_ = bar.image("images/hud/hud_item_border.png", {middle - 130, slotY}).hide();
    itemLabelTextBg_ = bar.roundedRect({middle, -22, 326, 34}, 5, platform::black).hide();
    itemLabelText_ = bar.text("", {middle, -23}, look::goldText(24)).hide();
    itemAddedFlash_ = bar.image("images/hud/hud_item_added_flash.png", {middle - 130, slotY}).hide();
}

void SatchelBar::createToolButtons(HintsButton& hintsButton) {
    const Handle& bar = groupItemsHolder;
    hintsButton.create(game_, bar);
    btnHUDPostcard = bar.image("images/hud/hud_btn_postcard.png", {140, 55}).setScale(buttonScale);

    const Handle camera = bar.group({205, 100});
    btnHUDCamera = camera.image("images/hud/hud_btn_camera.png").setScale(buttonScale);
    photoCount_.bubble = camera.image("images/hud/hud_camera_count_bubble.png", {-27, -18});
    photoCount_.bubble.setScale(buttonScale);
    photoCount_.text = camera.text("", {-28, -19}, {.size = 14, .width = 50});
    photoCount_.setCount(0);

    // The heights are read while nothing has moved yet, and later rises and drops are measured
    // from them. The camera enters as its whole group, so that the count bubble rises with it; it
    // also starts 100 ms ahead of the other two.
    risers_ = {{hintsButton.view(), hintsButton.view().y(), 150ms},
               {btnHUDPostcard, btnHUDPostcard.y(), 150ms},
               {camera, camera.y(), 50ms}};
}

void SatchelBar::createButton(const Handle& parent) {
    const Handle corner = parent.group();
    corner.image("images/hud/hud_bg_shadow_left.png");
    satchelClosed = corner.image("images/hud/hud_satchel_closed.png").setScale(buttonScale);
    satchelClosed.onPress([this] { game_.inventory.showItemsHolder(); });
    satchelOpen = corner.image("images/hud/hud_satchel_open.png").setScale(buttonScale).hide();
    satchelOpen.onPress([this] { game_.inventory.hideItemsHolder(); });
    game_.keepPlaced(game_.runtime.scope, corner, [this] {
        return Point{game_.screenLeft + 50, game_.screenBottom - 55};
    });
}

// With screenBottom at 640 the bar's top lies at 530 when open, and at 640, just out of sight,
// when closed.
double SatchelBar::barY() const {
    return game_.screenBottom - (game_.itemsHolderOpen ? barHeight : 0);
}

void SatchelBar::open() const {
    satchelClosed.hide();
    satchelOpen.show();
    groupItemsHolder.cancelTweens().to({.y = barY()}, slideTime, Ease::outSine);
    // The target comes from restY and not from the present height, so opening twice does not lift
    // a button twice: the postcard button rests at 55 and goes to 40 each time.
    for (const auto& [object, restY, delay] : risers_) {
        object.cancelTweens().to({.y = restY - buttonRise}, 750ms, Ease::outBack, delay);
    }
}

void SatchelBar::close() const {
    stopFlash();
    satchelOpen.hide();
    satchelClosed.show();
    // The buttons drop only once the bar is out of sight. Reopening during the slide cancels it,
    // and the drop with it.
    groupItemsHolder.cancelTweens().to({.y = barY()}, slideTime, Ease::inSine).then([this] {
        lowerButtons();
    });
}

void SatchelBar::lowerButtons() const {
    for (const Riser& riser : risers_) riser.object.cancelTweens().setY(riser.restY);
}

Handle SatchelBar::startPage(bool hasPrevious, bool hasNext) const {
    btnItemsLeft.show(hasPrevious);
    btnItemsRight.show(hasNext);
    // The same group serves for each page, so handles to the earlier thumbnails are of no use
    // after this call. The page comes to the front here; showSelection() then lifts the border
    // above it.
    page_.removeChildren();
    page_.toFront().cancelTweens().hide().fadeIn(fadeTime);
    return page_;
}

// Fading in for 800 ms and out for 1200 ms fills the 2000 ms of the turn. Without stopFlash()
// first, a second flash would start at the 45 degrees where the last one ended and would not turn.
void SatchelBar::flash(Point slot) const {
    stopFlash();
    itemAddedFlash_.toFront().setPosition(slot).to({.rotation = 45}, 2000ms);
    itemAddedFlash_.fadeIn(800ms).then([this] { itemAddedFlash_.fadeOut(1200ms); });
}

void SatchelBar::stopFlash() const {
    itemAddedFlash_.cancelTweens().hide().setRotation(0);
}

void SatchelBar::showSelection(Point slot, std::string_view label) const {
    itemBorder_.toFront().setPosition(slot).show();
    itemLabelTextBg_.cancelTweens().to({.alpha = 0.7}, fadeTime);
    itemLabelText_.cancelTweens().setText(label).fadeIn(fadeTime);
}

// The words vanish at once, because the text is emptied before the fade; what is seen fading is
// the dark panel behind them.
void SatchelBar::fadeSelection() const {
    itemBorder_.hide();
    itemLabelTextBg_.cancelTweens().fadeOut(fadeTime);
    itemLabelText_.cancelTweens().setText("").fadeOut(fadeTime);
}

void SatchelBar::hideSelection() const {
    itemBorder_.hide();
    hideLabel();
}

void SatchelBar::hideLabel() const {
    itemLabelTextBg_.cancelTweens().hide();
    itemLabelText_.cancelTweens().hide();
}

}  // namespace dv
