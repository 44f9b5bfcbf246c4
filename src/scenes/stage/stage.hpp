#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "scenes/stage/hotspot.hpp"
#include "scenes/stage/screen.hpp"

namespace dv {

/// A visit to one of the play scenes. The scene's function says what kind of scene it is and lays out
/// its pictures and hotspots, bottom to top; the stage supplies the background, the bookkeeping on
/// arrival, the HUD and the way back from a close-up.
///
/// Handlers may capture the stage by reference and handles by value.
class Stage : public Screen {
public:
    using Build = void (*)(Stage&);

    Stage(Game& owner, platform::Visit& visit, Build build);

    /// The picture and all in it: what a zoom enlarges and a wide screen shifts.
    const Handle content;

    // The kind of scene. One that names none is a cut-scene: nothing is saved and no HUD shows.

    void location(Music music) { music_ = music; }
    void closeUp(SceneId parent, Music music);
    /// A close-up with the puzzle track, which gives way to the parent's on the way back.
    void puzzleCloseUp(SceneId parent, Music parentMusic);

    void fastTravelPoint(Step tooltipShown);
    void shiftWhenWide(double y) const;
    /// For a scene that brings the HUD up itself, later or never.
    void withoutHud() { showsHud_ = false; }
    /// Lets a text in the message bar stay up when the scene is left.
    void keepMessageOnLeaving() { keepsMessage_ = true; }

    // Pictures, each on top of those before it.

    /// Only for a background that is not the usual JPEG named after the scene, or not the lowest layer.
    Handle background(std::string_view path);
    Handle image(std::string_view path, Point at) const { return layer_.image(path, at); }
    Handle hidden(std::string_view path, Point at) const { return image(path, at).hide(); }
    /// Shown if the flag is set already.
    Handle patch(std::string_view path, Point at, Step flag) const { return image(path, at).show(is(flag)); }
    /// Shown if the first flag is set already and the second is not.
    Handle patch(std::string_view path, Point at, Step from, Step until) const {
        return image(path, at).show(is(from) && !is(until));
    }
    /// Hidden if the flag is set already.
    Handle imageUntil(std::string_view path, Point at, Step flag) const {
        return image(path, at).show(!is(flag));
    }
    /// A crystal ball on its pedestal: shown and glowing if it has been placed.
    Handle placedBall(std::string_view path, Point at, Step placed) const;
    ItemObject item(Item item, std::string_view path, Point at);
    /// Whatever `lay` lays, hotspots too, goes into `group` and moves with it.
    void layIn(const Handle& group, const Action& lay);

    // Hotspots.

    Hotspot& hotspot(Area area);
    /// By its corners in the scene.
    Hotspot& polygonHotspot(const std::vector<Point>& corners);
    /// Makes a picture answer touches while it is visible.
    Hotspot& hotspot(const Handle& picture);
    /// A hotspot that only leads elsewhere.
    Hotspot& exit(Area area) { return hotspot(area); }
    /// Hears touches begin on an object that has its own handler, such as a button of the HUD.
    void overhear(const Handle& object, Action action) const;

    // The game.

    bool is(Step flag) const { return game.steps[flag]; }
    bool selected(Item item) const { return game.currentSelectedItem == item; }
    void record(const Progress& progress) const { dv::record(game, progress); }
    void set(Step flag) const { record({.sets = {flag}}); }
    void say(Text key, Millis time = Message::displayTime) const { game.message.show(key, time); }
    /// Fades this scene's track out, and the next one in a moment later.
    void swapMusic(Music next) const;
    void shake(int steps = 60, int magnitude = 7) const;
    /// Takes the photo a moment from now, even if the player leaves in between.
    void photograph(Photo photo) const;

    // Close-ups.

    const Handle& backButton() const { return backButton_; }
    /// What the back button and the back keys do, unless the scene has its own way back.
    void goBack() const;
    void replaceWayBack(Action action) { wayBack_ = std::move(action); }
    void setBackClickVolume(double volume) { backClickVolume_ = volume; }
    /// Hides the back button and the HUD: the puzzle is solved and is about to lead back by itself.
    void beginPuzzleReturn() const;
    /// Leads back to the parent, which then plays its `solvedReveal`; unless the player has gone back
    /// first, in which case the parent is already on its way and shows the solved state plainly.
    void returnSolved() const;
    /// Both, with a wait between them.
    void puzzleReturn(Millis wait) const;
    /// The usual end of a puzzle: the progress is saved, a lock springs, and after a pause the player is led
    /// back. Does nothing if the progress's first flag is set already.
    void solve(const Progress& progress, Millis wait = 500ms, Sfx lock = Sfx::unlock1,
               double volume = 0.5) const;
    /// In the parent, on arrival from the solved puzzle: `undo` at once puts back the unsolved look, and
    /// `open` plays the opening a little later.
    void solvedReveal(Action undo, Action open);

private:
    /// Whether a change to another scene has been asked for, which nothing here should overtake.
    bool isLeaving() const { return game.core.destination() != id(); }
    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;
    void swapMusicBack() const;

    Build build_;
    std::optional<Music> music_;
    std::optional<SceneId> parent_;
    std::optional<Music> parentMusic_;
    Handle layer_ = content;
    Handle background_;
    Handle backButton_;
    Action wayBack_ = [this] { goBack(); };
    double backClickVolume_ = 1;
    bool showsHud_ = true;
    bool keepsMessage_ = false;
};

struct SceneEntry {
    SceneId id;
    Stage::Build build;
};

/// Makes play scenes known to the scene manager.
void addScenes(Game& game, std::initializer_list<SceneEntry> scenes);

}  // namespace dv
