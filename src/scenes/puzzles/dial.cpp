/*
 * Lets the player turn a dial by dragging a grip around its centre. A touch that begins on the
 * grip stores the angle between dial and finger, moves keep that angle, and the release reports
 * the final rotation to the caller.
 */
#include "scenes/puzzles/dial.hpp"

namespace dv {
namespace {

class Dial {
public:
    Dial(Stage& stage, const Handle& grip, Handle dial, std::function<void(double)> onRelease)
        : game_(stage.game), dial_(std::move(dial)), onRelease_(std::move(onRelease)) {
        grip.onTouch([this, grip](const Touch& touch) {
            // Capturing keeps the drag going when the finger leaves the grip.
            if (touch.began()) grip.captureTouch();
            return follow(touch);
        });
    }

private:
    bool follow(const Touch& touch) {
        const double finger = angleBetween(dial_.position(), dial_.parent().toLocal(touch.at));
        if (touch.began()) {
            // Keeps the dial from jumping to the finger: with the dial at 30 and the finger at 100
            // the lead is -70, so moving to 120 turns the dial to 50.
            lead_ = dial_.rotation() - finger;
        } else if (!lead_) {
            return false;  // a touch that began elsewhere is passing over
        } else if (touch.moved()) {
            dial_.setRotation(finger + *lead_);
            tick();
        } else {
            release();
        }
        return true;
    }

    void tick() {
        // Lets the turning sound finish before it is played again, as moves arrive in quick
        // succession.
        if (game_.runtime.mixer.isPlaying(channel_)) return;
        channel_ = game_.core.playSoundFX(Sfx::wheelDialTurn, 0.1);
    }

    void release() {
        lead_.reset();
        double rotation = dial_.rotation();
        // Brings the angle back by one turn, so -30 is reported as 330.
        if (rotation < 0) rotation += 360;
        if (rotation > 360) rotation -= 360;
        dial_.setRotation(rotation);
        onRelease_(rotation);
    }

    Game& game_;
    Handle dial_;
    std::function<void(double)> onRelease_;
    std::optional<double> lead_;  ///< of the dial over the finger, while it is held
    int channel_ = 0;
};

}  // namespace

void makeDial(Stage& stage, const Handle& grip, const Handle& dial, std::function<void(double)> onRelease) {
    stage.keep<Dial>(stage, grip, dial, std::move(onRelease));
}

}  // namespace dv
