/*
 * Shows the map as one large sheet that is dragged, zoomed and tapped. The pictures, the fog and
 * the player's marker are children of the sheet, so moving or scaling it carries them along. The
 * scale lives in the saved settings, while centerPoint_ remembers which point of the map a zoom
 * should keep central; a drag updates it. A touch that hardly moved counts as a tap and may start
 * a journey to a visited place, and otherwise the screen closes back to the place of play.
 */
#include <fmt/core.h>

#include <cmath>

#include "ui/map_view.hpp"
#include "ui/screens.hpp"
#include "ui/shared/navigation.hpp"

namespace dv::ui {
namespace {

using platform::Key;

// The furthest a finger may stray along either axis, in screen units, for its touch to count as a
// tap.
constexpr double tapSlop = 5;
constexpr double zoomStep = 0.1;
constexpr double shrunkButton = 0.4;

void addQuarters(const Handle& sheet) {
    sheet.touchArea(Area::between({}, {mapColumns * mapCellWidth, mapRows * mapCellHeight}));
    sheet.image("images/map/map_1.jpg", {864, 952});
    sheet.image("images/map/map_2.jpg", {2448, 952});
    sheet.image("images/map/map_3.jpg", {864, 2856});
    sheet.image("images/map/map_4.jpg", {2448, 2856});
}

void addFog(const Handle& sheet, const MapScenes& visited) {
    // shade must stay first: the array below is zero-initialised, which makes it the cover of
    // cells that no place claims.
    enum class Cover { shade, mask, none };
    // Cells are numbered from 1, so there is one extra element and index 0 is unused.
    std::array<Cover, mapCellCount + 1> covers{};
    for (const MapPlace& place : mapPlaces) {
        // A visited place clears its own cell and the cells of its path, an unvisited one masks
        // its own. Where places share a cell, the later one in the table decides.
        covers.at(place.cell) = visited[place.key] ? Cover::none : Cover::mask;
        if (!visited[place.key]) continue;
        for (const int cell : place.pathCells) covers.at(cell) = Cover::none;
    }
    for (int cell = 1; cell <= mapCellCount; ++cell) {
        const Area area{centerOfCell(cell), Size{mapCellWidth, mapCellHeight}};
        if (covers.at(cell) == Cover::mask) sheet.image("images/map/mask.png", area.center);
        if (covers.at(cell) == Cover::shade) sheet.rect(area, platform::black).setAlpha(0.6);
    }
}

/// The marker's glow breathes at the scenery's pace, since nothing else moves on the map at rest.
Script pulse(Handle glow) {
    // The handle is taken by value because the coroutine goes on after its caller has returned,
    // and the loop ends once the handle is empty.
    while (glow) {
        co_await glow.to({.alpha = 1}, 1000ms, Ease::linear, {}, Pace::ambient);
        co_await glow.to({.alpha = 0}, 1000ms, Ease::linear, {}, Pace::ambient);
    }
}

/// Marks where the player is, and returns that point of the map.
Point addMarker(const Handle& sheet, SceneId scene) {
    const auto key = mapKeyOf(scene);
    // A scene without a place on the map puts the marker at the map's top left corner.
    const Handle marker = sheet.group(key ? centerOfCell(mapPlaceOf(*key).cell) : Point{});
    pulse(marker.image("images/map/glow.png").hide());
    pulse(marker.image("images/map/glow2.png").setScale(1.2).hide());
    return marker.position();
}

class MapScreen {
public:
    explicit MapScreen(Screen& screen) : screen_(screen), game_(screen.game), sheet_(screen.view.group()) {
        addQuarters(sheet_);
        addFog(sheet_, game_.mapScenes);
        centerPoint_ = addMarker(sheet_, placeOfPlay(game_));
        // Needs the marker's point from the line above, so that the map opens on the player.
        sheet_.setScale(scale()).setPosition(positionCenteredOn(centerPoint_, scale(), game_));
        sheet_.onTouch([this](const Touch& touch) {
            drag(touch);
            return true;
        });
        addButtons();
        screen.onKey([this](const platform::KeyEvent& event) {
            const bool closes = event.goesBack() ||
                                (event.down && (event.key == Key::enter || event.key == Key::numPadEnter));
            if (closes) close();
            return closes;
        });
    }

private:
    // zoomTo stores the new scale before the sheet starts to move, so during a zoom this is
    // already the final value.
    double scale() const { return game_.settings.mapScale; }

