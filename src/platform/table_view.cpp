/*
 * Builds all rows at once, in the constructor, as groups inside the scroll view's content. The
 * scroll length is the row count times the row height.
 */
#include "platform/table_view.hpp"

#include "platform/controls.hpp"

namespace platform {

TableView::TableView(Runtime& runtime, const Handle& parent, Area area, const TableOptions& options)
    : ScrollView(runtime, parent, area, {.length = options.rowCount * options.rowHeight}) {
    const double width = area.size.width;
    const double height = options.rowHeight;
    for (int index = 0; index < options.rowCount; ++index) {
        // The group sits at the row's middle: at a height of 42, row 2 lies at 105.
        const Handle row = content().group({0, (index + 0.5) * height});
        const Handle face = row.rect({width / 2, 0, width, height}, options.rowColor);
        row.rect({width / 2, height / 2 - 0.5, width, 1}, options.lineColor);
        if (options.fillRow) options.fillRow(row, index);
        if (!options.onSelect) continue;

        const auto showPressed = [face, rest = options.rowColor, lit = options.pressedColor](bool pressed) {
            face.setFill(pressed ? lit : rest);
        };
        // Copies the callback, since `options` may be gone when a touch comes.
        actOnRelease(face, showPressed, [onSelect = options.onSelect, index] { onSelect(index); });
    }
}

}  // namespace platform
