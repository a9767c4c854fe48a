/*
 * Moves its object to the parent's sibling index and copies the parent's layer onto its particle
 * bursts, logging the layer before and after.
 */
#include "game/ui/SetLayerParticles.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ParticleBurst.h"

int SetLayerParticles::drawingLayer(const eng::SceneObject& object) {
    const eng::ParticleBurst* burst = object.getComponent<eng::ParticleBurst>();
    return burst ? burst->sortingOrder : 0;
}

void SetLayerParticles::start() {
    eng::SceneObject& self = object();
    eng::SceneObject* parent = self.parent();
    // Without a parent there is nothing to copy, so both the place and the layer stay as they
    // were.
    if (!parent) {
        eng::log::warning("SetLayerParticles: " + self.name() + " has no parent to take its layer from");
        return;
    }
    self.setSiblingIndex(parent->siblingIndex());
    eng::log::info("SetLayerParticles: " + self.name() + " layer " + std::to_string(drawingLayer(self)));
    int layer = drawingLayer(*parent);
    // The object may carry several bursts and all of them take the layer, while drawingLayer reads
    // just one, which is what the log lines show.
    for (eng::ParticleBurst* burst : self.getComponents<eng::ParticleBurst>()) burst->sortingOrder = layer;
    eng::log::info("SetLayerParticles: " + self.name() + " layer now " + std::to_string(drawingLayer(self)));
}
