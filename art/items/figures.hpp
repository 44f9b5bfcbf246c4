// The items' models. Each fills a square of 100 units about (0, 0).
#pragma once

#include "kit/model/figurine.hpp"

namespace art::model {

// The five keys lie along the x axis, with the handle around x = -33 and the bit hanging from the
// shaft on the right.
void brassKey(const Figurine& figure);
void goldKey(const Figurine& figure);
void ironKey(const Figurine& figure);
void pewterKey(const Figurine& figure);
void letterKey(const Figurine& figure);

void spade(const Figurine& figure);
void trowel(const Figurine& figure);
void pickaxe(const Figurine& figure);
void pryBar(const Figurine& figure);
void pruningKnife(const Figurine& figure);
void crank(const Figurine& figure);
void grapplingHook(const Figurine& figure);
void magnet(const Figurine& figure);
// The caller picks the metal, as it picks the glass for crystalBall and glassPetal, so one shape
// serves several items.
void horseshoe(const Figurine& figure, const Finish& metal);
void woodenLever(const Figurine& figure);
void rustyLever(const Figurine& figure);
void woodenGear(const Figurine& figure);
void bellows(const Figurine& figure);
void bow(const Figurine& figure);
void arrow(const Figurine& figure);
void arrows(const Figurine& figure);
void telescope(const Figurine& figure);
void divingHelmet(const Figurine& figure);
void unlitTorch(const Figurine& figure);
void litTorch(const Figurine& figure);
void flintAndSteel(const Figurine& figure);

void crystalBall(const Figurine& figure, const Finish& glass);
void woodenBall(const Figurine& figure);
void amulet(const Figurine& figure);
void sunMedallion(const Figurine& figure);
void heartHalf(const Figurine& figure, bool left);
void prism(const Figurine& figure);
void crystalShard(const Figurine& figure);
void sundialStyle(const Figurine& figure);
void glassPetal(const Figurine& figure, const Finish& glass);
void glassBoss(const Figurine& figure);

void firewood(const Figurine& figure);
void charcoal(const Figurine& figure);
void chalk(const Figurine& figure);
void herbs(const Figurine& figure);
// The leaves spring from (0, 0) rather than filling the square evenly, which lets mandrake set
// them on its root and lets them be painted alone.
void mandrakeLeaves(const Figurine& figure);
void mandrake(const Figurine& figure);
void whiteFlower(const Figurine& figure);
// The glowing flask adds light behind and in front of the same glass, so both states share one
// outline.
void powderFlask(const Figurine& figure, bool glowing);

void graveRubbing(const Figurine& figure);
void horseshoeParchment(const Figurine& figure);
void knightParchment(const Figurine& figure);

void hourglass(const Figurine& figure);
void hourkeeper(const Figurine& figure, bool running);
// The flame stands off centre, from y = -54 at the tip to y = 36 at the foot, and its glow reaches
// well outside the square.
void tongueOfFlame(const Figurine& figure);

}  // namespace art::model
