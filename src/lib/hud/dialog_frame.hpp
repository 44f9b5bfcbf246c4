#pragma once

#include "lib/platform_names.hpp"
#include "tables/text.hpp"

namespace dv {

/// What the HUD's two dialogs share: a dark panel with a header and a close button, over a backdrop.
class DialogFrame {
public:
    DialogFrame() = default;
    DialogFrame(Game& game, const Handle& parent, Text header);

    Handle view() const { return view_; }
    /// Adds a text that is looked up again at every opening, since the language may have changed.
    void addLabel(Text key, Point at, const TextStyle& style);

    void open() const;
    /// With a click and a fade.
    void close() const;
    /// At once.
    void dismiss() const { view_.cancelTweens().hide(); }

private:
    Game* game_ = nullptr;
    Handle view_;
    std::vector<std::pair<Text, Handle>> labels_;
};

}  // namespace dv
