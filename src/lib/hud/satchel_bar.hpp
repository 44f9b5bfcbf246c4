#pragma once

#include "lib/hud/count_badge.hpp"

namespace dv {

class HintsButton;

/// The satchel's button and the bar that it raises from the bottom edge. `Inventory` decides what they show.
class SatchelBar {
public:
    static constexpr double slotY = 59;

    explicit SatchelBar(Game& game) : game_(game) {}

    void createBar(const Handle& parent, HintsButton& hintsButton);
    void createButton(const Handle& parent);

    void open() const;
    void close() const;

    /// Empties the page and fades it in again. Returns the group that takes the thumbnails.
    Handle startPage(bool hasPrevious, bool hasNext) const;
    void flash(Point slot) const;
    void showPhotoCount(std::size_t count) const { photoCount_.setCount(count); }

    void showSelection(Point slot, std::string_view label) const;
    void fadeSelection() const;
    void hideSelection() const;
    void hideLabel() const;

    Handle groupItemsHolder;
    Handle satchelClosed;
    Handle satchelOpen;
    Handle btnItemsLeft;
    Handle btnItemsRight;
    Handle btnHUDPostcard;
    Handle btnHUDCamera;

private:
    /// A button that pops up out of the bar as it opens.
    struct Riser {
        Handle object;
        double restY;
        Millis delay;
    };

    void createItemRow();
    void createToolButtons(HintsButton& hintsButton);
    double barY() const;
    void lowerButtons() const;
    void stopFlash() const;

    Game& game_;
    Handle page_;
    Handle itemBorder_;
    Handle itemLabelTextBg_;
    Handle itemLabelText_;
    Handle itemAddedFlash_;
    CountBadge photoCount_;
    std::vector<Riser> risers_;
};

}  // namespace dv
