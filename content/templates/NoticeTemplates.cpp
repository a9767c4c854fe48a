/*
 * Builds the notice about saved progress: a card with a title, a message label that starts empty
 * and is handed to ProgressNotice, and an OK button. OK and the back key both go through the same
 * Close.
 */
#include "content/templates/NoticeTemplates.h"

#include "content/ui/PopupCard.h"
#include "content/ui/UiKit.h"
#include "engine/os/BackButton.h"
#include "game/meta/ProgressNotice.h"

namespace pal = ui::palette;

void buildProgressNotice(eng::SceneObject& root) {
    auto* notice = root.addComponent<ProgressNotice>();
    eng::SceneObject* card = ui::popupCard(root, {9.0f, 5.2f}, pal::coral);
    ui::label(card, "Title", "YOUR SAVED PROGRESS", {0, 1.85f}, {8, 0.6f}, 0.46f, pal::rose)->shadow = true;
    eng::Text* message = ui::label(card, "txtMessage", "", {0, 0.2f}, {8.0f, 1.9f}, 0.32f, pal::ink, false);
    notice->txtMessage = message;
    ui::button(card, "btnOk", "OK", {0, -1.8f}, {3.0f, 0.95f}, pal::teal, [notice] { notice->Close(); });
    root.addComponent<eng::BackButton>()->addListener([notice] { notice->Close(); });
}
