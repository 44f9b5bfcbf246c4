/*
 * Draws modal dialogs in the display's system layer and keeps them as a stack whose last entry is
 * on top. Alerts and the share sheet both go through `open`, which lays a backdrop over the
 * canvas, fills a panel by way of `Column` and pushes the entry. Buttons and keys lead to `close`,
 * which pops the top entry and only then calls out. The panels are scaled to the window when a
 * dialog opens and again at each resize.
 */
#include "platform/dialogs.hpp"

#include <algorithm>
#include <utility>

#include "platform/controls.hpp"
#include "platform/runtime.hpp"

namespace platform {
namespace {

constexpr double panelWidth = 480;
constexpr double padding = 24;
constexpr double innerWidth = panelWidth - 2 * padding;
constexpr double gap = 14;
constexpr double buttonHeight = 44;
constexpr double previewHeight = 260;
constexpr Millis openingTime{120};

constexpr TextStyle titleStyle{.font = systemFontBold, .size = 22, .width = innerWidth};
constexpr TextStyle messageStyle{.size = 17, .width = innerWidth, .fill = Color::grey(0.85)};
constexpr TextStyle pathStyle{.size = 13, .width = innerWidth, .fill = Color::grey(0.75)};
constexpr ButtonStyle buttonStyle{.cornerRadius = 8,
                                  .fill = white.withAlpha(0.12),
                                  .pressedFill = Color::rgb255(72, 155, 224),
                                  .stroke = {white.withAlpha(0.25), 1},
                                  .fontSize = 18};

/// Stacks objects downwards in a panel, then puts the panel's face behind them.
class Column {
public:
    explicit Column(const Handle& panel) : view_(panel.group()) {}

    void addText(const std::string& text, const TextStyle& style) {
        if (!text.empty()) add(view_.text(text, {}, style));
    }

    void addPicture(const std::string& path) {
        const Handle picture = view_.image(path);
        const auto [width, height] = picture.size();
        // The tighter of the two limits wins: a picture of 864 by 1040 gets min(432 / 864, 260 /
        // 1040) = 0.25 and is shown at 216 by 260. Small pictures are enlarged by the same rule.
        add(picture.setScale(std::min(innerWidth / width, previewHeight / height)));
    }

    std::vector<Handle> addButtons(const std::vector<std::string>& labels,
                                   const std::function<void(int)>& onRelease) {
        const int count = static_cast<int>(labels.size());
        // Two buttons get a pitch of (432 + 14) / 2 = 223. Each is then 209 wide and centred 111.5
        // to the left or right, so that the outer edges meet the inner width at 216.
        const double pitch = (innerWidth + gap) / std::max(count, 1);
        const Handle row = view_.group();
        std::vector<Handle> buttons;
        for (int index = 0; index < count; ++index) {
            const Area area{(index - (count - 1) / 2.0) * pitch, 0, pitch - gap, buttonHeight};
            buttons.push_back(
                Button(row, area, labels[index], buttonStyle, [=] { onRelease(index); }).view());
        }
        // Comes on top of the gap that `add` left, so the buttons stand 21 units below the text.
        bottom_ += gap / 2;
        add(row);
        return buttons;
    }

    void finish() const {
        // The gap that `add` left below the last object gives way to the padding.
        const double height = bottom_ - gap + padding;
        view_.roundedRect({0, height / 2, panelWidth, height}, 14, {Color::grey(0.2), Color::grey(0.12)})
            .setStroke({white.withAlpha(0.3), 1})
            .toBack();
        // The contents run from 0 down to `height`; this centres them on the panel's origin, about
        // which `fitToWindow` scales.
        view_.setY(-height / 2);
    }

private:
    void add(const Handle& object) {
        // `size` leaves the object's own scale out, so a shrunk picture would otherwise take up
        // its full height.
        const double height = object.size().height * object.yScale();
        object.setY(bottom_ + height / 2);
        bottom_ += height + gap;
    }

