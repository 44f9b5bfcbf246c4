#pragma once

#include "platform/scroll_view.hpp"

namespace platform {

struct TableOptions {
    int rowCount = 0;
    double rowHeight = 42;
    Color rowColor = white;
    Color pressedColor = Color::rgb255(220, 220, 220);
    Color lineColor = Color::rgb255(220, 220, 220);
    /// Makes a row's content, in a group whose origin is the middle of the row's left edge.
    std::function<void(const Handle& row, int index)> fillRow = {};
    /// A touch was released on the row where it began. Without this, rows do not light up.
    std::function<void(int index)> onSelect = {};
};

/// A scrolling list of rows of one height, counted from 0.
class TableView : public ScrollView {
public:
    TableView() = default;
    TableView(Runtime& runtime, const Handle& parent, Area area, const TableOptions& options);
};

}  // namespace platform
