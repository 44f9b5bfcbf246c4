/*
 * Puts a tile-swapping puzzle on screen. A touch goes to the rules, which swap two saved places,
 * and the pictures are then laid out again from those places. Picture and tile keep the same index
 * throughout, as only places change hands.
 */
#include "scenes/puzzles/tile_board.hpp"

namespace dv {

TileBoard::TileBoard(Stage& stage, Setup setup) : stage_(stage), setup_(std::move(setup)) {
    const std::string stem = std::string(setup_.folder) + "/tile_";
    for (std::size_t tile = 0; tile < setup_.rules.tiles().size(); ++tile) {
        tiles_.push_back(setup_.parent.image(stem + std::to_string(tile + 1) + ".jpg"));
        stage.hotspot(tiles_.back()).until(setup_.solvedFlag).run([this, tile] { touch(tile); });
    }
    glow_ = setup_.parent.image(stem + "glow.png").hide();
    placeTiles();
}

void TileBoard::touch(std::size_t tile) {
    const TileSwap::Move move = setup_.rules.touch(tile);
    // The glow moves to the touched tile each time but shows for a first pick alone.
    glow_.setPosition(tiles_[tile].position()).show(move == TileSwap::Move::selected);
    if (move != TileSwap::Move::swapped) return stage_.sound(Sfx::puzzlePieceSelect);

    stage_.sound(Sfx::puzzlePieceSwap);
    placeTiles();
    stage_.game.core.saveSettings();
    setup_.onSwap();
    if (setup_.rules.solved()) setup_.onSolved();
}

void TileBoard::placeTiles() const {
    for (std::size_t tile = 0; const TileCenter center : setup_.rules.tiles())
        tiles_[tile++].setPosition({center.x, center.y});
}

}  // namespace dv
