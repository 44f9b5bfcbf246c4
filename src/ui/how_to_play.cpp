/*
 * Lays the tutorial's pages side by side in one strip and slides that strip so that one page at a
 * time is in view. The pages table, the dots and the demos share one index, and current_ holds the
 * page in view or being turned to. A press on a side area or a dot goes through turnTo, which
 * winds down the old demo, slides the strip and starts the new demo when the slide ends. A resize
 * recomputes the strip's scale and left edge, from which stripAt derives each page's position.
 */
#include <algorithm>
#include <deque>

#include "ui/screens.hpp"
#include "ui/shared/hand_demo.hpp"
#include "ui/shared/page.hpp"

namespace dv::ui {
namespace {

using Encore = Lesson::Encore;

struct Page {
    Text text;
    Lesson lesson;
};

// The order here is the order of the pages. A new row also needs room among the dots, whose
// spacing in addPage is fixed.
constexpr Page pages[] = {
    {Text::howToPlayText1, {"scene_1", "scene_1_door_open", {810, 390}, {790, 390}}},
    {Text::howToPlayText2, {"scene_2", "scene_2_box_open", {790, 380}, {760, 380}}},
    {Text::howToPlayText3, {"scene_3", "scene_3_item_taken", {590, 380}, {560, 380}, Encore::none, 500ms}},
    {Text::howToPlayText4, {"scene_4", "scene_4_after_back", {180, 480}, {130, 480}}},
    {Text::howToPlayText5, {"scene_5", "scene_5_open_inventory", {160, 580}, {100, 660}}},
    {Text::howToPlayText6,
     {"scene_5_open_inventory", "scene_6_item_selected", {490, 580}, {430, 660}, Encore::flames}},
    {Text::howToPlayText7, {"scene_7", "scene_7_clue", {240, 230}, {210, 230}}},
    {Text::howToPlayText8, {"scene_5_open_inventory", "scene_8_camera", {310, 580}, {250, 680}}},
    {Text::howToPlayText9, postcardLesson},
    {Text::howToPlayText10, {"scene_9", "scene_10_hint", {360, 580}, {310, 660}}},
    {Text::howToPlayText11, {"scene_9", "scene_10_map", {860, 580}, {1000, 660}}},
    {Text::howToPlayText12, {"scene_10_map", "scene_12_fast_travel", {620, 290}, {580, 290}}},
};
constexpr int pageCount = std::size(pages);

constexpr Point firstPageCorner{239, 200};
// From one page's left edge to the next at full size: a page's width plus a gap of 70.
constexpr double pagePitch = canvasSize.width * HandDemo::scale + 70;
constexpr double pageHeight = canvasSize.height * HandDemo::scale;
/// The canvas's height that the text above the pages at their full size, and the dots below them, need.
constexpr double roomForTheLargeLayout = 700;

class HowToPlay {
public:
    explicit HowToPlay(Screen& screen) : screen_(screen), game_(screen.game) {
        const bool compact = isCompact(game_);
        screen.view.image("images/scenes_core/scene_howtoplay.jpg", game_.center());
        title_ = pageTitle(screen, Text::btnHowToPlay, 45, compact ? 35 : 50);
        text_ = screen.view.text("", {game_.centerX, 0}, look::whiteText(compact ? 22 : 24, 760));
        dotRow_ = screen.view.group();
        strip_ = screen.view.group(firstPageCorner);
        for (int index = 0; index < pageCount; ++index) addPage(index);
        // The first layout leaves the title where pageTitle put it, unless the layout is compact.
        placeTextAndDots(false);
        screen.onResize([this] { placeTextAndDots(true); });

        screen.view.touchArea({100, 405, 200, 330}).onPress([this] { turnTo(current_ - 1); });
        screen.view.touchArea({924, 405, 200, 330}).onPress([this] { turnTo(current_ + 1); });
        backButtonAndKeys(screen, compact ? BackButtonPlace{{85, 50}, 0.7, {85, 50}} : BackButtonPlace{},
                          SceneId::ui_main_menu);

        // Needs the dots from addPage, since it looks up the current one.
        announcePage();
        // No turn leads to the first page, so its demo is started by hand.
        demos_.front().start();
    }

private:
    void addPage(int index) {
        demos_.emplace_back(screen_, strip_, Point{pagePitch * index, 0}, pages[index].lesson, 3);
        // Twelve dots 80 apart span 880, so starting 440 left of the centre puts the last one 440
        // right of it.
        const Handle dot =
            dotRow_.circle({game_.centerX - 440 + 80 * index, 0}, 16).setStroke({platform::white, 4});
        dot.onPress([this, index] {
            if (index == current_) return game_.runtime.system.print("Same slide number");
            turnTo(index);
        });
        dots_.push_back(dot);
    }

