/*
 * Keeps the satchel's contents, page and selection in the shared game state and has the satchel
 * bar draw them. Adding, removing and turning pages all end in loadItems(), which rebuilds the
 * thumbnails from that state. Item numbers count from 1, so the item with number n is at index n -
 * 1.
 */
#include "lib/inventory.hpp"

#include <algorithm>

#include "lib/game.hpp"

namespace dv {
namespace {

constexpr int pageSize = 5;

}  // namespace

bool Inventory::holds(Item item) const {
    return std::ranges::count(game_.items, item) > 0;
}

void Inventory::addItemToInventory(Item item, const Handle& sceneObject) {
    sceneObject.cancelTweens().hide();  // A fade-in or a glow would bring it back.
    // The picture is hidden even for an item already held, but the item is not added twice, and
    // there is no sound or flash.
    if (holds(item)) return;

    game_.core.playSoundFX(Sfx::takeItem, 0.3);
    game_.items.push_back(item);
    game_.core.saveItems();
    loadItems(true);
    if (!game_.itemsHolderOpen) showItemsHolder();
}

void Inventory::removeItemFromInventory(Item item) {
    std::erase(game_.items, item);
    game_.core.saveItems();
    game_.hud.satchel.hideSelection();  // also a label that is still fading out
    loadItems();
}

void Inventory::clearSelectedItem() {
    game_.currentSelectedItem.reset();
    game_.hud.satchel.hideSelection();
}

void Inventory::loadItems(bool jumpToLast) {
    if (game_.currentSelectedItem) clearSelectedItem();
    int& first = game_.startItemNumber;
    // first refers to the game state, so the correction is kept. If the sixth of six items is
    // removed while its page is shown, 6 > 5 leads back to the page that starts at 1. With no
    // items, first is 1 and last is 0, and the loop below does not run.
    if (jumpToLast || first > itemCount()) first = lastPageStart();
    const int last = std::min(itemCount(), first + pageSize - 1);

    const SatchelBar& bar = game_.hud.satchel;
    const Handle page = bar.startPage(first > 1, last < itemCount());
    thumbnails_.clear();
    for (int number = first; number <= last; ++number) {
        const Item item = game_.items[static_cast<std::size_t>(number - 1)];
        const Point slot = slotOf(number);
        const Handle thumbnail = page.image("images/item_thumbs/" + std::string(nameOf(item)) + ".jpg", slot);
        thumbnail.onPress([this, item, slot] { touchThumbnail(item, slot); });
        thumbnails_.emplace_back(item, thumbnail);
    }
    if (jumpToLast && last > 0) bar.flash(slotOf(last));
}

void Inventory::previousItems() {
    turnPage(-1);
}

void Inventory::nextItems() {
    turnPage(1);
}

void Inventory::turnPage(int direction) {
    game_.core.playClick();
    // Going back from the first page gives max(1, -4) = 1. A step past the end is put right by
    // loadItems().
    game_.startItemNumber = std::max(1, game_.startItemNumber + direction * pageSize);
    // Reset before loadItems(), which would otherwise call clearSelectedItem() and cut the fade
    // short by hiding the label at once.
    game_.currentSelectedItem.reset();
    game_.hud.satchel.fadeSelection();
    loadItems();
}

void Inventory::touchThumbnail(Item item, Point slot) {
    if (!game_.itemsHolderOpen) return;  // the satchel is sliding shut
    game_.core.playSoundFX(Sfx::selectItem);
    // A clue opens its own screen and never becomes the selected item. Touching another item
    // selects it, and touching it again puts it away.
    if (isClue(item)) {
        game_.hud.hide();
        clearSelectedItem();
        game_.core.fadeToScene(SceneId::ui_clues, 450ms, {.clue = item});
    } else if (game_.currentSelectedItem == item) {
        game_.currentSelectedItem.reset();
        game_.hud.satchel.fadeSelection();
    } else {
        game_.currentSelectedItem = item;
        game_.hud.satchel.showSelection(slot, game_.core.getItemLabel(item));
    }
}

void Inventory::showItemsHolder() {
    game_.itemsHolderOpen = true;
    game_.core.playSoundFX(Sfx::inventoryOpen, 0.4);
    game_.hud.satchel.showPhotoCount(game_.slideshow.size());
    game_.hud.satchel.open();
    if (game_.settings.hintsCooldownSecondsLeft > 1) {
        game_.hints.showCooldownTimer();
    } else {
        game_.hints.hideCooldownTimer();
    }
}

void Inventory::hideItemsHolder() {
    if (!game_.itemsHolderOpen) return;
    // Cleared before close(), which reads it to find where the bar slides to. It also makes
    // thumbnails deaf to touches during the slide.
    game_.itemsHolderOpen = false;
    game_.core.playSoundFX(Sfx::inventoryClose, 0.4);
    clearSelectedItem();
    game_.hud.satchel.close();
}

Handle Inventory::thumbnailOf(Item item) const {
    const auto found = std::ranges::find(thumbnails_, item, &std::pair<Item, Handle>::first);
    return found == thumbnails_.end() ? Handle() : found->second;
}

int Inventory::itemCount() const {
    return static_cast<int>(game_.items.size());
}

// Whole-number division finds the page: 5 items give 4 / 5 * 5 + 1 = 1, and 6 items give 5 / 5 * 5
// + 1 = 6. An empty satchel gives 1.
int Inventory::lastPageStart() const {
    return std::max(0, itemCount() - 1) / pageSize * pageSize + 1;
}

// Item 7 is second on its page: 6 % 5 = 1, which puts it at centerX.
Point Inventory::slotOf(int itemNumber) const {
    return {game_.centerX - 100 + 100 * ((itemNumber - 1) % pageSize), SatchelBar::slotY};
}

}  // namespace dv
