/*
 * Shows a torch holder in its current state and builds the hotspot that fills and lights it.
 */
#include "scenes/countryside/torch_holder.hpp"

namespace dv::countryside {

Hotspot& setUpTorchHolder(Stage& stage, Area area, const TorchHolder& holder) {
    holder.unlitTorch.show(stage.is(holder.placed) && !stage.is(holder.lit));
    holder.light.show(stage.is(holder.lit));
    if (stage.is(holder.lit)) holder.flame.burn();

    // Makes a callback with its own copy of the holder, since it runs after the scene function and
    // its local holder are gone.
    const auto kindle = [&stage, holder](Sfx sound, double volume) {
        return [&stage, holder, sound, volume] {
            stage.sound(sound, volume);
            stage.sound(Sfx::crystalBallFlash);
            holder.light.fadeIn(500ms);
            holder.flame.light();
        };
    };
    // A burning torch can go into an empty holder, so it sets both steps. The flint clause with
    // the twinLit condition must come before the plain one, or the first holder to be lit would
    // give no torch for the other.
    return stage.hotspot(area)
        .when(holder.lit).nothing()
        .use(Item::lit_torch, holder.lit).set(holder.placed).run(kindle(Sfx::placeWood, 0.5))
        .use(Item::unlit_torch, holder.placed)
            .say(Text::placeUnlitTorch).sound(Sfx::placeWood, 0.5).show(holder.unlitTorch)
        .when(holder.placed).unless(holder.twinLit).use(Item::flint, holder.lit)
            .give(Item::lit_torch).say(holder.takeLitTorch).run(kindle(Sfx::strikeMatch, 1))
        .when(holder.placed).use(Item::flint, holder.lit).run(kindle(Sfx::strikeMatch, 1))
        .refuseItems()
        .when(holder.placed).say(holder.notLit)
        .otherwise().say(holder.empty);
}

}  // namespace dv::countryside