    /// By the window's shape now, which a resize changes: a wide window shows less of the canvas's height.
    void placeTextAndDots(bool resized) {
        const bool compact = isCompact(game_) || isShort();
        if (compact || resized) title_.setY(game_.screenTop + (compact ? 35 : 70));
        fitText();
        // The text moves first, because fitStrip reads its position to find where the pages may
        // begin.
        const auto place = [&](double textBelowTop, double dotsAboveBottom) {
            text_.setY(game_.screenTop + textBelowTop);
            dotRow_.setY(game_.screenBottom - dotsAboveBottom);
            fitStrip(dotsAboveBottom);
        };
        // Shown heights under 700 count as compact, those from 700 to 750 take the last case, and
        // taller ones the roomy spacing.
        if (compact) return place(80, 30);
        if (game_.shownHeight() > 750) return place(160, 120);
        place(110, 60);
    }

    bool isShort() const { return game_.shownHeight() < roomForTheLargeLayout; }

    /// Where the screen is short, the text keeps to the room between the title and the pages.
    void fitText() const {
        if (game_.device.isWide || isShort())
            shrinkToFit(text_, {760, 42});
        else
            text_.setScale(1);
    }

    /// Where the screen is short, as a wide one, the text would lie under the pages, so they shrink into the
    /// room between it and the dots.
    void fitStrip(double dotsAboveBottom) {
        const double top = std::max(firstPageCorner.y, text_.y() + 40);
        const double room = game_.screenBottom - dotsAboveBottom - 25 - top;
        // The cap at 1 means that spare room never enlarges the pages.
        stripScale_ = std::min(1.0, room / pageHeight);
        // Half a pitch less half the gap of 70 is half a page, so a shrunk page is centred. At
        // full size the fixed corner applies.
        stripLeft_ = stripScale_ < 1 ? game_.centerX - pagePitch * stripScale_ / 2 + 35 * stripScale_
                                     : firstPageCorner.x;
        // A turn that the resize cuts short lands at once, and its page's demonstration begins as it would.
        const bool turning = strip_.tweening();
        // During a turn current_ already names the new page, so the strip lands there and not on
        // the page it was leaving.
        strip_.cancelTweens()
            .setScale(stripScale_)
            .setPosition({stripAt(current_), stripScale_ < 1 ? top : firstPageCorner.y});
        if (turning) demos_.at(current_).start();
    }

    double stripAt(int page) const { return stripLeft_ - pagePitch * stripScale_ * page; }

    void turnTo(int index) {
        // The side areas pass current_ - 1 and current_ + 1 unchecked, so on the first page -1
        // arrives here and nothing happens.
        if (index < 0 || index >= pageCount) return;
        // Must come before current_ changes, or the wrong demo would wind down.
        demos_.at(current_).windDown();
        current_ = index;
        // A second turn during the slide replaces the first and sets off from wherever the strip
        // is.
        strip_.cancelTweens().to({.x = stripAt(index)}, 800ms, Ease::outCubic).then([this] {
            demos_.at(current_).start();
        });
        announcePage();
    }

    void announcePage() const {
        for (const Handle& dot : dots_)
            dot.setFill(dot == dots_.at(current_) ? platform::white : platform::transparent);
        text_.setText(screen_.text(pages[current_].text));
        // The scale depends on the length of the caption, so each new one is fitted again.
        fitText();
    }

    Screen& screen_;
    Game& game_;
    Handle title_;
    Handle text_;
    Handle dotRow_;
    Handle strip_;
    std::vector<Handle> dots_;
    std::deque<HandDemo> demos_;
    int current_ = 0;
    double stripScale_ = 1;
    double stripLeft_ = firstPageCorner.x;
};

}  // namespace

void howToPlay(Screen& screen) {
    screen.keep<HowToPlay>(screen);
}

}  // namespace dv::ui
