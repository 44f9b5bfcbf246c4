/*
 * Declares the deeds that are too long for a single tap or use. All take only the walker and
 * return nothing, so they can stand by name in the errand table of walkthrough.cpp, next to the
 * small deeds made there. Walker::followHint walks to the errand's scene before it calls one, then
 * waits for the HUD and checks that a flag has changed.
 */
#pragma once

// The errands that take more than one touch. Each puzzle is solved from whatever state it has been left in.

#include "playthrough/walker.hpp"

namespace dv {

void solveWindmillTiles(const Walker& walker);
void solveCottageTiles(const Walker& walker);
void solveLions(const Walker& walker);
void solveSafe(const Walker& walker);
void ringBells(const Walker& walker);
void solveFireplaceButtons(const Walker& walker);
void pumpBellows(const Walker& walker);
void solveWheels(const Walker& walker);
void solveTubes(const Walker& walker);
void solveKnightHandles(const Walker& walker);
void solveKnightDials(const Walker& walker);
void solveCliffDial(const Walker& walker);
void solveHallwayPanels(const Walker& walker);
void solveTreeTiles(const Walker& walker);
void solveThroneTiles(const Walker& walker);
void solveDiscs(const Walker& walker);
void solveHorseshoes(const Walker& walker);
void solveTempleBars(const Walker& walker);
void solveDots(const Walker& walker);
void solveHutchStones(const Walker& walker);
void solveRing(const Walker& walker);
void solveLights(const Walker& walker);
void shootArrow(const Walker& walker);
void fillDish(const Walker& walker);
void setGlassPiece(const Walker& walker);
void nailHorseshoe(const Walker& walker);

}  // namespace dv