    Handle view_;
    double bottom_ = padding;
};

}  // namespace

// `view` is the whole dialog with its backdrop, and is what gets removed; `panel` is the part that
// is scaled. `buttons` are in the order of the alert's labels, so one index serves for both.
struct Dialogs::Dialog {
    Alert alert;
    std::string sharedFile;
    Handle view;
    Handle panel;
    std::vector<Handle> buttons;
};

Dialogs::Dialogs(Runtime& runtime) : runtime_(runtime), scope_(runtime.clock) {
    runtime.systemKey.listen(scope_, [this](const KeyEvent& event) { return handleKey(event); });
    runtime.resize.listen(scope_, [this] { fitToWindow(); });
}

Dialogs::~Dialogs() {
    clear();
}

void Dialogs::showAlert(Alert alert) {
    // Without a button, no touch could close the alert.
    if (alert.buttons.empty()) alert.buttons = {"OK"};
    open(std::move(alert), "");
}

void Dialogs::showShareSheet(const std::string& path) {
    // Index 0 is "Open". Whichever way the sheet is closed, `close` sends the resume event after
    // this call.
    const auto onClose = [this, path](int button) {
        if (button == 0) runtime_.system.openFile(path);
    };
    open({"", path, {"Open", "Close"}, onClose}, path);
}

const Dialogs::Alert* Dialogs::alert() const {
    return isOpen() ? &open_.back().alert : nullptr;
}

std::string Dialogs::sharedFile() const {
    return isOpen() ? open_.back().sharedFile : std::string();
}

Area Dialogs::buttonBounds(int index) const {
    // With no dialog open, the index wraps round to a huge number and `at` throws, as it does for
    // a button that does not exist.
    return open_.at(open_.size() - 1).buttons.at(index).bounds();
}

void Dialogs::clear() {
    for (const Dialog& dialog : std::exchange(open_, {})) dialog.view.remove();
}

void Dialogs::open(Alert alert, const std::string& sharedFile) {
    const Area canvas = runtime_.display.canvas();
    const Handle view = runtime_.display.systemLayer().group().setScope(scope_);
    // Everything in the dialog takes touches at once, although it starts out faint.
    view.setAlpha(0.1).fadeIn(openingTime);
    // Takes whatever touch the panel's objects decline, so that none reaches the game or a dialog
    // further down.
    view.rect(canvas, black.withAlpha(0.55)).onTouch([](const Touch&) { return true; });

    const Handle panel = view.group(canvas.center);
    Column column(panel);
    column.addText(alert.title, titleStyle);
    if (!sharedFile.empty()) column.addPicture(sharedFile);
    column.addText(alert.message, sharedFile.empty() ? messageStyle : pathStyle);
    auto buttons = column.addButtons(alert.buttons, [this](int index) { close(index); });
    column.finish();

    open_.push_back({std::move(alert), sharedFile, view, panel, std::move(buttons)});
    fitToWindow();
}

void Dialogs::close(std::optional<int> button) {
    // Taken off the stack before anything is called, so that `onClose` may show another dialog or
    // clear them all. The top entry is the right one for a button too, as the backdrop keeps
    // touches from the dialogs below.
    const Dialog dialog = std::move(open_.back());
    open_.pop_back();
    dialog.view.remove();
    if (button && dialog.alert.onClose) dialog.alert.onClose(*button);
    if (!dialog.sharedFile.empty()) runtime_.lifecycle.emit(Lifecycle::resume);
}

bool Dialogs::handleKey(const KeyEvent& event) {
    if (!isOpen()) return false;
    // Enter stands for the button only where there is just one, so it does not choose among
    // several.
    const bool confirms = event.down && (event.key == Key::enter || event.key == Key::numPadEnter);
    if (event.goesBack())
        close(std::nullopt);
    else if (confirms && alert()->buttons.size() == 1)
        close(0);
    return true;
}

void Dialogs::fitToWindow() const {
    // Leaves a gap above and below: a window showing 600 units has room for 572, so a panel 715
    // high is scaled by 0.8. Lower panels keep their size.
    const double room = runtime_.display.visible().size.height - 2 * gap;
    for (const Dialog& dialog : open_)
        dialog.panel.setScale(std::min(1.0, room / dialog.panel.size().height));
}

}  // namespace platform