    void addButtons() {
        const Handle shadow = screen_.view.image("images/hud/hud_bg_shadow_right.png");
        // The HUD's own map button has just shrunk in the same place, so the two look like one.
        mapButton_ = screen_.view.image("images/hud/hud_map.png").setScale(shrunkButton);
        zoomIn_ = screen_.view.image("images/map/btn_zoom_in.png").setScale(0.6);
        zoomOut_ = screen_.view.image("images/map/btn_zoom_out.png").setScale(0.6);
        dimZoomButtons();
        screen_.layOut([this, shadow] {
            mapButton_.setPosition({game_.screenRight - 45, game_.screenBottom - 50});
            shadow.setPosition(mapButton_.position());
            zoomIn_.setPosition({game_.screenLeft + 55, game_.screenBottom - 55});
            zoomOut_.setPosition({game_.screenLeft + 130, game_.screenBottom - 55});
        });
        screen_.onArrival([this] { mapButton_.to({.scale = 1}, 400ms); });

        zoomIn_.onPress([this] { zoomTo(scale() + zoomStep); });
        zoomOut_.onPress([this] {
            game_.runtime.system.print(fmt::format("{:g}", scale() - zoomStep));
            zoomTo(scale() - zoomStep);
        });
        mapButton_.onPress([this] {
            // The button has scale 1 only at rest. While it grows on arrival or shrinks after a
            // press it ignores presses, so it closes the screen once.
            if (mapButton_.xScale() != 1) return;
            mapButton_.cancelTweens().to({.scale = shrunkButton}, 400ms);
            close();
        });
    }

    void dimZoomButtons() const {
        // Dimmed where another step would be refused: at 1 for zooming in, and at 0.2 for zooming
        // out.
        zoomIn_.setAlpha(scale() > 0.9 ? 0.3 : 0.8);
        zoomOut_.setAlpha(scale() < 0.3 ? 0.3 : 0.8);
    }

    void zoomTo(double wanted) {
        const double next = std::round(wanted * 1000) / 1000;  // Sums of tenths drift.
        // The lower bound sits just under 0.2, so 0.2 is accepted and 0.1 is not. A press during a
        // running zoom is dropped, not queued.
        if (next < 0.19 || next > 1 || zooming_.running()) return;
        game_.settings.mapScale = next;
        game_.core.saveSettings();
        dimZoomButtons();

        const Point target = positionCenteredOn(centerPoint_, next, game_);
        zooming_ = sheet_.to({.x = target.x, .y = target.y, .scale = next}, 200ms).then([this, target] {
            game_.runtime.system.print(fmt::format("moved to:\n{:g}\n{:g}", target.x, target.y));
        });
    }

    void drag(const Touch& touch) {
        if (touch.began()) {
            sheet_.captureTouch();
            // With the sheet at (-300, -200) and the finger at (400, 300) the grip is (700, 500).
            // A move to (420, 300) then puts the sheet at (-280, -200), so the same spot stays
            // under the finger.
            grip_ = touch.at - sheet_.position();
        } else if (grip_ && touch.moved()) {
            sheet_.setPosition(limitPan(touch.at - *grip_, scale(), game_));
        } else if (grip_) {
            // Reached by whatever ends a touch that began on the sheet. Without a grip, stray
            // events do nothing.
            grip_.reset();
            letGo(touch);
        }
    }

    void letGo(const Touch& touch) {
        const Point travel = touch.at - touch.start;
        // The centre moves against the finger, and by more when zoomed out: at scale 0.5, dragging
        // 100 to the left moves it 200 to the right on the map.
        centerPoint_ = centerPoint_ - travel * (1 / scale());
        game_.runtime.system.print(fmt::format("{:g}\n{:g}\n--", centerPoint_.x, centerPoint_.y));
        if (std::abs(travel.x) > tapSlop || std::abs(travel.y) > tapSlop) return;
        if (const auto* destination = destinationAt(touch.at, sheet_.position(), scale(), game_.mapScenes)) {
            travelTo(*destination);
        }
    }

    void travelTo(const FastTravelPoint& destination) const {
        Core& core = game_.core;
        // Leaves nothing to press during the fade. The keys still work, which is why close()
        // checks for a scene change.
        for (const Handle& button : {zoomIn_, zoomOut_, mapButton_}) button.hide();
        screen_.sound(Sfx::button3);
        screen_.sound(Sfx::mapOpen, 0.3);
        for (const Music music : {Music::puzzle, Music::main, Music::vavide, Music::mirror})
            core.fadeOutAudio(music);
        screen_.after(200ms, [this] { screen_.sound(Sfx::flash1); });
        core.playAudioDelay(destination.music);
        core.fadeWhiteToScene(destination.scene, 800ms);
    }

    void close() const {
        // A journey has changed the music already, so it cannot be called off.
        if (game_.core.isChangingScene()) return;
        screen_.sound(Sfx::mapOpen, 0.3);
        game_.core.fadeToScene(placeOfPlay(game_));
    }

    Screen& screen_;
    Game& game_;
    Handle sheet_;
    Handle mapButton_;
    Handle zoomIn_;
    Handle zoomOut_;
    Point centerPoint_;          ///< The point of the map that a zoom brings to the screen's centre.
    std::optional<Point> grip_;  ///< From the sheet's corner to the finger that holds it.
    // Lets zoomTo see whether the last zoom is still under way.
    Task zooming_;
};

}  // namespace

void map(Screen& screen) {
    screen.keep<MapScreen>(screen);
}

}  // namespace dv::ui
