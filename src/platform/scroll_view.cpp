/*
 * Scrolls content behind a fixed window by moving one group along an axis. `ScrollView` only
 * forwards to a shared `Scroller`, and a default-made one has none and answers with empty values.
 * A touch first sets a grip; once it has gone far enough it becomes a drag, in which `follow`
 * moves the content with the finger and `letGo` ends in a glide or a return to the limits. The
 * offset is read from the content itself, so there is no second copy to keep in step.
 */
#include "platform/scroll_view.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/runtime.hpp"

namespace platform {
namespace {

// Also the shortest reach for which a released drag glides on.
constexpr double dragSlop = 10;
/// How much of a drag beyond the limits the content follows.
constexpr double stretch = 0.35;
/// A fling's speed is that of the drag's last moments.
constexpr Millis speedWindow{100};
constexpr Millis glideTime{900};
constexpr Millis settleTime{250};

}  // namespace

class ScrollView::Scroller {
public:
    Scroller(Runtime& runtime, const Handle& parent, Area area, const ScrollOptions& scrolling)
        : options(scrolling), view(parent.group(area.center)), runtime_(runtime) {
        const Area window{Point{}, area.size};
        extent_ = along({area.size.width, area.size.height});
        view.setClip(window).touchArea(window).blockTouches();
        // The outer group sits at the window's top left corner and stays there; only the inner one
        // moves, so its position is the offset.
        content = view.group({window.left(), window.top()}).group();
        glass = view.touchArea(window);
        moveTo(options.startMargin);
    }

    double offset() const { return along(content.position()); }
    // A glide still running would otherwise move the content away again.
    void moveTo(double offset) const { content.cancelTweens().set(poseAt(offset)); }

    void settle() const {
        if (limited(offset()) != offset()) glideTo(limited(offset()), settleTime);
    }

    bool touch(const Touch& touch) {
        const double finger = along(view.toLocal(touch.at));
        if (touch.began()) {
            runtime_.display.watchTouch(glass);
            // Must be set before `startDrag`, which writes to it.
            grip_ = Grip{finger, offset()};
            // A touch that catches the moving content is not meant for what happens to pass under it.
            if (content.tweening()) startDrag(touch);
        }
        if (!grip_) return false;
        if (!grip_->dragging && std::abs(finger - grip_->finger) > dragSlop) startDrag(touch);

        // Kept in a local, because the grip is gone by the time the result is returned.
        const bool dragging = grip_->dragging;
        if (dragging && touch.phase != Touch::Phase::cancelled) follow(finger);
        if (touch.over()) {
            if (dragging) letGo();
            grip_.reset();
        }
        return dragging;
    }

    bool wheel(const WheelEvent& event) const {
        const auto receivers = runtime_.display.receiversAt(event.at);
        // Anything that lies over the glass at that point keeps the wheel from scrolling.
        if (receivers.empty() || receivers.front() != glass) return false;
        moveTo(limited(offset() - event.scrollY * options.wheelStep));
        return true;
    }

    ScrollOptions options;
    Handle view;
    Handle content;
    /// Lies over the content, to see every touch first.
    Handle glass;

private:
    struct Sample {
        Millis time;
        double finger;
    };
    struct Grip {
        double finger;
        double offset;
        bool dragging = false;
        std::deque<Sample> trail = {};
    };

    double along(Point point) const { return options.axis == Axis::vertical ? point.y : point.x; }
    Pose poseAt(double offset) const {
        return options.axis == Axis::vertical ? Pose{.y = offset} : Pose{.x = offset};
    }
    double limited(double offset) const {
        // The start margin wins when the content is shorter than the window. With an extent of 400
        // and margins of 10 and 20, a length of 1000 allows -620 to 10, while a length of 100
        // allows only 10.
        return std::min(options.startMargin, std::max(offset, extent_ - options.endMargin - options.length));
    }
    void glideTo(double offset, Millis time) const {
        content.cancelTweens().to(poseAt(offset), time, Ease::outCubic);
    }

    void startDrag(const Touch& touch) {
        grip_->dragging = true;
        runtime_.display.takeOverTouch(glass, touch);
    }

    void follow(double finger) {
        // Measured from where the grip began, not from the last move, so the stretch below does
        // not add up.
        const double wanted = grip_->offset + finger - grip_->finger;
        // Within the limits both ends are equal and the content follows fully; 100 units beyond a
        // limit it goes only 35 beyond.
        moveTo(std::lerp(limited(wanted), wanted, stretch));

        const Millis now = runtime_.clock.now();
        grip_->trail.push_back({now, finger});
        while (now - grip_->trail.front().time > speedWindow) grip_->trail.pop_front();
    }

    /// In units a millisecond.
    double speed() const {
        // A drag that was cancelled before it moved the content has no samples.
        if (grip_->trail.empty()) return 0;
        const Sample first = grip_->trail.front();
        const Sample last = grip_->trail.back();
        if (first.time == last.time) return 0;
        return (last.finger - first.finger) / static_cast<double>((last.time - first.time).count());
    }

    void letGo() const {
        // The glide's curve sets out at three times its mean speed.
        const double reach = speed() * static_cast<double>(glideTime.count()) / 3;
        // This also keeps a reach of 0 out of the division below.
        if (std::abs(reach) < dragSlop || limited(offset()) != offset()) return settle();
        const double target = limited(offset() + reach);
        // A glide cut short by a limit gets less time in proportion, so it still sets out at the
        // finger's speed. At 1 unit a millisecond the reach is 300; if only 100 are left, it takes
        // 300 ms instead of 900.
        glideTo(target, std::chrono::round<Millis>(glideTime * ((target - offset()) / reach)));
    }

    Runtime& runtime_;
    double extent_ = 0;
    std::optional<Grip> grip_;
};

ScrollView::ScrollView(Runtime& runtime, const Handle& parent, Area area, const ScrollOptions& options)
    : scroller_(std::make_shared<Scroller>(runtime, parent, area, options)) {
    // The callbacks share ownership of the scroller, so they do not depend on this `ScrollView`
    // staying alive.
    scroller_->glass.onTouch([scroller = scroller_](const Touch& touch) { return scroller->touch(touch); });
    if (const auto scope = parent.scope(); scope && options.wheelStep != 0)
        runtime.wheel.listen(
            *scope, [scroller = scroller_](const WheelEvent& event) { return scroller->wheel(event); });
}

Handle ScrollView::view() const {
    return scroller_ ? scroller_->view : Handle();
}

Handle ScrollView::content() const {
    return scroller_ ? scroller_->content : Handle();
}

double ScrollView::length() const {
    return scroller_ ? scroller_->options.length : 0;
}

void ScrollView::setLength(double length) const {
    if (!scroller_) return;
    // Set first, since `settle` works out the limits from it.
    scroller_->options.length = length;
    scroller_->settle();
}

double ScrollView::offset() const {
    return scroller_ ? scroller_->offset() : 0;
}

void ScrollView::setOffset(double offset) const {
    if (scroller_) scroller_->moveTo(offset);
}

}  // namespace platform
