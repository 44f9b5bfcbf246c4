#pragma once

#include "lib/platform_names.hpp"
#include "tables/item.hpp"

namespace dv {

/// The satchel: the items held, five to a page, and the one that is selected. The HUD builds what it shows.
class Inventory {
public:
    explicit Inventory(Game& game) : game_(game) {}

    bool holds(Item item) const;
    /// Hides the item's picture in the scene, if there is one. An item not held yet is saved and shown.
    void addItemToInventory(Item item, const Handle& sceneObject = {});
    void removeItemFromInventory(Item item);
    void clearSelectedItem();

    /// Rebuilds the page, which drops the selection. Jumping to the last page also flashes the newest item.
    void loadItems(bool jumpToLast = false);
    void previousItems();
    void nextItems();

    void showItemsHolder();
    void hideItemsHolder();

    /// The item's thumbnail; empty unless it is on the page shown.
    Handle thumbnailOf(Item item) const;

private:
    int itemCount() const;
    int lastPageStart() const;
    Point slotOf(int itemNumber) const;
    void turnPage(int direction);
    void touchThumbnail(Item item, Point slot);

    Game& game_;
    std::vector<std::pair<Item, Handle>> thumbnails_;
};

}  // namespace dv
